// The help mode: typing a command's name prints its help text, "?" lists the
// one-line tags of every command, "intro" prints the introduction and "q"
// returns to the mode the user came from. It stands apart from the chain of
// modes and is entered only by the "help" commands.
#ifndef VOREL_INTERFACE_HELPMODE_H
#define VOREL_INTERFACE_HELPMODE_H

namespace vorel {
namespace commands {
class CommandMode;
}

namespace helpmode {

// The help mode (prompt "help: "), built with its table and the tag
// dictionary on the first call; no sub-modes and no empty command.
commands::CommandMode& helpMode();

// Writes "sorry, no help available for this command" on standard error.
void nohelp_h();

// Prints the introduction (the help file "intro_mess") on standard error.
void intro_h();

}  // namespace helpmode
}  // namespace vorel

#endif
