// W-graphs and cells: the graph of SL(2,R) worked out by hand, the W-graph
// of a complex group against the one built from the textbook KL
// polynomials, and its cells against the two-sided cells of W (for type A
// one per partition, of size the square of the number of standard tableaux).

#include "gkmod/wgraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

#include "../support/block_examples.h"
#include "gkmod/blocks.h"
#include "gkmod/kl.h"
#include "gkmod/klsupport.h"

namespace vorel {
namespace {

using blocks::Block;
using blocks::BlockIndex;
using wgraph::WGraph;
using examples::Computed;

typedef std::set<std::tuple<std::size_t, std::size_t, unsigned> > EdgeSet;

EdgeSet edges(const WGraph& wg) {
  EdgeSet result;
  for (std::size_t x = 0; x < wg.size(); ++x) {
    EXPECT_EQ(wg.edgeList(x).size(), wg.coeffList(x).size());
    for (std::size_t i = 0; i < wg.edgeList(x).size(); ++i)
      result.insert(std::make_tuple(x, wg.edgeList(x)[i], wg.coeffList(x)[i]));
  }
  return result;
}

TEST(WGraph, Sl2SplitWorkedOutByHand) {
  // Elements 0 and 1 (length 0, no descent) lie below 2 (length 1, descent
  // {s}) with P = 1, so mu = 1; only the descent set of 2 has a root the
  // others lack, so the edges go from 2 down.
  Computed c(examples::sl2SplitBlock());
  const WGraph wg = c.graph();
  ASSERT_EQ(wg.size(), 3u);
  EXPECT_EQ(wg.rank(), 1u);
  EXPECT_TRUE(wg.descent(0).none());
  EXPECT_TRUE(wg.descent(1).none());
  EXPECT_EQ(wg.descent(2).to_ulong(), 1u);
  EXPECT_TRUE(wg.edgeList(0).empty());
  EXPECT_TRUE(wg.edgeList(1).empty());
  EXPECT_EQ(wg.edgeList(2), graph::EdgeList({0, 1}));
  EXPECT_EQ(wg.coeffList(2), wgraph::CoeffList({1, 1}));

  // no cycle: three cells of one vertex; the edges go to smaller cells
  const wgraph::DecomposedWGraph dg(wg);
  ASSERT_EQ(dg.cellCount(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(dg.cellMembers(k), std::vector<std::uint32_t>({static_cast<std::uint32_t>(k)}));
    EXPECT_EQ(dg.cellOf(k), k);
    EXPECT_TRUE(dg.cell(k).edgeList(0).empty());
  }
  EXPECT_EQ(dg.inducedGraph().edgeList(2), graph::EdgeList({0, 1}));
}

// The W-graph of the complex group of W from the textbook polynomials:
// mu(x, y) is the coefficient of q^((l(y)-l(x)-1)/2) in P(x, y).
EdgeSet expectedEdges(const weyl::WeylGroup& W, const std::vector<weyl::WeylElt>& elements,
                      const Block& b, const klsupport::KLSupport& support) {
  const std::vector<std::vector<examples::IntPol> > P = examples::classicalKL(W, elements);
  EdgeSet result;
  for (BlockIndex y = 0; y < b.size(); ++y)
    for (BlockIndex x = 0; x < b.size(); ++x) {
      if (b.length(x) >= b.length(y) || (b.length(y) - b.length(x)) % 2 == 0)
        continue;
      const std::size_t d = (b.length(y) - b.length(x) - 1) / 2;
      if (P[x][y].size() != d + 1)
        continue;
      const unsigned mu = static_cast<unsigned>(P[x][y][d]);
      const auto Dx = support.descentSet(x), Dy = support.descentSet(y);
      if (Dx == Dy)
        continue;
      if (b.length(y) - b.length(x) == 1) {
        if ((Dx & ~Dy).any())
          result.insert(std::make_tuple(x, y, mu));
        if ((Dy & ~Dx).any())
          result.insert(std::make_tuple(y, x, mu));
      } else {
        result.insert(std::make_tuple(x, y, mu));
      }
    }
  return result;
}

struct CellCase {
  char type;
  std::size_t rank;
  std::multiset<std::size_t> cellSizes;  // the two-sided cells of W
};

class ComplexGroupTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(ComplexGroupTest, CellsAreTheTwoSidedCells) {
  const CellCase cc = GetParam();
  const weyl::WeylGroup W(examples::cartanMatrix(cc.type, cc.rank));
  const std::vector<weyl::WeylElt> elements = examples::weylElements(W);
  Computed c(examples::weylBlock(W, elements));
  const WGraph wg = c.graph();
  EXPECT_EQ(edges(wg), expectedEdges(W, elements, *c.block, *c.support));

  const wgraph::DecomposedWGraph dg(wg);
  std::multiset<std::size_t> sizes;
  std::vector<bool> seen(wg.size(), false);
  std::size_t insideEdges = 0, betweenEdges = 0;
  for (std::size_t k = 0; k < dg.cellCount(); ++k) {
    const std::vector<std::uint32_t>& members = dg.cellMembers(k);
    sizes.insert(members.size());
    EXPECT_TRUE(std::is_sorted(members.begin(), members.end()));
    ASSERT_EQ(dg.cell(k).size(), members.size());
    for (std::size_t j = 0; j < members.size(); ++j) {
      EXPECT_FALSE(seen[members[j]]);
      seen[members[j]] = true;
      EXPECT_EQ(dg.cellOf(members[j]), k);
      EXPECT_EQ(dg.cell(k).descent(j), wg.descent(members[j]));
      insideEdges += dg.cell(k).edgeList(j).size();
    }
    for (graph::Vertex target : dg.inducedGraph().edgeList(k))
      EXPECT_LT(target, k);  // cells come out in reverse topological order
  }
  for (std::size_t x = 0; x < wg.size(); ++x)
    for (graph::Vertex t : wg.edgeList(x))
      if (dg.cellOf(x) != dg.cellOf(t))
        ++betweenEdges;
  EXPECT_EQ(sizes, cc.cellSizes);
  EXPECT_EQ(insideEdges + betweenEdges, edges(wg).size());

  // the cells listed one by one are those of the decomposition
  std::vector<WGraph> list;
  wgraph::cells(list, wg);
  ASSERT_EQ(list.size(), dg.cellCount());
  for (std::size_t k = 0; k < list.size(); ++k)
    EXPECT_EQ(edges(list[k]), edges(dg.cell(k)));
}

INSTANTIATE_TEST_SUITE_P(Types, ComplexGroupTest,
                         ::testing::Values(CellCase{'A', 1, {1, 1}}, CellCase{'A', 2, {1, 4, 1}},
                                           CellCase{'B', 2, {1, 6, 1}},
                                           CellCase{'G', 2, {1, 10, 1}},
                                           CellCase{'A', 3, {1, 9, 4, 9, 1}}));

TEST(WGraph, EqualDescentSetsGiveNoEdge) {
  // In the block of W(B3) some pairs with nonzero mu share their descent
  // set; none of them is joined.
  const weyl::WeylGroup W(examples::cartanMatrix('B', 3));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  const WGraph wg = c.graph();
  std::size_t sameDescentMu = 0;
  for (BlockIndex y = 0; y < c.context->size(); ++y) {
    const kl::MuRow& mu = c.context->muRow(y);
    for (BlockIndex x : mu.first)
      if (c.support->descentSet(x) == c.support->descentSet(y))
        ++sameDescentMu;
  }
  EXPECT_GT(sameDescentMu, 0u);
  for (std::size_t x = 0; x < wg.size(); ++x)
    for (graph::Vertex t : wg.edgeList(x))
      EXPECT_NE(wg.descent(x), wg.descent(t));
}

TEST(WGraph, ResetAndResize) {
  WGraph wg(2);
  EXPECT_EQ(wg.size(), 0u);
  wg.resize(3);
  wg.descent(1).set(0);
  wg.addEdge(0, 2, 5);
  wg.reset();
  EXPECT_EQ(wg.size(), 3u);
  EXPECT_TRUE(wg.edgeList(0).empty());
  EXPECT_TRUE(wg.coeffList(0).empty());
  EXPECT_TRUE(wg.descent(1).none());
  wg.addEdge(2, 0, 1);
  wg.resize(2);
  EXPECT_EQ(wg.size(), 2u);
  wg.resize(4);
  EXPECT_TRUE(wg.edgeList(2).empty());
  EXPECT_TRUE(wg.descent(3).none());

  // a graph without edges has one cell per vertex
  const wgraph::DecomposedWGraph dg(wg);
  EXPECT_EQ(dg.cellCount(), 4u);
  std::vector<WGraph> list;
  wgraph::cells(list, wg);
  EXPECT_EQ(list.size(), 4u);
}

TEST(WGraph, CellNumbersAreLocal) {
  // 0 <-> 2 form a cell, 1 -> 2 leaves it; local numbers 0 and 1 in the
  // cell {0, 2}
  WGraph wg(1);
  wg.resize(3);
  wg.addEdge(0, 2, 3);
  wg.addEdge(2, 0, 1);
  wg.addEdge(1, 2, 1);
  const wgraph::DecomposedWGraph dg(wg);
  ASSERT_EQ(dg.cellCount(), 2u);
  EXPECT_EQ(dg.cellMembers(0), std::vector<std::uint32_t>({0, 2}));
  EXPECT_EQ(dg.cell(0).edgeList(0), graph::EdgeList({1}));
  EXPECT_EQ(dg.cell(0).coeffList(0), wgraph::CoeffList({3}));
  EXPECT_EQ(dg.cell(0).edgeList(1), graph::EdgeList({0}));
  EXPECT_EQ(dg.cellMembers(1), std::vector<std::uint32_t>({1}));
  EXPECT_TRUE(dg.cell(1).edgeList(0).empty());
  EXPECT_EQ(dg.inducedGraph().edgeList(1), graph::EdgeList({0}));
}

}  // namespace
}  // namespace vorel
