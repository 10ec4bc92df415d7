// Lattice computations on lists of vectors: bringing rational elements to
// one denominator, the matrix of their numerators, the sublattice of the dual
// lattice orthogonal to a list of vectors, and coordinates in another basis.
// A list of vectors used as a matrix has the vectors as its columns.

#ifndef VOREL_STRUCTURE_LATTICE_H
#define VOREL_STRUCTURE_LATTICE_H

#include <cstddef>
#include <vector>

#include "structure/latticetypes.h"
#include "utilities/matrix.h"

namespace vorel {
namespace lattice {

// The same elements, all over one denominator (the least common multiple of
// theirs), computed in 64 bits. Throws latticetypes::RatOverflow when the
// common denominator or a scaled numerator does not fit in 32 bits.
std::vector<latticetypes::RatLatticeElt> toCommonDenominator(
    const std::vector<latticetypes::RatLatticeElt>& list);

// The matrix whose column i is the numerator of element i (as many rows as
// the first numerator has entries); 0 x 0 for an empty list.
matrix::Matrix<int> numeratorMatrix(const std::vector<latticetypes::RatLatticeElt>& list);

// For vectors b of Z^r, a basis of the linear forms (vectors in the dual
// coordinates) that vanish on every vector of b: empty when b spans a
// full-rank sublattice, the standard basis when b is empty.
std::vector<matrix::Vector<int> > perp(const std::vector<matrix::Vector<int> >& b, std::size_t r);

// For the vectors of [first, last) and a basis [bfirst, blast) of as many
// vectors as their length, appends to out the coordinates of each vector in
// that basis, in order. Throws std::runtime_error "Inexact integer division"
// at the first vector that is not an integer combination of the basis (what
// was appended before stays).
template <typename I, typename O, typename J>
void baseChange(I first, I last, O out, J bfirst, J blast) {
  const std::vector<matrix::Vector<int> > basis(bfirst, blast);
  matrix::Matrix<int> B(basis);
  int d;
  B.invert(d);
  for (; first != last; ++first) {
    matrix::Vector<int> w = B.apply(*first);
    w /= d;
    *out++ = w;
  }
}

}  // namespace lattice
}  // namespace vorel

#endif
