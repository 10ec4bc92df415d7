/*
 * Converts integers to prime exponents by trial division and turns single exponents back into
 * prime powers. Both directions go through one table of primes, filled on first use.
 */
#include "utilities/size.h"

#include "utilities/arithmetic.h"
#include "utilities/error.h"

namespace vorel {
namespace size {

namespace {

const unsigned long LargestPrime = 17;

}  // namespace

unsigned long prime(std::size_t i) {
  static unsigned long table[PrimesMax];
  static bool filled = false;
  if (!filled) {
    std::size_t count = 0;
    for (unsigned long candidate = 2; candidate <= LargestPrime; ++candidate) {
      bool isPrime = true;
      // Divisors stop at the square root: 17 is tested by 2 and 3 only, since 5 * 5 exceeds it.
      for (std::size_t j = 0; j < count && table[j] * table[j] <= candidate; ++j)
        if (candidate % table[j] == 0) {
          isPrime = false;
          break;
        }
      if (!isPrime)
        continue;
      if (count == PrimesMax)
        error::FatalError()("error: value of PRIMES_MAX is too small");
      table[count++] = candidate;
    }
    filled = true;
  }
  return table[i];
}

SizeType::SizeType(unsigned long n) {
  // Zero is divisible by every prime, so the division loop below would never end on it.
  if (n == 0)
    error::FatalError()("error: 0 is not representable as a SizeType");
  for (std::size_t i = 0; i < PrimesMax; ++i) {
    const unsigned long p = prime(i);
    signed char e = 0;
    for (; n % p == 0; n /= p)
      ++e;
    d_exponent[i] = e;
  }
  // What remains has only prime factors above 17: 38 leaves 19.
  if (n > 1)
    error::FatalError()("error: number not representable as SizeType");
}

unsigned long SizeType::piece(std::size_t i) const {
  return arithmetic::power(prime(i), static_cast<unsigned char>(d_exponent[i]));
}

SizeType factorial(unsigned long n) {
  SizeType result;
  // For n of 0 or 1 the loop is skipped, leaving size 1.
  for (unsigned long k = n; k >= 2; --k)
    result *= SizeType(k);
  return result;
}

}  // namespace size
}  // namespace vorel
