/*
 * Holds the matrix operations that need permutations or exact inversion. Inversion and conjugation
 * compute in wide integers and narrow the result to T before swapping it in, so an exception
 * leaves the matrix as it was.
 */
#include "utilities/matrix.h"

#include "utilities/setutils.h"
#include "utilities/smithnormal.h"

namespace vorel {
namespace matrix {

namespace {

template <typename T>
T absValue(T x) {
  return x < 0 ? -x : x;
}

}  // namespace

template <typename T>
Matrix<T>::Matrix(const Matrix& M, const std::vector<Vector<T> >& b) : Matrix(M) {
  invConjugate(*this, Matrix(b));
}

template <typename T>
void Matrix<T>::permute(const setutils::Permutation& a) {
  // A separate result is needed because old entries are still read after their positions receive
  // new values.
  Matrix result(d_rows, d_columns);
  for (std::size_t i = 0; i < d_rows; ++i)
    for (std::size_t j = 0; j < d_columns; ++j)
      result(i, j) = (*this)(a[i], a[j]);
  swap(result);
}

template <typename T>
typename Matrix<T>::index_pair Matrix<T>::absMinPos(std::size_t i, std::size_t j) const {
  index_pair best(d_rows, d_columns);
  // Zero means that no nonzero entry has been found yet. The strict comparison keeps the earlier
  // of equal candidates, and 1 ends the scan since nothing nonzero is smaller.
  T bestValue(0);
  for (std::size_t k = i; k < d_rows; ++k)
    for (std::size_t l = j; l < d_columns; ++l) {
      const T a = absValue((*this)(k, l));
      if (a == 0 || (bestValue != 0 && a >= bestValue))
        continue;
      best = index_pair(k, l);
      bestValue = a;
      if (a == 1)
        return best;
    }
  return best;
}

template <typename T>
void Matrix<T>::invert(T& d) {
  smithnormal::Wide wideD;
  const smithnormal::WideRows inverse = smithnormal::scaledInverse(*this, wideD);
  if (wideD == 0) {
    d = 0;
    return;
  }
  Matrix result = smithnormal::narrowMatrix<T>(inverse, d_columns);
  d = arithmetic::narrow<T>(wideD);
  swap(result);
}

template <typename T>
void Matrix<T>::invert() {
  T d;
  invert(d);
}

template <typename T>
void invConjugate(Matrix<T>& M, const Matrix<T>& P) {
  smithnormal::Wide d;
  const std::size_t n = P.numRows();
  // The scaled inverse is d P^-1, so this product is d P^-1 M P and each entry must be divided by
  // d. For P = (2) and M = (3), d = 2 and the product 1 * 3 * 2 = 6 gives 3.
  smithnormal::WideRows result = smithnormal::product(
      smithnormal::product(smithnormal::scaledInverse(P, d), smithnormal::toWide(M), n),
      smithnormal::toWide(P), n);
  for (std::vector<smithnormal::Wide>& row : result)
    for (smithnormal::Wide& x : row) {
      if (x % d != 0)
        throw std::runtime_error("Inexact integer division");
      x /= d;
    }
  Matrix<T> narrowed = smithnormal::narrowMatrix<T>(result, n);
  M.swap(narrowed);
}

// The templates defined in this source file are available elsewhere only for the entry types
// instantiated here.
template class Matrix<int>;
template class Matrix<long>;
template void invConjugate(Matrix<int>&, const Matrix<int>&);
template void invConjugate(Matrix<long>&, const Matrix<long>&);

}  // namespace matrix
}  // namespace vorel
