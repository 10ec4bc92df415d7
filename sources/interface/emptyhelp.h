// Help-mode entries of the empty mode commands, registered from the mode's
// command table (defined with it in emptymode.cpp).
#ifndef VOREL_INTERFACE_EMPTYHELP_H
#define VOREL_INTERFACE_EMPTYHELP_H

#include "interface/commands.h"

namespace vorel {
namespace emptyhelp {

// Adds to the help mode a printer for each empty mode command and inserts its
// one-line tag into `tags` (a name's first tag stays).
void addEmptyHelp(commands::CommandMode& helpMode, commands::TagDict& tags);

}  // namespace emptyhelp
}  // namespace vorel

#endif
