/*
 * Provides Euclidean gcd and lcm, modular products, powers and reduced fractions. The fraction
 * operators build a numerator and an unsigned denominator and pass them through reduced, which
 * divides out the result of unsigned_gcd. Callers of lcm that give no third argument share the
 * global dummy, which holds the gcd of the latest such call.
 */
#include "utilities/arithmetic.h"

#include <ostream>
#include <stdexcept>

#include "utilities/error.h"

namespace vorel {
namespace arithmetic {

unsigned long dummy = 0;

IntegerOverflow::IntegerOverflow()
    : std::overflow_error("the lattice is too large for the program's integers") {}

Wide gcd(Wide a, Wide b) {
  while (b != 0) {
    const Wide r = a % b;
    a = b;
    b = r;
  }
  // Remainders take the sign of the dividend, so the last one may be negative: gcd(4, -6) reaches
  // -2 and returns 2.
  return a < 0 ? checkedNeg(a) : a;
}

unsigned long unsigned_gcd(unsigned long a, unsigned long b) {
  while (a % b != 0) {
    const unsigned long r = a % b;
    a = b;
    b = r;
  }
  return b;
}

unsigned long lcm(unsigned long a, unsigned long b, unsigned long& g) {
  unsigned long x = a, y = b, u = b, v = 0;
  for (;;) {
    // The sum u x + v y stays equal to a b through both half steps. When one remainder becomes 0,
    // the other is the gcd and its coefficient is the lcm. For 4 and 6 the second round has x = 4,
    // y = 2, u = 6, v = 0 and returns 6 * 2 = 12.
    const unsigned long e = x % y;
    if (e == 0) {
      g = y;
      return v + u * (x / y);
    }
    const unsigned long f = y % e;
    v += u * (x / y);
    u += v * (y / e);
    if (f == 0) {
      g = e;
      return u;
    }
    x = e;
    y = f;
  }
}

unsigned long& modProd(unsigned long& a, unsigned long b, unsigned long n) {
  static const unsigned long limit = 1ul << 32;
  // At n = 2^32 the largest product is (2^32 - 1)^2, still below 2^64, so the test must come
  // before the multiplication.
  if (n > limit)
    error::FatalError()("error: overflow in modProd");
  a = (a * b) % n;
  return a;
}

unsigned long power(unsigned long a, unsigned long k) {
  // Tested before a, so 0 to the power 0 is 1; the bit search below also needs a nonzero k.
  if (k == 0)
    return 1;
  if (a < 2)
    return a;
  unsigned long bit = 1ul << 63;
  while ((k & bit) == 0)
    bit >>= 1;
  unsigned long result = a;
  for (bit >>= 1; bit != 0; bit >>= 1) {
    result *= result;
    if (k & bit)
      result *= a;
  }
  return result;
}

// Fractions serve no computation of the system; they are kept for the
// printers and tests.

namespace {

unsigned long absolute(long long x) {
  return x < 0 ? static_cast<unsigned long>(-x) : static_cast<unsigned long>(x);
}

Rational reduced(long long num, unsigned long denom) {
  if (num == 0)
    return Rational(0, 1);
  const unsigned long g = unsigned_gcd(absolute(num), denom);
  // The cast keeps the division signed; an unsigned g would convert a negative numerator.
  return Rational(num / static_cast<long long>(g), denom / g);
}

}  // namespace

Rational Rational::operator*(const Rational& q) const {
  return reduced(d_num * q.d_num, d_denom * q.d_denom);
}

Rational Rational::operator+(const Rational& q) const {
  const unsigned long common = lcm(d_denom, q.d_denom);
  const long long num = d_num * static_cast<long long>(common / d_denom) +
                        q.d_num * static_cast<long long>(common / q.d_denom);
  return reduced(num, common);
}

Rational Rational::operator/(const Rational& q) const {
  if (q.d_num == 0)
    throw std::domain_error("Rational division by 0");
  // The denominator is unsigned, so the divisor's sign moves to the numerator: (1/2) / (-3/4)
  // gives -4/6, reduced to -2/3.
  long long num = d_num * static_cast<long long>(q.d_denom);
  if (q.d_num < 0)
    num = -num;
  return reduced(num, d_denom * absolute(q.d_num));
}

std::ostream& operator<<(std::ostream& out, const Rational& q) {
  return out << q.numerator() << "/" << q.denominator();
}

}  // namespace arithmetic
}  // namespace vorel
