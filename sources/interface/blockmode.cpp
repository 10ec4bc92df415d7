#include "interface/blockmode.h"

#include <iostream>

#include "interface/helpmode.h"
#include "io/io.h"

namespace vorel {
namespace blockmode {

namespace {

// Writes a help file of the help directory on standard error.
void printHelp(const char* file) {
  io::printFile(std::cerr, file, io::MESSAGE_DIR);
}

const char* const smallkgb_tag =
    "prints part of the KGB data pertinent to one block";
const char* const smalldualkgb_tag =
    "prints part of the dual KGB data pertinent to one block";
const char* const block_tag = "prints all the representations in a block";
const char* const smallblock_tag =
    "generates block using partial KGB and dual KGB data";
const char* const dualblock_tag = "prints a block for the dual group";
const char* const smalldualblock_tag =
    "generates dual block using partial KGB and dual KGB data";
const char* const dualmap_tag =
    "prints the bijection from block to its dual block";
const char* const blockd_tag =
    "prints all representations in the block, alternative format";
const char* const blocku_tag =
    "prints the unitary representations in the block at rho";
const char* const blockorder_tag =
    "shows Hasse diagram of the Bruhat order on the blocks";
const char* const blockwrite_tag = "writes the block information to disk";
const char* const blockstabilizer_tag =
    "print the real Weyl group for the block";
const char* const klbasis_tag = "prints the KL basis for the Hecke module";
const char* const kllist_tag = "prints the list of distinct KL polynomials";
const char* const primkl_tag = "prints the KL polynomials for primitive pairs";
const char* const klwrite_tag = "writes the KL polynomials to disk";
const char* const wcells_tag = "prints the Kazhdan-Lusztig cells for the block";
const char* const wgraph_tag = "prints the W-graph for the block";

void block_h() { printHelp("block.help"); }
void dualblock_h() { printHelp("dualblock.help"); }
void dualmap_h() { printHelp("dualmap.help"); }
void blockd_h() { printHelp("blockd.help"); }
void blocku_h() { printHelp("blocku.help"); }
void blockorder_h() { printHelp("blockorder.help"); }
void blockwrite_h() { printHelp("blockwrite.help"); }
void blockstabilizer_h() { printHelp("blockstabilizer.help"); }
void klbasis_h() { printHelp("klbasis.help"); }
void kllist_h() { printHelp("kllist.help"); }
void primkl_h() { printHelp("primkl.help"); }
void klwrite_h() { printHelp("klwrite.help"); }
void wcells_h() { printHelp("wcells.help"); }
void wgraph_h() { printHelp("wgraph.help"); }

}  // namespace

void addBlockHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  helpMode.add("smallkgb", helpmode::nohelp_h);
  commands::insertTag(tags, "smallkgb", smallkgb_tag);
  helpMode.add("smalldualkgb", helpmode::nohelp_h);
  commands::insertTag(tags, "smalldualkgb", smalldualkgb_tag);
  helpMode.add("block", block_h);
  commands::insertTag(tags, "block", block_tag);
  helpMode.add("smallblock", helpmode::nohelp_h);
  commands::insertTag(tags, "smallblock", smallblock_tag);
  helpMode.add("dualblock", dualblock_h);
  commands::insertTag(tags, "dualblock", dualblock_tag);
  helpMode.add("smalldualblock", helpmode::nohelp_h);
  commands::insertTag(tags, "smalldualblock", smalldualblock_tag);
  helpMode.add("dualmap", dualmap_h);
  commands::insertTag(tags, "dualmap", dualmap_tag);
  helpMode.add("blockd", blockd_h);
  commands::insertTag(tags, "blockd", blockd_tag);
  helpMode.add("blocku", blocku_h);
  commands::insertTag(tags, "blocku", blocku_tag);
  helpMode.add("blockorder", blockorder_h);
  commands::insertTag(tags, "blockorder", blockorder_tag);
  helpMode.add("blockwrite", blockwrite_h);
  commands::insertTag(tags, "blockwrite", blockwrite_tag);
  helpMode.add("blockstabilizer", blockstabilizer_h);
  commands::insertTag(tags, "blockstabilizer", blockstabilizer_tag);
  helpMode.add("klbasis", klbasis_h);
  commands::insertTag(tags, "klbasis", klbasis_tag);
  helpMode.add("kllist", kllist_h);
  commands::insertTag(tags, "kllist", kllist_tag);
  helpMode.add("primkl", primkl_h);
  commands::insertTag(tags, "primkl", primkl_tag);
  helpMode.add("klwrite", klwrite_h);
  commands::insertTag(tags, "klwrite", klwrite_tag);
  helpMode.add("wcells", wcells_h);
  commands::insertTag(tags, "wcells", wcells_tag);
  helpMode.add("wgraph", wgraph_h);
  commands::insertTag(tags, "wgraph", wgraph_tag);
}

}  // namespace blockmode
}  // namespace vorel
