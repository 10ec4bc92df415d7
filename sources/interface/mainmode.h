// The main mode: active while a complex group with an inner class is set.
// It owns the current complex group and its printing interface, which the
// modes below it use through the accessors here.
#ifndef VOREL_INTERFACE_MAINMODE_H
#define VOREL_INTERFACE_MAINMODE_H

namespace vorel {
namespace commands {
class CommandMode;
}
namespace complexredgp {
class ComplexReductiveGroup;
}
namespace complexredgp_io {
class Interface;
}

namespace mainmode {

// Selects the main-mode overloads of the registration functions.
struct MainmodeTag {};

// The main mode (prompt "main: "; its entry asks for a complex group, its
// exit releases it), built with its table on the first call: the empty
// mode's table, then the main-mode commands. main links the modes below it.
commands::CommandMode& mainMode();

// The current complex group and its printing interface; the main mode must
// be active.
const complexredgp::ComplexReductiveGroup& currentComplexGroup();
const complexredgp_io::Interface& currentComplexInterface();

// Deletes the current group and interface (when set), then installs G and I
// (either may be null), which the main mode now owns.
void replaceComplexGroup(complexredgp::ComplexReductiveGroup* G, complexredgp_io::Interface* I);

// The "type" command of the main mode and of the modes below it: runs the
// group dialogue into a new group and interface. When it is abandoned,
// calls the input error with `unchanged` and keeps everything; otherwise
// leaves `modesToLeave` modes (whose objects refer to the old group) and
// installs the new group in place of the old one.
void changeComplexGroup(const char* unchanged, unsigned modesToLeave);

}  // namespace mainmode
}  // namespace vorel

#endif
