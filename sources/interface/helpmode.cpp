/*
 * Builds the single help-mode object on demand and fills two tables side by side: the mode's
 * actions by command name, and the tag dictionary that "?" lists. The help mode's own commands go
 * in first, then those of the empty, main, real and block modes in turn. addHelpEntry is the step
 * by which an entry of a mode's command table reaches both. Typing a name then runs the action
 * stored for it, such as a printer that copies a message file to standard error.
 */
#include "interface/helpmode.h"

#include <iostream>

#include "interface/blockmode.h"
#include "interface/commands.h"
#include "interface/emptyhelp.h"
#include "interface/emptymode.h"
#include "interface/mainhelp.h"
#include "interface/mainmode.h"
#include "interface/realhelp.h"
#include "interface/realmode.h"
#include "interface/special.h"
#include "io/io.h"
#include "test/test.h"

namespace vorel {
namespace helpmode {

namespace {

// Filled by helpMode and read by questionMark_h, which as a command action takes no argument and
// so needs it at namespace scope.
commands::TagDict tagDict;

void helpEntry() {
  std::cerr << "enter \"?\" for a list of available commands; "
            << "\"q\" to exit help mode" << std::endl;
  std::cerr << "entering a command name will print an explanatory message"
            << std::endl;
}

void questionMark_h() {
  std::cerr << std::endl;
  commands::printTags(std::cerr, tagDict);
  std::cerr << std::endl;
}

// The help mode's own commands; their tags are their only help.
constexpr CommandEntry helpCommands[] = {
    {"q", commands::exitMode, nullptr, "exits the current mode"},
    {"?", questionMark_h, nullptr, "(in help mode only) lists the available commands"},
    {"intro", intro_h, nullptr, "(in help mode only) prints a message for first time users"},
};

}  // namespace

commands::CommandMode& helpMode() {
  static commands::CommandMode mode("help: ", helpEntry, commands::relax_f,
                                    commands::defaultError);
  if (mode.empty()) {
    for (const CommandEntry& entry : helpCommands) {
      mode.add(entry.name, entry.action);
      commands::insertTag(tagDict, entry.name, entry.tag);
    }

    // Order counts when a name comes twice: the later action replaces the earlier one, but the
    // first tag stays. The real mode's "type" has no tag, so the main mode's help for it remains.
    emptyhelp::addEmptyHelp(mode, tagDict);
    special::addSpecialHelp(mode, tagDict, emptymode::EmptymodeTag());
    test::addTestHelp(mode, tagDict, emptymode::EmptymodeTag());
    mainhelp::addMainHelp(mode, tagDict);
    special::addSpecialHelp(mode, tagDict, mainmode::MainmodeTag());
    test::addTestHelp(mode, tagDict, mainmode::MainmodeTag());
    realhelp::addRealHelp(mode, tagDict);
    special::addSpecialHelp(mode, tagDict, realmode::RealmodeTag());
    test::addTestHelp(mode, tagDict, realmode::RealmodeTag());
    blockmode::addBlockHelp(mode, tagDict);
    special::addSpecialHelp(mode, tagDict, blockmode::BlockmodeTag());
    test::addTestHelp(mode, tagDict, blockmode::BlockmodeTag());
  }
  return mode;
}

void nohelp_h() {
  std::cerr << "sorry, no help available for this command" << std::endl;
}

void intro_h() { io::printFile(std::cerr, "intro_mess", io::MESSAGE_DIR); }

void printHelpFile(const char* file) { io::printFile(std::cerr, file, io::MESSAGE_DIR); }

void addHelpEntry(commands::CommandMode& helpMode, commands::TagDict& tags,
                  const CommandEntry& entry, void (*printer)()) {
  if (entry.tag == nullptr)
    return;
  // A missing file is settled here, at registration, since the printer made by addHelp would pass
  // the null pointer on to printHelpFile.
  helpMode.add(entry.name, entry.file == nullptr ? nohelp_h : printer);
  commands::insertTag(tags, entry.name, entry.tag);
}

}  // namespace helpmode
}  // namespace vorel
