// The help mode: typing a command's name prints its help text, "?" lists the
// one-line tags of every command, "intro" prints the introduction and "q"
// returns to the mode the user came from. It stands apart from the chain of
// modes and is entered only by the "help" commands.
#ifndef VOREL_INTERFACE_HELPMODE_H
#define VOREL_INTERFACE_HELPMODE_H

#include <cstddef>
#include <iterator>
#include <utility>

#include "interface/commands.h"

namespace vorel {
namespace helpmode {

// One command of a mode with its help: its name, the action the mode runs,
// the help file that the help mode prints for it (null: the help mode
// answers with nohelp_h) and its one-line tag (null: the command has no
// help-mode entry of its own, as when it replaces the action of a command
// whose help another mode registers). Each mode lists its commands once, in
// one table of entries that both its own registration and its help
// registration read.
struct CommandEntry {
  const char* name;
  void (*action)();
  const char* file;
  const char* tag;
};

// Adds the action of every entry of table to mode's table, in order (a name
// already present gets the new action).
template <std::size_t n>
void addCommands(commands::CommandMode& mode, const CommandEntry (&table)[n]) {
  for (const CommandEntry& entry : table)
    mode.add(entry.name, entry.action);
}

// The help mode (prompt "help: "), built with its table and the tag
// dictionary on the first call; no sub-modes and no empty command.
commands::CommandMode& helpMode();

// Writes "sorry, no help available for this command" on standard error.
void nohelp_h();

// Prints the introduction (the help file "intro_mess") on standard error.
void intro_h();

// Writes the help file `file` of the help directory on standard error.
void printHelpFile(const char* file);

// When entry has a tag: adds to the help mode the printer of entry (printer,
// or nohelp_h when the entry has no file) and inserts its tag into `tags` (a
// name's first tag stays). An entry without a tag adds nothing.
void addHelpEntry(commands::CommandMode& helpMode, commands::TagDict& tags,
                  const CommandEntry& entry, void (*printer)());

namespace detail {

// The printer of entry i of a table of help entries.
template <const auto& table, std::size_t i>
void printEntry() {
  printHelpFile(table[i].file);
}

template <const auto& table, std::size_t... i>
void addEntries(commands::CommandMode& helpMode, commands::TagDict& tags,
                std::index_sequence<i...>) {
  (addHelpEntry(helpMode, tags, table[i], printEntry<table, i>), ...);
}

}  // namespace detail

// Registers the help of every entry of `table` (an array of CommandEntry
// with static storage) in order, as addHelpEntry does.
template <const auto& table>
void addHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  detail::addEntries<table>(helpMode, tags, std::make_index_sequence<std::size(table)>());
}

}  // namespace helpmode
}  // namespace vorel

#endif
