/*
 * Tests finite partially ordered sets whose numbering agrees with the order, so that a smaller
 * element has a smaller number. Small diamonds and chains fix the conventions; random orders are
 * then built both from pairs and from covers and compared with a transitive closure found by brute
 * force. From that closure the large test derives covers, counts, duals and extremal elements
 * independently of the code under test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "utilities/bitmap.h"
#include "utilities/graph.h"
#include "utilities/poset.h"

using namespace vorel;
using bitmap::BitMap;
using poset::HasseDiagram;
using poset::Poset;
typedef std::vector<std::uint64_t> Vec;

namespace {

BitMap makeSet(std::size_t capacity, const Vec& elements) {
  BitMap b(capacity);
  // The capacity must exceed every element inserted.
  for (std::uint64_t e : elements)
    b.insert(e);
  return b;
}

// A random relation on 0..n-1 in which only pairs (a, b) with a < b occur,
// and its transitive closure computed by brute force.
struct RandomOrder {
  std::vector<std::vector<bool>> less;  // less[a][b]: a < b in the order
  std::vector<poset::Link> pairs;
};

RandomOrder randomOrder(std::mt19937_64& gen, std::size_t n, double density) {
  RandomOrder r;
  r.less.assign(n, std::vector<bool>(n, false));
  std::bernoulli_distribution coin(density);
  // b is the outer variable, so the pairs come out sorted by their second element. The constructor
  // from pairs needs this order to obtain the full closure.
  for (std::uint64_t b = 0; b < n; ++b)
    for (std::uint64_t a = 0; a < b; ++a)
      if (coin(gen)) {
        r.less[a][b] = true;
        r.pairs.emplace_back(a, b);
      }
  // k has to be the outermost loop: after round k, less holds all chains whose intermediate
  // elements are at most k.
  for (std::size_t k = 0; k < n; ++k)
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = 0; b < n; ++b)
        if (r.less[a][k] && r.less[k][b])
          r.less[a][b] = true;
  return r;
}

// Lower covers by brute force: y < x with nothing strictly between.
HasseDiagram coversOf(const std::vector<std::vector<bool>>& less) {
  const std::size_t n = less.size();
  HasseDiagram covers(n);
  for (std::size_t x = 0; x < n; ++x)
    for (std::size_t y = 0; y < x; ++y) {
      bool between = false;
      // Only z between y and x need be tried, because related pairs are increasing. In the chain 0
      // < 1 < 2 the element 1 keeps 0 out of covers[2].
      for (std::size_t z = y + 1; z < x && !between; ++z)
        between = less[y][z] && less[z][x];
      if (less[y][x] && !between)
        covers[x].push_back(y);
    }
  return covers;
}

}  // namespace

TEST(Poset, DiamondCases) {
  EXPECT_EQ(Poset(0).size(), 0u);
  EXPECT_EQ(Poset(0).n_comparable(), 0u);
  EXPECT_EQ(Poset(3).n_comparable(), 3u);

  const HasseDiagram diamond{{}, {0}, {0}, {1, 2}};
  Poset P(diamond);
  // below(x) excludes x itself and has capacity x, hence a set of capacity 3 for element 3.
  EXPECT_EQ(P.below(3), makeSet(3, {0, 1, 2}));
  // The old content of out must be discarded. Maximal elements are listed from the largest number
  // down, minimal ones in increasing order.
  Vec out{99};
  P.findMaximals(out, makeSet(4, {0, 1, 2}));
  EXPECT_EQ(out, Vec({2, 1}));
  EXPECT_EQ(P.minima(makeSet(4, {1, 2, 3})), Vec({1, 2}));
  // Pairs a <= b are counted, including equal ones: 4 equal pairs plus 0 + 1 + 1 + 3 strict ones.
  EXPECT_EQ(P.n_comparable(), 9u);
  EXPECT_EQ(poset::n_comparable_from_Hasse(diamond), 9u);
  P.findMaximals(out, BitMap(4));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(P.minima(BitMap(4)).empty());

  // The dual renumbers x as n - 1 - x to keep the numbering increasing. Its element 1 is the old
  // 2, whose only larger element, the old 3, becomes 0.
  Poset dual(P, tags::DualTag());
  EXPECT_EQ(dual.below(3), makeSet(3, {0, 1, 2}));
  EXPECT_EQ(dual.below(1), makeSet(1, {0}));
  EXPECT_EQ(dual.below(2), makeSet(2, {0}));
}

TEST(Poset, PairsInListOrder) {
  // When (1, 2) is handled, nothing is yet known to lie below 1, so 0 < 2 is not derived. The
  // sorted list gives it.
  Poset unordered(3, {{1, 2}, {0, 1}});
  EXPECT_TRUE(unordered.lessOrEqual(0, 1));
  EXPECT_TRUE(unordered.lessOrEqual(1, 2));
  EXPECT_FALSE(unordered.lessOrEqual(0, 2));
  Poset ordered(3, {{0, 1}, {1, 2}});
  EXPECT_TRUE(ordered.lessOrEqual(0, 2));
  EXPECT_FALSE(ordered.lessOrEqual(2, 0));
  EXPECT_TRUE(ordered.lessOrEqual(2, 2));
}

TEST(Poset, RandomOrdersAgainstBruteForce) {
  std::mt19937_64 gen(1);
  for (unsigned trial = 0; trial < 60; ++trial) {
    std::size_t n = gen() % 25;
    RandomOrder r = randomOrder(gen, n, trial % 2 == 0 ? 0.08 : 0.3);
    HasseDiagram covers = coversOf(r.less);
    Poset fromPairs(n, r.pairs);  // pairs sorted by their second element
    Poset fromCovers(covers);
    EXPECT_TRUE(fromPairs == fromCovers);
    // Starts at n for the pairs of equal elements.
    std::uint64_t comparable = n;
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = 0; b < n; ++b) {
        EXPECT_EQ(fromCovers.lessOrEqual(a, b), a == b || r.less[a][b]);
        comparable += r.less[a][b];
      }
    EXPECT_EQ(fromCovers.n_comparable(), comparable);
    EXPECT_EQ(poset::n_comparable_from_Hasse(covers), comparable);

    graph::OrientedGraph G;
    fromCovers.hasseDiagram(G);
    ASSERT_EQ(G.size(), n);
    for (std::size_t x = 0; x < n; ++x)
      EXPECT_EQ(G.edgeList(x), Vec(covers[x].rbegin(), covers[x].rend()));

    if (n > 0) {  // the Hasse diagram below one element only
      std::uint64_t a = gen() % n;
      // The graph starts with the wrong size and a marker edge. The call must resize it and
      // replace the lists of a and the elements below it, while leaving other lists alone; the
      // marker survives unless 0 <= a.
      graph::OrientedGraph partial(2);
      partial.edgeList(0).push_back(42);
      fromCovers.hasseDiagram(partial, a);
      ASSERT_EQ(partial.size(), n);
      for (std::size_t x = 0; x < n; ++x)
        if (x == a || r.less[x][a]) {
          EXPECT_EQ(partial.edgeList(x), G.edgeList(x));
        } else {
          EXPECT_EQ(partial.edgeList(x), x == 0 ? Vec{42} : Vec{});
        }
    }

    Poset dual(fromCovers, tags::DualTag());
    // k < i in the dual means that the old n - 1 - i is below the old n - 1 - k.
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t k = 0; k < i; ++k)
        EXPECT_EQ(dual.lessOrEqual(k, i), r.less[n - 1 - i][n - 1 - k]);
    EXPECT_TRUE(Poset(dual, tags::DualTag()) == fromCovers);

    for (unsigned s = 0; s < 5; ++s) {  // random subsets
      BitMap S(n);
      Vec expectedMax, expectedMin;
      for (std::size_t x = 0; x < n; ++x)
        if (gen() % 2)
          S.insert(x);
      // Going downwards yields the maximal elements in decreasing order; inserting the minimal
      // ones at the front makes them increasing.
      for (std::size_t x = n; x-- > 0;) {
        if (!S.isMember(x))
          continue;
        bool maximal = true, minimal = true;
        for (std::size_t y = 0; y < n; ++y)
          if (S.isMember(y)) {
            maximal = maximal && !r.less[x][y];
            minimal = minimal && !r.less[y][x];
          }
        if (maximal)
          expectedMax.push_back(x);
        if (minimal)
          expectedMin.insert(expectedMin.begin(), x);
      }
      Vec out;
      fromCovers.findMaximals(out, S);
      EXPECT_EQ(out, expectedMax);
      EXPECT_EQ(fromCovers.minima(S), expectedMin);
    }
  }
}

TEST(Poset, Resize) {
  // A chain 0 < 1 < 2. Growing must keep its relations and add elements comparable only to
  // themselves; shrinking to 2 must leave 0 < 1.
  Poset P(HasseDiagram{{}, {0}, {1}});
  P.resize(5);
  EXPECT_EQ(P.size(), 5u);
  EXPECT_EQ(P.below(4).capacity(), 4u);
  EXPECT_TRUE(P.below(4).empty());
  EXPECT_TRUE(P.lessOrEqual(0, 2));
  P.resize(2);
  EXPECT_TRUE(P == Poset(HasseDiagram{{}, {0}}));
  EXPECT_FALSE(P == Poset(2));
}
