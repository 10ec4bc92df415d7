// Sizes of Weyl groups, orbits and fibers, held exactly as exponents of the
// primes 2, 3, 5, 7, 11, 13 and 17 (the primes dividing the order of a Weyl
// group of rank at most 16), so products and quotients never overflow.
#ifndef VOREL_UTILITIES_SIZE_H
#define VOREL_UTILITIES_SIZE_H

#include <cstddef>

namespace vorel {
namespace size {

// The number of primes a size can hold.
const std::size_t PrimesMax = 7;

// The i-th prime, for i = 0..6: 2, 3, 5, 7, 11, 13, 17.
unsigned long prime(std::size_t i);

// A positive integer as signed 8-bit exponents of the seven primes. Exponents
// may be negative in intermediate quotients; values read out must not be.
class SizeType {
  signed char d_exponent[PrimesMax];

 public:
  // The size 1.
  SizeType() {
    for (std::size_t i = 0; i < PrimesMax; ++i)
      d_exponent[i] = 0;
  }

  // The size of n > 0. A zero n prints
  // "error: 0 is not representable as a SizeType", and an n with a prime
  // factor above 17 prints "error: number not representable as SizeType";
  // both end the program with status 1.
  explicit SizeType(unsigned long n);

  // The exponent of prime(i).
  signed char operator[](std::size_t i) const { return d_exponent[i]; }
  signed char& operator[](std::size_t i) { return d_exponent[i]; }

  bool operator==(const SizeType& s) const {
    for (std::size_t i = 0; i < PrimesMax; ++i)
      if (d_exponent[i] != s.d_exponent[i])
        return false;
    return true;
  }
  bool operator!=(const SizeType& s) const { return !(*this == s); }

  // Product and quotient: exponents added or subtracted.
  SizeType& operator*=(const SizeType& s) {
    for (std::size_t i = 0; i < PrimesMax; ++i)
      d_exponent[i] += s.d_exponent[i];
    return *this;
  }
  SizeType& operator/=(const SizeType& s) {
    for (std::size_t i = 0; i < PrimesMax; ++i)
      d_exponent[i] -= s.d_exponent[i];
    return *this;
  }
  SizeType operator*(const SizeType& s) const {
    SizeType result(*this);
    return result *= s;
  }
  SizeType operator/(const SizeType& s) const {
    SizeType result(*this);
    return result /= s;
  }

  // prime(i) to the power exponent(i), which must be nonnegative.
  unsigned long piece(std::size_t i) const;

  // The value as a machine number: the product of the seven pieces.
  unsigned long toUlong() const {
    unsigned long result = 1;
    for (std::size_t i = 0; i < PrimesMax; ++i)
      result *= piece(i);
    return result;
  }
};

// n! as a size, for n at most 18 (a larger n meets the prime 19 and ends the
// program as SizeType(19) does).
SizeType factorial(unsigned long n);

}  // namespace size
}  // namespace vorel

#endif
