#include "interface/emptyhelp.h"

#include "interface/helpmode.h"

namespace vorel {
namespace emptyhelp {

namespace {

// The help of the commands of the mode, in order of registration (a null
// file: no help file).
constexpr helpmode::HelpEntry emptyHelp[] = {
    {"help", "help.help", "enters help mode"},
    {"qq", "qq.help", "exits the program"},
    {"extract-graph", nullptr, "reads block and KL binary files and prints W-graph"},
    {"extract-cells", nullptr, "reads block and KL binary files and prints W-cells"},
};

}  // namespace

void addEmptyHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  helpmode::addHelp<emptyHelp>(helpMode, tags);
}

}  // namespace emptyhelp
}  // namespace vorel
