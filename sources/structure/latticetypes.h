// Rational lattice elements: vectors of rational numbers written as integer
// numerators over one common positive denominator (kernel generators of a
// covering, fundamental weights).

#ifndef VOREL_STRUCTURE_LATTICETYPES_H
#define VOREL_STRUCTURE_LATTICETYPES_H

#include <stdexcept>
#include <vector>

#include "utilities/matrix.h"

namespace vorel {
namespace latticetypes {

// Thrown when a numerator or a denominator of a rational lattice element
// does not fit in 32 bits; carries the message "Rational lattice element
// does not fit in 32 bits".
class RatOverflow : public std::overflow_error {
 public:
  RatOverflow();
};

class RatLatticeElt {
  matrix::Vector<int> d_num;
  int d_denom;

 public:
  // The element v / d. Stores |d| and, when d < 0, the negated numerator, so
  // the denominator never carries the sign. Throws RatOverflow when a negated
  // value does not fit in 32 bits.
  RatLatticeElt(const matrix::Vector<int>& v, int d);
  const matrix::Vector<int>& numerator() const { return d_num; }
  int denominator() const { return d_denom; }
  std::size_t size() const { return d_num.size(); }

  // Brings the element to lowest terms in place and returns it. Throws
  // std::runtime_error "Denominator 0 in rational vector" for a zero
  // denominator (the element is unchanged).
  RatLatticeElt& normalize();

  bool operator==(const RatLatticeElt& b) const {
    return d_denom == b.d_denom && d_num == b.d_num;
  }
};

// The element numerator / denominator from 64-bit values, with the sign rule
// of the constructor. Throws RatOverflow when a stored value does not fit in
// 32 bits.
RatLatticeElt makeRatLatticeElt(const std::vector<long long>& numerator, long long denominator);

}  // namespace latticetypes
}  // namespace vorel

#endif
