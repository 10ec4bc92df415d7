/*
 * Checks linear algebra over the two-element field by comparing each result with sets of bit words
 * enumerated by brute force. The helpers turn coordinates or integers into bit vectors and list a
 * span in full, so addition becomes XOR and membership a set lookup. The tests go from subspaces
 * to quotients V/W and then to the maps that a matrix induces between quotients. Random trials
 * start from constant seeds, so a failing trial comes back on the next run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "utilities/bitvector.h"
#include "utilities/subquotient.h"

using namespace vorel;
using bitvector::BitMatrix;
using subquotient::Subquotient;
using subquotient::Subspace;
// Random lengths stay at 8 or below, which fits the capacity of 16 and keeps the loops over all
// 2^n words to at most 256 steps.
typedef bitvector::BitVector<16> BV;
typedef bitvector::BitVectorList<16> List;

namespace {

// The first coordinate goes to bit 0, so vec({1, 0}) has the word 0b01 and vec({0, 1}) has 0b10.
BV vec(std::initializer_list<int> coordinates) {
  BV v(coordinates.size());
  unsigned i = 0;
  for (int c : coordinates)
    v.set(i++, c != 0);
  return v;
}

BV word(std::uint64_t w, std::size_t n) { return BV(bitset::BitSet<16>(w), n); }

// Each vector adds its XOR with every sum found so far. For words 1 and 3 the set grows from {0}
// to {0, 1} to {0, 1, 2, 3}. A dependent vector adds nothing, so the size is 2 to the power of the
// rank.
std::set<std::uint64_t> span(const List& list) {
  std::set<std::uint64_t> result{0};
  for (const BV& v : list)
    for (std::uint64_t s : std::set<std::uint64_t>(result))
      result.insert(s ^ v.data().to_ulong());
  return result;
}

// ANDing two draws leaves a bit set with probability 1/4, which makes zero and dependent vectors
// more frequent than uniform words would.
List randomList(std::mt19937_64& gen, std::size_t count, std::size_t n) {
  List list;
  for (std::size_t i = 0; i < count; ++i)
    list.push_back(word(gen() & gen(), n));
  return list;
}

// Random sums of vectors of the list (vectors of its span).
List randomSums(std::mt19937_64& gen, const List& list, std::size_t count, std::size_t n) {
  List result;
  for (std::size_t i = 0; i < count; ++i) {
    BV v(n);
    bitvector::combination(v, list, bitset::BitSet<16>(gen()));
    result.push_back(v);
  }
  return result;
}

}  // namespace

TEST(Subspace, EmptyAndZeroSpans) {
  // No generators and two zero generators must both give the zero subspace, in which every vector
  // is its own representative.
  for (const List& list : {List{}, List{BV(3), BV(3)}}) {
    Subspace S(list, 3);
    EXPECT_EQ(S.dimension(), 0u);
    EXPECT_TRUE(S.support().none());
    BV out;
    S.representative(out, vec({1, 0, 1}));
    EXPECT_EQ(out, vec({1, 0, 1}));
  }
}

TEST(Subspace, RepresentativesAgainstCosets) {
  std::mt19937_64 gen(1);
  for (unsigned trial = 0; trial < 100; ++trial) {
    std::size_t n = 1 + gen() % 8;
    List list = randomList(gen, gen() % 5, n);
    Subspace S(list, n);
    std::set<std::uint64_t> members = span(list);
    EXPECT_EQ(span(S.basis()), members);
    EXPECT_EQ(std::size_t(1) << S.dimension(), members.size());
    std::set<std::uint64_t> representatives;
    for (std::uint64_t x = 0; x < (std::uint64_t(1) << n); ++x) {
      BV out;
      S.representative(out, word(x, n));
      EXPECT_EQ(out.size(), n);
      EXPECT_EQ(members.count(out.data().to_ulong() ^ x), 1u);  // same coset
      EXPECT_TRUE((out.data() & S.support()).none());
      representatives.insert(out.data().to_ulong());
      // Input and output may be the same object, and the answer must not change.
      BV aliased = word(x, n);
      S.representative(aliased, aliased);
      EXPECT_EQ(aliased, out);
    }
    // With n = 3 and dimension 1, 4 representatives times 2 members make 8 words. Two
    // representatives for one coset would push the product above 2^n.
    EXPECT_EQ(representatives.size() * members.size(), std::size_t(1) << n);  // one per coset
  }
}

TEST(Subspace, ApplyGivesTheImage) {
  std::mt19937_64 gen(2);
  for (unsigned trial = 0; trial < 50; ++trial) {
    std::size_t n = 1 + gen() % 8, m = 1 + gen() % 8;
    List list = randomList(gen, gen() % 5, n);
    // The n vectors of length m serve as columns, so M takes n coordinates to m.
    BitMatrix M(randomList(gen, n, m));
    Subspace S(list, n);
    std::set<std::uint64_t> expected;
    for (std::uint64_t x : span(list))
      expected.insert(M.apply(word(x, n)).data().to_ulong());
    S.apply(M);
    // The rank here is the length of the ambient vectors, which becomes m even when the image is
    // smaller.
    EXPECT_EQ(S.rank(), m);
    EXPECT_EQ(span(S.basis()), expected);
  }
}

TEST(Subquotient, PlaneModuloDiagonal) {
  // W is {00, 11} with its pivot at coordinate 0, so coordinate 1 is left to describe the
  // quotient. Adding (1, 1) to (1, 0) gives (0, 1), hence class 1, while (1, 1) itself reduces to
  // 0.
  Subquotient Q(List{vec({1, 0}), vec({0, 1})}, List{vec({1, 1})}, 2);
  EXPECT_EQ(Q.space().support().to_ulong(), 0b11u);
  EXPECT_EQ(Q.denominator().basis(), (List{vec({1, 1})}));
  EXPECT_EQ(Q.denominator().support().to_ulong(), 0b1u);
  EXPECT_EQ(Q.support().to_ulong(), 0b10u);
  EXPECT_EQ(Q.dimension(), 1u);
  EXPECT_EQ(Q.toBasis(vec({1, 0})), vec({1}));
  EXPECT_EQ(Q.toBasis(vec({1, 1})), vec({0}));
}

TEST(Subquotient, ToBasisIsAnIsomorphismOfTheQuotient) {
  std::mt19937_64 gen(3);
  for (unsigned trial = 0; trial < 100; ++trial) {
    std::size_t n = 1 + gen() % 8;
    List vList = randomList(gen, gen() % 6, n);
    // Drawing W from sums of V's generators keeps it inside V, so the division of the span sizes
    // below is exact.
    List wList = randomSums(gen, vList, gen() % 4, n);
    Subquotient Q(vList, wList, n);
    std::set<std::uint64_t> V = span(vList), W = span(wList);
    ASSERT_EQ(std::size_t(1) << Q.dimension(), V.size() / W.size());
    std::set<std::uint64_t> classes;
    for (std::uint64_t v : V) {
      BV c = Q.toBasis(word(v, n));
      EXPECT_EQ(c.size(), Q.dimension());
      EXPECT_EQ(c.isZero(), W.count(v) == 1);  // the kernel is W
      classes.insert(c.data().to_ulong());
      // Both v and u lie in V, so their sum does too and has a class.
      std::uint64_t u = *std::next(V.begin(), gen() % V.size());
      EXPECT_EQ(Q.toBasis(word(v ^ u, n)), c + Q.toBasis(word(u, n)));  // linear
    }
    EXPECT_EQ(classes.size(), std::size_t(1) << Q.dimension());  // onto
    for (std::uint64_t x = 0; x < (std::uint64_t(1) << Q.dimension()); ++x) {
      const BV lifted = Q.fromBasis(x);  // a vector of V standing for x
      EXPECT_EQ(lifted.size(), n);
      EXPECT_EQ(V.count(lifted.data().to_ulong()), 1u);
      EXPECT_EQ(Q.toBasis(lifted).data().to_ulong(), x);
    }
  }
}

TEST(Subquotient, InducedMapCommutesWithCoordinates) {
  std::mt19937_64 gen(4);
  for (unsigned trial = 0; trial < 60; ++trial) {
    // S = (Z/2)^n / W and T = (Z/2)^m / M(W), so M induces S -> T.
    std::size_t n = 1 + gen() % 7, m = 1 + gen() % 7;
    List all;
    bitvector::initBasis(all, n);
    List wList = randomList(gen, gen() % 4, n);
    BitMatrix M(randomList(gen, n, m));
    List targetAll, image;
    bitvector::initBasis(targetAll, m);
    for (const BV& w : wList)
      image.push_back(M.apply(w));
    // Taking M(W) as the denominator of T makes the induced map well defined: vectors that differ
    // by an element of W have images that differ by an element of M(W).
    Subquotient S(all, wList, n), T(targetAll, image, m);
    BitMatrix induced;
    subquotient::subquotientMap(induced, S, T, M);
    EXPECT_EQ(induced.numRows(), T.dimension());
    EXPECT_EQ(induced.numColumns(), S.dimension());
    for (std::uint64_t x = 0; x < (std::uint64_t(1) << n); ++x) {
      BV v = word(x, n);
      // Going to the quotient and then mapping must equal mapping and then going to the quotient,
      // for every vector of the source space.
      EXPECT_EQ(induced.apply(S.toBasis(v)), T.toBasis(M.apply(v)));
    }
  }
}

TEST(Subquotient, IdentityInducesIdentity) {
  std::mt19937_64 gen(5);
  for (unsigned trial = 0; trial < 20; ++trial) {
    std::size_t n = 1 + gen() % 8;
    List vList = randomList(gen, 1 + gen() % 5, n);
    Subquotient Q(vList, randomSums(gen, vList, gen() % 3, n), n);
    List basis;
    bitvector::initBasis(basis, n);
    BitMatrix identity(basis), induced;
    subquotient::subquotientMap(induced, Q, Q, identity);
    List expected;
    // The expected matrix is the identity of size dim Q, not n, because the induced map works in
    // quotient coordinates.
    bitvector::initBasis(expected, Q.dimension());
    EXPECT_EQ(induced, BitMatrix(expected));
  }
}
