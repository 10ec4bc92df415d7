#include "test/test.h"

#include <iostream>

#include "interface/blockmode.h"
#include "interface/emptymode.h"
#include "interface/helpmode.h"
#include "interface/mainmode.h"
#include "interface/realmode.h"
#include "io/io.h"
#include "test/ktypecmds.h"
#include "io/stream_operators.h"
#include "io/interactive.h"
#include "io/files.h"
#include "io/prettyprint.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "structure/rootdata.h"
#include "test/testrun.h"
#include "utilities/error.h"
#include "utilities/matrix.h"

namespace vorel {
namespace test {

namespace {

const char* const testrun_tag =
    "iterates over root data of given rank, calling examine";
const char* const roots_rootbasis_tag =
    "outputs the roots in the simple rootbasis";
const char* const posroots_rootbasis_tag =
    "outputs the positive roots in the simple root basis";
const char* const coroots_rootbasis_tag =
    "outputs the coroots in the simple coroot basis";
const char* const poscoroots_rootbasis_tag =
    "outputs the positive coroots in the simple coroot basis";
const char* const test_tag = "gives information about a representation";
const char* const KGB_tag =
    "computes KGB data (more information than the kgb command)";
const char* const sub_KGB_tag = "computes subset of KGB data used in Ktypeform";
const char* const trivial_tag =
    "tries to compute Ktypeform for trivial representation";
const char* const Ktypeform_tag = "computes formula for a K-type";
const char* const Ktypemat_tag =
    "computes matrix relating K-types and standard modules";
const char* const mod_lattice_tag =
    "gives a basis of quotient of character lattice";
const char* const branch_tag = "computes restriction of representation to K";
const char* const examine_tag =
    "tests if kgb and KGB commands generate identical numberings";

// Writes a help file of the help directory on standard error.
void printHelp(const char* file) {
  io::printFile(std::cerr, file, io::MESSAGE_DIR);
}

void roots_rootbasis_h() { printHelp("roots_rootbasis.help"); }
void posroots_rootbasis_h() { printHelp("posroots_rootbasis.help"); }
void coroots_rootbasis_h() { printHelp("coroots_rootbasis.help"); }
void poscoroots_rootbasis_h() { printHelp("poscoroots_rootbasis.help"); }
void test_h() { printHelp("test.help"); }
void KGB_h() { printHelp("KGB_.help"); }
void Ktypeform_h() { printHelp("Ktypeform.help"); }
void Ktypemat_h() { printHelp("Ktypemat.help"); }
void mod_lattice_h() { printHelp("mod_lattice.help"); }
void branch_h() { printHelp("branch.help"); }

void addHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
             const char* name, void (*printer)(), const char* tag) {
  helpMode.add(name, printer);
  commands::insertTag(tags, name, tag);
}

// The root-basis listings of the main mode and the test run of the empty
// mode.

// Every root of rs (or only the positive ones) in the basis of its simple
// roots, to a file the user names.
void listInRootBasis(const rootdata::RootSystem& rs, bool positiveOnly) {
  try {
    ioutils::OutputFile file;
    if (positiveOnly) {
      prettyprint::printInRootBasis(file, rs.posRootSet(), rs);
      return;
    }
    for (std::size_t i = 0; i < 2 * rs.numPosRoots(); ++i) {
      prettyprint::printInRootBasis(file, i, rs);
      file << std::endl;
    }
  } catch (const error::InputError& e) {
    e("aborted");
  }
}

void roots_rootbasis_f() {
  listInRootBasis(mainmode::currentComplexGroup().rootSystem(), false);
}

void posroots_rootbasis_f() {
  listInRootBasis(mainmode::currentComplexGroup().rootSystem(), true);
}

// The roots of the dual root datum are the coroots, its simple roots the
// simple coroots.
void coroots_rootbasis_f() {
  const rootdata::RootSystem rs(mainmode::currentComplexGroup().dualRootDatum());
  listInRootBasis(rs, false);
}

void poscoroots_rootbasis_f() {
  const rootdata::RootSystem rs(mainmode::currentComplexGroup().dualRootDatum());
  listInRootBasis(rs, true);
}

// Builds a complex group (compact inner class) for every covering of every
// semisimple Lie type of the rank asked, and checks for each real form that
// its two KGB constructions agree.
void testrun_f() {
  const unsigned long rank =
      interactive::get_bounded_int(interactive::common_input(), "rank: ", 17);
  std::cout << "Testing agreement of kgb and KGB:\n";
  for (testrun::LieTypeIterator it(testrun::Semisimple, rank); !it.done; ++it) {
    std::cout << it.type << std::endl;
    std::size_t count = 0;
    for (testrun::CoveringIterator c(it.type); !c.done; ++c) {
      if (count > 0)
        std::cout << "," << std::flush;
      ++count;
      const rootdata::RootDatum rd(c.current);
      complexredgp::ComplexReductiveGroup G(rd, matrix::Matrix<int>(rd.rank()));
      for (std::size_t j = 0; j < G.numRealForms(); ++j) {
        realredgp::RealReductiveGroup G_R(G, j);
        if (!examine(G_R))
          std::cout << "Failure at real form " << j << std::endl;
      }
      std::cout << count;
    }
    std::cout << "." << std::endl;
  }
}

}  // namespace

void addTestCommands(commands::CommandMode& mode, emptymode::EmptymodeTag) {
  mode.add("testrun", testrun_f);
}

void addTestCommands(commands::CommandMode& mode, mainmode::MainmodeTag) {
  mode.add("roots_rootbasis", roots_rootbasis_f);
  mode.add("posroots_rootbasis", posroots_rootbasis_f);
  mode.add("coroots_rootbasis", coroots_rootbasis_f);
  mode.add("poscoroots_rootbasis", poscoroots_rootbasis_f);
}

void addTestCommands(commands::CommandMode& mode, realmode::RealmodeTag) {
  addKtypeCommands(mode);
}

void addTestHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                 emptymode::EmptymodeTag) {
  addHelp(helpMode, tags, "testrun", helpmode::nohelp_h, testrun_tag);
}

void addTestHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                 mainmode::MainmodeTag) {
  addHelp(helpMode, tags, "roots_rootbasis", roots_rootbasis_h,
          roots_rootbasis_tag);
  addHelp(helpMode, tags, "posroots_rootbasis", posroots_rootbasis_h,
          posroots_rootbasis_tag);
  addHelp(helpMode, tags, "coroots_rootbasis", coroots_rootbasis_h,
          coroots_rootbasis_tag);
  addHelp(helpMode, tags, "poscoroots_rootbasis", poscoroots_rootbasis_h,
          poscoroots_rootbasis_tag);
}

void addTestHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                 realmode::RealmodeTag) {
  addHelp(helpMode, tags, "test", test_h, test_tag);
  addHelp(helpMode, tags, "sub_KGB", helpmode::nohelp_h, sub_KGB_tag);
  addHelp(helpMode, tags, "KGB", KGB_h, KGB_tag);
  addHelp(helpMode, tags, "trivial", helpmode::nohelp_h, trivial_tag);
  addHelp(helpMode, tags, "Ktypeform", Ktypeform_h, Ktypeform_tag);
  addHelp(helpMode, tags, "Ktypemat", Ktypemat_h, Ktypemat_tag);
  addHelp(helpMode, tags, "mod_lattice", mod_lattice_h, mod_lattice_tag);
  addHelp(helpMode, tags, "branch", branch_h, branch_tag);
  addHelp(helpMode, tags, "examine", helpmode::nohelp_h, examine_tag);
}

void addTestHelp(commands::CommandMode&, commands::TagDict&,
                 blockmode::BlockmodeTag) {}

}  // namespace test
}  // namespace vorel
