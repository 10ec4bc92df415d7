// The block mode: active while a real form and a dual real form are set.
#ifndef VOREL_INTERFACE_BLOCKMODE_H
#define VOREL_INTERFACE_BLOCKMODE_H

#include "interface/commands.h"

namespace vorel {
namespace blockmode {

// Selects the block-mode overloads of the registration functions.
struct BlockmodeTag {};

// Adds to the help mode a printer for each block-mode command and inserts its
// one-line tag into `tags`.
void addBlockHelp(commands::CommandMode& helpMode, commands::TagDict& tags);

}  // namespace blockmode
}  // namespace vorel

#endif
