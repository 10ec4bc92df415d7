/*
 * Reduces vectors over Z/2 modulo a subspace and translates between vectors and coordinates in a
 * quotient V/W. Everything rests on the reduced bases of Subspace: coordinates are read off at
 * pivot positions, without solving equations.
 */
#include "utilities/subquotient.h"

namespace vorel {
namespace subquotient {

Subspace::Subspace(const bitvector::BitVectorList<16>& list, std::size_t n)
    : d_rank(n), d_basis(list) {
  bitvector::normalize(d_support, d_basis);
}

void Subspace::representative(bitvector::BitVector<16>& out,
                              const bitvector::BitVector<16>& v) const {
  const bitvector::BitVector<16> original = v;  // out may alias v
  out = original;
  // Each basis vector is 0 at the pivots of the others, so the bits of the original vector decide
  // all additions. With basis 101 and 011, the vector 110 takes both and becomes 000.
  for (std::size_t i = 0; i < d_basis.size(); ++i)
    if (original[d_basis[i].firstBit()])
      out += d_basis[i];
}

void Subspace::apply(const bitvector::BitMatrix& M) {
  for (bitvector::BitVector<16>& b : d_basis)
    b = M.apply(b);
  // Images of independent vectors may be dependent or out of echelon form.
  bitvector::normalize(d_support, d_basis);
  d_rank = M.numRows();
}

Subquotient::Subquotient(const bitvector::BitVectorList<16>& vList,
                         const bitvector::BitVectorList<16>& wList, std::size_t n)
    : d_space(vList, n), d_subspace(wList, n) {
  // W lies in V, so its pivots are among V's. With V pivots {0, 2, 3} and W pivots {2}, the
  // difference {0, 3} becomes {0, 2}.
  d_relSupport = d_space.support() & ~d_subspace.support();
  d_relSupport.slice(d_space.support());  // renumber by position among V's pivots
}

bitvector::BitVector<16> Subquotient::toBasis(const bitvector::BitVector<16>& v) const {
  bitvector::BitVector<16> result;
  d_subspace.representative(result, v);
  // The order matters: d_relSupport counts positions among V's pivots, which exist only after the
  // first slice.
  result.slice(d_space.support());
  result.slice(d_relSupport);
  return result;
}

bitvector::BitVector<16> Subquotient::fromBasis(unsigned long x) const {
  bitvector::BitVector<16> result(rank());
  unsigned k = 0;
  // Bit k of x selects the k-th member of the relative support; bits past the dimension are
  // ignored.
  for (bitset::BitSet<16>::iterator it = d_relSupport.begin(); it(); ++it, ++k)
    if ((x >> k) & 1)
      result += d_space.basis(*it);
  return result;
}

void subquotientMap(bitvector::BitMatrix& result, const Subquotient& S, const Subquotient& T,
                    const bitvector::BitMatrix& M) {
  // The result is emptied before M is read, so the two must be different matrices.
  result.resize(T.dimension(), 0);
  const bitset::BitSet<16> support = S.support();
  for (bitset::BitSet<16>::iterator it = support.begin(); it(); ++it)
    result.addColumn(T.toBasis(M.apply(S.space().basis(*it))));
}

}  // namespace subquotient
}  // namespace vorel
