// Real tori and their component groups.

#include "structure/tori.h"

#include "utilities/smithnormal.h"

namespace vorel {
namespace tori {

namespace {

// The basis of the saturation of the image of tau + sign (the eigenlattice
// of tau for the eigenvalue sign), and the matrix of coordinates in it.
void fullBasis(LatticeBasis& basis, matrix::Matrix<int>& coordinates,
               const matrix::Matrix<int>& tau, int sign) {
  // A fixed vector v has (tau + 1)v = 2v, so the image of tau + 1 has finite index in the fixed
  // lattice and its saturation is that whole lattice. The same holds for tau - 1 and negated
  // vectors, up to sign.
  std::size_t n = tau.numRows();
  matrix::Matrix<int> A = tau;
  for (std::size_t i = 0; i < n; ++i) A(i, i) += sign;
  LatticeBasis b = matrix::standard_basis<int>(n);
  std::vector<int> invf;
  smithnormal::smithNormal(invf, b.begin(), A);
  std::size_t r = invf.size();
  // The first r vectors of the adapted basis span the image rationally; dropping the invariant
  // factors gives the saturation.
  basis.assign(b.begin(), b.begin() + r);

  matrix::Matrix<int> P(b);
  if (n == 0) P.resize(0, 0);
  P.invert();  // unimodular
  // Only the first r rows of the inverse are kept, so the coordinates are right only for vectors
  // of the sublattice; other components are dropped silently.
  coordinates.resize(r, n);
  for (std::size_t i = 0; i < r; ++i)
    for (std::size_t j = 0; j < n; ++j) coordinates(i, j) = P(i, j);
}

bitvector::BitVectorList<16> reduced(const LatticeBasis& list) {
  bitvector::BitVectorList<16> result;
  for (const matrix::Vector<int>& v : list)
    result.push_back(bitvector::BitVector<16>(v));
  return result;
}

bitvector::BitMatrix reduced(const matrix::Matrix<int>& M) {
  LatticeBasis columns;
  matrix::columnVectors(columns, M);
  bitvector::BitMatrix result(reduced(columns));
  result.resize(M.numRows(), M.numColumns());
  return result;
}

// The kernel of tau + 1 over Z/2.
bitvector::BitVectorList<16> minusKernel(const matrix::Matrix<int>& tau) {
  // Over Z/2 tau + 1 and tau - 1 agree, so the kernel contains the reductions of both
  // eigenlattices.
  matrix::Matrix<int> A = tau;
  for (std::size_t i = 0; i < A.numRows(); ++i) A(i, i) += 1;
  bitvector::BitVectorList<16> kernel;
  reduced(A).kernel(kernel);
  return kernel;
}

}  // namespace

RealTorus::RealTorus(const matrix::Matrix<int>& tau)
    : d_rank(tau.numRows()), d_involution(tau) {
  fullBasis(d_plus, d_toPlus, tau, 1);
  fullBasis(d_minus, d_toMinus, tau, -1);
  bitvector::BitVectorList<16> kernel = minusKernel(tau);
  // d_plus must be filled before this point. For tau = (-1) the kernel is a line and the plus
  // lattice is zero, giving Z/2; for the exchange of two coordinates both are spanned by (1,1),
  // giving the trivial group.
  d_topology = subquotient::Subquotient(kernel, reduced(d_plus), d_rank);
  // This is the rank of tau + 1 mod 2: each exchanged pair adds 1, each diagonal entry 1 or -1
  // adds 0.
  d_complexRank = d_rank - kernel.size();
}

RealTorus::RealTorus(const RealTorus& T, tags::DualTag)
    : RealTorus(T.d_involution.negative_transposed()) {}

void RealTorus::componentMap(bitvector::BitMatrix& M,
                             const matrix::Matrix<int>& q,
                             const RealTorus& T2) const {
  // For an induced map, q mod 2 must carry the kernel and the plus lattice of this torus into
  // those of T2.
  subquotient::subquotientMap(M, d_topology, T2.d_topology, reduced(q));
}

void plusBasis(LatticeBasis& list, const matrix::Matrix<int>& tau) {
  matrix::Matrix<int> coordinates;
  fullBasis(list, coordinates, tau, 1);
}

void minusBasis(LatticeBasis& list, const matrix::Matrix<int>& tau) {
  matrix::Matrix<int> coordinates;
  fullBasis(list, coordinates, tau, -1);
}

LatticeBasis plusBasis(const matrix::Matrix<int>& tau) {
  LatticeBasis list;
  plusBasis(list, tau);
  return list;
}

LatticeBasis minusBasis(const matrix::Matrix<int>& tau) {
  LatticeBasis list;
  minusBasis(list, tau);
  return list;
}

namespace {

void restrictedMatrix(matrix::Matrix<int>& M, const matrix::Matrix<int>& q,
                      const LatticeBasis& basis,
                      const matrix::Matrix<int>& coordinates) {
  std::size_t k = basis.size();
  // M is overwritten before q is read, so the two must be different matrices.
  M = matrix::Matrix<int>(k, k);
  for (std::size_t j = 0; j < k; ++j) {
    matrix::Vector<int> image = coordinates.apply(q.apply(basis[j]));
    for (std::size_t i = 0; i < k; ++i) M(i, j) = image[i];
  }
}

}  // namespace

void plusMatrix(matrix::Matrix<int>& M, const matrix::Matrix<int>& q,
                const RealTorus& T) {
  restrictedMatrix(M, q, T.plusLattice(), T.toPlus());
}

void minusMatrix(matrix::Matrix<int>& M, const matrix::Matrix<int>& q,
                 const RealTorus& T) {
  restrictedMatrix(M, q, T.minusLattice(), T.toMinus());
}

void dualPi0(subquotient::Subquotient& pi0,
             const matrix::Matrix<int>& tau) {
  // The same quotient as RealTorus::componentGroup, without computing the minus lattice.
  pi0 = subquotient::Subquotient(minusKernel(tau), reduced(plusBasis(tau)),
                                     tau.numRows());
}

}  // namespace tori
}  // namespace vorel
