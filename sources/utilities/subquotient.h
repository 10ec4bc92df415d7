// Subspaces of (Z/2)^n in normal form, and subquotients V/W with a fixed
// basis, so that classes become coordinates and induced maps matrices.
#ifndef VOREL_UTILITIES_SUBQUOTIENT_H
#define VOREL_UTILITIES_SUBQUOTIENT_H

#include <cstddef>

#include "utilities/bitset.h"
#include "utilities/bitvector.h"

namespace vorel {
namespace subquotient {

// A subspace of (Z/2)^n: its reduced echelon basis sorted by increasing
// pivot, and the set of those pivots.
class Subspace {
  std::size_t d_rank;
  bitvector::BitVectorList<16> d_basis;
  bitset::BitSet<16> d_support;

 public:
  Subspace() : d_rank(0) {}
  // The span of list, vectors of size n.
  Subspace(const bitvector::BitVectorList<16>& list, std::size_t n);

  // The ambient dimension n.
  std::size_t rank() const { return d_rank; }
  // The dimension of the subspace.
  std::size_t dimension() const { return d_basis.size(); }
  const bitvector::BitVectorList<16>& basis() const { return d_basis; }
  const bitvector::BitVector<16>& basis(std::size_t i) const { return d_basis[i]; }
  // The pivots of the basis.
  bitset::BitSet<16> support() const { return d_support; }

  // out := the canonical representative of v modulo the subspace (0 at every
  // pivot), of v's size; out may be v itself.
  void representative(bitvector::BitVector<16>& out, const bitvector::BitVector<16>& v) const;

  // Replaces the subspace by its image under M; the ambient dimension becomes
  // M's number of rows.
  void apply(const bitvector::BitMatrix& M);
};

// The quotient V/W of two subspaces, W inside V. Its basis: the classes of the
// V basis vectors (in pivot order) whose pivot is not a pivot of W; their
// indices among V's basis form the relative support.
class Subquotient {
  Subspace d_space;
  Subspace d_subspace;
  bitset::BitSet<16> d_relSupport;

 public:
  Subquotient() {}
  // V := span of vList, W := span of wList (which must lie in V), size n.
  Subquotient(const bitvector::BitVectorList<16>& vList,
              const bitvector::BitVectorList<16>& wList, std::size_t n);

  // The ambient dimension n.
  std::size_t rank() const { return d_space.rank(); }
  // dim V - dim W.
  std::size_t dimension() const { return d_relSupport.count(); }
  const Subspace& space() const { return d_space; }
  const Subspace& denominator() const { return d_subspace; }
  // Indices of the V basis vectors that give the subquotient's basis.
  bitset::BitSet<16> support() const { return d_relSupport; }

  // For v in V: the coordinates of its class on the subquotient's basis
  // (size dimension()). Vectors of W give 0.
  bitvector::BitVector<16> toBasis(const bitvector::BitVector<16>& v) const;
  // The vector of V (size rank()) that the element x stands for: the sum of
  // the basis vectors of V at the relative support selected by the bits of x.
  bitvector::BitVector<16> fromBasis(unsigned long x) const;
};

// result := the matrix (dim T rows) of the map S -> T induced by M, which must
// map S's V into T's V and S's W into T's W.
void subquotientMap(bitvector::BitMatrix& result, const Subquotient& S, const Subquotient& T,
                    const bitvector::BitMatrix& M);

}  // namespace subquotient
}  // namespace vorel

#endif
