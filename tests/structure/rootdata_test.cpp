/*
 * Checks root systems and root data against second computations that start from the Cartan matrix.
 * The helpers rebuild the tables another way: roots as an orbit under simple reflections, coroots
 * from root lengths, root numbers by linear search. The first tests take mainly bare root systems,
 * and the later ones run over a set of root data with simply connected, adjoint and intermediate
 * lattices. Much of it rests on one numbering, with the negative roots first in reverse and the
 * positive ones after them by height, so the numbers of a root and its negative add up to
 * numRoots() - 1.
 */
#include "structure/rootdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "structure/dynkin.h"
#include "../support/groups.h"

namespace vorel {
namespace {

using lietype::LieType;
using lietype::SimpleLieType;
using matrix::Matrix;
using matrix::Vector;
using rootdata::RootDatum;
using rootdata::RootList;
using rootdata::RootNbr;
using rootdata::RootSet;
using rootdata::RootSystem;
typedef std::vector<Vector<int> > List;

using testsupport::parse;  // "A2.T1" style

// For a semisimple type the standard basis makes a vector's coordinates its pairings with the
// simple coroots, so simple root i is row i of the Cartan matrix: 2 for A1.
RootDatum simplyConnected(const std::string& type) {
  const LieType t = parse(type);
  return RootDatum(prerootdata::PreRootDatum(t, matrix::standard_basis<int>(t.rank())));
}

// The lattice of roots (and of the torus coordinates).
RootDatum adjoint(const std::string& type) {
  const LieType t = parse(type);
  List b = matrix::standard_basis<int>(t.rank());
  std::size_t o = 0;
  for (const SimpleLieType& f : t) {
    // Row i of the factor's Cartan matrix is simple root i in weight coordinates, and it becomes
    // basis vector o + i; torus coordinates keep their unit vectors.
    if (f.type() != 'T')
      for (std::size_t i = 0; i < f.rank(); ++i)
        for (std::size_t j = 0; j < f.rank(); ++j)
          b[o + i][o + j] = f.Cartan_entry(i, j);
    // The offset moves past torus factors too, or the blocks after them would land in the wrong
    // coordinates.
    o += f.rank();
  }
  return RootDatum(prerootdata::PreRootDatum(t, b));
}

std::vector<int> vec(const Vector<int>& v) { return std::vector<int>(v.begin(), v.end()); }

RootList toList(const RootSet& S) {
  RootList result;
  for (RootSet::iterator it = S.begin(); it(); ++it)
    result.push_back(*it);
  return result;
}

std::string str(const LieType& t) {
  std::string s;
  for (const SimpleLieType& f : t)
    s += (s.empty() ? "" : ".") + std::string(1, f.type()) + std::to_string(f.rank());
  return s;
}

// Meant for coordinates on the simple roots, where the nonzero entries of a root share one sign
// and a positive root has height at least 1.
int height(const Vector<int>& v) {
  int h = 0;
  for (int x : v)
    h += x;
  return h;
}

// The number of the root with these coordinates on the simple roots, found
// by searching all roots; numRoots() when there is none.
RootNbr find(const RootSystem& rs, const Vector<int>& v) {
  for (RootNbr n = 0; n < rs.numRoots(); ++n)
    if (rs.root_expr(n) == v)
      return n;
  return rs.numRoots();
}

// s_i(v) in simple root coordinates, from the Cartan matrix alone.
Vector<int> simpleReflection(const Matrix<int>& C, const Vector<int>& v, std::size_t i) {
  // c is the pairing of v with simple coroot i. In B2 with v = (1, 0) and i = 1 it is C(0, 1) =
  // -2, so the result is (1, 2).
  int c = 0;
  for (std::size_t j = 0; j < v.size(); ++j)
    c += v[j] * C(j, i);
  Vector<int> w = v;
  w[i] -= c;
  return w;
}

// The roots as the orbit of the simple roots under the simple reflections.
std::set<std::vector<int> > bruteForceRoots(const Matrix<int>& C) {
  std::set<std::vector<int> > roots;
  // Needs a Cartan matrix without torus rows, since each unit vector is taken as a root.
  std::vector<Vector<int> > queue = matrix::standard_basis<int>(C.numRows());
  for (const Vector<int>& e : queue)
    roots.insert(vec(e));
  // The queue grows while it is walked, hence the index and the fresh size test in each round. A
  // vector is queued only when the set has not seen it, and the loop ends because a finite type
  // has finitely many roots.
  for (std::size_t k = 0; k < queue.size(); ++k)
    for (std::size_t i = 0; i < C.numRows(); ++i) {
      const Vector<int> w = simpleReflection(C, queue[k], i);
      if (roots.insert(vec(w)).second)
        queue.push_back(w);
    }
  return roots;
}

// Twice the squared lengths of the simple roots (up to a common factor on
// each component), from C(i, j) l_j = C(j, i) l_i.
std::vector<long> lengths(const Matrix<int>& C) {
  const std::size_t r = C.numRows();
  std::vector<long> l(r, 0);
  for (std::size_t start = 0; start < r; ++start) {
    if (l[start] != 0)
      continue;
    // 6 is divisible by 2 and 3, the possible length ratios, so the division below stays exact: B2
    // gets lengths 6 and 3, g2 gets 6 and 2.
    l[start] = 6;
    std::vector<std::size_t> queue(1, start);
    // A node is reached through a neighbour whose length is known; 0 marks nodes not reached yet.
    for (std::size_t k = 0; k < queue.size(); ++k)
      for (std::size_t j = 0; j < r; ++j)
        if (C(queue[k], j) != 0 && l[j] == 0) {
          l[j] = C(j, queue[k]) * l[queue[k]] / C(queue[k], j);
          queue.push_back(j);
        }
  }
  return l;
}

// The coroot of the root with coordinates c, on the simple coroots:
// y_i = c_i |alpha_i|^2 / |beta|^2.
Vector<int> corootOf(const Matrix<int>& C, const std::vector<long>& l, const Vector<int>& c) {
  const std::size_t r = c.size();
  long q = 0;  // 2 |beta|^2 with (alpha_i, alpha_j) = C(i, j) l_j / 2
  for (std::size_t i = 0; i < r; ++i)
    for (std::size_t j = 0; j < r; ++j)
      q += c[i] * c[j] * C(i, j) * l[j];
  Vector<int> y(r);
  // For B2 with l = (6, 3) and c = (1, 2), q is 12 - 12 - 12 + 24 = 12, and y = (12 / 12, 12 / 12)
  // = (1, 1).
  for (std::size_t i = 0; i < r; ++i) {
    EXPECT_EQ((2 * c[i] * l[i]) % q, 0);
    y[i] = static_cast<int>(2 * c[i] * l[i] / q);
  }
  return y;
}

const char* const simpleTypes[] = {
    "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "B2", "B3", "B4", "B5", "B6", "B7", "B8",
    "C2", "C3", "C4", "C5", "C6", "C7", "C8", "D4", "D5", "D6", "D7", "D8", "E6", "E7", "E8",
    "F4", "G2", "f4", "g2"};

std::size_t expectedPosRoots(const SimpleLieType& f) {
  const std::size_t n = f.rank();
  switch (f.type()) {
    case 'A': return n * (n + 1) / 2;
    case 'B': case 'C': return n * n;
    case 'D': return n * (n - 1);
    case 'E': return n == 6 ? 36 : n == 7 ? 63 : 120;
    case 'F': case 'f': return 24;
    case 'G': case 'g': return 6;
    default: return 0;
  }
}

// The highest root has height h - 1 for the Coxeter number h. The default answers 6 for G and g
// but also for a torus, so callers leave tori out.
int coxeterNumber(const SimpleLieType& f) {
  const int n = static_cast<int>(f.rank());
  switch (f.type()) {
    case 'A': return n + 1;
    case 'B': case 'C': return 2 * n;
    case 'D': return 2 * n - 2;
    case 'E': return n == 6 ? 12 : n == 7 ? 18 : 30;
    case 'F': case 'f': return 12;
    default: return 6;
  }
}

TEST(RootSystem, RootCountsAndHighestRootHeights) {
  std::vector<std::string> types(std::begin(simpleTypes), std::end(simpleTypes));
  for (const char* product : {"A2.T1", "B3.T2.G2", "T3", "A1.A1", "E6.T1.A3", "D4.C3.T1.F4"})
    types.push_back(product);
  for (const std::string& name : types) {
    const LieType t = parse(name);
    const RootDatum rd = simplyConnected(name);
    std::size_t p = 0;
    // A multiset, because equal factors give equal heights: A1.A1 must yield 1 twice.
    std::multiset<int> heights;
    for (const SimpleLieType& f : t)
      if (f.type() != 'T') {
        p += expectedPosRoots(f);
        heights.insert(coxeterNumber(f) - 1);
      }
    EXPECT_EQ(rd.numPosRoots(), p) << name;
    EXPECT_EQ(rd.numRoots(), 2 * p) << name;
    EXPECT_EQ(rd.semisimpleRank(), t.semisimple_rank()) << name;
    EXPECT_EQ(rd.rank(), t.rank()) << name;
    std::multiset<int> found;
    for (RootNbr n : rd.high_roots())
      found.insert(height(rd.root_expr(n)));
    EXPECT_EQ(found, heights) << name;
    // With a single simple factor the highest root is also the last in the numbering; p > 0 skips
    // T3, which has no roots.
    if (t.size() == 1 && p > 0) {
      EXPECT_EQ(height(rd.root_expr(rd.numRoots() - 1)), coxeterNumber(t[0]) - 1) << name;
    }
  }
}

// The positive roots are exactly the Weyl orbit of the simple roots, listed
// by height and then by coordinates compared from the last one backwards;
// the negative roots come first, in reverse order.
TEST(RootSystem, NumberingAgainstBruteForce) {
  for (const char* name : simpleTypes) {
    const Matrix<int> C = parse(name).Cartan_matrix();
    const RootSystem rs(C);
    const std::size_t p = rs.numPosRoots(), r = rs.rank();
    std::set<std::vector<int> > listed;
    for (RootNbr n = 0; n < 2 * p; ++n) {
      listed.insert(vec(rs.root_expr(n)));
      EXPECT_EQ(rs.root_expr(rs.minusRoot(n)), -rs.root_expr(n)) << name;
      EXPECT_EQ(rs.isPositiveRoot(n), n >= p);
    }
    EXPECT_EQ(listed, bruteForceRoots(C)) << name;
    for (std::size_t i = 0; i < r; ++i)
      EXPECT_EQ(rs.root_expr(rs.simpleRootNumber(i)), matrix::standard_basis<int>(r)[i]) << name;
    for (RootNbr n = p; n + 1 < 2 * p; ++n) {
      const Vector<int> a = rs.root_expr(n), b = rs.root_expr(n + 1);
      bool before = height(a) < height(b);
      if (height(a) == height(b)) {
        // Looks for the last coordinate where a and b differ; two different roots differ
        // somewhere, so k stops at a valid index. In A3 (1, 1, 0) comes before (0, 1, 1), as 0 < 1
        // in the last place.
        std::size_t k = r;
        while (k-- > 0 && a[k] == b[k]) {
        }
        before = a[k] < b[k];
      }
      EXPECT_TRUE(before) << name << " at root " << n;
    }
  }
}

// Coroots and reflection tables against computations from the Cartan matrix
// alone: the coroot from root lengths, the reflection from coordinates.
TEST(RootSystem, CorootsAndReflectionsAgainstCoordinates) {
  for (const char* name : simpleTypes) {
    const Matrix<int> C = parse(name).Cartan_matrix();
    const RootSystem rs(C);
    const std::vector<long> l = lengths(C);
    const std::size_t r = rs.rank();
    for (RootNbr n = 0; n < rs.numRoots(); ++n)
      ASSERT_EQ(rs.coroot_expr(n), corootOf(C, l, rs.root_expr(n))) << name << " root " << n;
    // Positive roots suffice for n: s_beta and s_-beta are the same map, and the negative one is
    // looked up through minusRoot below.
    for (RootNbr n = rs.numPosRoots(); n < rs.numRoots(); ++n) {
      const Vector<int> beta = rs.root_expr(n), dual = rs.coroot_expr(n);
      for (RootNbr m = 0; m < rs.numRoots(); ++m) {
        const Vector<int> v = rs.root_expr(m);
        int pairing = 0;  // <v, beta coroot>
        for (std::size_t i = 0; i < r; ++i)
          for (std::size_t j = 0; j < r; ++j)
            pairing += v[i] * C(i, j) * dual[j];
        // image becomes v - <v, beta coroot> beta; the reflection of a root is a root, so the
        // search below has to succeed.
        Vector<int> image = beta;
        image *= -pairing;
        image += v;
        const RootNbr expected = find(rs, image);
        ASSERT_LT(expected, rs.numRoots()) << name;
        ASSERT_EQ(rs.reflected(m, n), expected) << name << " s_" << n << "(" << m << ")";
        ASSERT_EQ(rs.rootReflection(rs.minusRoot(n))[m], expected) << name;
        EXPECT_EQ(rs.bracket(m, n), pairing) << name;
      }
    }
  }
}

TEST(RootSystem, DescentsAndAscents) {
  for (const char* name : {"B3", "G2", "E6", "F4"}) {
    const Matrix<int> C = parse(name).Cartan_matrix();
    const RootSystem rs(C);
    for (RootNbr n = 0; n < rs.numRoots(); ++n)
      for (std::size_t k = 0; k < rs.rank(); ++k) {
        // A simple root with bracket 0 is neither a descent nor an ascent, so both tests are
        // needed.
        const int c = rs.bracket(n, rs.simpleRootNumber(k));
        EXPECT_EQ(rs.rootDescents(n).test(k), c > 0) << name;
        EXPECT_EQ(rs.rootAscents(n).test(k), c < 0) << name;
      }
  }
}

// The worked examples: counts, highest roots, orders of the Dynkin diagram
// and the center of the simply connected group, in one table.
TEST(RootSystem, WorkedExamples) {
  // normal and bourbaki are the node orders expected from the two diagram functions; highest has
  // one coordinate per simple root, so A2.T1 lists two.
  struct Case {
    const char* type;
    std::size_t positive;
    std::vector<int> highest;
    std::vector<std::size_t> normal, bourbaki;
    std::vector<int> center;  // invariant factors of the Smith basis other than 1
  };
  const Case cases[] = {
      {"B2", 4, {1, 2}, {1, 0}, {0, 1}, {2}},
      {"B3", 9, {1, 2, 2}, {2, 1, 0}, {0, 1, 2}, {2}},
      {"C3", 9, {2, 2, 1}, {2, 1, 0}, {0, 1, 2}, {2}},
      {"D4", 12, {1, 2, 1, 1}, {0, 2, 1, 3}, {0, 1, 2, 3}, {2, 2}},
      {"D5", 20, {1, 2, 2, 1, 1}, {3, 4, 2, 1, 0}, {0, 1, 2, 3, 4}, {4}},
      {"G2", 6, {3, 2}, {1, 0}, {1, 0}, {}},
      {"A2.T1", 3, {1, 1}, {0, 1}, {0, 1}, {3, 0}},
      {"A5", 15, {1, 1, 1, 1, 1}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {6}},
      {"D6", 30, {1, 2, 2, 2, 1, 1}, {4, 5, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 5}, {2, 2}},
      {"E6", 36, {1, 2, 2, 3, 2, 1}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {3}},
      {"E7", 63, {2, 2, 3, 4, 3, 2, 1}, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}, {2}},
      {"E8", 120, {2, 3, 4, 6, 5, 4, 3, 2}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}, {}},
      {"F4", 24, {2, 3, 4, 2}, {0, 1, 2, 3}, {0, 1, 2, 3}, {}},
      {"B4", 16, {1, 2, 2, 2}, {3, 2, 1, 0}, {0, 1, 2, 3}, {2}},
      {"C4", 16, {2, 2, 2, 1}, {3, 2, 1, 0}, {0, 1, 2, 3}, {2}},
  };
  for (const Case& c : cases) {
    const LieType t = parse(c.type);
    const RootDatum rd = simplyConnected(c.type);
    EXPECT_EQ(rd.numPosRoots(), c.positive) << c.type;
    EXPECT_EQ(vec(rd.root_expr(rd.numRoots() - 1)), c.highest) << c.type;
    const dynkin::DynkinDiagram d(rd.cartanMatrix());
    const setutils::Permutation normal = dynkin::normalize(d), bourbaki = dynkin::bourbaki(d);
    EXPECT_EQ(std::vector<std::size_t>(normal.begin(), normal.end()), c.normal) << c.type;
    EXPECT_EQ(std::vector<std::size_t>(bourbaki.begin(), bourbaki.end()), c.bourbaki) << c.type;
    std::vector<int> invf, center;
    // The basis returned is dropped and the factors are what counts: D4 leaves 2 and 2, A2.T1
    // leaves 3 and the 0 of the torus.
    t.Smith_basis(invf);
    for (int f : invf)
      if (f != 1)
        center.push_back(f);
    EXPECT_EQ(center, c.center) << c.type;
  }
  // the highest root of E8 is root number 239 of 240
  const RootDatum e8 = simplyConnected("E8");
  EXPECT_EQ(e8.high_roots(), RootList{239});
}

TEST(RootSystem, SmallEdgeCases) {
  const RootSystem a1(parse("A1").Cartan_matrix());
  EXPECT_EQ(a1.numPosRoots(), 1u);
  EXPECT_EQ(a1.rootReflection(0)[0], 1u);
  EXPECT_EQ(a1.rootReflection(1)[1], 0u);

  const RootSystem a2(parse("A2").Cartan_matrix());
  // Numbers 3, 4, 5 are (1, 0), (0, 1), (1, 1), and 2, 1, 0 their negatives. So 5 + 2 is (1, 1) -
  // (1, 0) = (0, 1), number 4, and 3 + 0 is -(0, 1), number 1.
  EXPECT_EQ(vec(a2.root_expr(3)), (std::vector<int>{1, 0}));
  EXPECT_EQ(vec(a2.root_expr(4)), (std::vector<int>{0, 1}));
  EXPECT_EQ(vec(a2.root_expr(5)), (std::vector<int>{1, 1}));
  EXPECT_EQ(a2.bracket(3, 4), -1);
  RootNbr c = 99;
  EXPECT_TRUE(a2.sumIsRoot(3, 4, c));
  EXPECT_EQ(c, 5u);
  EXPECT_TRUE(a2.sumIsRoot(5, 2, c));
  EXPECT_EQ(c, 4u);
  EXPECT_TRUE(a2.sumIsRoot(3, 0, c));
  EXPECT_EQ(c, 1u);
  // A root plus its negative is 0 and twice a root is no root; c must keep the 99 in both cases.
  c = 99;
  EXPECT_FALSE(a2.sumIsRoot(3, 2, c));
  EXPECT_FALSE(a2.sumIsRoot(3, 3, c));
  EXPECT_EQ(c, 99u);
  EXPECT_EQ(a2.reflectionWord(5), (weyl::WeylWord{0, 1, 0}));
  EXPECT_EQ(a2.reflectionWord(3), (weyl::WeylWord{0}));
  // 3 and 2 are a root and its negative, and the basis keeps the positive one.
  RootSet pair(6);
  pair.insert(3);
  pair.insert(2);
  EXPECT_EQ(a2.simpleBasis(pair), RootList{3});
  RootSet all(6);
  all.fill();
  EXPECT_EQ(a2.simpleBasis(all), a2.simpleRootList());

  // B2: roots (1,0) (0,1) (1,1) (1,2), coroots (1,0) (0,1) (2,1) (1,1)
  const RootSystem b2(parse("B2").Cartan_matrix());
  const std::vector<std::vector<int> > roots = {{1, 0}, {0, 1}, {1, 1}, {1, 2}};
  const std::vector<std::vector<int> > coroots = {{1, 0}, {0, 1}, {2, 1}, {1, 1}};
  const RootSystem b2dual(b2, tags::DualTag());
  // The dual keeps the numbers of the original. Its root 6 is (2, 1) of height 3 and stands before
  // root 7, (1, 1) of height 2, so a dual system need not be sorted by height.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(vec(b2.root_expr(4 + i)), roots[i]);
    EXPECT_EQ(vec(b2.coroot_expr(4 + i)), coroots[i]);
    EXPECT_EQ(vec(b2dual.root_expr(4 + i)), coroots[i]);
    EXPECT_EQ(vec(b2dual.coroot_expr(4 + i)), roots[i]);
  }
  EXPECT_EQ(b2dual.cartanMatrix(), parse("C2").Cartan_matrix());

  const RootSystem a3(parse("A3").Cartan_matrix());
  EXPECT_EQ(vec(a3.root_expr(6 + 3)), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(vec(a3.root_expr(6 + 4)), (std::vector<int>{0, 1, 1}));

  const RootSystem a1a1(parse("A1.A1").Cartan_matrix());
  // The positive roots are 2 = (1, 0) and 3 = (0, 1), each highest in its own factor; here the
  // list runs from the higher number down.
  EXPECT_EQ(a1a1.high_roots(), (RootList{3, 2}));

  const RootSystem empty(Matrix<int>(0, 0));
  EXPECT_EQ(empty.numPosRoots(), 0u);
  EXPECT_TRUE(empty.high_roots().empty());
}

TEST(RootSystem, SumIsRootAgainstCoordinates) {
  // the dual systems keep the numbering of the original, so their root
  // coordinates are not in list order: lookups must not assume it
  for (const char* name : {"B3", "C3", "D4", "G2", "F4", "A4", "B3*", "C4*", "G2*", "F4*"}) {
    // A trailing star asks for the dual of the named system and is cut off before parsing.
    const std::string type(name);
    const bool dual = type.back() == '*';
    const RootSystem original(parse(dual ? type.substr(0, type.size() - 1) : type).Cartan_matrix());
    const RootSystem rs = dual ? RootSystem(original, tags::DualTag()) : original;
    for (RootNbr a = 0; a < rs.numRoots(); ++a)
      for (RootNbr b = 0; b < rs.numRoots(); ++b) {
        Vector<int> sum = rs.root_expr(a);
        sum += rs.root_expr(b);
        const RootNbr expected = find(rs, sum);
        // c starts at numRoots(), the value find gives for no root, so the last check also proves
        // that a failed sumIsRoot leaves c alone.
        RootNbr c = rs.numRoots();
        EXPECT_EQ(rs.sumIsRoot(a, b, c), expected < rs.numRoots()) << name << a << "," << b;
        EXPECT_EQ(c, expected) << name;
      }
  }
}

TEST(RootSystem, ExtendToRootsAndSubsystems) {
  const RootSystem e6(parse("E6").Cartan_matrix());
  // The identity on the six simple roots must extend to the identity on all 72 roots.
  const setutils::Permutation id = e6.root_permutation(setutils::Permutation(6, 1));
  EXPECT_EQ(id, setutils::Permutation(e6.numRoots(), 1));
  // the diagram automorphism of E6 permutes the roots, preserving heights
  const setutils::Permutation sigma(std::vector<std::uint64_t>{5, 1, 4, 3, 2, 0});
  const setutils::Permutation perm = e6.root_permutation(sigma);
  std::set<std::uint64_t> images(perm.begin(), perm.end());
  EXPECT_EQ(images.size(), e6.numRoots());
  for (RootNbr n = 0; n < e6.numRoots(); ++n) {
    const Vector<int> v = e6.root_expr(n);
    Vector<int> w(6);
    // The automorphism is linear, so the coefficient on node i moves to node sigma[i].
    for (std::size_t i = 0; i < 6; ++i)
      w[sigma[i]] = v[i];
    EXPECT_EQ(e6.root_expr(perm[n]), w);
  }

  // the long roots of B2, and the short roots orthogonal to one of them
  const RootSystem b2(parse("B2").Cartan_matrix());
  RootSet longRoots(8);
  // The numbers 4 to 7 are (1, 0), (0, 1), (1, 1), (1, 2); the long ones are 4 and 7, with
  // negatives 3 and 0.
  for (RootNbr n : {0, 3, 4, 7})
    longRoots.insert(n);
  EXPECT_EQ(b2.simpleBasis(longRoots), (RootList{4, 7}));
  EXPECT_EQ(str(b2.Lie_type(RootList{4, 7})), "A1.A1");
  List coords;
  const RootList rb = {4, 7};
  const RootList some = {7, 0, 3};
  b2.toRootBasis(some.begin(), some.end(), std::back_inserter(coords), rb);
  EXPECT_EQ(coords, (List{{0, 1}, {0, -1}, {-1, 0}}));
  // Root 5 is (0, 1), half of root 7 minus root 4, so its coordinates on rb are not integers.
  const RootList shortRoot = {5};
  EXPECT_THROW(b2.toRootBasis(shortRoot.begin(), shortRoot.end(), std::back_inserter(coords), rb),
               std::runtime_error);
  RootSet alpha0(8);
  alpha0.insert(4);
  RootSet all(8);
  all.fill();
  // alpha_0 pairs with the coroot (1, 1) of root 7 to 2 - 2 = 0, so root 7 and its negative, root
  // 0, remain.
  const RootSet orth = rootdata::makeOrthogonal(alpha0, all, b2);
  EXPECT_EQ(toList(orth), (RootList{0, 7}));
  // two orthogonal short roots whose sum is a root become two long roots
  RootSet shortPair(8);
  shortPair.insert(5);
  shortPair.insert(6);
  // 5 + 6 is (1, 2), root 7, and 6 - 5 is (1, 0), root 4.
  EXPECT_EQ(toList(b2.long_orthogonalize(shortPair)), (RootList{4, 7}));
}

// ---- root data

TEST(RootDatum, A1AndTori) {
  const RootDatum sc = simplyConnected("A1");
  EXPECT_EQ(sc.roots(), (List{{-2}, {2}}));
  EXPECT_EQ(sc.coroots(), (List{{-1}, {1}}));
  // Weights are scaled by the denominator to stay integral: the weight 2 pairs with the coroot 1
  // to 2, and the coweight 1 with the root 2 also to 2.
  EXPECT_EQ(sc.denominator(), 2);
  EXPECT_EQ(sc.weights(), List{{2}});
  EXPECT_EQ(sc.coweights(), List{{1}});
  EXPECT_EQ(vec(sc.twoRho()), std::vector<int>{2});
  EXPECT_EQ(vec(sc.dual_twoRho()), std::vector<int>{1});
  EXPECT_TRUE(sc.isSimplyConnected());
  EXPECT_FALSE(sc.isAdjoint());

  const RootDatum ad = adjoint("A1");
  EXPECT_EQ(ad.roots(), (List{{-1}, {1}}));
  EXPECT_TRUE(ad.isAdjoint());
  EXPECT_FALSE(ad.isSimplyConnected());
  // Dualizing turns root 2 with coroot 1 into root 1 with coroot 2, which is the adjoint datum.
  const RootDatum dual(sc, tags::DualTag());
  EXPECT_EQ(dual.roots(), ad.roots());
  EXPECT_EQ(dual.coroots(), ad.coroots());
  EXPECT_EQ(dual.status(), ad.status());

  const RootDatum a1t1 = simplyConnected("A1.T1");
  EXPECT_EQ(a1t1.roots(), (List{{-2, 0}, {2, 0}}));
  EXPECT_EQ(a1t1.radicalBasis(), (List{{0, 1}}));
  EXPECT_EQ(a1t1.coradicalBasis(), (List{{0, 1}}));
  EXPECT_FALSE(a1t1.isSemisimple());

  // Without roots both lattice conditions hold trivially, so the torus counts as adjoint and as
  // simply connected.
  const RootDatum t1 = simplyConnected("T1");
  EXPECT_EQ(t1.numRoots(), 0u);
  EXPECT_EQ(t1.denominator(), 1);
  EXPECT_TRUE(t1.weights().empty());
  EXPECT_EQ(t1.radicalBasis(), List{{1}});
  EXPECT_EQ(t1.coradicalBasis(), List{{1}});
  EXPECT_TRUE(t1.isAdjoint());
  EXPECT_TRUE(t1.isSimplyConnected());
}

// Several lattices: simply connected, adjoint, and intermediate ones.
std::vector<std::pair<std::string, RootDatum> > sampleData() {
  std::vector<std::pair<std::string, RootDatum> > data;
  for (const char* name : {"A3", "B3", "C4", "D4", "D5", "G2", "F4", "E6", "E7", "A2.T1", "B2.T2.A1"}) {
    data.push_back(std::make_pair(std::string(name) + " sc", simplyConnected(name)));
    data.push_back(std::make_pair(std::string(name) + " ad", adjoint(name)));
  }
  // SO(8) and PSp(8)-like intermediate lattices: double one Smith vector
  for (const char* name : {"D4", "C4", "A3.T1"}) {
    const LieType t = parse(name);
    std::vector<int> invf;
    List b = t.Smith_basis(invf);
    // The first factor 2 or 4 is used, and the loop stops there. For D4 and A3.T1 this gives a
    // lattice strictly between the two extremes; for C4, whose one nontrivial factor is 2, it
    // gives the root lattice itself in another basis.
    for (std::size_t i = 0; i < invf.size(); ++i)
      if (invf[i] == 2 || invf[i] == 4) {
        b[i] *= 2;
        break;
      }
    data.push_back(std::make_pair(std::string(name) + " mid",
                                  RootDatum(prerootdata::PreRootDatum(t, b))));
  }
  return data;
}

TEST(RootDatum, PairingsReflectionsAndBrackets) {
  for (const auto& entry : sampleData()) {
    const std::string& name = entry.first;
    const RootDatum& rd = entry.second;
    for (RootNbr m = 0; m < rd.numRoots(); ++m) {
      ASSERT_EQ(rd.root(m).scalarProduct(rd.coroot(m)), 2) << name;
      for (RootNbr n = 0; n < rd.numRoots(); ++n) {
        ASSERT_EQ(rd.bracket(m, n), rd.root(m).scalarProduct(rd.coroot(n))) << name;
        Vector<int> v = rd.root(m);
        rd.reflect(v, n);
        ASSERT_EQ(v, rd.root(rd.reflected(m, n))) << name;
        Vector<int> w = rd.coroot(m);  // coroots reflect the same way
        // For coroots the roles switch: s_n takes w to w - <root n, w> coroot n. The check also
        // needs roots and coroots to share one numbering.
        const int c = rd.root(n).scalarProduct(w);
        for (std::size_t i = 0; i < w.size(); ++i)
          w[i] -= c * rd.coroot(n)[i];
        ASSERT_EQ(w, rd.coroot(rd.reflected(m, n))) << name;
      }
    }
  }
}

TEST(RootDatum, WeightsCoweightsAndTwoRho) {
  for (const auto& entry : sampleData()) {
    const std::string& name = entry.first;
    const RootDatum& rd = entry.second;
    const std::size_t r = rd.semisimpleRank();
    const int d = rd.denominator();
    for (std::size_t i = 0; i < r; ++i) {
      // twoRho is the sum of the positive roots; simple reflection i lowers it by twice simple
      // root i, hence the pairing 2 with each simple coroot.
      EXPECT_EQ(rd.twoRho().scalarProduct(rd.simpleCoroot(i)), 2) << name;
      EXPECT_EQ(rd.dual_twoRho().scalarProduct(rd.simpleRoot(i)), 2) << name;
      for (std::size_t j = 0; j < r; ++j) {
        // These are the fundamental weights times the denominator, so the pairing is d on the
        // diagonal and 0 off it.
        EXPECT_EQ(rd.weight(i).scalarProduct(rd.simpleCoroot(j)), i == j ? d : 0) << name;
        EXPECT_EQ(rd.coweight(i).scalarProduct(rd.simpleRoot(j)), i == j ? d : 0) << name;
      }
    }
    // radical and coradical: n - r forms vanishing on the roots (coroots),
    // spanning a direct summand
    EXPECT_EQ(rd.radicalBasis().size(), rd.rank() - r) << name;
    EXPECT_EQ(rd.coradicalBasis().size(), rd.rank() - r) << name;
    for (RootNbr m = 0; m < rd.numRoots(); ++m) {
      for (const Vector<int>& f : rd.radicalBasis())
        EXPECT_EQ(f.scalarProduct(rd.root(m)), 0) << name;
      for (const Vector<int>& f : rd.coradicalBasis())
        EXPECT_EQ(f.scalarProduct(rd.coroot(m)), 0) << name;
    }
  }
}

TEST(RootDatum, DualOfDualIsTheOriginal) {
  for (const auto& entry : sampleData()) {
    const std::string& name = entry.first;
    const RootDatum& rd = entry.second;
    const RootDatum dual(rd, tags::DualTag());
    // back is built from the dual, so a field lost or left unswapped by the dual constructor shows
    // up in the comparisons below.
    const RootDatum back(dual, tags::DualTag());
    EXPECT_EQ(dual.roots(), rd.coroots()) << name;
    EXPECT_EQ(dual.cartanMatrix(), rd.cartanMatrix().transposed()) << name;
    EXPECT_EQ(dual.isAdjoint(), rd.isSimplyConnected()) << name;
    EXPECT_EQ(dual.isSimplyConnected(), rd.isAdjoint()) << name;
    EXPECT_EQ(back.roots(), rd.roots()) << name;
    EXPECT_EQ(back.coroots(), rd.coroots()) << name;
    EXPECT_EQ(back.weights(), rd.weights()) << name;
    EXPECT_EQ(back.coweights(), rd.coweights()) << name;
    EXPECT_EQ(back.radicalBasis(), rd.radicalBasis()) << name;
    EXPECT_EQ(back.coradicalBasis(), rd.coradicalBasis()) << name;
    EXPECT_EQ(back.twoRho(), rd.twoRho()) << name;
    EXPECT_EQ(back.dual_twoRho(), rd.dual_twoRho()) << name;
    EXPECT_EQ(back.status(), rd.status()) << name;
    EXPECT_EQ(back.cartanMatrix(), rd.cartanMatrix()) << name;
    // Dualizing keeps the root numbers, so the tables are compared index by index.
    for (RootNbr n = 0; n < rd.numRoots(); ++n) {
      EXPECT_EQ(back.root_expr(n), rd.root_expr(n)) << name;
      EXPECT_EQ(back.coroot_expr(n), rd.coroot_expr(n)) << name;
      EXPECT_EQ(back.rootReflection(n), rd.rootReflection(n)) << name;
      EXPECT_EQ(dual.coroot_expr(n), rd.root_expr(n)) << name;
    }
  }
}

// Status bits: the simply connected group is adjoint only when the center is
// trivial, and the reverse.
TEST(RootDatum, StatusOfSimplyConnectedAndAdjointLattices) {
  for (const char* name : simpleTypes) {
    const LieType t = parse(name);
    std::vector<int> invf;
    t.Smith_basis(invf);
    // The factors are all 1 for E8, F4, G2, f4 and g2, where the root and weight lattices coincide
    // and one group is both adjoint and simply connected.
    const bool trivialCenter = std::all_of(invf.begin(), invf.end(), [](int f) { return f == 1; });
    const RootDatum sc = simplyConnected(name), ad = adjoint(name);
    EXPECT_TRUE(sc.isSimplyConnected()) << name;
    EXPECT_EQ(sc.isAdjoint(), trivialCenter) << name;
    EXPECT_TRUE(ad.isAdjoint()) << name;
    EXPECT_EQ(ad.isSimplyConnected(), trivialCenter) << name;
    EXPECT_TRUE(sc.radicalBasis().empty() && sc.coradicalBasis().empty()) << name;
  }
  const RootDatum a1t1 = simplyConnected("A1.T1");
  // The torus does not spoil simple connectedness, but the A1 part still has the factor 2.
  EXPECT_FALSE(a1t1.isAdjoint());
  EXPECT_TRUE(a1t1.isSimplyConnected());
}

Matrix<int> identity(std::size_t n) { return Matrix<int>(n); }

TEST(RootDatum, WordsAndMatrices) {
  std::mt19937 rng(2024);
  for (const auto& entry : sampleData()) {
    const std::string& name = entry.first;
    const RootDatum& rd = entry.second;
    const std::size_t r = rd.semisimpleRank(), n = rd.rank();
    EXPECT_EQ(rd.matrix(weyl::WeylWord()), identity(n)) << name;
    EXPECT_TRUE(rootdata::toPositive(rd.twoRho(), rd).empty()) << name;
    // -twoRho lies in the chamber opposite the dominant one, so the word that makes it dominant is
    // the longest element, with one letter per positive root.
    const weyl::WeylWord w0 = rootdata::toPositive(-rd.twoRho(), rd);
    EXPECT_EQ(w0.size(), rd.numPosRoots()) << name;
    EXPECT_EQ(rd.matrix(w0).apply(-rd.twoRho()), rd.twoRho()) << name;
    for (RootNbr m = 0; m < rd.numRoots(); ++m) {
      const weyl::WeylWord a = rd.reflectionWord(m);
      // RootDatum has its own reflectionWord beside the one of RootSystem. The two words may
      // differ, but both must give the same reflection matrix.
      const weyl::WeylWord b = rd.RootSystem::reflectionWord(m);
      EXPECT_EQ(rd.matrix(a), rd.root_reflection(m)) << name;
      EXPECT_EQ(rd.matrix(b), rd.root_reflection(m)) << name;
      // A reflection has determinant -1, as has each letter, so its words have odd length.
      EXPECT_EQ(a.size() % 2, 1u) << name;
    }
    for (std::size_t i = 0; i < r; ++i)
      EXPECT_EQ(rd.reflectionWord(rd.simpleRootNumber(i)), weyl::WeylWord{static_cast<unsigned char>(i)});

    // random words: the matrix permutes the roots as the composed
    // reflection tables and as the extension of the simple root images
    RootList identityList(rd.numRoots());
    for (RootNbr m = 0; m < rd.numRoots(); ++m)
      identityList[m] = m;
    EXPECT_EQ(rd.rootPermutation(identity(n)), identityList) << name;
    // With r = 0 the bound r - 1 below would wrap around.
    if (r == 0)
      continue;
    std::uniform_int_distribution<unsigned> letter(0, static_cast<unsigned>(r - 1));
    for (int trial = 0; trial < 5; ++trial) {
      weyl::WeylWord w;
      for (int k = 0; k < 12; ++k)
        w.push_back(static_cast<unsigned char>(letter(rng)));
      const Matrix<int> M = rd.matrix(w);
      const RootList perm = rd.rootPermutation(M);
      RootList composed(rd.numRoots());
      for (RootNbr m = 0; m < rd.numRoots(); ++m) {
        RootNbr x = m;
        // matrix(w) is the product of its letters from left to right, so the last letter acts
        // first.
        for (std::size_t k = w.size(); k-- > 0;)
          x = rd.simpleReflected(x, w[k]);
        composed[m] = x;
      }
      EXPECT_EQ(perm, composed) << name;
      RootList images(r);
      for (std::size_t i = 0; i < r; ++i)
        images[i] = perm[rd.simpleRootNumber(i)];
      const setutils::Permutation extended = rd.extend_to_roots(images);
      EXPECT_EQ(RootList(extended.begin(), extended.end()), perm) << name;
      EXPECT_EQ(rd.matrix(rd.word_of_inverse_matrix(M)) * M, identity(n)) << name;
      Matrix<int> D = M;
      // M is a Weyl group element, and the identity is the only one that keeps the positive roots
      // positive, so reducing it must leave the identity.
      rootdata::toDistinguished(D, rd);
      EXPECT_EQ(D, identity(n)) << name;
    }
  }
}

TEST(RootDatum, SmallMatrices) {
  const RootDatum a1 = simplyConnected("A1");
  Matrix<int> minus(1);
  minus(0, 0) = -1;
  EXPECT_EQ(a1.rootPermutation(minus), (RootList{1, 0}));
  EXPECT_EQ(a1.root_reflection(1), minus);
  EXPECT_EQ(rootdata::dualBasedInvolution(identity(1), a1), identity(1));
  // 3 sends the root 2 to 6, which is no root; numRoots(), here 2, stands for that in both places.
  Matrix<int> notRoots(1);
  notRoots(0, 0) = 3;
  EXPECT_EQ(a1.rootPermutation(notRoots), (RootList{2, 2}));

  const RootDatum a2 = simplyConnected("A2");
  EXPECT_EQ(rootdata::toPositive(-a2.twoRho(), a2).size(), 3u);
  RootSet all(6);
  all.fill();
  // Only positive members count, otherwise the full set would sum to 0. In the list below root 0
  // is negative and drops out.
  EXPECT_EQ(a2.twoRho(all), a2.twoRho());
  EXPECT_EQ(a2.twoRho(RootList{0, 3, 5}), (Vector<int>{3, 0}));  // (2,-1) + (1,1)
  RootSet simple(6);
  simple.insert(3);
  simple.insert(4);
  // s_0 and s_1 do not commute, so this also fixes the order of the product: the lower root number
  // comes first.
  EXPECT_EQ(rootdata::refl_prod(simple, a2), a2.matrix(weyl::WeylWord{0, 1}));
}

TEST(RootDatum, Integrality) {
  const RootDatum a1 = simplyConnected("A1");
  struct Case { Vector<int> num; int denom; std::vector<std::pair<long long, unsigned long> > points; };
  // The points are the t with 0 < t <= 1 where t lambda pairs to an integer. For lambda = 2 these
  // are 1/2 and 1, for 3/2 only 2/3, and for 1/2 none, as t = 2 lies outside.
  const Case cases[] = {{{2}, 1, {{1, 2}, {1, 1}}}, {{3}, 2, {{2, 3}}}, {{1}, 2, {}}, {{4}, 2, {{1, 2}, {1, 1}}}};
  for (const Case& c : cases) {
    latticetypes::RatLatticeElt lambda(c.num, c.denom);
    const std::vector<arithmetic::Rational> points = rootdata::integrality_points(a1, lambda);
    ASSERT_EQ(points.size(), c.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].numerator(), c.points[i].first);
      EXPECT_EQ(points[i].denominator(), c.points[i].second);
    }
  }
  // B2 simply connected, lambda = (1, 1)/2: only the long root alpha_0 +
  // 2 alpha_1 (coroot (1, 1)) pairs integrally
  const RootDatum b2 = simplyConnected("B2");
  // The coroots (1, 0), (0, 1), (2, 1) pair to 1/2, 1/2, 3/2 and (1, 1) to 1. The lattice keeps
  // rank 2 although one root direction is left.
  const RootDatum sub = rootdata::integrality_datum(b2, latticetypes::RatLatticeElt(Vector<int>{1, 1}, 2));
  EXPECT_EQ(sub.semisimpleRank(), 1u);
  EXPECT_EQ(sub.rank(), 2u);
  EXPECT_EQ(sub.simpleRoot(0), b2.root(7));
  EXPECT_EQ(sub.simpleCoroot(0), b2.coroot(7));
  // lambda integral: the whole root datum
  const RootDatum whole = rootdata::integrality_datum(b2, latticetypes::RatLatticeElt(Vector<int>{1, 0}, 1));
  EXPECT_EQ(whole.roots(), b2.roots());
}

TEST(RootDatum, CopyAndSwap) {
  RootDatum a = simplyConnected("B3");
  RootDatum b = adjoint("G2");
  // These copies are the reference after the swap, so they must not follow the changes to a and b.
  const RootDatum a0 = a, b0 = b;
  a.swap(b);
  EXPECT_EQ(a.roots(), b0.roots());
  EXPECT_EQ(b.roots(), a0.roots());
  EXPECT_EQ(a.cartanMatrix(), b0.cartanMatrix());
  EXPECT_EQ(a.numPosRoots(), 6u);
  EXPECT_EQ(b.rootReflection(9), a0.rootReflection(9));
}

}  // namespace
}  // namespace vorel
