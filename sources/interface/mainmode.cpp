#include "interface/mainmode.h"

#include <iostream>
#include <vector>

#include "gkmod/kgb.h"
#include "interface/commands.h"
#include "interface/emptymode.h"
#include "interface/helpmode.h"
#include "interface/realmode.h"
#include "interface/special.h"
#include "io/basic_io.h"
#include "io/complexredgp_io.h"
#include "io/interactive.h"
#include "io/ioutils.h"
#include "io/kgb_io.h"
#include "io/prettyprint.h"
#include "io/realform_io.h"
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

complexredgp::ComplexReductiveGroup* G_C_pointer = nullptr;
complexredgp_io::Interface* G_I_pointer = nullptr;

// The group is set only once the dialogue has built it completely.
void main_mode_entry() {
  complexredgp::ComplexReductiveGroup* G = nullptr;
  complexredgp_io::Interface* I = nullptr;
  try {
    interactive::getInteractive(G, I);
  } catch (const error::InputError& e) {
    e("complex group not set");
    throw commands::EntryError();
  }
  replaceComplexGroup(G, I);
}

void main_mode_exit() { replaceComplexGroup(nullptr, nullptr); }

// The old group is deleted only once the new one exists.
void type_f() {
  complexredgp::ComplexReductiveGroup* G = nullptr;
  complexredgp_io::Interface* I = nullptr;
  try {
    interactive::getInteractive(G, I);
  } catch (const error::InputError& e) {
    e("complex group not changed");
    return;
  }
  replaceComplexGroup(G, I);
}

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
  complexredgp::ComplexReductiveGroup& G = currentComplexGroup();
  const complexredgp::CartanNbr a = G.mostSplit(0);
  G.cartan(a);  // builds the class and its labels when missing

  std::vector<unsigned long> list;
  const bitmap::BitMap& forms = G.dual_real_forms(a);
  for (bitmap::BitMap::iterator it = forms.begin(); it != forms.end(); ++it)
    list.push_back(*it);
  unsigned long d;
  interactive::getInteractive(d, currentComplexInterface(), list, tags::DualTag());

  complexredgp::ComplexReductiveGroup dG(G, tags::DualTag());
  realredgp::RealReductiveGroup dG_R(dG, d);
  std::cout << "dual kgbsize: " << dG.KGB_size(d, dG.Cartan_set(d)) << std::endl;

  ioutils::OutputFile file;
  kgb::KGB kgb(dG_R, bitmap::BitMap(dG.numCartanClasses()));
  kgb_io::printKGB(file, kgb);
}

void help_f() { commands::activate(helpmode::helpMode()); }

}  // namespace

commands::CommandMode& mainMode() {
  static commands::CommandMode mode("main: ", main_mode_entry, main_mode_exit,
                                    commands::defaultError);
  if (mode.empty()) {
    commands::addCommands(mode, emptymode::emptyMode());
    mode.add("type", type_f);
    mode.add("cmatrix", cmatrix_f);
    mode.add("rootdatum", rootdatum_f);
    mode.add("roots", roots_f);
    mode.add("coroots", coroots_f);
    mode.add("simpleroots", simpleroots_f);
    mode.add("simplecoroots", simplecoroots_f);
    mode.add("posroots", posroots_f);
    mode.add("poscoroots", poscoroots_f);
    mode.add("realform", realform_f);
    mode.add("showrealforms", showrealforms_f);
    mode.add("showdualforms", showdualforms_f);
    mode.add("blocksizes", blocksizes_f);
    mode.add("dualkgb", dualkgb_f);
    mode.add("help", help_f);
    mode.add("q", commands::exitMode);
    special::addSpecialCommands(mode, MainmodeTag());
    test::addTestCommands(mode, MainmodeTag());
  }
  return mode;
}

complexredgp::ComplexReductiveGroup& currentComplexGroup() { return *G_C_pointer; }

complexredgp_io::Interface& currentComplexInterface() { return *G_I_pointer; }

void replaceComplexGroup(complexredgp::ComplexReductiveGroup* G, complexredgp_io::Interface* I) {
  delete G_I_pointer;  // the interface refers to the group
  delete G_C_pointer;
  G_C_pointer = G;
  G_I_pointer = I;
}

}  // namespace mainmode
}  // namespace vorel
