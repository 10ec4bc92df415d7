// Reports of a W-graph and of its decomposition into cells.
#ifndef VOREL_IO_WGRAPH_IO_H
#define VOREL_IO_WGRAPH_IO_H

#include <iosfwd>

namespace vorel {
namespace wgraph {
class WGraph;
class DecomposedWGraph;
}

namespace wgraph_io {

// One line per vertex j: "j:{descents}:{(target,coefficient),...}", simple
// roots numbered from 1.
std::ostream& printWGraph(std::ostream& strm, const wgraph::WGraph& wg);

// For each cell i of wg, "// cell #i" and the cell's W-graph.
std::ostream& printCells(std::ostream& strm, const wgraph::WGraph& wg);

// The cells with their (global) vertices, the induced graph on the cells,
// and each cell by its local vertices: "l[global]: {descents}", then
// " --> " and the local targets (an edge of coefficient c other than 1 as
// "(target,c)").
std::ostream& printWDecomposition(std::ostream& strm, const wgraph::DecomposedWGraph& dg);

}  // namespace wgraph_io
}  // namespace vorel

#endif
