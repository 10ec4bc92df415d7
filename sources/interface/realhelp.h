// Help-mode entries of the real mode commands, registered from the mode's
// command table (defined with it in realmode.cpp).
#ifndef VOREL_INTERFACE_REALHELP_H
#define VOREL_INTERFACE_REALHELP_H

#include "interface/commands.h"

namespace vorel {
namespace realhelp {

// Adds to the help mode a printer for each real mode command and inserts its
// one-line tag into `tags` (a name's first tag stays).
void addRealHelp(commands::CommandMode& helpMode, commands::TagDict& tags);

}  // namespace realhelp
}  // namespace vorel

#endif
