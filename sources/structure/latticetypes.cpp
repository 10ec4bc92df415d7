/*
 * Keeps a rational vector as int numerators over one int denominator, with the sign moved to the
 * numerators. Values are negated and range-checked in 64 bits before they are narrowed, so an
 * overflow throws instead of wrapping. Construction does not reduce, so 2/4 and 1/2 compare
 * unequal until normalize has run.
 */
#include "structure/latticetypes.h"

#include <climits>
#include <cstdlib>

#include "utilities/arithmetic.h"

namespace vorel {
namespace latticetypes {

namespace {

int checkedInt(long long x) {
  if (x < INT_MIN || x > INT_MAX)
    throw RatOverflow();
  return int(x);
}

long long checkedNegate(long long x) {
  if (x == LLONG_MIN)
    throw RatOverflow();
  return -x;
}

}  // namespace

RatOverflow::RatOverflow()
    : std::overflow_error("Rational lattice element does not fit in 32 bits") {}

RatLatticeElt::RatLatticeElt(const matrix::Vector<int>& v, int d) : d_num(v), d_denom(d) {
  if (d < 0) {
    // Widening comes first because the negative of INT_MIN does not exist in int.
    d_denom = checkedInt(-static_cast<long long>(d));
    for (int& x : d_num)
      x = checkedInt(-static_cast<long long>(x));
  }
}

RatLatticeElt& RatLatticeElt::normalize() {
  if (d_denom == 0)
    throw std::runtime_error("Denominator 0 in rational vector");
  // Starting from the denominator, (4, 6) / 8 takes g through 8, 4, 2 and becomes (2, 3) / 4. A
  // zero vector leaves g at the denominator and ends with denominator 1.
  unsigned long g = static_cast<unsigned long>(d_denom);
  for (int x : d_num) {
    if (x == 0)
      continue;
    g = arithmetic::unsigned_gcd(static_cast<unsigned long>(std::llabs(x)), g);
    if (g == 1)
      return *this;
  }
  d_denom /= static_cast<int>(g);
  for (int& x : d_num)
    x = static_cast<int>(static_cast<long long>(x) / static_cast<long long>(g));
  return *this;
}

RatLatticeElt makeRatLatticeElt(const std::vector<long long>& numerator, long long denominator) {
  const bool negate = denominator < 0;
  matrix::Vector<int> v(numerator.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    v[i] = checkedInt(negate ? checkedNegate(numerator[i]) : numerator[i]);
  return RatLatticeElt(v, checkedInt(negate ? checkedNegate(denominator) : denominator));
}

}  // namespace latticetypes
}  // namespace vorel
