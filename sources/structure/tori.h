// Real tori: an involution tau of a lattice, its +1 and -1 eigenlattices and
// the component group over Z/2.
#ifndef VOREL_STRUCTURE_TORI_H
#define VOREL_STRUCTURE_TORI_H

#include <cstddef>
#include <vector>

#include "utilities/bitvector.h"
#include "utilities/matrix.h"
#include "utilities/subquotient.h"
#include "utilities/tags.h"

namespace vorel {
namespace tori {

typedef std::vector<matrix::Vector<int> > LatticeBasis;

class RealTorus {
  std::size_t d_rank;
  std::size_t d_complexRank;
  matrix::Matrix<int> d_involution;
  LatticeBasis d_plus;
  LatticeBasis d_minus;
  matrix::Matrix<int> d_toPlus;
  matrix::Matrix<int> d_toMinus;
  subquotient::Subquotient d_topology;

 public:
  // The torus of an integer involution tau of Z^n (n <= 16).
  explicit RealTorus(const matrix::Matrix<int>& tau);
  // The torus of -tau^T, for the involution tau of T.
  RealTorus(const RealTorus& T, tags::DualTag);

  // M := the matrix over Z/2 of the map from this torus's component group
  // to that of T2 induced by the integer matrix q reduced mod 2.
  void componentMap(bitvector::BitMatrix& M, const matrix::Matrix<int>& q,
                    const RealTorus& T2) const;

  std::size_t rank() const { return d_rank; }
  // The number of coordinate pairs that tau exchanges in a diagonal form.
  std::size_t complexRank() const { return d_complexRank; }
  // The rank of the plus lattice (full for a compact torus).
  std::size_t compactRank() const { return d_plus.size(); }
  // The rank of the minus lattice (full for a split torus).
  std::size_t splitRank() const { return d_minus.size(); }
  const matrix::Matrix<int>& involution() const { return d_involution; }
  const LatticeBasis& plusLattice() const { return d_plus; }
  const LatticeBasis& minusLattice() const { return d_minus; }
  std::size_t plusRank() const { return d_plus.size(); }
  std::size_t minusRank() const { return d_minus.size(); }
  // Coordinates in the plus (minus) basis of a vector of the plus (minus)
  // lattice.
  const matrix::Matrix<int>& toPlus() const { return d_toPlus; }
  const matrix::Matrix<int>& toMinus() const { return d_toMinus; }
  // The kernel of tau + 1 over Z/2 modulo the plus lattice mod 2.
  const subquotient::Subquotient& componentGroup() const {
    return d_topology;
  }
};

// list := a basis of the lattice of vectors fixed by tau.
void plusBasis(LatticeBasis& list, const matrix::Matrix<int>& tau);
// list := a basis of the lattice of vectors negated by tau.
void minusBasis(LatticeBasis& list, const matrix::Matrix<int>& tau);
LatticeBasis plusBasis(const matrix::Matrix<int>& tau);
LatticeBasis minusBasis(const matrix::Matrix<int>& tau);

// M := the matrix, in the plus basis of T, of an integer matrix q that maps
// the plus lattice of T into itself.
void plusMatrix(matrix::Matrix<int>& M, const matrix::Matrix<int>& q,
                const RealTorus& T);
// The same for the minus lattice.
void minusMatrix(matrix::Matrix<int>& M, const matrix::Matrix<int>& q,
                 const RealTorus& T);

// pi0 := the kernel of tau + 1 over Z/2 modulo the plus basis of tau mod 2.
void dualPi0(subquotient::Subquotient& pi0, const matrix::Matrix<int>& tau);

}  // namespace tori
}  // namespace vorel

#endif
