#include "interface/blockmode.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gkmod/blocks.h"
#include "gkmod/bruhat.h"
#include "gkmod/filekl.h"
#include "gkmod/kgb.h"
#include "gkmod/kl.h"
#include "gkmod/klsupport.h"
#include "gkmod/wgraph.h"
#include "interface/helpmode.h"
#include "interface/mainmode.h"
#include "interface/realmode.h"
#include "interface/special.h"
#include "io/block_io.h"
#include "io/complexredgp_io.h"
#include "io/files.h"
#include "io/interactive.h"
#include "io/kgb_io.h"
#include "io/kl_io.h"
#include "io/realredgp_io.h"
#include "io/wgraph_io.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "utilities/bitmap.h"
#include "utilities/error.h"
#include "utilities/ioutils.h"
#include "utilities/tags.h"

namespace vorel {
namespace blockmode {

namespace {

// The objects of the mode, each declared after what it refers to, so that
// destroying the state releases each before what it refers to. The dual
// groups are set on entry; the others are built on first need.
struct State {
  std::unique_ptr<complexredgp::ComplexReductiveGroup> dualGroup;
  std::unique_ptr<realredgp::RealReductiveGroup> dualRealGroup;
  std::unique_ptr<blocks::Block> block;
  std::unique_ptr<klsupport::KLSupport> support;
  std::unique_ptr<kl::KLContext> context;
  std::unique_ptr<wgraph::WGraph> wgraph;
};

std::optional<State> state;  // empty while the mode is not active

void block_mode_exit() { state.reset(); }

// Asks for a dual real form among those attached to the most split Cartan
// class of the current real form, then builds the dual groups. The mode is
// entered only once both are complete; whatever was built is released when
// the dialogue or a construction fails.
void block_mode_entry() {
  State next;
  try {
    const complexredgp::ComplexReductiveGroup& G = mainmode::currentComplexGroup();
    const unsigned long d = interactive::getAttachedDualForm(mainmode::currentComplexInterface(),
                                                             realmode::currentRealForm());
    next.dualGroup = std::make_unique<complexredgp::ComplexReductiveGroup>(G, tags::DualTag());
    next.dualRealGroup = std::make_unique<realredgp::RealReductiveGroup>(*next.dualGroup, d);
  } catch (const error::InputError& e) {
    e("no dual real form set");
    throw commands::EntryError();
  }
  state = std::move(next);
}

// Writes the members of a set of Cartan classes as {a,b,c} and a newline.
void printCartanSet(std::ostream& strm, const bitmap::BitMap& set) {
  strm << "{";
  bool first = true;
  for (bitmap::BitMap::iterator it = set.begin(); it != set.end(); ++it) {
    strm << (first ? "" : ",") << *it;
    first = false;
  }
  strm << "}" << std::endl;
}

// The binary-file questions of "blockwrite" and "klwrite": asks prompt
// until a new file can be prepared beside the named one (ioutils::
// ReplacementFile, nothing is truncated yet) and returns true; false for an
// empty answer. A name that designates one of the files in avoid (by any of
// its names) is refused before anything is created.
bool openBinaryFile(ioutils::ReplacementFile& f, const std::string& prompt,
                    const std::vector<std::string>& avoid) {
  while (true) {
    const std::string name = interactive::getFileName(prompt);
    if (name.empty())
      return false;
    bool same = false;
    for (const std::string& other : avoid)
      same = same || ioutils::sameFile(name, other);
    if (same) {
      std::cerr << "The polynomial file must differ from the matrix file, try again."
                << std::endl;
      continue;
    }
    if (f.open(name))
      return true;
    std::cerr << "Failed to open file for writing, try again." << std::endl;
  }
}

// Commands.

// A new complex group leaves the block and real modes; their objects refer
// to the old group, so they are released before it is replaced.
void type_f() { mainmode::changeComplexGroup("complex group and real form not changed", 2); }

// A new real form takes the place of the current one and leaves the block
// mode.
void realform_f() {
  if (realmode::changeRealForm())
    commands::exitMode();
}

void smallkgb_f() {
  const realredgp::RealReductiveGroup& G_R = realmode::currentRealGroup();
  const bitmap::BitMap set = blocks::common_Cartans(G_R, currentDualRealGroup());
  std::cout << "relevant Cartan classes: ";
  printCartanSet(std::cout, set);
  std::cout << "partial kgb size: " << mainmode::currentComplexGroup().KGB_size(G_R.realForm(), set)
            << std::endl;
  ioutils::OutputFile file;
  const kgb::KGB kgb(G_R, set);
  kgb_io::printKGB(file, kgb);
}

void smalldualkgb_f() {
  const realredgp::RealReductiveGroup& dG_R = currentDualRealGroup();
  const bitmap::BitMap set = blocks::common_Cartans(dG_R, realmode::currentRealGroup());
  std::cout << "relevant Cartan classes for dual group: ";
  printCartanSet(std::cout, set);
  std::cout << "partial kgb size: " << currentDualComplexGroup().KGB_size(dG_R.realForm(), set)
            << std::endl;
  ioutils::OutputFile file;
  const kgb::KGB kgb(dG_R, set);
  kgb_io::printKGB(file, kgb);
}

void block_f() {
  ioutils::OutputFile file;
  block_io::printBlock(file, currentBlock());
}

void smallblock_f() {
  ioutils::OutputFile file;
  const blocks::Block block(mainmode::currentComplexGroup(), realmode::currentRealForm(),
                            currentDualRealForm(), true);
  block_io::printBlock(file, block);
}

// The block of the dual real form and the real form, as real form and dual
// real form of the dual group.
std::unique_ptr<blocks::Block> newDualBlock(bool select) {
  return std::make_unique<blocks::Block>(currentDualComplexGroup(), currentDualRealForm(),
                                         realmode::currentRealForm(), select);
}

void dualblock_f() {
  const std::unique_ptr<blocks::Block> block = newDualBlock(false);
  ioutils::OutputFile file;
  block_io::printBlock(file, *block);
}

void smalldualblock_f() {
  const std::unique_ptr<blocks::Block> block = newDualBlock(true);
  ioutils::OutputFile file;
  block_io::printBlock(file, *block);
}

void dualmap_f() {
  const blocks::Block& block = currentBlock();
  const std::unique_ptr<blocks::Block> dualBlock = newDualBlock(false);
  const std::vector<blocks::BlockIndex> v = blocks::dual_map(block, *dualBlock);

  std::ostringstream line;
  line << "[";
  for (std::size_t i = 0; i < v.size(); ++i)
    line << (i == 0 ? "" : ", ") << v[i];
  line << "]" << std::endl;

  ioutils::OutputFile file;
  ioutils::foldLine(file, line.str(), " ", "", 4, 79);
}

void blockd_f() {
  ioutils::OutputFile file;
  block_io::printBlockD(file, currentBlock());
}

void blocku_f() {
  ioutils::OutputFile file;
  block_io::printBlockU(file, currentBlock());
}

void blockorder_f() {
  blocks::Block& block = currentBlock();
  std::cout << "block size: " << block.size() << std::endl;
  ioutils::OutputFile file;
  block.fillBruhat();
  kgb_io::printBruhatOrder(file, *block.bruhatOrder());
}

// "Binary file written." only once the file is complete and has replaced
// the named one; a failure leaves the named file as it was.
void blockwrite_f() {
  ioutils::ReplacementFile file;
  if (!openBinaryFile(file, "File name for block output: ", {})) {
    std::cout << "No file written." << std::endl;
    return;
  }
  const blocks::Block& block = currentBlock();
  if (!filekl::fitsBlockFile(block)) {
    std::cerr << "error: the block file cannot hold a block of maximal length above 255"
              << std::endl;
    return;
  }
  try {
    filekl::write_block_file(block, file.stream());
    if (!file.commit())
      throw error::OutputError();
  } catch (const error::OutputError& e) {
    e("error: the block file could not be written completely");
    return;
  }
  std::cout << "Binary file written." << std::endl << std::endl;
}

// Both names are asked and checked before anything is computed or written;
// "Done." after each file only once it is complete and has replaced the
// named one. A failure or an abandoned question leaves the named files as
// they were.
void klwrite_f() {
  ioutils::ReplacementFile matrixFile, polynomialFile;
  std::vector<std::string> avoid;
  const bool matrix = openBinaryFile(matrixFile, "File name for matrix output: ", avoid);
  if (matrix)
    avoid = {matrixFile.target()};
  const bool polynomials =
      openBinaryFile(polynomialFile, "File name for polynomial output: ", avoid);

  const kl::KLContext& klc = currentKL();

  if (matrix) {
    std::cout << "Writing matrix entries... " << std::flush;
    try {
      filekl::write_matrix_file(klc, matrixFile.stream());
      if (!matrixFile.commit())
        throw error::OutputError();
      std::cout << "Done." << std::endl;
    } catch (const error::OutputError& e) {
      std::cout << std::endl;
      e("error: the matrix file could not be written completely");
    }
  }
  if (polynomials) {
    std::cout << "Writing polynomial coefficients... " << std::flush;
    try {
      filekl::write_KL_store(klc.polStore(), polynomialFile.stream());
      if (!polynomialFile.commit())
        throw error::OutputError();
      std::cout << "Done." << std::endl;
    } catch (const error::OutputError& e) {
      std::cout << std::endl;
      e("error: the polynomial file could not be written completely");
    }
  }
}

void blockstabilizer_f() {
  const realredgp::RealReductiveGroup& G_R = realmode::currentRealGroup();
  const unsigned long c =
      interactive::get_Cartan_class(blocks::common_Cartans(G_R, currentDualRealGroup()));
  ioutils::OutputFile file;
  realredgp_io::printBlockStabilizer(file, G_R, c, currentDualRealForm());
}

void klbasis_f() {
  const kl::KLContext& klc = currentKL();
  ioutils::OutputFile file;
  file << "Full list of non-zero Kazhdan-Lusztig-Vogan polynomials:" << std::endl << std::endl;
  kl_io::printAllKL(file, klc, currentBlock());
}

void kllist_f() {
  const kl::KLContext& klc = currentKL();
  ioutils::OutputFile file;
  kl_io::printKLList(file, klc);
}

void primkl_f() {
  const kl::KLContext& klc = currentKL();
  ioutils::OutputFile file;
  file << "Kazhdan-Lusztig-Vogan polynomials for primitive pairs:" << std::endl << std::endl;
  kl_io::printPrimitiveKL(file, klc, currentBlock());
}

void wcells_f() {
  const wgraph::DecomposedWGraph dg(currentWGraph());
  ioutils::OutputFile file;
  wgraph_io::printWDecomposition(file, dg);
}

void wgraph_f() {
  const wgraph::WGraph& wg = currentWGraph();
  ioutils::OutputFile file;
  wgraph_io::printWGraph(file, wg);
}

// The commands of the mode, in order of registration; "type" and
// "realform" replace the real mode's and take their help from the main mode.
constexpr helpmode::CommandEntry blockCommands[] = {
    {"type", type_f, nullptr, nullptr},
    {"realform", realform_f, nullptr, nullptr},
    {"smallkgb", smallkgb_f, nullptr, "prints part of the KGB data pertinent to one block"},
    {"smalldualkgb", smalldualkgb_f, nullptr,
     "prints part of the dual KGB data pertinent to one block"},
    {"block", block_f, "block.help", "prints all the representations in a block"},
    {"smallblock", smallblock_f, nullptr, "generates block using partial KGB and dual KGB data"},
    {"dualblock", dualblock_f, "dualblock.help", "prints a block for the dual group"},
    {"smalldualblock", smalldualblock_f, nullptr,
     "generates dual block using partial KGB and dual KGB data"},
    {"dualmap", dualmap_f, "dualmap.help", "prints the bijection from block to its dual block"},
    {"blockd", blockd_f, "blockd.help",
     "prints all representations in the block, alternative format"},
    {"blocku", blocku_f, "blocku.help", "prints the unitary representations in the block at rho"},
    {"blockorder", blockorder_f, "blockorder.help",
     "shows Hasse diagram of the Bruhat order on the blocks"},
    {"blockwrite", blockwrite_f, "blockwrite.help", "writes the block information to disk"},
    {"blockstabilizer", blockstabilizer_f, "blockstabilizer.help",
     "print the real Weyl group for the block"},
    {"klbasis", klbasis_f, "klbasis.help", "prints the KL basis for the Hecke module"},
    {"kllist", kllist_f, "kllist.help", "prints the list of distinct KL polynomials"},
    {"primkl", primkl_f, "primkl.help", "prints the KL polynomials for primitive pairs"},
    {"klwrite", klwrite_f, "klwrite.help", "writes the KL polynomials to disk"},
    {"wcells", wcells_f, "wcells.help", "prints the Kazhdan-Lusztig cells for the block"},
    {"wgraph", wgraph_f, "wgraph.help", "prints the W-graph for the block"},
};

}  // namespace

void addBlockHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  helpmode::addHelp<blockCommands>(helpMode, tags);
}

commands::CommandMode& blockMode() {
  static commands::CommandMode mode("block: ", block_mode_entry, block_mode_exit,
                                    commands::defaultError);
  if (mode.empty()) {
    commands::addCommands(mode, realmode::realMode());
    helpmode::addCommands(mode, blockCommands);
    special::addSpecialCommands(mode, BlockmodeTag());
  }
  return mode;
}

const complexredgp::ComplexReductiveGroup& currentDualComplexGroup() { return *state->dualGroup; }

const realredgp::RealReductiveGroup& currentDualRealGroup() { return *state->dualRealGroup; }

unsigned long currentDualRealForm() { return state->dualRealGroup->realForm(); }

blocks::Block& currentBlock() {
  if (!state->block)
    state->block = std::make_unique<blocks::Block>(
        mainmode::currentComplexGroup(), realmode::currentRealForm(), currentDualRealForm(), false);
  return *state->block;
}

const kl::KLContext& currentKL() {
  if (!state->context) {
    blocks::Block& block = currentBlock();
    if (!state->support) {
      try {
        auto support = std::make_unique<klsupport::KLSupport>(block);
        support->fill();
        state->support = std::move(support);
      } catch (const std::bad_alloc&) {
        throw error::MemoryOverflow();
      }
    }
    auto context = std::make_unique<kl::KLContext>(*state->support);
    context->fill();
    state->context = std::move(context);
  }
  return *state->context;
}

const wgraph::WGraph& currentWGraph() {
  if (!state->wgraph) {
    const kl::KLContext& klc = currentKL();
    try {
      auto wg = std::make_unique<wgraph::WGraph>(klc.rank());
      kl::wGraph(*wg, klc);
      state->wgraph = std::move(wg);
    } catch (const std::bad_alloc&) {
      throw error::MemoryOverflow();
    }
  }
  return *state->wgraph;
}

}  // namespace blockmode
}  // namespace vorel
