#include "test/test.h"

#include <iostream>

#include "interface/blockmode.h"
#include "interface/emptymode.h"
#include "interface/helpmode.h"
#include "interface/mainmode.h"
#include "interface/realmode.h"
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

// The test commands of the empty and main modes, in order of registration
// (a null file: no help file).
constexpr helpmode::CommandEntry emptyCommands[] = {
    {"testrun", testrun_f, nullptr, "iterates over root data of given rank, calling examine"},
};

constexpr helpmode::CommandEntry mainCommands[] = {
    {"roots_rootbasis", roots_rootbasis_f, "roots_rootbasis.help",
     "outputs the roots in the simple rootbasis"},
    {"posroots_rootbasis", posroots_rootbasis_f, "posroots_rootbasis.help",
     "outputs the positive roots in the simple root basis"},
    {"coroots_rootbasis", coroots_rootbasis_f, "coroots_rootbasis.help",
     "outputs the coroots in the simple coroot basis"},
    {"poscoroots_rootbasis", poscoroots_rootbasis_f, "poscoroots_rootbasis.help",
     "outputs the positive coroots in the simple coroot basis"},
};

}  // namespace

void addTestCommands(commands::CommandMode& mode, emptymode::EmptymodeTag) {
  helpmode::addCommands(mode, emptyCommands);
}

void addTestCommands(commands::CommandMode& mode, mainmode::MainmodeTag) {
  helpmode::addCommands(mode, mainCommands);
}

void addTestCommands(commands::CommandMode& mode, realmode::RealmodeTag) {
  addKtypeCommands(mode);
}

void addTestHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                 emptymode::EmptymodeTag) {
  helpmode::addHelp<emptyCommands>(helpMode, tags);
}

void addTestHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                 mainmode::MainmodeTag) {
  helpmode::addHelp<mainCommands>(helpMode, tags);
}

void addTestHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                 realmode::RealmodeTag) {
  addKtypeHelp(helpMode, tags);
}

void addTestHelp(commands::CommandMode&, commands::TagDict&,
                 blockmode::BlockmodeTag) {}

}  // namespace test
}  // namespace vorel
