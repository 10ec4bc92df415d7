/*
 * Directed graphs stored as one target list per vertex are tested here, above all their division
 * into strongly connected classes by cells. Small graphs have hand-written answers, and random
 * ones are compared with a reachability table computed independently. The class numbering is
 * checked as well: edges never lead to a higher class number, and the induced graph links the
 * classes accordingly. Further tests cover very deep graphs, edge reversal, renumbering and the
 * appending of a vertex from given lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "utilities/graph.h"
#include "utilities/partition.h"

using namespace vorel;
using graph::OrientedGraph;
using graph::Vertex;
using partition::Partition;

namespace {

// Edges are appended in the order given, without sorting or removal of repeats; both endpoints
// must be below n.
OrientedGraph makeGraph(std::size_t n, const std::vector<std::pair<Vertex, Vertex>>& edges) {
  OrientedGraph G(n);
  for (const auto& e : edges)
    G.edgeList(e.first).push_back(e.second);
  return G;
}

// Each ordered pair, loops included, becomes an edge independently with the given probability, so
// no edge occurs twice.
OrientedGraph randomGraph(std::mt19937_64& gen, std::size_t n, double density) {
  OrientedGraph G(n);
  std::bernoulli_distribution coin(density);
  for (Vertex x = 0; x < n; ++x)
    for (Vertex y = 0; y < n; ++y)
      if (coin(gen))
        G.edgeList(x).push_back(y);
  for (Vertex x = 0; x < n; ++x)  // targets in arbitrary order
    std::shuffle(G.edgeList(x).begin(), G.edgeList(x).end(), gen);
  return G;
}

// reach[x][y]: y can be reached from x (x reaches itself).
std::vector<std::vector<bool>> reachability(const OrientedGraph& G) {
  const std::size_t n = G.size();
  std::vector<std::vector<bool>> reach(n, std::vector<bool>(n, false));
  for (Vertex x = 0; x < n; ++x) {
    reach[x][x] = true;
    for (Vertex y : G.edgeList(x))
      reach[x][y] = true;
  }
  // The intermediate vertex k has to be the outermost loop: after round k the table covers all
  // paths whose inner vertices are at most k.
  for (Vertex k = 0; k < n; ++k)
    for (Vertex x = 0; x < n; ++x)
      if (reach[x][k])
        for (Vertex y = 0; y < n; ++y)
          if (reach[k][y])
            reach[x][y] = true;
  return reach;
}

}  // namespace

TEST(OrientedGraph, CellCases) {
  struct Case {
    std::size_t n;
    std::vector<std::pair<Vertex, Vertex>> edges;
    // classes is indexed by vertex, whereas representatives and induced are indexed by class
    // number.
    std::vector<std::uint64_t> classes, representatives;
    std::vector<graph::EdgeList> induced;
  };
  // In the fourth case 0 and 1 reach each other and 1 leads to 2. The sink 2 gets class 0, the
  // pair gets class 1, and the induced graph has the single edge 1 -> 0.
  const Case cases[] = {
      {0, {}, {}, {}, {}},
      {3, {}, {0, 1, 2}, {0, 1, 2}, {{}, {}, {}}},
      {3, {{0, 1}, {1, 2}, {2, 0}}, {0, 0, 0}, {0}, {{}}},
      {3, {{0, 1}, {1, 0}, {1, 2}}, {1, 1, 0}, {2, 0}, {{}, {0}}},
      {2, {{0, 0}, {1, 1}, {0, 1}}, {1, 0}, {1, 0}, {{}, {0}}},  // self-loops change nothing
  };
  for (const Case& c : cases) {
    // induced starts with seven vertices to show that cells replaces the former content, size
    // included.
    OrientedGraph G = makeGraph(c.n, c.edges), induced(7);
    Partition pi;
    G.cells(pi, &induced);
    EXPECT_EQ(pi.classes(), c.classes);
    ASSERT_EQ(pi.classCount(), c.representatives.size());
    for (std::size_t k = 0; k < pi.classCount(); ++k)
      EXPECT_EQ(pi.classRep(k), c.representatives[k]);
    ASSERT_EQ(induced.size(), c.induced.size());
    for (std::size_t k = 0; k < induced.size(); ++k)
      EXPECT_EQ(induced.edgeList(k), c.induced[k]);
  }
}

TEST(OrientedGraph, CellsAgainstReachability) {
  std::mt19937_64 gen(1);
  for (unsigned trial = 0; trial < 120; ++trial) {
    std::size_t n = gen() % 30;
    OrientedGraph G = randomGraph(gen, n, trial % 3 == 0 ? 0.2 : 0.05);
    Partition pi, plain;
    OrientedGraph induced;
    G.cells(pi, &induced);
    G.cells(plain);
    EXPECT_EQ(plain.classes(), pi.classes());
    auto reach = reachability(G);
    for (Vertex x = 0; x < n; ++x) {
      // Two vertices share a class exactly when each reaches the other.
      for (Vertex y = 0; y < n; ++y)
        EXPECT_EQ(pi(x) == pi(y), reach[x][y] && reach[y][x]);
      for (Vertex y : G.edgeList(x))  // reverse topological numbering
        EXPECT_LE(pi(y), pi(x));
    }
    for (std::size_t c = 0; c < pi.classCount(); ++c)
      EXPECT_EQ(pi(pi.classRep(c)), c);
    ASSERT_EQ(induced.size(), pi.classCount());
    // Sets give the expected links in ascending order without repeats, so parallel edges between
    // two classes must collapse into one.
    std::vector<std::set<Vertex>> links(pi.classCount());
    for (Vertex x = 0; x < n; ++x)
      for (Vertex y : G.edgeList(x))
        if (pi(x) != pi(y))
          links[pi(x)].insert(pi(y));
    for (std::size_t c = 0; c < pi.classCount(); ++c) {
      EXPECT_EQ(induced.edgeList(c), graph::EdgeList(links[c].begin(), links[c].end()));
      for (Vertex d : induced.edgeList(c))
        EXPECT_LT(d, c);
    }
  }
}

TEST(OrientedGraph, DeepSearchNeedsNoRecursion) {
  // A search using one call frame per vertex would nest 300000 deep on these graphs and could
  // exhaust the stack.
  const std::size_t n = 300000;  // one long cycle, then a long path
  OrientedGraph cycle(n), path(n);
  for (Vertex x = 0; x < n; ++x) {
    cycle.edgeList(x).push_back((x + 1) % n);
    if (x + 1 < n)
      path.edgeList(x).push_back(x + 1);
  }
  Partition one, many;
  cycle.cells(one);
  EXPECT_EQ(one.classCount(), 1u);
  path.cells(many);
  ASSERT_EQ(many.classCount(), n);
  // Vertex x gets class n-1-x, since everything after it on the path is finished earlier.
  EXPECT_EQ(many(n - 1), 0u);  // the sink completes first
  EXPECT_EQ(many(0), n - 1);
}

TEST(OrientedGraph, ReverseEdgesAndNumbering) {
  std::mt19937_64 gen(2);
  for (unsigned trial = 0; trial < 30; ++trial) {
    std::size_t n = gen() % 20;
    OrientedGraph G = randomGraph(gen, n, 0.15);
    OrientedGraph R = G;
    R.reverseEdges();
    ASSERT_EQ(R.size(), n);
    // Edges of G are entered with their ends exchanged, those of R as they stand; multisets would
    // also reveal an edge that was duplicated.
    std::multiset<std::pair<Vertex, Vertex>> edges, reversed;
    for (Vertex x = 0; x < n; ++x) {
      for (Vertex y : G.edgeList(x))
        edges.insert({y, x});
      for (Vertex y : R.edgeList(x))
        reversed.insert({x, y});
      // The lists of G were shuffled, so the order must come from reverseEdges itself.
      EXPECT_TRUE(std::is_sorted(R.edgeList(x).begin(), R.edgeList(x).end()));
    }
    EXPECT_EQ(edges, reversed);

    OrientedGraph N = G;
    N.reverseNumbering();
    // Vertex x becomes n-1-x and each list is also reversed, so an ascending list stays ascending:
    // with n = 5, {1,3} at vertex 0 becomes {1,3} at vertex 4.
    for (Vertex x = 0; x < n; ++x) {
      graph::EdgeList expected;
      for (auto it = G.edgeList(x).rbegin(); it != G.edgeList(x).rend(); ++it)
        expected.push_back(n - 1 - *it);
      EXPECT_EQ(N.edgeList(n - 1 - x), expected);
    }
    N.reverseNumbering();  // an involution
    for (Vertex x = 0; x < n; ++x)
      EXPECT_EQ(N.edgeList(x), G.edgeList(x));
  }
}

TEST(OrientedGraph, AddLinksSkipsOwnClass) {
  Partition pi(std::vector<std::uint64_t>{0, 1, 1, 2}, tags::UnnormalizedTag());
  OrientedGraph G(1);  // the new vertex is number 1
  // The classes are 2, 1, 0 for a and 1, 2 for b. Class 1 equals the new vertex's own number and
  // is dropped, and the rest is merged into {0, 2}.
  graph::EdgeList a{3, 1, 0}, b{2, 3};
  G.addLinks({&a, &b}, pi);
  ASSERT_EQ(G.size(), 2u);
  EXPECT_EQ(G.edgeList(1), (graph::EdgeList{0, 2}));
}
