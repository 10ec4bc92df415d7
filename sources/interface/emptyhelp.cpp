#include "interface/emptyhelp.h"

#include <iostream>

#include "interface/helpmode.h"
#include "io/io.h"

namespace vorel {
namespace emptyhelp {

namespace {

// Writes a help file of the help directory on standard error.
void printHelp(const char* file) {
  io::printFile(std::cerr, file, io::MESSAGE_DIR);
}

const char* const help_tag = "enters help mode";
const char* const qq_tag = "exits the program";
const char* const extract_graph_tag =
    "reads block and KL binary files and prints W-graph";
const char* const extract_cells_tag =
    "reads block and KL binary files and prints W-cells";

void help_h() { printHelp("help.help"); }
void qq_h() { printHelp("qq.help"); }

}  // namespace

void addEmptyHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  helpMode.add("help", help_h);
  commands::insertTag(tags, "help", help_tag);
  helpMode.add("qq", qq_h);
  commands::insertTag(tags, "qq", qq_tag);
  helpMode.add("extract-graph", helpmode::nohelp_h);
  commands::insertTag(tags, "extract-graph", extract_graph_tag);
  helpMode.add("extract-cells", helpmode::nohelp_h);
  commands::insertTag(tags, "extract-cells", extract_cells_tag);
}

}  // namespace emptyhelp
}  // namespace vorel
