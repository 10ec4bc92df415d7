// The empty mode: the mode the program starts in, before any group is set,
// and the top of the chain of modes. Its commands are inherited by every mode
// below it.
#ifndef VOREL_INTERFACE_EMPTYMODE_H
#define VOREL_INTERFACE_EMPTYMODE_H

namespace vorel {
namespace commands {
class CommandMode;
}

namespace emptymode {

// Selects the empty-mode overloads of the registration functions.
struct EmptymodeTag {};

// The empty mode (prompt "empty: "; its entry prints the banner), built with
// its table on the first call. main links the modes below it.
commands::CommandMode& emptyMode();

// Writes the start-up banner on standard output: three lines and an empty one.
void printBanner();

}  // namespace emptymode
}  // namespace vorel

#endif
