// The commands that print the W-graph of a block, or its W-cells, from the
// three binary files written in the block mode, without the block or its
// KLV polynomials in memory.
#ifndef VOREL_INTERFACE_EXTRACT_H
#define VOREL_INTERFACE_EXTRACT_H

namespace vorel {
namespace extract {

// The actions of "extract-graph" and "extract-cells", which the empty mode
// registers. Each asks for the block, matrix and polynomial files ("Give
// input file for ...", again after "Failure opening file, try again."),
// then for the output ("Name an output file (return for stdout, ? to
// abandon): "; a name that designates one of the input files is refused and
// asked again), builds the W-graph from the files (writing its statistics)
// and prints it, or its cells. "?" abandons with error::InputError. Files
// that do not belong together, as their headers tell before any file is
// read whole or as found while the graph is built, throw std::runtime_error
// naming all three; a damaged or empty file, or files given in the wrong
// order, throw it naming the file and the reader's complaint before
// anything is printed. A report file that cannot be written completely is
// reported on standard error.
void extract_graph_f();
void extract_cells_f();

}  // namespace extract
}  // namespace vorel

#endif
