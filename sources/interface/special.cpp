/*
 * Registers one placeholder command and its help in a mode chosen at compile time: each public
 * overload turns its tag type into a number, and two local helpers compare that number with
 * specialMode. The tag arguments are never read; their types alone pick the overload.
 */
#include "interface/special.h"

#include <iostream>

#include "interface/blockmode.h"
#include "interface/emptymode.h"
#include "interface/helpmode.h"
#include "interface/mainmode.h"
#include "interface/realmode.h"

namespace vorel {
namespace special {

namespace {

void special_f() { std::cout << "not defined for now" << std::endl; }

// Both helpers use this table, so the command and its help cannot drift apart. As a template
// argument of addHelp it needs static storage, hence namespace scope.
constexpr helpmode::CommandEntry specialCommands[] = {
    {"special", special_f, "special.help", "user-definable command"},
};

// With specialMode at 0, a call passing 0 registers the table, while 1, 2 or 3 changes nothing.
void addCommand(commands::CommandMode& mode, int modeNumber) {
  if (modeNumber == specialMode)
    helpmode::addCommands(mode, specialCommands);
}

void addHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
             int modeNumber) {
  if (modeNumber == specialMode)
    helpmode::addHelp<specialCommands>(helpMode, tags);
}

}  // namespace

void addSpecialCommands(commands::CommandMode& mode, emptymode::EmptymodeTag) {
  addCommand(mode, 0);
}
void addSpecialCommands(commands::CommandMode& mode, mainmode::MainmodeTag) {
  addCommand(mode, 1);
}
void addSpecialCommands(commands::CommandMode& mode, realmode::RealmodeTag) {
  addCommand(mode, 2);
}
void addSpecialCommands(commands::CommandMode& mode, blockmode::BlockmodeTag) {
  addCommand(mode, 3);
}

// Each overload must pass the same number as its addSpecialCommands counterpart, or help and
// command would land in different modes.
void addSpecialHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                    emptymode::EmptymodeTag) {
  addHelp(helpMode, tags, 0);
}
void addSpecialHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                    mainmode::MainmodeTag) {
  addHelp(helpMode, tags, 1);
}
void addSpecialHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                    realmode::RealmodeTag) {
  addHelp(helpMode, tags, 2);
}
void addSpecialHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                    blockmode::BlockmodeTag) {
  addHelp(helpMode, tags, 3);
}

}  // namespace special
}  // namespace vorel
