#include "interface/realmode.h"

#include <iostream>
#include <memory>
#include <optional>

#include "gkmod/bruhat.h"
#include "gkmod/kgb.h"
#include "interface/commands.h"
#include "interface/helpmode.h"
#include "interface/mainmode.h"
#include "interface/realhelp.h"
#include "interface/special.h"
#include "io/complexredgp_io.h"
#include "io/files.h"
#include "io/interactive.h"
#include "io/kgb_io.h"
#include "io/realredgp_io.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "test/test.h"
#include "utilities/bitmap.h"
#include "utilities/error.h"

namespace vorel {
namespace realmode {

namespace {

// The objects of the mode, each declared after what it refers to, so that
// destroying the state releases the interface before the real group.
struct State {
  std::unique_ptr<realredgp::RealReductiveGroup> group;
  std::unique_ptr<realredgp_io::Interface> interface;
};

std::optional<State> state;  // empty while the mode is not active

void real_mode_exit() { state.reset(); }

// The mode is entered only once both objects are complete; whatever was
// built is released when the dialogue or a construction fails.
void real_mode_entry() {
  State next;
  try {
    const complexredgp_io::Interface& G_I = mainmode::currentComplexInterface();
    next.group = std::make_unique<realredgp::RealReductiveGroup>(interactive::getRealGroup(G_I));
    next.interface = std::make_unique<realredgp_io::Interface>(*next.group, G_I);
  } catch (const error::InputError& e) {
    e("no real form set");
    throw commands::EntryError();
  }
  state = std::move(next);
}

// The Cartan class of a report: the only class of the real form, or the
// user's choice among them.
unsigned long chooseCartanClass() {
  return interactive::get_Cartan_class(currentRealGroup().Cartan_set());
}

void components_f() {
  const realredgp::RealReductiveGroup& G_R = currentRealGroup();
  if (G_R.numComponentGenerators() == 0)
    std::cout << "real group is connected" << std::endl;
  else
    std::cout << "component group is (Z/2)^" << G_R.numComponentGenerators() << std::endl;
}

void cartan_f() {
  ioutils::OutputFile file;
  file << std::endl;
  realredgp_io::printCartanClasses(file, currentRealInterface());
  file << std::endl;
}

void corder_f() {
  std::cout << "Hasse diagram of Cartan class ordering:" << std::endl;
  realredgp_io::printCartanOrder(std::cout, currentRealGroup());
}

void gradings_f() {
  const unsigned long c = chooseCartanClass();
  ioutils::OutputFile file;
  file << std::endl;
  complexredgp_io::printGradings(file, c, mainmode::currentComplexInterface());
  file << std::endl;
}

void realform_f() { changeRealForm(); }

void realweyl_f() {
  const unsigned long c = chooseCartanClass();
  ioutils::OutputFile file;
  file << std::endl;
  realredgp_io::printRealWeyl(file, currentRealGroup(), c);
}

void strongreal_f() {
  const unsigned long c = chooseCartanClass();
  ioutils::OutputFile file;
  file << std::endl;
  realredgp_io::printStrongReal(file, currentRealGroup(),
                                currentRealInterface().realFormInterface(), c);
}

// Writes "kgbsize: " and the size of the KGB set of the current real form.
void printKGBSize() {
  const realredgp::RealReductiveGroup& G_R = currentRealGroup();
  std::cout << "kgbsize: "
            << G_R.complexGroup().KGB_size(G_R.realForm(), G_R.Cartan_set()) << std::endl;
}

void kgb_f() {
  printKGBSize();
  ioutils::OutputFile file;
  const realredgp::RealReductiveGroup& G_R = currentRealGroup();
  kgb::KGB kgb(G_R, bitmap::BitMap(G_R.complexGroup().numCartanClasses()));
  kgb_io::printKGB(file, kgb);
}

void kgborder_f() {
  printKGBSize();
  ioutils::OutputFile file;
  const realredgp::RealReductiveGroup& G_R = currentRealGroup();
  kgb::KGB kgb(G_R, bitmap::BitMap(G_R.complexGroup().numCartanClasses()));
  kgb.fillBruhat();
  kgb_io::printBruhatOrder(file, *kgb.bruhatOrder());
}

// The new complex group is built first; the real mode is left (releasing
// the real group, which refers to the old complex group) before the old
// group is replaced, so nothing ever refers to a deleted group.
void type_f() { mainmode::changeComplexGroup("complex group and real form not changed", 1); }

// The commands of the mode, in order of registration; "realform" and "type"
// replace the main mode's and take their help from it.
constexpr helpmode::CommandEntry realCommands[] = {
    {"components", components_f, "components.help", "describes component group of the real group"},
    {"cartan", cartan_f, "cartan.help", "prints the conjugacy classes of Cartan subgroups"},
    {"corder", corder_f, "corder.help", "shows Hasse diagram of ordering of Cartan classes"},
    {"gradings", gradings_f, "gradings.help", "prints gradings of imaginary roots for real forms"},
    {"realform", realform_f, nullptr, nullptr},
    {"realweyl", realweyl_f, "realweyl.help", "outputs the structure of the real Weyl group"},
    {"strongreal", strongreal_f, "strongreal.help", "outputs information about strong real forms"},
    {"kgb", kgb_f, "kgb.help", "prints the orbits of K on G/B"},
    {"kgborder", kgborder_f, "kgborder.help", "prints the Bruhat ordering on K\\G/B"},
    {"type", type_f, nullptr, nullptr},
};

}  // namespace

commands::CommandMode& realMode() {
  static commands::CommandMode mode("real: ", real_mode_entry, real_mode_exit,
                                    commands::defaultError);
  if (mode.empty()) {
    commands::addCommands(mode, mainmode::mainMode());
    helpmode::addCommands(mode, realCommands);
    special::addSpecialCommands(mode, RealmodeTag());
    test::addTestCommands(mode, RealmodeTag());
  }
  return mode;
}

// A new real form of the current complex group takes the place of the
// current one only once the question has been answered.
bool changeRealForm() {
  const complexredgp_io::Interface& G_I = mainmode::currentComplexInterface();
  try {
    realredgp::RealReductiveGroup G_R(interactive::getRealGroup(G_I));
    state->group->swap(G_R);
  } catch (const error::InputError& e) {
    e("real form not changed");
    return false;
  }
  realredgp_io::Interface RI(*state->group, G_I);
  state->interface->swap(RI);
  return true;
}

const realredgp::RealReductiveGroup& currentRealGroup() { return *state->group; }

const realredgp::RealReductiveGroup& currentRawRealGroup() { return *state->group; }

unsigned long currentRealForm() { return state->group->realForm(); }

unsigned long currentRawRealForm() { return state->group->realForm(); }

const realredgp_io::Interface& currentRealInterface() { return *state->interface; }

}  // namespace realmode

namespace realhelp {

void addRealHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  helpmode::addHelp<realmode::realCommands>(helpMode, tags);
}

}  // namespace realhelp
}  // namespace vorel
