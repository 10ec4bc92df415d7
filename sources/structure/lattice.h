// Lattice computations on lists of vectors: bringing rational elements to
// one denominator, the matrix of their numerators, the sublattice of the dual
// lattice orthogonal to a list of vectors, coordinates in another basis, the
// lattice of the characters trivial on kernel generators, and whether a
// lattice is stable under an endomorphism. A list of vectors used as a
// matrix has the vectors as its columns. Everything is exact: a result that
// does not fit in int throws arithmetic::IntegerOverflow.

#ifndef VOREL_STRUCTURE_LATTICE_H
#define VOREL_STRUCTURE_LATTICE_H

#include <cstddef>
#include <vector>

#include "structure/latticetypes.h"
#include "utilities/arithmetic.h"
#include "utilities/matrix.h"
#include "utilities/smithnormal.h"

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

// The vector (dB^-1) v / d for dB^-1 given by rows: the coordinates of v in
// the basis B. Throws std::runtime_error "Inexact integer division" when
// they are not integral.
matrix::Vector<int> coordinates(const smithnormal::WideRows& scaledInverse, smithnormal::Wide d,
                                const matrix::Vector<int>& v);

// For the vectors of [first, last) and a basis [bfirst, blast) of as many
// vectors as their length, appends to out the coordinates of each vector in
// that basis, in order. Throws std::runtime_error "Inexact integer division"
// at the first vector that is not an integer combination of the basis (what
// was appended before stays).
template <typename I, typename O, typename J>
void baseChange(I first, I last, O out, J bfirst, J blast) {
  const std::vector<matrix::Vector<int> > basis(bfirst, blast);
  smithnormal::Wide d;
  const smithnormal::WideRows inverse = smithnormal::scaledInverse(matrix::Matrix<int>(basis), d);
  for (; first != last; ++first)
    *out++ = coordinates(inverse, d, *first);
}

// Whether the endomorphism M maps the lattice spanned by the basis b
// (square, invertible, in the coordinates in which M is written) into itself: B^-1 M B is
// integral, B the matrix of the columns b.
bool preservesLattice(const matrix::Matrix<int>& M, const std::vector<matrix::Vector<int> >& b);

// The lattice of the characters trivial on kernel generators. b is the
// Smith basis of a Lie type with invariant factors invf; the gens are
// elements of finite order of the centre of the simply connected group, one
// entry per factor of it that is not trivial (invf[i] != 1). With c the
// Smith basis vectors of those factors, D the least common multiple of the
// denominators, s_j the invariant factors of the numerators of the gens
// over D, B the basis adapted to them and M the transpose of B^-1: cM := the
// columns of (matrix of c) times M and q_j := D / gcd(s_j, D) (1 beyond the
// factors, and all 1 without generators); the lattice is spanned by the
// vectors q_j (cM)_j in place of the c_j and the other vectors of b. That
// basis is returned when it fits in int and isSmallBasis holds; otherwise
// the Hermite basis of the lattice, found from the congruences that define
// it with every value reduced modulo the exponent E of the subgroup the gens
// generate (the lattice contains E Z^n), so that intermediates stay below
// E^2, where the steps above can grow without bound. Throws
// arithmetic::IntegerOverflow when the Hermite basis does not fit in int
// (or E^2 in 128 bits).
std::vector<matrix::Vector<int> > kernelBasis(const std::vector<matrix::Vector<int> >& b,
                                              const std::vector<int>& invf,
                                              const std::vector<latticetypes::RatLatticeElt>& gens);

// The Hermite basis of the lattice spanned by the basis b (square,
// invertible): the columns of the lower triangular matrix with positive
// diagonal and entries 0 <= (i, j) < (i, i) for j < i whose columns span
// that lattice. Its entries are at most the index of the lattice in Z^n.
std::vector<matrix::Vector<int> > hermiteBasis(const std::vector<matrix::Vector<int> >& b);

// Whether computations in the basis b (square, invertible, n vectors) stay
// well inside 32 bits: the diagonal reduction of its matrix B does, and
// n^2 |B| |B^-1| is at most 2^12 (|.| the largest absolute value of an
// entry), which bounds the growth of B^-1 X B over X. kernelBasis replaces
// the bases that are not by their Hermite bases.
bool isSmallBasis(const std::vector<matrix::Vector<int> >& b);

}  // namespace lattice
}  // namespace vorel

#endif
