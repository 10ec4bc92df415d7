/*
 * Writes W-graphs as text: a single graph vertex by vertex, the cells computed from a graph, or a
 * graph already decomposed. The cell listing passes each cell to printWGraph, so vertices are
 * numbered from 0 again in each, while the decomposition report also shows the matching entry of
 * cellMembers.
 */
#include "io/wgraph_io.h"

#include <ostream>
#include <vector>

#include "gkmod/wgraph.h"
#include "io/prettyprint.h"

namespace vorel {
namespace wgraph_io {

std::ostream& printWGraph(std::ostream& strm, const wgraph::WGraph& wg) {
  for (std::size_t j = 0; j < wg.size(); ++j) {
    strm << j << ":";
    prettyprint::printDescentSet(strm, wg.descent(j), wg.rank(), ",", "{", "}");
    strm << ":{";
    const graph::EdgeList& edges = wg.edgeList(j);
    for (std::size_t i = 0; i < edges.size(); ++i) {
      if (i > 0)
        strm << ",";
      // Edge and coefficient lists run in parallel, so index i must be valid in both: edges 1,3
      // with coefficients 1,2 give (1,1),(3,2).
      strm << "(" << edges[i] << "," << wg.coeffList(j)[i] << ")";
    }
    strm << "}\n";
  }
  return strm;
}

std::ostream& printCells(std::ostream& strm, const wgraph::WGraph& wg) {
  std::vector<wgraph::WGraph> list;
  wgraph::cells(list, wg);
  for (std::size_t i = 0; i < list.size(); ++i) {
    strm << "// cell #" << i << "\n";
    printWGraph(strm, list[i]);
  }
  return strm;
}

std::ostream& printWDecomposition(std::ostream& strm, const wgraph::DecomposedWGraph& dg) {
  strm << "// Cells and their vertices.\n";
  for (std::size_t i = 0; i < dg.cellCount(); ++i) {
    strm << "#" << i << "=";
    const std::vector<std::uint32_t>& members = dg.cellMembers(i);
    for (std::size_t j = 0; j < members.size(); ++j)
      strm << (j == 0 ? "{" : ",") << members[j];
    strm << "}\n";
  }

  strm << "\n// Induced graph on cells.\n";
  for (std::size_t j = 0; j < dg.cellCount(); ++j) {
    strm << "#" << j << ":";
    const graph::EdgeList& edges = dg.inducedGraph().edgeList(j);
    // The arrow comes with the first edge, so a cell without edges gives just "#2:.".
    for (std::size_t i = 0; i < edges.size(); ++i)
      strm << (i == 0 ? "->#" : ",#") << edges[i];
    strm << ".\n";
  }

  strm << "\n// Individual cells.\n";
  for (std::size_t k = 0; k < dg.cellCount(); ++k) {
    strm << "// cell #" << k << ":\n";
    const wgraph::WGraph& cell = dg.cell(k);
    for (std::size_t l = 0; l < cell.size(); ++l) {
      // The bracketed number relies on cellMembers(k) having the same order as the cell's
      // vertices; edge targets below are written unmapped, as the cell's edge list holds them.
      strm << l << "[" << dg.cellMembers(k)[l] << "]: ";
      prettyprint::printDescentSet(strm, cell.descent(l), cell.rank(), ",", "{", "}");
      const graph::EdgeList& edges = cell.edgeList(l);
      for (std::size_t i = 0; i < edges.size(); ++i) {
        strm << (i == 0 ? " --> " : ",");
        const wgraph::Coeff c = cell.coeffList(l)[i];
        // A coefficient of 1 is left implicit: edges 2,5 with coefficients 1,3 give " -->
        // 2,(5,3)".
        if (c == 1)
          strm << edges[i];
        else
          strm << "(" << edges[i] << "," << c << ")";
      }
      strm << "\n";
    }
    strm << "\n";
  }
  return strm;
}

}  // namespace wgraph_io
}  // namespace vorel
