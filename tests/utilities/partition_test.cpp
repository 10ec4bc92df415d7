/*
 * Checks permutations, partitions and orbit computation, first on small cases worked out by hand
 * and then on random input compared with slow direct computation. Each randomized test seeds its
 * own generator with a fixed number, so its input does not depend on which other tests run. The
 * partition checks share one convention: normalized classes are numbered by first appearance, and
 * a class is represented by its least element. The orbit tests build a second answer, by
 * union-find or as cosets of a span, and compare it with the partition pair by pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "utilities/partition.h"
#include "utilities/setutils.h"

using namespace vorel;
using setutils::Permutation;
using partition::Partition;
using partition::PartitionIterator;

namespace {

typedef std::vector<std::uint64_t> Vec;

Permutation randomPermutation(std::size_t n, std::mt19937_64& gen) {
  // The two-argument constructor with a size gives the identity, which the shuffle then
  // rearranges; n = 0 gives the empty permutation.
  Permutation a(n, 0);
  std::shuffle(a.begin(), a.end(), gen);
  return a;
}

// The classes of the partition as sets, read by a PartitionIterator.
std::vector<std::set<std::uint64_t>> iterated(const Partition& P) {
  // Collecting into sets loses the order and any repetition inside a class, so sortedness has to
  // be checked separately on the iterator's ranges.
  std::vector<std::set<std::uint64_t>> result;
  for (PartitionIterator it(P); it(); ++it)
    result.emplace_back(it->first, it->second);
  return result;
}

// Union-find roots, for connected components of an undirected relation.
std::uint64_t root(Vec& parent, std::uint64_t x) {
  // A root is its own parent. Each step also points x at its grandparent, which shortens the path
  // for later calls, so parent is modified even by a lookup.
  while (parent[x] != x)
    x = parent[x] = parent[parent[x]];
  return x;
}

}  // namespace

TEST(Permutation, InverseAndIdentity) {
  EXPECT_EQ(Vec(Permutation(Permutation(5, 0), 0)), Vec({0, 1, 2, 3, 4}));
  // Constructing from a permutation and 0 inverts it: 0 goes to 2, 1 to 0 and 2 to 1, so the
  // inverse sends 0 to 1, 1 to 2 and 2 to 0.
  EXPECT_EQ(Vec(Permutation(Permutation(Vec{2, 0, 1}), 0)), Vec({1, 2, 0}));
  std::mt19937_64 gen(1);
  for (std::size_t n : {0, 1, 7, 40}) {
    Permutation a = randomPermutation(n, gen), inverse(a, 0);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(inverse[a[i]], i);
      EXPECT_EQ(a[inverse[i]], i);
    }
  }
}

TEST(Permutation, ActionsOnVectors) {
  std::mt19937_64 gen(2);
  for (unsigned trial = 0; trial < 50; ++trial) {
    // n is at least 1 because it is used as a modulus below. The entries of v stay below n, since
    // renumbering uses them as arguments of a.
    std::size_t n = 1 + gen() % 30;
    Permutation a = randomPermutation(n, gen), inverse(a, 0);
    Vec v(n);
    for (std::uint64_t& x : v)
      x = gen() % n;
    // pulling back by a and then by its inverse gives v back
    EXPECT_EQ(inverse.pull_back(a.pull_back(v)), v);
    // Renumbering acts on the values, replacing x by a[x], while pull_back acts on the positions.
    // left_mult must give the same result as renumbering, but in place.
    Vec r = a.renumbering(v);
    Vec m = v;
    a.left_mult(m);
    EXPECT_EQ(r, m);
    EXPECT_EQ(inverse.renumbering(r), v);
    for (std::size_t i = 0; i < n; ++i)
      EXPECT_EQ(a.pull_back(v)[i], v[a[i]]);
  }
}

TEST(Permutation, RenumberingKeepsSpecialValue) {
  const std::uint64_t undefined = ~std::uint64_t(0);
  Permutation a(Vec{2, 0, 1});
  Vec v{0, undefined, 2, undefined, 1};
  EXPECT_EQ(a.renumbering(v, undefined), Vec({2, undefined, 1, undefined, 0}));
  std::vector<unsigned> small{1, 4000000000u};  // other element types too
  EXPECT_EQ(a.renumbering(small, 4000000000u), std::vector<unsigned>({0, 4000000000u}));
}

TEST(Permutation, ComposeOnABlock) {
  std::mt19937_64 gen(3);
  for (unsigned trial = 0; trial < 30; ++trial) {
    // m and the parts before and after the block may all be empty, so composing with an empty b is
    // covered too.
    std::size_t offset = gen() % 5, m = gen() % 10, tail = gen() % 4;
    Permutation a = randomPermutation(offset + m + tail, gen), b = randomPermutation(m, gen);
    // The expected entries are read from the untouched a, not from the copy being overwritten.
    // With a = {3, 0, 1, 2}, b = {1, 2, 0} and offset 1 the result is {3, 1, 2, 0}: the entry
    // before the block stays, and b is relative to the offset.
    Permutation expected = a;
    for (std::size_t i = 0; i < m; ++i)
      expected[offset + i] = a[offset + b[i]];
    setutils::compose(a, b, offset);
    EXPECT_EQ(a, expected);
  }
}

TEST(Partition, Cases) {
  // The values 5, 3 and 7 get the classes 0, 1 and 2 in order of first appearance, whatever their
  // size.
  Partition normal(Vec{5, 3, 5, 7, 3});
  EXPECT_EQ(normal.classes(), Vec({0, 1, 0, 2, 1}));
  EXPECT_EQ(normal.classCount(), 3u);
  EXPECT_EQ(normal.classRep(0), 0u);
  EXPECT_EQ(normal.classRep(1), 1u);
  EXPECT_EQ(normal.classRep(2), 3u);
  EXPECT_EQ(normal.classSize(0), 2u);

  // With the tag the given numbers are kept as class numbers, so class 0 is represented by index
  // 1, where the first 0 stands.
  Partition kept(Vec{1, 0, 1}, tags::UnnormalizedTag());
  EXPECT_EQ(kept.classes(), Vec({1, 0, 1}));
  EXPECT_EQ(kept.classRep(0), 1u);
  EXPECT_EQ(kept.classRep(1), 0u);

  // A partition built from a size alone starts with no classes. new_class takes the element that
  // founds the class and returns the next free number, here 0 for element 2 and 1 for element 0.
  Partition P(3);
  EXPECT_EQ(P.classCount(), 0u);
  EXPECT_EQ(P.new_class(2), 0u);
  EXPECT_EQ(P.new_class(0), 1u);
  EXPECT_EQ(P.classRep(0), 2u);
  // The swap has to carry the representatives along with the class numbers, hence the check of
  // both sides.
  P.swap(kept);
  EXPECT_EQ(P.classes(), Vec({1, 0, 1}));
  EXPECT_EQ(kept.classRep(0), 2u);
}

TEST(Partition, NormalizingAgainstValues) {
  std::mt19937_64 gen(4);
  for (unsigned trial = 0; trial < 50; ++trial) {
    // f may be empty, and only the seven values from -3 to 3 occur, so longer vectors have
    // repeated values.
    std::vector<int> f(gen() % 40);
    for (int& x : f)
      x = static_cast<int>(gen() % 7) - 3;
    Partition P(f);
    std::vector<int> firstValues;  // class values in order of first appearance
    for (std::size_t i = 0; i < f.size(); ++i) {
      for (std::size_t j = 0; j < f.size(); ++j)
        EXPECT_EQ(P(i) == P(j), f[i] == f[j]);
      // At the first appearance of a value its class number must equal the number of distinct
      // values seen before, and i must be the representative. For f = {2, -1, 2} this checks class
      // 0 at index 0 and class 1 at index 1.
      if (std::find(firstValues.begin(), firstValues.end(), f[i]) == firstValues.end()) {
        EXPECT_EQ(P(i), firstValues.size());
        EXPECT_EQ(P.classRep(P(i)), i);
        firstValues.push_back(f[i]);
      }
    }
    EXPECT_EQ(P.classCount(), firstValues.size());
    std::size_t total = 0;
    for (std::size_t c = 0; c < P.classCount(); ++c)
      total += P.classSize(c);
    EXPECT_EQ(total, f.size());
  }
}

TEST(PartitionIterator, VisitsClassesInOrder) {
  // Class 0 comes first although element 0 lies in class 1: the iterator goes by class number, not
  // by least element.
  std::vector<std::set<std::uint64_t>> expected{{1, 3}, {0, 2}};
  EXPECT_EQ(iterated(Partition(Vec{1, 0, 1, 0}, tags::UnnormalizedTag())), expected);
  PartitionIterator empty{Partition()};
  EXPECT_FALSE(empty());

  std::mt19937_64 gen(5);
  for (unsigned trial = 0; trial < 30; ++trial) {
    Vec f(1 + gen() % 30);
    for (std::uint64_t& x : f)
      x = gen() % 6;
    Partition P(f);
    std::vector<std::set<std::uint64_t>> byClass(P.classCount());
    for (std::size_t i = 0; i < f.size(); ++i)
      byClass[P(i)].insert(i);
    EXPECT_EQ(iterated(P), byClass);
    PartitionIterator it(P);
    for (std::size_t c = 0; c < P.classCount(); ++c, ++it)
      EXPECT_TRUE(std::is_sorted(it->first, it->second));
    EXPECT_FALSE(it());
  }
}

TEST(Orbits, PermutationActionsAgainstComponents) {
  std::mt19937_64 gen(6);
  for (unsigned trial = 0; trial < 60; ++trial) {
    std::size_t n = gen() % 40, c = gen() % 4;
    std::vector<Permutation> maps;
    for (std::size_t i = 0; i < c; ++i) {
      // involutions with few moved points, so that there are many orbits
      Permutation a(n, 0);
      // The condition k + 1 < n also stops the loop for n = 0, where gen() % n would divide by
      // zero.
      for (unsigned k = 0; k + 1 < n && k < 3; ++k)
        std::swap(a[gen() % n], a[gen() % n]);
      maps.push_back(trial % 2 == 0 ? a : randomPermutation(n, gen));
    }
    auto action = [&maps](std::size_t i, std::uint64_t x) { return maps[i][x]; };
    Partition P = partition::orbits(action, c, n);

    // Joining x with a[x] for every map gives the connected components, which are the orbits,
    // since a permutation of a finite set reaches the preimage of a point by repeated application.
    Vec parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    for (const Permutation& a : maps)
      for (std::size_t x = 0; x < n; ++x)
        parent[root(parent, x)] = root(parent, a[x]);
    // The union-find root need not be the least element of its component. As x runs upwards, the
    // first x to show a new root is, so it must open the next class number and be its
    // representative.
    std::size_t seenRoots = 0;
    std::set<std::uint64_t> roots;
    for (std::size_t x = 0; x < n; ++x) {
      for (std::size_t y = 0; y < n; ++y)
        EXPECT_EQ(P(x) == P(y), root(parent, x) == root(parent, y)) << trial;
      if (roots.insert(root(parent, x)).second) {  // least element of its orbit
        EXPECT_EQ(P(x), seenRoots++);
        EXPECT_EQ(P.classRep(P(x)), x);
      }
    }
    EXPECT_EQ(P.classCount(), roots.size());
  }
}

TEST(Orbits, TranslationsAreCosetsOfTheirSpan) {
  // x -> x XOR t_j on (Z/2)^d: the orbits are the cosets of the span of the t_j.
  std::mt19937_64 gen(7);
  for (unsigned trial = 0; trial < 40; ++trial) {
    unsigned d = 1 + gen() % 7;
    std::size_t n = std::size_t(1) << d, c = gen() % 4;
    Vec t(c);
    for (std::uint64_t& x : t)
      x = gen() % n;
    // Each x is combined with a copy of the span, so the loop runs just over the elements present
    // before x. For t = {1, 3} the span grows from {0} to {0, 1} and then {0, 1, 2, 3}; dependent
    // or zero vectors add nothing.
    std::set<std::uint64_t> span{0};
    for (std::uint64_t x : t)
      for (std::uint64_t s : std::set<std::uint64_t>(span))
        span.insert(s ^ x);
    Partition P = partition::orbits([&t](std::size_t j, std::uint64_t x) { return x ^ t[j]; }, c, n);
    // All cosets have as many elements as the span; with d = 3 and a span of 4 elements there are
    // 8 / 4 = 2 orbits.
    EXPECT_EQ(P.classCount(), n / span.size());
    for (std::uint64_t x = 0; x < n; ++x)
      for (std::uint64_t y = 0; y < n; ++y)
        EXPECT_EQ(P(x) == P(y), span.count(x ^ y) == 1);
  }
}

TEST(Orbits, NoMapsAndOutOfRangeImages) {
  // The identity map links nothing. Without maps each point stays a class of its own, and with n =
  // 0 there are no classes even though two maps are given.
  auto none = [](std::size_t, std::uint64_t x) { return x; };
  Partition P = partition::orbits(none, 0, 4);
  EXPECT_EQ(P.classes(), Vec({0, 1, 2, 3}));
  // x -> x + 2 links 0-2 and 1-3; the images 4 and 5 are ignored
  Partition Q = partition::orbits([](std::size_t, std::uint64_t x) { return x + 2; }, 1, 4);
  EXPECT_EQ(Q.classes(), Vec({0, 1, 0, 1}));
  EXPECT_EQ(Q.classRep(1), 1u);
  EXPECT_EQ(partition::orbits(none, 2, 0).classCount(), 0u);
}
