// W-graphs of blocks: per vertex (block element) its descent set and its
// outgoing edges with their mu coefficients; their decomposition into cells
// (strongly connected components), each cell a W-graph of its own.
#ifndef VOREL_GKMOD_WGRAPH_H
#define VOREL_GKMOD_WGRAPH_H

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <utility>
#include <vector>

#include "utilities/bitset.h"
#include "utilities/graph.h"

namespace vorel {
namespace filekl {
class matrix_info;
}  // namespace filekl

namespace kl {
class KLContext;
}

namespace wgraph {

typedef std::uint16_t Coeff;
typedef std::vector<Coeff> CoeffList;
typedef bitset::BitSet<16> RankFlags;

class WGraph {
  std::size_t d_rank;
  graph::OrientedGraph d_graph;
  std::vector<CoeffList> d_coeff;     // parallel to the edge lists
  std::vector<RankFlags> d_descent;

 public:
  // A W-graph for rank simple roots, without vertices.
  explicit WGraph(std::size_t rank) : d_rank(rank) {}

  void swap(WGraph& other) { std::swap(*this, other); }

  // Keeps the number of vertices; empties every edge list, coefficient list
  // and descent set.
  void reset();
  // Makes the number of vertices n: new vertices have no edges and empty
  // descent sets, vertices at or above n are dropped.
  void resize(std::size_t n);

  // Appends the edge x -> y with coefficient c (x and y below size()).
  void addEdge(std::size_t x, std::size_t y, Coeff c) {
    d_graph.edgeList(x).push_back(y);
    d_coeff[x].push_back(c);
  }
  RankFlags& descent(std::size_t x) { return d_descent[x]; }

  std::size_t rank() const { return d_rank; }
  // The number of vertices.
  std::size_t size() const { return d_descent.size(); }
  const graph::OrientedGraph& graph() const { return d_graph; }
  // The targets of the edges leaving x, in insertion order.
  const graph::EdgeList& edgeList(std::size_t x) const { return d_graph.edgeList(x); }
  // The coefficients of those edges, in the same order.
  const CoeffList& coeffList(std::size_t x) const { return d_coeff[x]; }
  const RankFlags& descent(std::size_t x) const { return d_descent[x]; }
};

// A W-graph cut into its cells: one W-graph per cell (vertices numbered in
// increasing order of the cell's members), the cell of each vertex, the
// members of each cell, and the graph induced on the cells (every edge goes
// to a cell of smaller number).
class DecomposedWGraph {
  std::vector<WGraph> d_cell;
  std::vector<std::uint32_t> d_part;                 // cell of each vertex
  std::vector<std::vector<std::uint32_t> > d_member; // global vertices per cell
  graph::OrientedGraph d_induced;

 public:
  // The decomposition of wg; edges between cells are dropped from the cells
  // and kept, as cell numbers, in the induced graph.
  explicit DecomposedWGraph(const WGraph& wg);

  std::size_t rank() const { return d_cell.empty() ? 0 : d_cell[0].rank(); }
  // The number of cells.
  std::size_t cellCount() const { return d_cell.size(); }
  const WGraph& cell(std::size_t c) const { return d_cell[c]; }
  // The cell of vertex v of the decomposed graph.
  std::uint32_t cellOf(std::size_t v) const { return d_part[v]; }
  // The global vertex numbers of cell c; position j is local vertex j.
  const std::vector<std::uint32_t>& cellMembers(std::size_t c) const { return d_member[c]; }
  const graph::OrientedGraph& inducedGraph() const { return d_induced; }
};

// Appends to list one W-graph per cell of wg, in the order of the cells:
// vertices numbered by the increasing order of the members, descent sets
// copied, the edges within the cell kept with their coefficients.
void cells(std::vector<WGraph>& list, const WGraph& wg);

// The W-graph of the block described by the three binary files (block,
// matrix, polynomial), built without the block or its KLV context; writes
// its edge statistics on standard output. The block file is read whole and
// closed; the polynomial file is closed at the end. Malformed or truncated
// files throw std::runtime_error with the reader's message; nothing is
// trusted before it is checked against the sizes of the files. Files that
// cannot be of one block throw filekl::mismatch_error, found from their
// headers before the bodies are read.
WGraph wGraph(std::ifstream& block_file, std::ifstream& matrix_file,
              std::ifstream& polynomial_file);
// The same from the block and matrix files already read into mi.
WGraph wGraph(filekl::matrix_info& mi, std::ifstream& polynomial_file);

}  // namespace wgraph

namespace kl {

// wg := the W-graph of the block of the filled context klc: vertex y has
// the descent set of y; for each y and each (x, mu) of its mu row with
// D(x) != D(y), when l(y) - l(x) <= 1 the edge x -> y if D(x) has a root not
// in D(y) and the edge y -> x if D(y) has a root not in D(x), otherwise the
// edge x -> y; coefficients are mu modulo 2^16.
void wGraph(wgraph::WGraph& wg, const KLContext& klc);

}  // namespace kl
}  // namespace vorel

#endif
