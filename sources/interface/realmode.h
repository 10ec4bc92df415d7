// The real mode: active while a real form of the current complex group is
// set. It owns the current real group and its printing interface, which the
// block mode and the real-mode test commands use through the accessors here.
#ifndef VOREL_INTERFACE_REALMODE_H
#define VOREL_INTERFACE_REALMODE_H

namespace vorel {
namespace commands {
class CommandMode;
}
namespace realredgp {
class RealReductiveGroup;
}
namespace realredgp_io {
class Interface;
}

namespace realmode {

// Selects the real-mode overloads of the registration functions.
struct RealmodeTag {};

// The real mode (prompt "real: "; its entry asks for a real form of the
// current complex group, its exit releases the real group), built with its
// table on the first call: the main mode's table, then the real-mode
// commands. main links the mode below it.
commands::CommandMode& realMode();

// The "realform" command of the real mode and of the block mode: asks for
// a real form of the current complex group and builds its real group, which
// is then swapped into the current one, its printing interface rebuilt.
// When the question is abandoned, calls the input error with "real form not
// changed", keeps everything and returns false.
bool changeRealForm();

// The current real group, its internal real form number and its printing
// interface; the real mode must be active. The "raw" accessors are the same.
const realredgp::RealReductiveGroup& currentRealGroup();
const realredgp::RealReductiveGroup& currentRawRealGroup();
unsigned long currentRealForm();
unsigned long currentRawRealForm();
const realredgp_io::Interface& currentRealInterface();

}  // namespace realmode
}  // namespace vorel

#endif
