// Small integer functions: gcd, lcm, modular products and powers, and the
// checked wide integers in which exact lattice computations are done.
#ifndef VOREL_UTILITIES_ARITHMETIC_H
#define VOREL_UTILITIES_ARITHMETIC_H

#include <iosfwd>
#include <limits>
#include <stdexcept>

namespace vorel {
namespace arithmetic {

// Receives the gcd for callers of lcm that have no use for it.
extern unsigned long dummy;

// The greatest common divisor of a and b, by repeated remainders; b must not
// be 0. gcd(a, b) = b when b divides a, so gcd(0, b) = b.
unsigned long unsigned_gcd(unsigned long a, unsigned long b);

// The least common multiple of a and b, computed along Euclid's algorithm
// without forming a * b first; stores the gcd in g. b must not be 0.
unsigned long lcm(unsigned long a, unsigned long b, unsigned long& g = dummy);

// a := (a * b) mod n, for a and b below n; returns a. When n exceeds 2^32
// (so that the product could overflow) it prints
// "error: overflow in modProd" and ends the program with status 1.
unsigned long& modProd(unsigned long& a, unsigned long b, unsigned long n);

// a to the power k, without overflow check; 1 when k = 0.
unsigned long power(unsigned long a, unsigned long k);

// Thrown when an exact integer result, or a step towards it, does not fit
// the program's integer types; what() is "the lattice is too large for the
// program's integers".
class IntegerOverflow : public std::overflow_error {
 public:
  IntegerOverflow();
};

// The intermediate type of exact lattice computations (128 bits). Every
// operation below is checked and throws IntegerOverflow instead of wrapping.
__extension__ typedef __int128 Wide;

inline Wide checkedAdd(Wide a, Wide b) {
  Wide r;
  if (__builtin_add_overflow(a, b, &r))
    throw IntegerOverflow();
  return r;
}

inline Wide checkedSub(Wide a, Wide b) {
  Wide r;
  if (__builtin_sub_overflow(a, b, &r))
    throw IntegerOverflow();
  return r;
}

inline Wide checkedMul(Wide a, Wide b) {
  Wide r;
  if (__builtin_mul_overflow(a, b, &r))
    throw IntegerOverflow();
  return r;
}

// a + q b.
inline Wide checkedAddProduct(Wide a, Wide q, Wide b) { return checkedAdd(a, checkedMul(q, b)); }

inline Wide checkedNeg(Wide a) { return checkedSub(0, a); }

// The floor of x / pivot for pivot > 0 (no overflow is possible).
inline Wide floorDivide(Wide x, Wide pivot) {
  return x >= 0 ? x / pivot : -((-x - 1) / pivot) - 1;
}

// The gcd of |a| and |b| (0 for a = b = 0).
Wide gcd(Wide a, Wide b);

// x as a T, or IntegerOverflow when it is out of T's range.
template <typename T>
T narrow(Wide x) {
  if (x < static_cast<Wide>(std::numeric_limits<T>::min()) ||
      x > static_cast<Wide>(std::numeric_limits<T>::max()))
    throw IntegerOverflow();
  return static_cast<T>(x);
}

// A fraction with the sign on the numerator.
class Rational {
  long long d_num;
  unsigned long d_denom;

 public:
  // num / denom; denom must not be 0. Not reduced.
  explicit Rational(long long num = 0, unsigned long denom = 1)
      : d_num(num), d_denom(denom) {}

  long long numerator() const { return d_num; }
  unsigned long denominator() const { return d_denom; }

  // Product, sum and quotient, reduced to lowest terms. Division by a
  // fraction with numerator 0 throws std::domain_error
  // "Rational division by 0".
  Rational operator*(const Rational& q) const;
  Rational operator+(const Rational& q) const;
  Rational operator/(const Rational& q) const;
};

// Prints the numerator, "/", the denominator.
std::ostream& operator<<(std::ostream& out, const Rational& q);

}  // namespace arithmetic
}  // namespace vorel

#endif
