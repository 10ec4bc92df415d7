#include "interface/emptymode.h"

#include <iostream>

#include "interface/commands.h"
#include "interface/emptyhelp.h"
#include "interface/extract.h"
#include "interface/helpmode.h"
#include "interface/mainmode.h"
#include "interface/special.h"
#include "interface/version.h"
#include "io/io.h"
#include "test/test.h"

namespace vorel {
namespace emptymode {

namespace {

void help_f() {
  helpmode::intro_h();
  commands::activate(helpmode::helpMode());
}

void q_f() { io::printFile(std::cerr, "q.help", io::MESSAGE_DIR); }

// Enters the main mode, whose entry asks for the group; a refused entry has
// already said so.
void type_f() {
  try {
    // The push follows a successful entry, so a refusal leaves this mode current.
    commands::activate(mainmode::mainMode());
  } catch (const commands::EntryError&) {
  }
}

// The commands of the mode, in order of registration. "q" takes its tag
// from the help mode's own "q", and "type" its help from the main mode's.
constexpr helpmode::CommandEntry emptyCommands[] = {
    {"", commands::relax_f, nullptr, nullptr},
    {"help", help_f, "help.help", "enters help mode"},
    {"q", q_f, nullptr, nullptr},
    {"qq", commands::exitInteractive, "qq.help", "exits the program"},
    {"type", type_f, nullptr, nullptr},
    {"extract-graph", extract::extract_graph_f, nullptr,
     "reads block and KL binary files and prints W-graph"},
    {"extract-cells", extract::extract_cells_f, nullptr,
     "reads block and KL binary files and prints W-cells"},
};

}  // namespace

void printBanner() {
  std::cout << "This is " << version::NAME << " version " << version::VERSION
            << "." << std::endl;
  std::cout << "Build date: " << version::COMPILEDATE << "." << std::endl;
  std::cout << "Enter \"help\" if you need assistance." << std::endl;
  std::cout << std::endl;
}

commands::CommandMode& emptyMode() {
  static commands::CommandMode mode("empty: ", printBanner, commands::relax_f,
                                    commands::defaultError);
  if (mode.empty()) {
    helpmode::addCommands(mode, emptyCommands);
    special::addSpecialCommands(mode, EmptymodeTag());
    test::addTestCommands(mode, EmptymodeTag());
  }
  return mode;
}

}  // namespace emptymode

namespace emptyhelp {

void addEmptyHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  helpmode::addHelp<emptymode::emptyCommands>(helpMode, tags);
}

}  // namespace emptyhelp
}  // namespace vorel
