/*
 * Prints the banner on entry and fills the command table on the first request for the mode. The
 * help and type actions stack another mode on top, so this one resumes when that is left.
 */
#include "interface/emptymode.h"

#include <iostream>

#include "interface/commands.h"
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
    // A blank line gives the empty name, which prefixes every command; this exact match sorts
    // first and so avoids an ambiguity message.
    mode.add("", commands::relax_f);
    mode.add("help", help_f);
    mode.add("q", q_f);
    mode.add("qq", commands::exitInteractive);
    mode.add("type", type_f);
    // Names registered from here on replace the actions of equal names above.
    extract::addExtractCommands(mode);
    special::addSpecialCommands(mode, EmptymodeTag());
    test::addTestCommands(mode, EmptymodeTag());
  }
  return mode;
}

}  // namespace emptymode
}  // namespace vorel
