// The iterators of the test run: Lie types against the known lists and
// against counts of multisets of simple types, shapes against partitions,
// torus tuples against a product built here, subgroups against a closure
// search of all subgroups, and coverings against the indices and distinctness
// of their lattices.

#include "test/testrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/dialogue.h"
#include "io/stream_operators.h"

namespace vorel {
namespace {

using testrun::CoveringIterator;
using testrun::LieTypeIterator;
using testrun::SubgroupIterator;

using testsupport::text;

std::vector<std::string> allTypes(testrun::Category c, std::uint64_t rank) {
  std::vector<std::string> result;
  for (LieTypeIterator it(c, rank); !it.done; ++it)
    result.push_back(text(it.type));
  return result;
}

// The number of simple types of rank n, from the classification.
std::size_t simpleCount(std::size_t n) {
  std::size_t count = 1;           // A
  count += n >= 2 ? 1 : 0;         // B
  count += n >= 3 ? 1 : 0;         // C (C2 = B2)
  count += n >= 4 ? 1 : 0;         // D
  count += n >= 6 && n <= 8 ? 1 : 0;  // E
  count += n == 4 || n == 2 ? 1 : 0;  // F4, G2
  return count;
}

// The number of multisets of simple types of total rank n: the coefficient
// of x^n in the product over the simple types t of 1 / (1 - x^rank(t)).
std::size_t multisetCount(std::size_t n) {
  std::vector<std::size_t> c(n + 1, 0);
  c[0] = 1;
  for (std::size_t r = 1; r <= n; ++r)
    for (std::size_t k = 0; k < simpleCount(r); ++k)
      for (std::size_t m = r; m <= n; ++m)
        c[m] += c[m - r];
  return c[n];
}

TEST(LieTypeIterator, SemisimpleTypesOfRankFour) {
  const std::vector<std::string> expected = {
      "A4",       "B4",       "C4",       "D4",       "F4",       "A1.A3",
      "A1.B3",    "A1.C3",    "A2.A2",    "A2.B2",    "A2.G2",    "B2.B2",
      "B2.G2",    "G2.G2",    "A1.A1.A2", "A1.A1.B2", "A1.A1.G2", "A1.A1.A1.A1"};
  EXPECT_EQ(allTypes(testrun::Semisimple, 4), expected);
  EXPECT_EQ(allTypes(testrun::Semisimple, 1), std::vector<std::string>{"A1"});
  EXPECT_EQ(allTypes(testrun::Semisimple, 2),
            (std::vector<std::string>{"A2", "B2", "G2", "A1.A1"}));
}

// Every multiset of simple factors once: the count agrees with the
// generating function, no type repeats, every factor is a valid simple type,
// ranks are non-decreasing and the types of equal rank in the fixed order.
TEST(LieTypeIterator, SemisimpleTypesAreTheMultisetsOfSimpleTypes) {
  const std::string order = "ABCDEFG";
  const std::size_t known[] = {1, 4, 7, 18, 31, 67};
  for (std::size_t n = 1; n <= 10; ++n) {
    std::set<std::string> seen;
    std::size_t count = 0;
    for (LieTypeIterator it(testrun::Semisimple, n); !it.done; ++it) {
      ++count;
      ASSERT_TRUE(seen.insert(text(it.type)).second) << text(it.type);
      ASSERT_EQ(it.type.rank(), n);
      for (std::size_t j = 0; j < it.type.size(); ++j) {
        ASSERT_TRUE(lietype::checkRank(it.type[j].type(), it.type[j].rank())) << text(it.type);
        if (j == 0)
          continue;
        ASSERT_LE(it.type[j - 1].rank(), it.type[j].rank()) << text(it.type);
        if (it.type[j - 1].rank() == it.type[j].rank()) {
          ASSERT_LE(order.find(it.type[j - 1].type()), order.find(it.type[j].type()))
              << text(it.type);
        }
      }
    }
    EXPECT_EQ(count, multisetCount(n)) << "rank " << n;
    if (n <= 6) {
      EXPECT_EQ(count, known[n - 1]) << "rank " << n;
    }
  }
}

TEST(LieTypeIterator, SimpleTypesOfEachRank) {
  const std::map<std::size_t, std::vector<std::string> > expected = {
      {1, {"A1"}},
      {2, {"A2", "B2", "G2"}},
      {3, {"A3", "B3", "C3"}},
      {4, {"A4", "B4", "C4", "D4", "F4"}},
      {5, {"A5", "B5", "C5", "D5"}},
      {6, {"A6", "B6", "C6", "D6", "E6"}},
      {7, {"A7", "B7", "C7", "D7", "E7"}},
      {8, {"A8", "B8", "C8", "D8", "E8"}},
      {9, {"A9", "B9", "C9", "D9"}},
      {16, {"A16", "B16", "C16", "D16"}},
  };
  for (const auto& entry : expected)
    EXPECT_EQ(allTypes(testrun::Simple, entry.first), entry.second) << entry.first;
  for (std::size_t n = 1; n <= 16; ++n)
    EXPECT_EQ(allTypes(testrun::Simple, n).size(), simpleCount(n)) << n;
}

TEST(LieTypeIterator, EdgesOfRankAndCategory) {
  for (std::uint64_t rank : {0, 17, 100}) {
    LieTypeIterator it(testrun::Semisimple, rank);
    EXPECT_TRUE(it.done) << rank;
    EXPECT_TRUE(it.type.empty()) << rank;
  }
  EXPECT_TRUE(LieTypeIterator(static_cast<testrun::Category>(3), 2).done);
  EXPECT_EQ(allTypes(testrun::FirstOnly, 5), std::vector<std::string>{"A5"});
  EXPECT_EQ(allTypes(testrun::Semisimple, 16).back(),
            "A1.A1.A1.A1.A1.A1.A1.A1.A1.A1.A1.A1.A1.A1.A1.A1");
}

// Within the shape [3, 3] the last factor advances alone, the first one
// carries the second with it, and the last type moves on to the next shape.
TEST(LieTypeIterator, AdvancingTheLastFactor) {
  std::vector<std::string> six = allTypes(testrun::Semisimple, 6);
  const auto at = std::find(six.begin(), six.end(), "B3.B3");
  ASSERT_NE(at, six.end());
  EXPECT_EQ(*(at + 1), "B3.C3");
  EXPECT_EQ(*(at + 2), "C3.C3");
  EXPECT_EQ(*(at + 3), "A1.A1.A4");
}

std::vector<std::vector<std::uint64_t> > shapes(std::uint64_t n) {
  std::vector<std::vector<std::uint64_t> > result(1, std::vector<std::uint64_t>(1, n));
  while (result.back().back() != 1)
    result.push_back(testrun::nextShape(result.back()));
  return result;
}

TEST(Shapes, OrderForFiveAndSeven) {
  typedef std::vector<std::vector<std::uint64_t> > List;
  EXPECT_EQ(shapes(5), (List{{5}, {1, 4}, {2, 3}, {1, 1, 3}, {1, 2, 2}, {1, 1, 1, 2},
                             {1, 1, 1, 1, 1}}));
  EXPECT_EQ(shapes(7),
            (List{{7}, {1, 6}, {2, 5}, {3, 4}, {1, 1, 5}, {1, 2, 4}, {1, 3, 3}, {2, 2, 3},
                  {1, 1, 1, 4}, {1, 1, 2, 3}, {1, 2, 2, 2}, {1, 1, 1, 1, 3}, {1, 1, 1, 2, 2},
                  {1, 1, 1, 1, 1, 2}, {1, 1, 1, 1, 1, 1, 1}}));
}

// Every partition once, sorted by number of parts then lexicographically.
TEST(Shapes, EveryPartitionOnceInOrder) {
  for (std::uint64_t n = 1; n <= 14; ++n) {
    // Partitions counted by parts of size at most k.
    std::vector<std::size_t> p(n + 1, 0);
    p[0] = 1;
    for (std::uint64_t k = 1; k <= n; ++k)
      for (std::uint64_t m = k; m <= n; ++m)
        p[m] += p[m - k];
    const std::vector<std::vector<std::uint64_t> > list = shapes(n);
    EXPECT_EQ(list.size(), p[n]) << n;
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::uint64_t sum = 0;
      for (std::uint64_t part : list[i])
        sum += part;
      ASSERT_EQ(sum, n);
      ASSERT_TRUE(std::is_sorted(list[i].begin(), list[i].end()));
      if (i > 0) {
        const bool fewer = list[i - 1].size() < list[i].size();
        ASSERT_TRUE(fewer || (list[i - 1].size() == list[i].size() && list[i - 1] < list[i]));
      }
    }
  }
}

TEST(Shapes, LastShapesAndLastTypes) {
  EXPECT_TRUE(testrun::isLast({2, 2, 3}));
  EXPECT_FALSE(testrun::isLast({1, 3}));
  lietype::LieType t = {lietype::SimpleLieType('C', 3), lietype::SimpleLieType('G', 2)};
  EXPECT_TRUE(testrun::isLastInShape(t));
  t.push_back(lietype::SimpleLieType('D', 4));
  EXPECT_FALSE(testrun::isLastInShape(t));
}

TEST(TorusPartIterator, TuplesInOdometerOrder) {
  bitmap::BitMap S(70);
  const std::vector<std::uint64_t> members = {1, 4, 65};
  for (std::uint64_t m : members)
    S.insert(m);
  std::vector<std::vector<std::uint64_t> > expected;
  for (std::uint64_t a : members)
    for (std::uint64_t b : members)
      for (std::uint64_t c : members)
        expected.push_back({a, b, c});
  std::vector<std::vector<std::uint64_t> > got;
  testrun::TorusPartIterator it(3, S);
  for (; !it.done; ++it)
    got.push_back(it.values);
  EXPECT_EQ(got, expected);
  EXPECT_EQ(it.values, expected.front());

  testrun::TorusPartIterator none(0, S);
  EXPECT_FALSE(none.done);
  ++none;
  EXPECT_TRUE(none.done);
}

// Subgroups of a finite abelian group, found by closing each known subgroup
// with one more element until nothing new appears.
std::set<std::vector<std::uint64_t> > allSubgroups(const abelian::FiniteAbelianGroup& A) {
  std::set<std::vector<std::uint64_t> > found = {{0}};
  std::vector<std::vector<std::uint64_t> > queue = {{0}};
  while (!queue.empty()) {
    const std::vector<std::uint64_t> H = queue.back();
    queue.pop_back();
    for (std::uint64_t x = 0; x < A.order(); ++x) {
      std::set<std::uint64_t> K(H.begin(), H.end());
      K.insert(x);
      for (bool grew = true; grew;) {
        grew = false;
        const std::vector<std::uint64_t> members(K.begin(), K.end());
        for (std::uint64_t a : members)
          for (std::uint64_t b : members)
            grew = K.insert(A.add(a, b)).second || grew;
      }
      const std::vector<std::uint64_t> k(K.begin(), K.end());
      if (found.insert(k).second)
        queue.push_back(k);
    }
  }
  return found;
}

std::vector<std::vector<std::uint64_t> > delivered(const abelian::FiniteAbelianGroup& A) {
  std::vector<std::vector<std::uint64_t> > result;
  for (SubgroupIterator it(A); !it.done; ++it)
    result.push_back(std::vector<std::uint64_t>(it.subgroup.begin(), it.subgroup.end()));
  return result;
}

TEST(SubgroupIterator, SmallGroupsInOrder) {
  typedef std::vector<std::vector<std::uint64_t> > List;
  EXPECT_EQ(delivered(abelian::FiniteAbelianGroup({2, 2})),
            (List{{0}, {0, 1}, {0, 2}, {0, 3}, {0, 1, 2, 3}}));
  EXPECT_EQ(delivered(abelian::FiniteAbelianGroup({4})), (List{{0}, {0, 1, 2, 3}, {0, 2}}));
  EXPECT_EQ(delivered(abelian::FiniteAbelianGroup({3, 3})),
            (List{{0}, {0, 1, 2}, {0, 3, 6}, {0, 4, 8}, {0, 5, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8}}));
  EXPECT_EQ(delivered(abelian::FiniteAbelianGroup()), List{{0}});
}

// Every subgroup is delivered, nothing else, with the known repeats.
TEST(SubgroupIterator, EverySubgroupAgainstTheClosureSearch) {
  struct Case {
    abelian::GroupType type;
    std::size_t delivered;
    std::size_t distinct;
  };
  const Case cases[] = {{{2}, 2, 2},       {{6}, 4, 4},        {{4, 4}, 21, 15},
                        {{2, 6}, 11, 10},  {{2, 4}, 8, 8},     {{3, 9}, 10, 10},
                        {{2, 2, 2}, 16, 16}, {{2, 2, 4}, 27, 27}, {{2, 2, 2, 2}, 67, 67},
                        {{12}, 6, 6},      {{2, 12}, 0, 0}};
  for (const Case& c : cases) {
    const abelian::FiniteAbelianGroup A(c.type);
    const std::vector<std::vector<std::uint64_t> > list = delivered(A);
    const std::set<std::vector<std::uint64_t> > distinct(list.begin(), list.end());
    const std::set<std::vector<std::uint64_t> > all = allSubgroups(A);
    EXPECT_EQ(distinct, all) << c.type.size() << " factors, order " << A.order();
    if (c.delivered != 0) {
      EXPECT_EQ(list.size(), c.delivered) << A.order();
      EXPECT_EQ(distinct.size(), c.distinct) << A.order();
    }
  }
}

// A copy continues as the original would, also after the original is gone.
TEST(SubgroupIterator, CopyContinuesIndependently) {
  const abelian::FiniteAbelianGroup A({2, 4});
  const std::vector<std::vector<std::uint64_t> > all = delivered(A);
  std::unique_ptr<SubgroupIterator> original(new SubgroupIterator(A));
  ++*original;
  ++*original;
  SubgroupIterator copy(*original);
  ++*original;  // must not disturb the copy
  original.reset();
  std::vector<std::vector<std::uint64_t> > rest;
  for (; !copy.done; ++copy)
    rest.push_back(std::vector<std::uint64_t>(copy.subgroup.begin(), copy.subgroup.end()));
  EXPECT_EQ(rest, std::vector<std::vector<std::uint64_t> >(all.begin() + 2, all.end()));
}

// Hermite normal form of the lattice spanned by the vectors (rows reduced
// to echelon form with positive pivots, entries above a pivot reduced modulo
// it), a canonical form of the lattice.
std::vector<std::vector<long long> > hermite(const std::vector<matrix::Vector<int> >& b) {
  std::vector<std::vector<long long> > rows;
  for (const matrix::Vector<int>& v : b)
    rows.push_back(std::vector<long long>(v.begin(), v.end()));
  const std::size_t n = rows.empty() ? 0 : rows[0].size();
  std::size_t top = 0;
  for (std::size_t col = 0; col < n && top < rows.size(); ++col) {
    for (;;) {
      std::size_t pivot = rows.size();
      for (std::size_t i = top; i < rows.size(); ++i)
        if (rows[i][col] != 0 &&
            (pivot == rows.size() || std::llabs(rows[i][col]) < std::llabs(rows[pivot][col])))
          pivot = i;
      if (pivot == rows.size())
        break;
      std::swap(rows[top], rows[pivot]);
      bool clean = true;
      for (std::size_t i = top + 1; i < rows.size(); ++i) {
        const long long q = rows[i][col] / rows[top][col];
        for (std::size_t j = 0; j < n; ++j)
          rows[i][j] -= q * rows[top][j];
        clean = clean && rows[i][col] == 0;
      }
      if (clean)
        break;
    }
    if (top < rows.size() && rows[top][col] != 0) {
      if (rows[top][col] < 0)
        for (long long& e : rows[top])
          e = -e;
      for (std::size_t i = 0; i < top; ++i) {
        long long q = rows[i][col] / rows[top][col];
        if (rows[i][col] - q * rows[top][col] < 0)
          --q;
        for (std::size_t j = 0; j < n; ++j)
          rows[i][j] -= q * rows[top][j];
      }
      ++top;
    }
  }
  return rows;
}

// The index of the lattice in Z^n: the product of the Hermite pivots.
long long index(const std::vector<std::vector<long long> >& h) {
  long long result = 1;
  for (std::size_t i = 0; i < h.size(); ++i) {
    std::size_t j = 0;
    while (j < h[i].size() && h[i][j] == 0)
      ++j;
    if (j == h[i].size())
      return 0;
    result *= h[i][j];
  }
  return result;
}

// The lattices of the coverings, in order, each also checked to hold the
// root lattice (the pre-root datum is built from it) and to have full rank.
std::vector<long long> coveringIndices(const char* name, const lietype::LieType& type,
                                       std::size_t distinctExpected) {
  std::vector<long long> indices;
  std::set<std::vector<std::vector<long long> > > lattices;
  for (CoveringIterator it(type); !it.done; ++it) {
    const std::vector<matrix::Vector<int> > b = it.makeBasis();
    EXPECT_EQ(b.size(), type.rank()) << name;
    EXPECT_NO_THROW(prerootdata::PreRootDatum(type, b)) << name;
    EXPECT_EQ(it.current.semisimple_rank(), type.semisimple_rank()) << name;
    const std::vector<std::vector<long long> > h = hermite(b);
    lattices.insert(h);
    indices.push_back(index(h));
  }
  EXPECT_EQ(lattices.size(), distinctExpected) << name;
  return indices;
}

lietype::LieType type(std::initializer_list<lietype::SimpleLieType> factors) {
  return lietype::LieType(factors);
}

// The index of each lattice in the weight lattice (extended by the torus) is
// |A| / |B| for the subgroup B; the first covering is the root lattice.
TEST(CoveringIterator, CoveringsOfKnownTypes) {
  using lietype::SimpleLieType;
  typedef std::vector<long long> L;
  EXPECT_EQ(coveringIndices("A1", type({SimpleLieType('A', 1)}), 2), (L{2, 1}));
  EXPECT_EQ(coveringIndices("A3", type({SimpleLieType('A', 3)}), 3), (L{4, 1, 2}));
  EXPECT_EQ(coveringIndices("D4", type({SimpleLieType('D', 4)}), 5), (L{4, 2, 2, 2, 1}));
  EXPECT_EQ(coveringIndices("E8", type({SimpleLieType('E', 8)}), 1), (L{1}));
  EXPECT_EQ(coveringIndices("F4", type({SimpleLieType('F', 4)}), 1), (L{1}));
  EXPECT_EQ(coveringIndices("G2", type({SimpleLieType('G', 2)}), 1), (L{1}));
  EXPECT_EQ(coveringIndices("T1", type({SimpleLieType('T', 1)}), 1), (L{1}));
  EXPECT_EQ(coveringIndices("A2.A2", type({SimpleLieType('A', 2), SimpleLieType('A', 2)}), 6),
            (L{9, 3, 3, 3, 3, 1}));
  // A1.T1: the subgroup {0} with torus parts 0 and 1, then the whole group.
  EXPECT_EQ(coveringIndices("A1.T1", type({SimpleLieType('A', 1), SimpleLieType('T', 1)}), 3),
            (L{2, 2, 1}));
  // B2.T2 (Z/2, two torus coordinates): four tuples for {0}, one for Z/2.
  EXPECT_EQ(coveringIndices("B2.T2", type({SimpleLieType('B', 2), SimpleLieType('T', 2)}), 5),
            (L{2, 2, 2, 2, 1}));
}

TEST(CoveringIterator, FirstCoveringOfAOneIsTheRootLattice) {
  CoveringIterator it(type({lietype::SimpleLieType('A', 1)}));
  ASSERT_FALSE(it.done);
  EXPECT_EQ(it.makeBasis(), (std::vector<matrix::Vector<int> >{matrix::Vector<int>{2}}));
  EXPECT_EQ(it.current.roots()[0], matrix::Vector<int>{1});
  ++it;
  EXPECT_EQ(it.current.roots()[0], matrix::Vector<int>{2});
  ++it;
  EXPECT_TRUE(it.done);
  EXPECT_EQ(it.current.roots()[0], matrix::Vector<int>{2});
}

// A copy owns its group and tuples: it goes on as the original would after
// the original is destroyed; assignment does the same.
TEST(CoveringIterator, CopiesAndAssignmentContinueIndependently) {
  const lietype::LieType lt = type({lietype::SimpleLieType('A', 3), lietype::SimpleLieType('T', 1)});
  std::vector<std::vector<matrix::Vector<int> > > all;
  for (CoveringIterator it(lt); !it.done; ++it)
    all.push_back(it.makeBasis());
  ASSERT_EQ(all.size(), 4u + 2u + 1u);  // tuples: 4 for {0}, 1 for Z/4, 2 for Z/2

  std::unique_ptr<CoveringIterator> original(new CoveringIterator(lt));
  ++*original;
  ++*original;
  CoveringIterator copy(*original);
  CoveringIterator assigned(type({lietype::SimpleLieType('G', 2)}));
  assigned = *original;
  original.reset();
  for (CoveringIterator* c : {&copy, &assigned}) {
    std::vector<std::vector<matrix::Vector<int> > > rest;
    for (; !c->done; ++*c)
      rest.push_back(c->makeBasis());
    EXPECT_EQ(rest, std::vector<std::vector<matrix::Vector<int> > >(all.begin() + 2, all.end()));
  }
}

TEST(ProdNbr, CoordinatewiseMultiples) {
  const abelian::GroupType t = {2, 4, 12};
  // a = 7: (7 mod 2) 1 mod 2 = 1, (7 mod 4) 3 mod 4 = 1, (7 mod 12) 5 mod 12 = 11.
  EXPECT_EQ(testrun::prodNbr({1, 3, 5}, 7, t), abelian::to_GrpNbr({1, 1, 11}, t));
}

}  // namespace
}  // namespace vorel
