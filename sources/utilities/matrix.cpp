#include "utilities/matrix.h"

#include <cstdlib>

#include "utilities/setutils.h"

namespace vorel {
namespace matrix {

namespace {

template <typename T>
T absValue(T x) {
  return x < 0 ? -x : x;
}

// Floor quotient for a positive divisor.
template <typename T>
T floorDivide(T x, T pivot) {
  return x >= 0 ? x / pivot : -((-x - 1) / pivot) - 1;
}

template <typename T>
bool blockIsZero(const Matrix<T>& M, std::size_t i) {
  for (std::size_t k = i; k < M.numRows(); ++k)
    for (std::size_t j = i; j < M.numColumns(); ++j)
      if (M(k, j) != 0)
        return false;
  return true;
}

// Whether some entry of row i right of the pivot, or of column i below it,
// is not divisible by the pivot.
template <typename T>
bool hasReduction(const Matrix<T>& M, std::size_t i) {
  const T pivot = M(i, i);
  if (pivot == 1)
    return false;
  for (std::size_t j = i + 1; j < M.numColumns(); ++j)
    if (M(i, j) % pivot != 0)
      return true;
  for (std::size_t k = i + 1; k < M.numRows(); ++k)
    if (M(k, i) % pivot != 0)
      return true;
  return false;
}

// The first entry that hasReduction found: row i first, then column i.
template <typename T>
typename Matrix<T>::index_pair findReduction(const Matrix<T>& M, std::size_t i) {
  const T pivot = M(i, i);
  for (std::size_t j = i + 1; j < M.numColumns(); ++j)
    if (M(i, j) % pivot != 0)
      return typename Matrix<T>::index_pair(i, j);
  for (std::size_t k = i + 1; k < M.numRows(); ++k)
    if (M(k, i) % pivot != 0)
      return typename Matrix<T>::index_pair(k, i);
  return typename Matrix<T>::index_pair(i, i);  // not reached
}

// Leaves the remainder of M(i, j) by the pivot at the pivot position.
template <typename T>
void columnReduce(Matrix<T>& M, std::size_t i, std::size_t j, Matrix<T>& C) {
  const T q = floorDivide(M(i, j), M(i, i));
  M.columnOperation(j, i, -q);
  C.columnOperation(j, i, -q);
  M.swapColumns(i, j);
  C.swapColumns(i, j);
}

// Leaves the remainder of M(k, i) by the pivot at the pivot position.
template <typename T>
void rowReduce(Matrix<T>& M, std::size_t k, std::size_t i, Matrix<T>& R) {
  const T q = floorDivide(M(k, i), M(i, i));
  M.rowOperation(k, i, -q);
  R.rowOperation(k, i, -q);
  M.swapRows(i, k);
  R.swapRows(i, k);
}

template <typename T>
void reduce(Matrix<T>& M, std::size_t i, Matrix<T>& R, Matrix<T>& C) {
  while (hasReduction(M, i)) {
    const typename Matrix<T>::index_pair p = findReduction(M, i);
    if (p.first == i)
      columnReduce(M, i, p.second, C);
    else
      rowReduce(M, p.first, i, R);
  }
}

// Clears row i and column i beyond the pivot, which now divides them.
template <typename T>
void blockShape(Matrix<T>& M, std::size_t i, Matrix<T>& R, Matrix<T>& C) {
  const T pivot = M(i, i);
  for (std::size_t j = i + 1; j < M.numColumns(); ++j)
    if (M(i, j) != 0) {
      const T q = M(i, j) / pivot;
      M.columnOperation(j, i, -q);
      C.columnOperation(j, i, -q);
    }
  for (std::size_t k = i + 1; k < M.numRows(); ++k)
    if (M(k, i) != 0) {
      const T q = M(k, i) / pivot;
      M.rowOperation(k, i, -q);
      R.rowOperation(k, i, -q);
    }
}

template <typename T>
bool hasBlockReduction(const Matrix<T>& M, std::size_t i) {
  const T pivot = M(i, i);
  for (std::size_t k = i + 1; k < M.numRows(); ++k)
    for (std::size_t j = i + 1; j < M.numColumns(); ++j)
      if (M(k, j) % pivot != 0)
        return true;
  return false;
}

// The first entry not divisible by the pivot, by columns then rows.
template <typename T>
typename Matrix<T>::index_pair findBlockReduction(const Matrix<T>& M, std::size_t i) {
  const T pivot = M(i, i);
  for (std::size_t j = i + 1; j < M.numColumns(); ++j)
    for (std::size_t k = i + 1; k < M.numRows(); ++k)
      if (M(k, j) % pivot != 0)
        return typename Matrix<T>::index_pair(k, j);
  return typename Matrix<T>::index_pair(i, i);  // not reached
}

// Makes the pivot divide the rest of the block, then divides the block by it.
template <typename T>
void blockReduce(Matrix<T>& M, std::size_t i, Matrix<T>& R, Matrix<T>& C) {
  if (M(i, i) == 1)
    return;
  while (hasBlockReduction(M, i)) {
    const typename Matrix<T>::index_pair p = findBlockReduction(M, i);
    M.rowOperation(i, p.first, 1);
    R.rowOperation(i, p.first, 1);
    reduce(M, i, R, C);
    blockShape(M, i, R, C);
  }
  const T pivot = M(i, i);
  if (pivot >= 2)
    for (std::size_t k = i + 1; k < M.numRows(); ++k)
      for (std::size_t j = i + 1; j < M.numColumns(); ++j)
        M(k, j) /= pivot;
}

}  // namespace

template <typename T>
Matrix<T>::Matrix(const Matrix& M, const std::vector<Vector<T> >& b) : Matrix(M) {
  invConjugate(*this, Matrix(b));
}

template <typename T>
void Matrix<T>::permute(const setutils::Permutation& a) {
  Matrix result(d_rows, d_columns);
  for (std::size_t i = 0; i < d_rows; ++i)
    for (std::size_t j = 0; j < d_columns; ++j)
      result(i, j) = (*this)(a[i], a[j]);
  swap(result);
}

template <typename T>
typename Matrix<T>::index_pair Matrix<T>::absMinPos(std::size_t i, std::size_t j) const {
  index_pair best(d_rows, d_columns);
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
  const std::size_t n = d_rows;
  Matrix R(n);  // the row operations
  Matrix C(n);  // the column operations
  for (std::size_t i = 0; i < n; ++i) {
    if (blockIsZero(*this, i)) {
      d = 0;
      return;
    }
    const index_pair p = absMinPos(i, i);
    if (p.first != i) {
      swapRows(i, p.first);
      R.swapRows(i, p.first);
    }
    if (p.second != i) {
      swapColumns(i, p.second);
      C.swapColumns(i, p.second);
    }
    if ((*this)(i, i) < 0) {
      changeRowSign(i);
      R.changeRowSign(i);
    }
    reduce(*this, i, R, C);
    blockShape(*this, i, R, C);
    blockReduce(*this, i, R, C);
  }

  // the invariant factors are the running products of the pivots
  std::vector<T> factor(n);
  T running(1);
  for (std::size_t i = 0; i < n; ++i) {
    running *= (*this)(i, i);
    factor[i] = running;
  }
  d = running;

  Matrix D(n, n);
  for (std::size_t i = 0; i < n; ++i)
    D(i, i) = d / factor[i];
  Matrix result = C * D * R;
  swap(result);
}

template <typename T>
void Matrix<T>::invert() {
  T d;
  invert(d);
}

template <typename T>
void invConjugate(Matrix<T>& M, const Matrix<T>& P) {
  Matrix<T> Q(P);
  T d;
  Q.invert(d);
  Matrix<T> result = Q * M * P;
  if (d != 1)
    for (std::size_t i = 0; i < result.numRows(); ++i)
      for (std::size_t j = 0; j < result.numColumns(); ++j) {
        if (result(i, j) % d != 0)
          throw std::runtime_error("Inexact integer division");
        result(i, j) /= d;
      }
  M.swap(result);
}

template class Matrix<int>;
template class Matrix<long>;
template void invConjugate(Matrix<int>&, const Matrix<int>&);
template void invConjugate(Matrix<long>&, const Matrix<long>&);

}  // namespace matrix
}  // namespace vorel
