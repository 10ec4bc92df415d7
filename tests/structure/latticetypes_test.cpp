/*
 * Checks rational vectors stored as int numerators over one shared denominator: reduction to
 * lowest terms, moving the sign to the numerators, and refusal of values beyond 32 bits. Results
 * are compared with literal numerators and denominators, and INT_MIN and INT_MAX probe the limits.
 * Error messages are compared as exact text.
 */
#include "structure/latticetypes.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace vorel {
namespace {

using latticetypes::RatLatticeElt;
using matrix::Vector;

TEST(RatLatticeElt, Normalize) {
  struct Case { Vector<int> num; int denom; Vector<int> numOut; int denomOut; };
  // The divisor is common to all numerators and the denominator: (2, 4, 6)/4 loses a factor 2, (3,
  // 0)/1 stays, and a zero vector ends with denominator 1.
  const Case cases[] = {{{2, 4, 6}, 4, {1, 2, 3}, 2},
                        {{0, 0}, 6, {0, 0}, 1},
                        {{3, 0}, 1, {3, 0}, 1},
                        {{-6, 9}, 12, {-2, 3}, 4},
                        {{INT_MIN, 0}, 2, {INT_MIN / 2, 0}, 1}};
  for (const Case& c : cases) {
    RatLatticeElt e(c.num, c.denom);
    e.normalize();
    EXPECT_EQ(e.numerator(), c.numOut);
    EXPECT_EQ(e.denominator(), c.denomOut);
  }
  // The constructor accepts denominator 0; normalize is what throws, and it must leave the
  // numerators as they were.
  RatLatticeElt zero(Vector<int>{1, 2}, 0);
  try {
    zero.normalize();
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Denominator 0 in rational vector");
  }
  EXPECT_EQ(zero.numerator(), (Vector<int>{1, 2}));
}

TEST(RatLatticeElt, SignGoesToTheNumerator) {
  const RatLatticeElt e(Vector<int>{1, -2}, -3);
  EXPECT_EQ(e.numerator(), (Vector<int>{-1, 2}));
  EXPECT_EQ(e.denominator(), 3);
}

// Values that do not fit in 32 bits are refused instead of wrapping.
TEST(RatLatticeElt, OverflowIsRefused) {
  // Negating INT_MIN would give 2^31, one more than INT_MAX.
  EXPECT_THROW(RatLatticeElt(Vector<int>{INT_MIN}, -1), latticetypes::RatOverflow);
  EXPECT_THROW(RatLatticeElt(Vector<int>{1}, INT_MIN), latticetypes::RatOverflow);
  EXPECT_THROW(latticetypes::makeRatLatticeElt({1ll << 31}, 1), latticetypes::RatOverflow);
  EXPECT_THROW(latticetypes::makeRatLatticeElt({1}, 1ll << 40), latticetypes::RatOverflow);
  const RatLatticeElt e = latticetypes::makeRatLatticeElt({INT_MAX, -INT_MAX}, -INT_MAX);
  EXPECT_EQ(e.numerator(), (Vector<int>{-INT_MAX, INT_MAX}));
  EXPECT_EQ(e.denominator(), INT_MAX);
  try {
    latticetypes::makeRatLatticeElt({1ll << 31}, 1);
  } catch (const std::overflow_error& err) {
    EXPECT_EQ(std::string(err.what()), "Rational lattice element does not fit in 32 bits");
  }
}

}  // namespace
}  // namespace vorel
