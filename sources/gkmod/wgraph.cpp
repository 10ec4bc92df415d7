/*
 * Builds W-graphs, either from computed mu rows or from a block's binary files, and cuts them into
 * strongly connected cells. The file route checks headers, reads block and matrix, then takes the
 * rows y in increasing order, making y current before its distant and adjacent edges are looked
 * up. Vertices are sized before edges are added, because adding an edge indexes existing lists.
 * Targets and coefficients are appended together, and the cell code relies on their equal
 * positions.
 */
#include "gkmod/wgraph.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <utility>

#include "gkmod/kl.h"
#include "utilities/filekl_in.h"
#include "utilities/partition.h"
#include "utilities/progress.h"

namespace vorel {
namespace wgraph {

// n is taken first because size() reads a vector replaced here. Swapping in fresh containers
// clears the entries, where resizing to n would keep them.
void WGraph::reset() {
  const std::size_t n = size();
  graph::OrientedGraph(n).swap(d_graph);
  std::vector<CoeffList>(n).swap(d_coeff);
  std::vector<RankFlags>(n).swap(d_descent);
}

// The three containers must stay equally long: size() looks only at the descent sets, while
// addEdge indexes the other two.
void WGraph::resize(std::size_t n) {
  d_graph.resize(n);
  d_coeff.resize(n);
  d_descent.resize(n);
}

DecomposedWGraph::DecomposedWGraph(const WGraph& wg) : d_part(wg.size(), 0) {
  partition::Partition pi(wg.size());
  wg.graph().cells(pi, &d_induced);

  std::vector<std::uint32_t> local(wg.size(), 0);  // number within its cell
  for (partition::PartitionIterator it(pi); it(); ++it) {
    const std::uint32_t c = static_cast<std::uint32_t>(d_cell.size());
    d_member.push_back(std::vector<std::uint32_t>(it->first, it->second));
    const std::vector<std::uint32_t>& members = d_member.back();
    d_cell.push_back(WGraph(wg.rank()));
    WGraph& cell = d_cell.back();
    cell.resize(members.size());
    for (std::uint32_t j = 0; j < members.size(); ++j) {
      d_part[members[j]] = c;
      local[members[j]] = j;
      cell.descent(j) = wg.descent(members[j]);
    }
  }

  // This needs a pass of its own, since d_part starts at 0 throughout: during the first pass a
  // vertex not yet visited would pass for a member of cell 0.
  for (std::size_t c = 0; c < d_cell.size(); ++c)
    for (std::uint32_t v : d_member[c]) {
      const graph::EdgeList& edges = wg.edgeList(v);
      const CoeffList& coeffs = wg.coeffList(v);
      for (std::size_t i = 0; i < edges.size(); ++i)
        if (d_part[edges[i]] == c)
          d_cell[c].addEdge(local[v], local[edges[i]], coeffs[i]);
    }
}

void cells(std::vector<WGraph>& list, const WGraph& wg) {
  partition::Partition pi(wg.size());
  wg.graph().cells(pi);

  for (partition::PartitionIterator it(pi); it(); ++it) {
    const std::vector<graph::Vertex> members(it->first, it->second);
    const std::uint64_t c = pi.class_of(members.front());
    WGraph cell(wg.rank());
    cell.resize(members.size());
    for (std::size_t j = 0; j < members.size(); ++j) {
      const graph::Vertex v = members[j];
      cell.descent(j) = wg.descent(v);
      const graph::EdgeList& edges = wg.edgeList(v);
      const CoeffList& coeffs = wg.coeffList(v);
      for (std::size_t i = 0; i < edges.size(); ++i) {
        if (pi.class_of(edges[i]) != c)
          continue;
        // The binary search needs members in increasing order and turns a global number into a
        // local one: with members 2, 5, 9 a target 5 gives t = 1. The class test above ensures
        // that the target is present.
        const std::size_t t =
            std::lower_bound(members.begin(), members.end(), edges[i]) - members.begin();
        cell.addEdge(j, t, coeffs[i]);
      }
    }
    list.push_back(WGraph(0));
    list.back().swap(cell);
  }
}

namespace {

// The polynomials of the file: all read into memory when they fit, else
// read from the file on demand.
std::unique_ptr<filekl::polynomial_info> polynomialsOf(std::ifstream& polynomial_file) {
  try {
    return std::make_unique<filekl::cached_pol_info>(polynomial_file);
  } catch (const std::exception& e) {
    std::cerr << "Failed to use cached polynomials: " << e.what() << std::endl;
    // The failed attempt may have left error flags and a position in mid-file. The flags are
    // cleared first, as seekg does not move a stream in a failed state. An exception from the
    // second constructor reaches the caller.
    polynomial_file.clear();
    polynomial_file.seekg(0, std::ios_base::beg);
    return std::make_unique<filekl::polynomial_info>(polynomial_file);
  }
}

// The number of directed edges added and the first edge of largest weight.
struct EdgeStatistics {
  std::uint64_t maxWeight = 1;
  std::uint32_t maxX = 0, maxY = 0;
  std::size_t edgeCount = 0;

  // The strict comparison keeps the first of equal maxima, and the start at 1 means that only a
  // weight of 2 or more sets maxX and maxY. The callers count edges themselves, since one recorded
  // pair can give two.
  void record(std::uint64_t w, std::uint32_t x, std::uint32_t y) {
    if (w > maxWeight) {
      maxWeight = w;
      maxX = x;
      maxY = y;
    }
  }

  // The two lines of statistics on standard output.
  void print() const {
    if (maxWeight == 1)
      std::cout << "All edges found are simple.\n";
    else
      std::cout << "Maximal edge multiplicity " << maxWeight << " for (" << maxX << "," << maxY
                << ")\n";
    std::cout << "Total number of (directed) edges in graph is " << edgeCount << "." << std::endl;
  }
};

// The edges x -> y from the elements x of length l(y) - 1 - 2d (d > 0)
// whose polynomial P_{x,y} has the largest degree d allowed, weighted by its
// leading coefficient; y has length l > 0 and is the current row of mi.
void addDistantEdges(WGraph& result, filekl::matrix_info& mi, filekl::polynomial_info& pol,
                     std::uint32_t y, std::size_t l, EdgeStatistics& statistics) {
  if (l - 1 <= 1)
    return;
  const RankFlags Dy = mi.descent_set(y);
  // find_pol_nr for the current y leaves the list as it is
  const std::vector<std::uint32_t>& nonzero = mi.nonzeros();
  for (std::size_t i = 0; i < (l - 1) / 2; ++i) {
    // m rises from the parity of l - 1 while d falls, keeping m + 2d = l - 1. For l = 6 the pairs
    // (m, d) are (1, 2) and (3, 1).
    const std::size_t m = (l - 1) % 2 + 2 * i;
    const int d = static_cast<int>((l - 1) / 2 - i);
    for (std::size_t k = 0; k + 1 < nonzero.size(); ++k) {
      const std::uint32_t x = nonzero[k];
      if (mi.length(x) != m || mi.descent_set(x) == Dy)
        continue;
      const filekl::KLIndex p = mi.find_pol_nr(x, y);
      // The leading coefficient is a mu value only when the degree reaches the bound d; with a
      // lower degree mu is 0 and there is no edge.
      if (pol.degree(p) != d)
        continue;
      const std::uint64_t w = pol.leading_coeff(p);
      result.addEdge(x, y, static_cast<Coeff>(w));
      ++statistics.edgeCount;
      statistics.record(w, x, y);
    }
  }
}

// The edges between y and the elements x of length l(y) - 1 with a nonzero
// polynomial P_{x,y}, each way where the source has a descent the target
// lacks, weighted by its constant term; y has length l > 0 and is the
// current row of mi.
void addAdjacentEdges(WGraph& result, filekl::matrix_info& mi, filekl::polynomial_info& pol,
                      std::uint32_t y, std::size_t l, EdgeStatistics& statistics) {
  const RankFlags Dy = mi.descent_set(y);
  for (std::uint32_t x = mi.length_start(l - 1); x < mi.length_start(l); ++x) {
    const RankFlags Dx = mi.descent_set(x);
    if (Dx == Dy)
      continue;
    const filekl::KLIndex p = mi.find_pol_nr(x, y);
    if (p == 0)
      continue;
    const std::uint64_t w = pol.leading_coeff(p);
    // Both tests can hold: descents {1,2} for x and {2,3} for y give two edges, while {1} and
    // {1,2} give only y -> x. As Dx and Dy differ, at least one holds.
    if ((Dx & ~Dy).any()) {
      result.addEdge(x, y, static_cast<Coeff>(w));
      ++statistics.edgeCount;
    }
    if ((Dy & ~Dx).any()) {
      result.addEdge(y, x, static_cast<Coeff>(w));
      ++statistics.edgeCount;
    }
    statistics.record(w, x, y);
  }
}

}  // namespace

WGraph wGraph(std::ifstream& block_file, std::ifstream& matrix_file,
              std::ifstream& polynomial_file) {
  filekl::block_header header = filekl::read_block_header(block_file);
  filekl::check_matrix_header(header, matrix_file);
  filekl::check_polynomial_header(header, matrix_file, polynomial_file);
  filekl::block_info block(block_file, std::move(header));
  block_file.close();  // read whole
  filekl::matrix_info mi(std::move(block), matrix_file);
  return wGraph(mi, polynomial_file);
}

WGraph wGraph(filekl::matrix_info& mi, std::ifstream& polynomial_file) {
  std::unique_ptr<filekl::polynomial_info> pol = polynomialsOf(polynomial_file);

  const std::uint32_t N = mi.block_size();
  WGraph result(mi.rank());
  result.resize(N);
  for (std::uint32_t y = 0; y < N; ++y)
    result.descent(y) = mi.descent_set(y);

  EdgeStatistics statistics;
  progress::Meter meter("W-graph rows", N, 16);
  for (std::uint32_t y = 0; y < N; ++y) {
    meter.step(y);
    const std::size_t l = mi.length(y);
    // An element of length 0 has nothing below it, and l - 1 would wrap round in the unsigned
    // arithmetic of both helpers.
    if (l == 0)
      continue;
    mi.set_y(y);
    addDistantEdges(result, mi, *pol, y, l, statistics);
    addAdjacentEdges(result, mi, *pol, y, l, statistics);
  }
  statistics.print();

  // The polynomial object may read from the stream on demand, so it is destroyed before the stream
  // is closed.
  pol.reset();
  polynomial_file.close();
  return result;
}

}  // namespace wgraph

namespace kl {

void wGraph(wgraph::WGraph& wg, const KLContext& klc) {
  const blocks::Block& block = klc.block();
  const klsupport::KLSupport& support = klc.support();
  // Without the reset, resize would keep edges from an earlier use of wg. The rank stays as the
  // caller set it.
  wg.reset();
  wg.resize(klc.size());

  for (BlockIndex y = 0; y < klc.size(); ++y)
    wg.descent(y) = support.descentSet(y);

  progress::Meter meter("W-graph rows", klc.size(), 64);
  for (BlockIndex y = 0; y < klc.size(); ++y) {
    meter.step(y);
    const RankFlags Dy = support.descentSet(y);
    const MuRow& mu = klc.muRow(y);
    for (std::size_t k = 0; k < mu.first.size(); ++k) {
      const BlockIndex x = mu.first[k];
      const RankFlags Dx = support.descentSet(x);
      if (Dx == Dy)
        continue;
      const wgraph::Coeff c = static_cast<wgraph::Coeff>(mu.second[k]);
      // With lengths 5 and 4 the descent sets decide the directions and both edges may arise; with
      // 5 and 2 only x -> y is added.
      if (block.length(y) - block.length(x) < 2) {
        if ((Dx & ~Dy).any())
          wg.addEdge(x, y, c);
        if ((Dy & ~Dx).any())
          wg.addEdge(y, x, c);
      } else {
        wg.addEdge(x, y, c);
      }
    }
  }
}

}  // namespace kl
}  // namespace vorel
