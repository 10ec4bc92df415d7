/*
 * Checks the integer and rational helpers against tables worked by hand and against results
 * computed independently with the standard library, 128-bit products or repeated multiplication.
 * Two helpers return extra results through reference arguments, so the tests check both the return
 * value and the variable passed in. Random trials use fixed seeds and therefore repeat exactly.
 */
#include "utilities/arithmetic.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vorel {
namespace {

TEST(ArithmeticTest, GcdAndLcmEdgeCases) {
  EXPECT_EQ(arithmetic::unsigned_gcd(0, 7), 7u);
  EXPECT_EQ(arithmetic::unsigned_gcd(12, 4), 4u);
  EXPECT_EQ(arithmetic::unsigned_gcd(4, 12), 4u);
  struct Case {
    unsigned long a, b, lcm, gcd;
  };
  const Case cases[] = {{4, 6, 12, 2}, {3, 5, 15, 1}, {6, 6, 6, 6},
                        {0, 5, 0, 5},  {1, 9, 9, 1},  {12, 18, 36, 6}};
  for (const Case& c : cases) {
    unsigned long g = 0;
    EXPECT_EQ(arithmetic::lcm(c.a, c.b, g), c.lcm) << c.a << " " << c.b;
    EXPECT_EQ(g, c.gcd) << c.a << " " << c.b;
  }
  // Without a third argument the gcd lands in the shared arithmetic::dummy, so the next check,
  // gcd(8, 12) = 4, must directly follow this call.
  EXPECT_EQ(arithmetic::lcm(8, 12), 24u);
  EXPECT_EQ(arithmetic::dummy, 4u);
}

TEST(ArithmeticTest, GcdAndLcmAgainstTheStandardLibrary) {
  std::mt19937_64 gen(5);
  for (int trial = 0; trial < 2000; ++trial) {
    const unsigned long bound = trial % 2 == 0 ? 100 : 1000000;
    // Here a may be 0 but b is at least 1, so the gcd is never 0.
    const unsigned long a = gen() % bound, b = 1 + gen() % bound;
    unsigned long g = 0;
    EXPECT_EQ(arithmetic::unsigned_gcd(a, b), std::gcd(a, b));
    EXPECT_EQ(arithmetic::lcm(a, b, g), std::lcm(a, b)) << a << " " << b;
    EXPECT_EQ(g, std::gcd(a, b));
  }
}

TEST(ArithmeticTest, ModProdAgainstWideArithmetic) {
  std::mt19937_64 gen(9);
  const unsigned long moduli[] = {1, 2, 7, 1000003, 4294967295ul, 4294967296ul};
  for (unsigned long n : moduli)
    for (int trial = 0; trial < 200; ++trial) {
      // the first trial takes the largest factors
      unsigned long a = trial == 0 ? n - 1 : gen() % n;
      const unsigned long b = trial == 0 ? n - 1 : gen() % n;
      // Must be computed before the call, because modProd overwrites a with the result. For a = b
      // = n - 1 and n > 1 it is 1, since (-1)(-1) = 1 mod n.
      const unsigned long expected =
          static_cast<unsigned long>(static_cast<unsigned __int128>(a) * b % n);
      EXPECT_EQ(arithmetic::modProd(a, b, n), expected);
      EXPECT_EQ(a, expected);
    }
}

// The modulus is 2^32 + 1, one above the largest accepted in the previous test. The exit happens
// in a child process.
TEST(ArithmeticDeathTest, ModProdBeyondTwoToThe32EndsTheProgram) {
  EXPECT_EXIT(
      {
        unsigned long a = 2;
        arithmetic::modProd(a, 3, 4294967297ul);
      },
      ::testing::ExitedWithCode(1), "^error: overflow in modProd\n$");
}

TEST(ArithmeticTest, Power) {
  EXPECT_EQ(arithmetic::power(0, 0), 1u);
  EXPECT_EQ(arithmetic::power(0, 5), 0u);
  EXPECT_EQ(arithmetic::power(1, 100), 1u);
  EXPECT_EQ(arithmetic::power(7, 1), 7u);
  for (unsigned long a = 2; a < 12; ++a) {
    unsigned long expected = 1;
    // The last product, at most 11^18 or about 5.6e18, still fits in 64 bits.
    for (unsigned long k = 0; k < 18; ++k) {
      EXPECT_EQ(arithmetic::power(a, k), expected) << a << "^" << k;
      expected *= a;
    }
  }
}

TEST(ArithmeticTest, Rationals) {
  using arithmetic::Rational;
  auto text = [](const Rational& q) {
    std::ostringstream out;
    out << q;
    return out.str();
  };
  EXPECT_EQ(text(Rational(1, 6) + Rational(1, 4)), "5/12");
  EXPECT_EQ(text(Rational(-1, 6) + Rational(1, 6)), "0/1");
  EXPECT_EQ(text(Rational(2, 3) * Rational(-9, 4)), "-3/2");
  // The sign moves to the numerator: 2/3 * -9/4 = -18/12 = -3/2.
  EXPECT_EQ(text(Rational(2, 3) / Rational(-4, 9)), "-3/2");
  EXPECT_EQ(text(Rational(-2, 3) / Rational(-4, 9)), "3/2");
  try {
    Rational(1, 2) / Rational(0, 5);
    FAIL() << "no exception";
  } catch (const std::domain_error& e) {
    EXPECT_EQ(std::string(e.what()), "Rational division by 0");
  }
}

}  // namespace
}  // namespace vorel
