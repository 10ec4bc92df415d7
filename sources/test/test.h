// The test commands: their registration in the empty, main and real modes
// and their entries in the help mode.
#ifndef VOREL_TEST_TEST_H
#define VOREL_TEST_TEST_H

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

namespace test {

// Adds the test command of the empty mode ("testrun") to its table, after
// the mode's own commands.
void addTestCommands(commands::CommandMode& mode, emptymode::EmptymodeTag);

// Adds the K-type and KGB test commands of the real mode to its table, after
// the mode's own commands.
void addTestCommands(commands::CommandMode& mode, realmode::RealmodeTag);
// Adds the test commands of the main mode ("roots_rootbasis",
// "posroots_rootbasis", "coroots_rootbasis", "poscoroots_rootbasis") to its
// table, after the mode's own commands.
void addTestCommands(commands::CommandMode& mode, mainmode::MainmodeTag);

// Add to the help mode a printer for each test command of the mode of the
// tag and insert their tags, in registration order ("testrun" for the empty
// mode; the four root-basis listings for the main mode; "test", "sub_KGB",
// "KGB", "trivial", "Ktypeform", "Ktypemat", "mod_lattice", "branch",
// "examine" for the real mode; nothing for the block mode).
void addTestHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                 emptymode::EmptymodeTag);
void addTestHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                 mainmode::MainmodeTag);
void addTestHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                 realmode::RealmodeTag);
void addTestHelp(commands::CommandMode& helpMode, commands::TagDict& tags,
                 blockmode::BlockmodeTag);

}  // namespace test
}  // namespace vorel

#endif
