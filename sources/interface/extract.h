// The commands that print the W-graph of a block, or its W-cells, from the
// three binary files written in the block mode, without the block or its
// KLV polynomials in memory.
#ifndef VOREL_INTERFACE_EXTRACT_H
#define VOREL_INTERFACE_EXTRACT_H

#include "interface/commands.h"

namespace vorel {
namespace extract {

// Adds "extract-graph" and "extract-cells" to the mode's table. Each asks
// for the block, matrix and polynomial files ("Give input file for ...",
// again after "Failure opening file, try again."), then for the output
// ("Name an output file (return for stdout, ? to abandon): "; a name that
// designates one of the input files is refused and asked again), builds the
// W-graph from the files (writing its statistics) and prints it, or its
// cells. "?" abandons with error::InputError; malformed files end in the
// readers' std::runtime_error.
void addExtractCommands(commands::CommandMode& mode);

}  // namespace extract
}  // namespace vorel

#endif
