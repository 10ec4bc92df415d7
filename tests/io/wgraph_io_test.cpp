// The W-graph and cell reports, as exact text.

#include "io/wgraph_io.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gkmod/wgraph.h"

namespace vorel {
namespace {

// 0 <-> 2 form a cell (an edge of coefficient 3 one way), 1 -> 2 leaves
// the cell {1}.
wgraph::WGraph smallGraph() {
  wgraph::WGraph wg(2);
  wg.resize(3);
  // Descent bits count from 0 while the reports print them from 1, so bit 0 appears as {1}. Vertex
  // 1 gets no bit and prints {}.
  wg.descent(0).set(0);
  wg.descent(2).set(1);
  wg.addEdge(0, 2, 3);
  wg.addEdge(1, 2, 1);
  wg.addEdge(2, 0, 1);
  return wg;
}

TEST(WGraphIo, Graph) {
  std::ostringstream out;
  wgraph_io::printWGraph(out, smallGraph());
  EXPECT_EQ(out.str(), "0:{1}:{(2,3)}\n1:{}:{(2,1)}\n2:{2}:{(0,1)}\n");
}

TEST(WGraphIo, Cells) {
  std::ostringstream out;
  wgraph_io::printCells(out, smallGraph());
  // Each cell is renumbered from 0: vertex 2 becomes 1 in cell #0, turning edge (2,3) into (1,3).
  // The edge 1 -> 2 crosses cells, so it is dropped and cell #1 has no edges.
  EXPECT_EQ(out.str(), "// cell #0\n0:{1}:{(1,3)}\n1:{2}:{(0,1)}\n// cell #1\n0:{}:{}\n");
}

TEST(WGraphIo, Decomposition) {
  std::ostringstream out;
  // Here that crossing edge survives as #1:->#0. Vertices print as local[global], and coefficient
  // 1 is left out.
  wgraph_io::printWDecomposition(out, wgraph::DecomposedWGraph(smallGraph()));
  EXPECT_EQ(out.str(),
            "// Cells and their vertices.\n"
            "#0={0,2}\n"
            "#1={1}\n"
            "\n// Induced graph on cells.\n"
            "#0:.\n"
            "#1:->#0.\n"
            "\n// Individual cells.\n"
            "// cell #0:\n"
            "0[0]: {1} --> (1,3)\n"
            "1[2]: {2} --> 0\n"
            "\n"
            "// cell #1:\n"
            "0[1]: {}\n"
            "\n");
}

}  // namespace
}  // namespace vorel
