/*
 * Checks that Cartan matrices are classified correctly through their Dynkin diagrams. A type
 * string is parsed into a LieType, whose Cartan matrix is turned into a DynkinDiagram or passed
 * straight to dynkin::Lie_type, and the recovered type and node orders are compared with expected
 * values. Further tests shuffle the nodes of product types first, or feed in matrices of no finite
 * type and compare the exception text. Permutations are read as position to node: entry i is the
 * old node placed at position i.
 */
#include "structure/dynkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>
#include "../support/groups.h"
#include "../support/matrices.h"

namespace vorel {
namespace {

using lietype::LieType;
using lietype::SimpleLieType;
using matrix::Matrix;

using testsupport::parse;  // "A2.T1" style

// Factors are joined in order, with a dot before each one except the first, which is recognised by
// s still being empty. A zero type byte is printed as '0', so no null character ends up inside the
// string.
std::string str(const LieType& t) {
  std::string s;
  for (const SimpleLieType& f : t)
    s += (s.empty() ? "" : ".") + std::string(1, f.type() ? f.type() : '0') +
         std::to_string(f.rank());
  return s;
}

std::vector<std::size_t> vec(const setutils::Permutation& p) {
  return std::vector<std::size_t>(p.begin(), p.end());
}

using testsupport::rows;  // a matrix written row by row

// The matrix with entry (i, j) = M(p[i], p[j]).
Matrix<int> conjugate(const Matrix<int>& M, const std::vector<std::size_t>& p) {
  // With p = {2, 0, 1}, row 0 of the result is row 2 of M with its entries taken in the order 2,
  // 0, 1. When p permutes all nodes this only renumbers the diagram.
  Matrix<int> result(M.numRows(), M.numColumns());
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = 0; j < p.size(); ++j)
      result(i, j) = M(p[i], p[j]);
  return result;
}

TEST(Dynkin, OrdersOfSimpleTypes) {
  struct Case { const char* type; std::vector<std::size_t> normal, bourbaki; };
  // In normal order D5 becomes {3, 4, 2, 1, 0}: the two short arms 3 and 4, the branch node 2,
  // then the tail 1, 0. B3 and C3 are reversed, which puts the double bond first. The lowercase
  // types number their nodes backwards, so the rows of f4 and g2 are the reverse of those of F4
  // and G2.
  const Case cases[] = {
      {"A1", {0}, {0}},
      {"A3", {0, 1, 2}, {0, 1, 2}},
      {"B3", {2, 1, 0}, {0, 1, 2}},
      {"C3", {2, 1, 0}, {0, 1, 2}},
      {"B2", {1, 0}, {0, 1}},
      {"D4", {0, 2, 1, 3}, {0, 1, 2, 3}},
      {"D5", {3, 4, 2, 1, 0}, {0, 1, 2, 3, 4}},
      {"D6", {4, 5, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5}},
      {"E6", {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
      {"E7", {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}},
      {"E8", {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"F4", {0, 1, 2, 3}, {0, 1, 2, 3}},
      {"f4", {3, 2, 1, 0}, {3, 2, 1, 0}},
      {"G2", {1, 0}, {1, 0}},
      {"g2", {0, 1}, {0, 1}}};
  for (const Case& c : cases) {
    const LieType t = parse(c.type);
    const dynkin::DynkinDiagram d(t.Cartan_matrix());
    EXPECT_EQ(vec(dynkin::normalize(d)), c.normal) << c.type;
    EXPECT_EQ(vec(dynkin::bourbaki(d)), c.bourbaki) << c.type;
    // Classification reports the uppercase letter even for input built from f4 or g2; the
    // different numbering shows up only in the permutations.
    const char letter = t[0].type() == 'f' ? 'F' : t[0].type() == 'g' ? 'G' : t[0].type();
    EXPECT_EQ(str(dynkin::Lie_type(t.Cartan_matrix())),
              std::string(1, letter) + std::to_string(t[0].rank())) << c.type;
  }
}

TEST(Dynkin, DiagramQueries) {
  // The matrix is {{2, -1}, {-3, 2}}. Only the entry -3 at (1, 0) gives a label, so there is one
  // labelled edge, (1, 0) with multiplicity 3; the opposite entry -1 has none.
  const dynkin::DynkinDiagram g2(parse("G2").Cartan_matrix());
  ASSERT_EQ(g2.labels().size(), 1u);
  EXPECT_EQ(g2.labelEdge(0), std::make_pair(std::size_t(1), std::size_t(0)));
  EXPECT_EQ(g2.labels()[0].second, 3u);
  EXPECT_EQ(g2.maxMultiplicity(), 3u);
  EXPECT_EQ(g2.cartanEntry(1, 0), -3);
  EXPECT_EQ(g2.cartanEntry(0, 1), -1);

  const dynkin::DynkinDiagram d5(parse("D5").Cartan_matrix());
  // D5 is the chain 0-1-2 with nodes 3 and 4 both attached to 2, the one node with three
  // neighbours. The end nodes give the bits 1 + 8 + 16 = 0x19.
  EXPECT_EQ(d5.node(), 2u);
  EXPECT_EQ(d5.extremities().to_ulong(), 0x19u);  // {0, 3, 4}
  const dynkin::DynkinDiagram a3(parse("A3").Cartan_matrix());
  // All bits set is the answer for a diagram without a branch node.
  EXPECT_EQ(a3.node(), ~std::size_t(0));
  EXPECT_EQ(a3.maxMultiplicity(), 1u);

  // A2 on the nodes {0, 2} and A1 on {1}
  const Matrix<int> M = rows({{2, 0, -1}, {0, 2, 0}, {-1, 0, 2}});
  const dynkin::DynkinDiagram d(M);
  const std::vector<dynkin::NodeSet> comps = dynkin::components(d);
  ASSERT_EQ(comps.size(), 2u);
  EXPECT_EQ(comps[0].to_ulong(), 5u);
  EXPECT_EQ(comps[1].to_ulong(), 2u);
  EXPECT_EQ(str(dynkin::Lie_type(M)), "A2.A1");
  EXPECT_EQ(vec(dynkin::normalize(d)), (std::vector<std::size_t>{0, 2, 1}));
  // The induced diagram renumbers its nodes: old nodes 0 and 2 become 0 and 1. The star of 0 is
  // therefore bit 1, value 2, and does not contain node 0 itself.
  const dynkin::DynkinDiagram induced(comps[0], d);
  EXPECT_EQ(induced.rank(), 2u);
  EXPECT_EQ(induced.star(0).to_ulong(), 2u);

  EXPECT_EQ(str(dynkin::Lie_type(rows({{2}}))), "A1");
  EXPECT_EQ(str(dynkin::Lie_type(rows({{2, -1}, {-1, 2}}))), "A2");
  // not of finite type: classified from its first label only
  const Matrix<int> affine = rows({{2, -2}, {-2, 2}});
  const dynkin::DynkinDiagram da(affine);
  ASSERT_EQ(da.labels().size(), 2u);
  // The order of the labels decides the result below: (1, 0) comes first, and a -2 there is the
  // shape of C2, whereas B2 has its -2 at (0, 1).
  EXPECT_EQ(da.labelEdge(0), std::make_pair(std::size_t(1), std::size_t(0)));
  EXPECT_EQ(da.labelEdge(1), std::make_pair(std::size_t(0), std::size_t(1)));
  EXPECT_EQ(str(dynkin::Lie_type(affine)), "C2");
}

// Products with their nodes shuffled: the Bourbaki order with the check
// recovers the type and brings the matrix back to the Bourbaki Cartan
// matrix of the type (which the check verifies); the normal order puts each
// component on consecutive positions.
TEST(Dynkin, ShuffledProductsAreRecognised) {
  std::mt19937 rng(12345);
  const char* types[] = {"E6.A2", "B3.C4.G2", "D5.F4.A1", "E8.D4.B2", "A1.A1.A1", "E7.g2.C3", "f4.B5.D6"};
  for (const char* name : types) {
    const LieType t = parse(name);
    const Matrix<int> C = t.Cartan_matrix();
    for (int trial = 0; trial < 5; ++trial) {
      std::vector<std::size_t> p(t.rank());
      for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = i;
      // The seed fixes the engine's output, but the standard leaves open how std::shuffle uses it,
      // so the permutations can differ between standard libraries.
      std::shuffle(p.begin(), p.end(), rng);
      const Matrix<int> M = conjugate(C, p);
      setutils::Permutation a;
      // The first flag asks for the Bourbaki order, the second for the check, and the permutation
      // comes back in a. A failed check throws, which fails the test.
      const LieType found = dynkin::Lie_type(M, true, true, a);
      EXPECT_EQ(found.rank(), t.rank()) << name;
      std::vector<std::size_t> sizes, expected;
      for (const SimpleLieType& f : found) sizes.push_back(f.rank());
      for (const SimpleLieType& f : t) expected.push_back(f.rank());
      // Only the sorted ranks are compared, because shuffling may change the order of the factors
      // and the letters of f4 and g2 come back as F4 and G2.
      std::sort(sizes.begin(), sizes.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(sizes, expected) << name;
      // every factor of the normal order occupies a connected block
      const setutils::Permutation n = dynkin::normalize(dynkin::DynkinDiagram(M));
      const Matrix<int> N = conjugate(M, vec(n));
      // o is the first position of the current factor. This needs the factors of Lie_type to come
      // in the same order as the blocks of normalize.
      std::size_t o = 0;
      for (const SimpleLieType& f : dynkin::Lie_type(M)) {
        for (std::size_t i = o; i < o + f.rank(); ++i)
          for (std::size_t j = 0; j < t.rank(); ++j)
            if (j < o || j >= o + f.rank()) {
              EXPECT_EQ(N(i, j), 0) << name;
            }
        o += f.rank();
      }
    }
  }
}

TEST(Dynkin, CheckedLieTypeErrors) {
  setutils::Permutation a;
  // Returns the exception text, or an empty string when the matrix is accepted. An exception of
  // another type is not caught here and fails the test.
  auto message = [&a](const Matrix<int>& M) {
    try {
      dynkin::Lie_type(M, true, true, a);
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(message(Matrix<int>(2, 3)), "Non square (Cartan) matrix");
  EXPECT_EQ(message(parse("A17").Cartan_matrix()), "Rank of matrix exceeds implementation limit");
  EXPECT_EQ(message(rows({{2, -2}, {-2, 2}})), "Not a Cartan matrix of any semisimple type");
  // E9 and F5 shapes
  Matrix<int> e9(9, 9);
  // The edges are 0-2, 1-3 and the chain 2-3-...-8, so node 3 has arms of length 2, 1 and 5. E8
  // has 2, 1 and 4.
  for (std::size_t i = 0; i < 9; ++i)
    for (std::size_t j = 0; j < 9; ++j)
      e9(i, j) = i == j ? 2 : ((i + 2 == j || j + 2 == i) && (i < 2 || j < 2)) ? -1
                 : ((i + 1 == j || j + 1 == i) && i >= 2 && j >= 2) ? -1 : 0;
  EXPECT_EQ(message(e9), "Not a Cartan matrix of any semisimple type");
  Matrix<int> f5 = parse("A5").Cartan_matrix();
  // This keeps the double bond of F4 between nodes 1 and 2 but makes the tail behind it one node
  // longer.
  f5(1, 2) = -2;
  EXPECT_EQ(message(f5), "Not a Cartan matrix of any semisimple type");
  // other diagrams of infinite type are refused, not misread
  auto graph = [](std::size_t n, const std::vector<std::pair<std::size_t, std::size_t> >& edges) {
    Matrix<int> M(n, n);
    for (std::size_t i = 0; i < n; ++i)
      M(i, i) = 2;
    for (const auto& e : edges)
      M(e.first, e.second) = M(e.second, e.first) = -1;
    return M;
  };
  // A simply laced diagram with three arms p, q, r is finite only if 1/(p+1) + 1/(q+1) + 1/(r+1) >
  // 1. Arms 3, 3, 1 and 2, 2, 2 give exactly 1; the last graph branches at node 5 with arms 5, 2,
  // 2 and gives 5/6.
  const std::vector<Matrix<int> > infinite = {
      graph(8, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {3, 7}}),  // arms 3, 3, 1
      graph(7, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {2, 5}, {5, 6}}),          // arms 2, 2, 2
      graph(5, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {0, 4}}),                  // a cycle with tails
      graph(4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}),                          // a cycle
      graph(5, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}),                          // four arms
      graph(10, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {5, 8}, {8, 9}})};
  for (const Matrix<int>& M : infinite) {
    EXPECT_EQ(message(M), "Not a Cartan matrix of any semisimple type");
    // Without the check, normalize must still terminate and place as many nodes as the matrix has
    // rows, even on a cycle.
    EXPECT_EQ(dynkin::normalize(dynkin::DynkinDiagram(M)).size(), M.numRows());
  }
  Matrix<int> g3 = parse("A3").Cartan_matrix();
  // A triple bond is allowed only in a component of two nodes; here a third node hangs on it.
  g3(0, 1) = -3;
  EXPECT_EQ(message(g3), "Not a Cartan matrix of any semisimple type");
  EXPECT_EQ(message(parse("G2.E8.B3").Cartan_matrix()), "");
  // the normal order is returned, the check still passes
  const LieType checked = dynkin::Lie_type(parse("B3.D5").Cartan_matrix(), false, true, a);
  EXPECT_EQ(str(checked), "B3.D5");
  // B3 contributes {2, 1, 0}; the D5 order {3, 4, 2, 1, 0} is shifted by 3. Nothing from the
  // earlier calls may remain in a.
  EXPECT_EQ(vec(a), (std::vector<std::size_t>{2, 1, 0, 6, 7, 5, 4, 3}));
  EXPECT_EQ(str(dynkin::Lie_type(parse("G2.E8.B3").Cartan_matrix(), true, true, a)), "G2.E8.B3");
}

}  // namespace
}  // namespace vorel
