// Help-mode entries of the main mode commands, registered from the mode's
// command table (defined with it in mainmode.cpp).
#ifndef VOREL_INTERFACE_MAINHELP_H
#define VOREL_INTERFACE_MAINHELP_H

#include "interface/commands.h"

namespace vorel {
namespace mainhelp {

// Adds to the help mode a printer for each main mode command and inserts its
// one-line tag into `tags` (a name's first tag stays).
void addMainHelp(commands::CommandMode& helpMode, commands::TagDict& tags);

}  // namespace mainhelp
}  // namespace vorel

#endif
