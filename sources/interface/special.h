// The user-definable command "special", registered in exactly one mode (the
// one named by specialMode) and inherited by the modes below it.
#ifndef VOREL_INTERFACE_SPECIAL_H
#define VOREL_INTERFACE_SPECIAL_H

#include "interface/commands.h"

namespace vorel {
namespace emptymode {
struct EmptymodeTag;
}
namespace mainmode {
struct MainmodeTag;
}
namespace realmode {
struct RealmodeTag;
}
namespace blockmode {
struct BlockmodeTag;
}

namespace special {

// The mode that receives "special": 0 empty, 1 main, 2 real, 3 block.
inline constexpr int specialMode = 0;

// Add "special" (which writes "not defined for now") to the mode's table
// when specialMode names that mode; otherwise do nothing.
void addSpecialCommands(commands::CommandMode& mode, emptymode::EmptymodeTag);
void addSpecialCommands(commands::CommandMode& mode, mainmode::MainmodeTag);
void addSpecialCommands(commands::CommandMode& mode, realmode::RealmodeTag);
void addSpecialCommands(commands::CommandMode& mode, blockmode::BlockmodeTag);

// Add the help printer and the tag of "special" to the help mode when
// specialMode names the mode of the tag; otherwise do nothing.
void addSpecialHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                    emptymode::EmptymodeTag);
void addSpecialHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                    mainmode::MainmodeTag);
void addSpecialHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                    realmode::RealmodeTag);
void addSpecialHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                    blockmode::BlockmodeTag);

}  // namespace special
}  // namespace vorel

#endif
