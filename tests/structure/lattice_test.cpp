/*
 * Checks the integer lattice routines, partly on small bases worked by hand and partly on random
 * ones. Lattices and sets of forms travel as lists of int vectors, and a result is compared either
 * with a literal or with properties that pin it down: zero pairings, unit invariant factors,
 * triangular shape, determinant. Smith normal form and a determinant from the test support act as
 * separate measures. Several cases use entries whose products exceed 32 bits.
 */
#include "structure/lattice.h"
#include "utilities/smithnormal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/matrices.h"

namespace vorel {
namespace {

using latticetypes::RatLatticeElt;
using matrix::Vector;
typedef std::vector<Vector<int> > List;

TEST(Lattice, ToCommonDenominator) {
  const std::vector<RatLatticeElt> in = {RatLatticeElt(Vector<int>{1}, 2),
                                         RatLatticeElt(Vector<int>{1}, 3),
                                         RatLatticeElt(Vector<int>{-5}, 4)};
  // The least common multiple of 2, 3 and 4 is 12, so 1/2, 1/3 and -5/4 become 6, 4 and -15 over
  // 12.
  const std::vector<RatLatticeElt> out = lattice::toCommonDenominator(in);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].numerator(), Vector<int>{6});
  EXPECT_EQ(out[1].numerator(), Vector<int>{4});
  EXPECT_EQ(out[2].numerator(), Vector<int>{-15});
  for (const RatLatticeElt& e : out)
    EXPECT_EQ(e.denominator(), 12);
  EXPECT_TRUE(lattice::toCommonDenominator({}).empty());

  const matrix::Matrix<int> N = lattice::numeratorMatrix(
      {RatLatticeElt(Vector<int>{1, 2}, 3), RatLatticeElt(Vector<int>{4, 5}, 3)});
  EXPECT_EQ(N, matrix::Matrix<int>(List{{1, 2}, {4, 5}}));
  EXPECT_EQ(lattice::numeratorMatrix({}).numRows(), 0u);
}

// A common denominator or a scaled numerator beyond 32 bits is refused.
TEST(Lattice, CommonDenominatorOverflowIsRefused) {
  // the primes 46337 and 46349: their product exceeds 2^31
  EXPECT_THROW(lattice::toCommonDenominator({RatLatticeElt(Vector<int>{1}, 46337),
                                             RatLatticeElt(Vector<int>{1}, 46349)}),
               latticetypes::RatOverflow);
  // the common denominator 2^30 fits, the scaled numerator 3 * 2^49 does not
  EXPECT_THROW(lattice::toCommonDenominator({RatLatticeElt(Vector<int>{3 << 20}, 2),
                                             RatLatticeElt(Vector<int>{1}, 1 << 30)}),
               latticetypes::RatOverflow);
  const std::vector<RatLatticeElt> ok = lattice::toCommonDenominator(
      {RatLatticeElt(Vector<int>{1}, 2), RatLatticeElt(Vector<int>{1}, 1 << 30)});
  EXPECT_EQ(ok[0].numerator(), Vector<int>{1 << 29});
  EXPECT_EQ(ok[0].denominator(), 1 << 30);
}

TEST(Lattice, Perp) {
  const List p1 = lattice::perp({{1, 1}}, 2);
  ASSERT_EQ(p1.size(), 1u);
  EXPECT_TRUE(p1[0] == (Vector<int>{1, -1}) || p1[0] == (Vector<int>{-1, 1}));
  // The answer must be (0, 1) up to sign and not a multiple of it, although the given vector (2,
  // 0) is itself divisible by 2.
  const List p2 = lattice::perp({{2, 0}}, 2);
  ASSERT_EQ(p2.size(), 1u);
  EXPECT_TRUE(p2[0] == (Vector<int>{0, 1}) || p2[0] == (Vector<int>{0, -1}));
  EXPECT_EQ(lattice::perp({}, 2), matrix::standard_basis<int>(2));
  EXPECT_TRUE(lattice::perp({{1, 2}, {3, 5}}, 2).empty());
}

// The forms found vanish on b, there are r - rank(b) of them, and they span
// a direct summand (the orthogonal lattice is saturated).
TEST(Lattice, PerpIsTheSaturatedOrthogonal) {
  // rank is worked out by hand; in the third case (1, 2, 1, 0) is the sum of the first two
  // vectors, which leaves rank 2.
  struct Case { List b; std::size_t r, rank; };
  const Case cases[] = {{{{1, 2, 3, 4}, {2, 4, 6, 8}}, 4, 1},
                        {{{2, 0, 0}, {0, 2, 0}}, 3, 2},
                        {{{1, 1, 0, 0}, {0, 1, 1, 0}, {1, 2, 1, 0}}, 4, 2},
                        {{{-2, 0}, {2, 0}}, 2, 1},
                        {{{3, 6, 0, 9, 1}, {0, 0, 2, 0, 2}}, 5, 2}};
  for (const Case& c : cases) {
    const List p = lattice::perp(c.b, c.r);
    EXPECT_EQ(p.size(), c.r - c.rank);
    for (const Vector<int>& f : p)
      for (const Vector<int>& v : c.b)
        EXPECT_EQ(f.scalarProduct(v), 0);
    std::vector<int> invf;
    List basis = matrix::standard_basis<int>(c.r);
    // Invariant factors all equal to 1 mean that p extends to a basis of Z^r; a form such as (0,
    // 2) in place of (0, 1) would show up as a factor 2.
    smithnormal::smithNormal(invf, basis.begin(), matrix::Matrix<int>(p));
    EXPECT_EQ(invf, std::vector<int>(p.size(), 1));
  }
}

TEST(Lattice, BaseChange) {
  const List basis = {{1, 0}, {1, 1}};
  const List vectors = {{3, 1}, {0, 2}};
  List out;
  lattice::baseChange(vectors.begin(), vectors.end(), std::back_inserter(out), basis.begin(),
                      basis.end());
  EXPECT_EQ(out, (List{{2, 1}, {-2, 2}}));

  const List basis2 = {{2, 0}, {0, 1}};
  const List v2 = {{0, 3}, {1, 0}};
  List out2;
  try {
    // (0, 3) has coordinates (0, 3) and is written out first; (1, 0) would need the coordinate 1/2
    // on (2, 0).
    lattice::baseChange(v2.begin(), v2.end(), std::back_inserter(out2), basis2.begin(),
                        basis2.end());
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Inexact integer division");
  }
  EXPECT_EQ(out2, (List{{0, 3}}));  // what came before stays
}

// Random bases (a unimodular matrix times a diagonal one): the Hermite
// basis is lower triangular with 0 <= (i, j) < (i, i), has the same
// determinant, and every old vector is an integer combination of it (forward
// substitution).
TEST(Lattice, HermiteBasisSpansTheSameLattice) {
  std::mt19937 gen(1405);
  std::uniform_int_distribution<int> small(-3, 3), diagonal(1, 9);
  for (int trial = 0; trial < 100; ++trial) {
    const std::size_t n = 2 + trial % 3;
    matrix::Matrix<int> B(n);
    for (std::size_t i = 0; i < n; ++i)
      B(i, i) = diagonal(gen);
    for (int step = 0; step < 8; ++step) {
      // k is i plus 1 to n - 1 modulo n, so it differs from i; with k equal to i the step would
      // scale a row and change the determinant.
      const std::size_t i = gen() % n, k = (i + 1 + gen() % (n - 1)) % n;
      B.rowOperation(i, k, small(gen));
    }
    List b;
    matrix::columnVectors(b, B);
    const List h = lattice::hermiteBasis(b);
    long long det = 1;
    // h[j] is column j, so entry (i, j) is h[j][i]; below the diagonal it is bounded by the
    // diagonal entry of its row i.
    for (std::size_t j = 0; j < n; ++j) {
      EXPECT_GT(h[j][j], 0);
      det *= h[j][j];
      for (std::size_t i = 0; i < n; ++i)
        if (i < j) {
          EXPECT_EQ(h[j][i], 0);
        } else if (i > j) {
          EXPECT_GE(h[j][i], 0);
          EXPECT_LT(h[j][i], h[i][i]);
        }
    }
    // Equal determinants, together with the containment tested next, make the two lattices equal.
    EXPECT_EQ(det, std::llabs(testsupport::determinant(B)));
    for (const Vector<int>& v : b) {
      std::vector<long long> rest(v.begin(), v.end());
      for (std::size_t j = 0; j < n; ++j) {
        // Columns after j are zero in coordinate j, so x is the only possible coefficient of h[j],
        // and coordinate j is finished once it is subtracted.
        ASSERT_EQ(rest[j] % h[j][j], 0);
        const long long x = rest[j] / h[j][j];
        for (std::size_t i = j; i < n; ++i)
          rest[i] -= x * h[j][i];
      }
    }
    EXPECT_EQ(lattice::hermiteBasis(h), h);
  }
}

// Whether an involution preserves a lattice, with bases whose entries make
// the products leave 32 bits.
TEST(Lattice, PreservesLattice) {
  const matrix::Matrix<int> flip(List{{1, 0}, {0, -1}}), swap(List{{0, 1}, {1, 0}});
  // The two vectors are 40001 (2, 0) - 40000 (0, 40001) and (0, 40001) - (2, 0), with determinant
  // 80002 = 2 * 40001.
  const List skewed = {{80002, -1600040000}, {-2, 40001}};  // 2Z x 40001Z
  EXPECT_TRUE(lattice::preservesLattice(flip, skewed));
  // swap sends (2, 0) to (0, 2), and 2 is no multiple of 40001.
  EXPECT_FALSE(lattice::preservesLattice(swap, skewed));
  EXPECT_TRUE(lattice::preservesLattice(swap, {{2, 0}, {1, 1}}));  // x + y even
  EXPECT_FALSE(lattice::preservesLattice(swap, {{1, 0}, {0, 2}}));
  EXPECT_TRUE(lattice::preservesLattice(matrix::Matrix<int>(List{{-1, 0}, {0, -1}}), skewed));
}

}  // namespace
}  // namespace vorel
