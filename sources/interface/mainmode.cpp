#include "interface/mainmode.h"

#include <iostream>
#include <memory>
#include <optional>

#include "gkmod/kgb.h"
#include "interface/commands.h"
#include "interface/emptymode.h"
#include "interface/helpmode.h"
#include "interface/mainhelp.h"
#include "interface/realmode.h"
#include "interface/special.h"
#include "io/complexredgp_io.h"
#include "io/files.h"
#include "io/interactive.h"
#include "io/kgb_io.h"
#include "io/prettyprint.h"
#include "io/realform_io.h"
#include "io/stream_operators.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "test/test.h"
#include "test/testprint.h"
#include "utilities/bitmap.h"
#include "utilities/error.h"
#include "utilities/tags.h"

namespace vorel {
namespace mainmode {

namespace {

// The objects of the mode, each declared after what it refers to, so that
// destroying the state releases the interface before its group.
struct State {
  std::unique_ptr<complexredgp::ComplexReductiveGroup> group;
  std::unique_ptr<complexredgp_io::Interface> interface;
};

std::optional<State> state;  // empty while the mode is not active

// Puts next in the place of the current objects, which are released first.
void install(State next) {
  state.reset();
  state = std::move(next);
}

// A new group and interface from the group dialogue, owned from the start.
// Throws error::InputError when the dialogue is abandoned.
State askGroup() {
  complexredgp::ComplexReductiveGroup* G = nullptr;
  complexredgp_io::Interface* I = nullptr;
  interactive::getInteractive(G, I);
  return State{std::unique_ptr<complexredgp::ComplexReductiveGroup>(G),
               std::unique_ptr<complexredgp_io::Interface>(I)};
}

// The group is set only once the dialogue has built it completely.
void main_mode_entry() {
  State next;
  try {
    next = askGroup();
  } catch (const error::InputError& e) {
    e("complex group not set");
    throw commands::EntryError();
  }
  install(std::move(next));
}

void main_mode_exit() { state.reset(); }

void type_f() { changeComplexGroup("complex group not changed", 0); }

void cmatrix_f() {
  prettyprint::printMatrix(std::cout, currentComplexGroup().rootSystem().cartanMatrix(), 4);
}

void rootdatum_f() {
  ioutils::OutputFile file;
  testprint::print(file, currentComplexGroup().rootDatum());
}

// Roots (or coroots) with the numbers first .. last-1, one per line, then
// a newline.
void printRoots(std::ostream& strm, bool coroots, rootdata::RootNbr first,
                rootdata::RootNbr last) {
  const rootdata::RootDatum& rd = currentComplexGroup().rootDatum();
  for (rootdata::RootNbr r = first; r < last; ++r)
    strm << (coroots ? rd.coroot(r) : rd.root(r)) << std::endl;
  strm << std::endl;
}

void roots_f() {
  ioutils::OutputFile file;
  printRoots(file, false, 0, currentComplexGroup().rootDatum().numRoots());
}

void coroots_f() {
  ioutils::OutputFile file;
  printRoots(file, true, 0, currentComplexGroup().rootDatum().numRoots());
}

void simpleroots_f() {
  const rootdata::RootDatum& rd = currentComplexGroup().rootDatum();
  printRoots(std::cout, false, rd.numPosRoots(), rd.numPosRoots() + rd.semisimpleRank());
}

void simplecoroots_f() {
  const rootdata::RootDatum& rd = currentComplexGroup().rootDatum();
  printRoots(std::cout, true, rd.numPosRoots(), rd.numPosRoots() + rd.semisimpleRank());
}

void posroots_f() {
  const rootdata::RootDatum& rd = currentComplexGroup().rootDatum();
  ioutils::OutputFile file;
  printRoots(file, false, rd.numPosRoots(), rd.numRoots());
}

void poscoroots_f() {
  const rootdata::RootDatum& rd = currentComplexGroup().rootDatum();
  ioutils::OutputFile file;
  printRoots(file, true, rd.numPosRoots(), rd.numRoots());
}

void realform_f() { commands::activate(realmode::realMode()); }

void showrealforms_f() {
  std::cout << "(weak) real forms are:" << std::endl;
  realform_io::printRealForms(std::cout, currentComplexInterface().realFormInterface());
}

void showdualforms_f() {
  std::cout << "(weak) dual real forms are:" << std::endl;
  realform_io::printRealForms(std::cout, currentComplexInterface().dualRealFormInterface());
}

void blocksizes_f() { complexredgp_io::printBlockSizes(std::cout, currentComplexInterface()); }

// The KGB set of a dual real form attached to the most split Cartan class
// of the quasisplit form.
void dualkgb_f() {
  const complexredgp::ComplexReductiveGroup& G = currentComplexGroup();
  const unsigned long d = interactive::getAttachedDualForm(currentComplexInterface(), 0);
  complexredgp::ComplexReductiveGroup dG(G, tags::DualTag());
  realredgp::RealReductiveGroup dG_R(dG, d);
  std::cout << "dual kgbsize: " << dG.KGB_size(d, dG.Cartan_set(d)) << std::endl;

  ioutils::OutputFile file;
  kgb::KGB kgb(dG_R, bitmap::BitMap(dG.numCartanClasses()));
  kgb_io::printKGB(file, kgb);
}

void help_f() { commands::activate(helpmode::helpMode()); }

// The commands of the mode, in order of registration; "type", "help" and
// "q" replace the empty mode's. "help" and "q" take their help from the
// empty mode and the help mode.
constexpr helpmode::CommandEntry mainCommands[] = {
    {"type", type_f, "type.help", "resets the group type"},
    {"cmatrix", cmatrix_f, "cmatrix.help", "prints the Cartan matrix"},
    {"rootdatum", rootdatum_f, "rootdatum.help", "outputs the root datum"},
    {"roots", roots_f, "roots.help", "outputs the roots in the lattice basis"},
    {"coroots", coroots_f, "coroots.help", "outputs the coroots in the lattice basis"},
    {"simpleroots", simpleroots_f, "simpleroots.help",
     "outputs the simple roots in the lattice basis"},
    {"simplecoroots", simplecoroots_f, "simplecoroots.help",
     "outputs the simple coroots in the lattice basis"},
    {"posroots", posroots_f, "posroots.help", "outputs the positive roots in the lattice basis"},
    {"poscoroots", poscoroots_f, "poscoroots.help",
     "outputs the positive coroots in the lattice basis"},
    {"realform", realform_f, "realform.help", "sets the real form for the group"},
    {"showrealforms", showrealforms_f, "showrealforms.help",
     "outputs the weak real forms for this complex group"},
    {"showdualforms", showdualforms_f, "showdualforms.help",
     "outputs the weak real forms for the dual group"},
    {"blocksizes", blocksizes_f, "blocksizes.help", "outputs the matrix of blocksizes"},
    {"dualkgb", dualkgb_f, "dualkgb.help", "prints the KGB data for a dual real form"},
    {"help", help_f, nullptr, nullptr},
    {"q", commands::exitMode, nullptr, nullptr},
};

}  // namespace

commands::CommandMode& mainMode() {
  static commands::CommandMode mode("main: ", main_mode_entry, main_mode_exit,
                                    commands::defaultError);
  if (mode.empty()) {
    commands::addCommands(mode, emptymode::emptyMode());
    helpmode::addCommands(mode, mainCommands);
    special::addSpecialCommands(mode, MainmodeTag());
    test::addTestCommands(mode, MainmodeTag());
  }
  return mode;
}

const complexredgp::ComplexReductiveGroup& currentComplexGroup() { return *state->group; }

const complexredgp_io::Interface& currentComplexInterface() { return *state->interface; }

void replaceComplexGroup(complexredgp::ComplexReductiveGroup* G, complexredgp_io::Interface* I) {
  install(State{std::unique_ptr<complexredgp::ComplexReductiveGroup>(G),
                std::unique_ptr<complexredgp_io::Interface>(I)});
}

// The old group is released only once the new one exists.
void changeComplexGroup(const char* unchanged, unsigned modesToLeave) {
  State next;
  try {
    next = askGroup();
  } catch (const error::InputError& e) {
    e(unchanged);
    return;
  }
  for (unsigned i = 0; i < modesToLeave; ++i)
    commands::exitMode();
  install(std::move(next));
}

}  // namespace mainmode

namespace mainhelp {

void addMainHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  helpmode::addHelp<mainmode::mainCommands>(helpMode, tags);
}

}  // namespace mainhelp
}  // namespace vorel
