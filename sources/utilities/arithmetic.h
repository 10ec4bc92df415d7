// Small integer functions: gcd, lcm, modular products and powers.
#ifndef VOREL_UTILITIES_ARITHMETIC_H
#define VOREL_UTILITIES_ARITHMETIC_H

#include <iosfwd>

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
