/*
 * Tests numbers stored as exponents of a fixed table of small primes. Known factorizations check
 * the representation, random products and factorials compare its arithmetic with plain integers,
 * and death tests cover numbers that have no such form.
 */
#include "utilities/size.h"

#include <gtest/gtest.h>

#include <random>

namespace vorel {
namespace {

// Must have an entry for each index below size::PrimesMax, as the loops use that bound.
const unsigned long primes[] = {2, 3, 5, 7, 11, 13, 17};

TEST(SizeTest, PrimeTable) {
  for (std::size_t i = 0; i < size::PrimesMax; ++i)
    EXPECT_EQ(size::prime(i), primes[i]);
}

TEST(SizeTest, EdgeCases) {
  // 1 is the empty product: all exponents are 0, which is also the default value.
  const size::SizeType one(1);
  for (std::size_t i = 0; i < size::PrimesMax; ++i)
    EXPECT_EQ(one[i], 0);
  EXPECT_EQ(one, size::SizeType());
  EXPECT_EQ(one.toUlong(), 1u);

  // 720 = 2^4 * 3^2 * 5, so the piece for 2 is 16 and the piece for 3 is 9.
  const size::SizeType s(720);
  EXPECT_EQ(s[0], 4);
  EXPECT_EQ(s[1], 2);
  EXPECT_EQ(s[2], 1);
  for (std::size_t i = 3; i < size::PrimesMax; ++i)
    EXPECT_EQ(s[i], 0);
  EXPECT_EQ(s.piece(0), 16u);
  EXPECT_EQ(s.piece(1), 9u);
  EXPECT_EQ(s.toUlong(), 720u);

  const size::SizeType four = size::factorial(4);
  EXPECT_EQ(four[0], 3);
  EXPECT_EQ(four[1], 1);
  EXPECT_EQ(four.toUlong(), 24u);
  EXPECT_EQ(size::factorial(0), one);
  EXPECT_EQ(size::factorial(1), one);
}

// Sizes of random products of the seven primes against plain products.
TEST(SizeTest, ProductsAndQuotientsAgainstIntegers) {
  std::mt19937_64 gen(17);
  for (int trial = 0; trial < 500; ++trial) {
    unsigned long a = 1, b = 1;
    // a has eight prime factors and b six, so a * b is at most 17^14, which fits in 64 bits.
    for (int k = 0; k < 8; ++k) {
      a *= primes[gen() % 7];
      if (k < 6)
        b *= primes[gen() % 7];
    }
    const size::SizeType sa(a), sb(b);
    EXPECT_EQ(sa.toUlong(), a);
    EXPECT_EQ((sa * sb).toUlong(), a * b);
    EXPECT_EQ(((sa * sb) / sb).toUlong(), a);
    // A quotient is compared only when b divides a; otherwise some exponent would become negative.
    if (a % b == 0) {
      EXPECT_EQ((sa / sb).toUlong(), a / b);
    }
    size::SizeType product = sa;
    product *= sb;
    EXPECT_EQ(product, size::SizeType(a * b));
  }
  unsigned long factorial = 1;
  // 18 is the last usable argument, since 19! contains the prime 19, which the table lacks.
  for (unsigned long n = 1; n <= 18; ++n) {
    factorial *= n;
    EXPECT_EQ(size::factorial(n).toUlong(), factorial) << n;
  }
  // the order of the Weyl group of E8
  EXPECT_EQ(size::SizeType(696729600ul).toUlong(), 696729600ul);
}

TEST(SizeDeathTest, UnrepresentableNumbersEndTheProgram) {
  // The statement runs in a child process, which must exit with code 1 and print exactly this
  // message to standard error.
  EXPECT_EXIT(size::SizeType(0), ::testing::ExitedWithCode(1),
              "^error: 0 is not representable as a SizeType\n$");
  EXPECT_EXIT(size::SizeType(19), ::testing::ExitedWithCode(1),
              "^error: number not representable as SizeType\n$");
  // The factors 2 and 3 are in the table, but 23 remains, so a partly matching number is rejected
  // too.
  EXPECT_EXIT(size::SizeType(2 * 3 * 23), ::testing::ExitedWithCode(1),
              "^error: number not representable as SizeType\n$");
  EXPECT_EXIT(size::factorial(19), ::testing::ExitedWithCode(1),
              "^error: number not representable as SizeType\n$");
}

}  // namespace
}  // namespace vorel
