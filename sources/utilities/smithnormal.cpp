#include "utilities/smithnormal.h"

namespace vorel {
namespace smithnormal {

namespace {

// Floor quotient for a positive divisor.
template <typename C>
C floorDivide(C x, C pivot) {
  return x >= 0 ? x / pivot : -((-x - 1) / pivot) - 1;
}

template <typename C>
bool isZero(const matrix::Matrix<C>& A) {
  for (std::size_t i = 0; i < A.numRows(); ++i)
    for (std::size_t j = 0; j < A.numColumns(); ++j)
      if (A(i, j) != 0)
        return false;
  return true;
}

// b[0] := b[0] + q b[k].
template <typename C>
void addMultiple(typename std::vector<matrix::Vector<C> >::iterator b, std::size_t k, C q) {
  matrix::Vector<C>& target = b[0];
  const matrix::Vector<C>& source = b[k];
  for (std::size_t i = 0; i < target.size(); ++i)
    target[i] += q * source[i];
}

// The matrix A without its row 0 and column 0.
template <typename C>
matrix::Matrix<C> corner(const matrix::Matrix<C>& A) {
  matrix::Matrix<C> result(A.numRows() - 1, A.numColumns() - 1);
  for (std::size_t i = 1; i < A.numRows(); ++i)
    for (std::size_t j = 1; j < A.numColumns(); ++j)
      result(i - 1, j - 1) = A(i, j);
  return result;
}

}  // namespace

template <typename C>
void smithNormal(std::vector<C>& invf,
                 typename std::vector<matrix::Vector<C> >::iterator b,
                 const matrix::Matrix<C>& M) {
  matrix::Matrix<C> A(M);
  C f(1);
  while (A.numRows() > 0 && A.numColumns() > 0 && !isZero(A)) {
    smithStep(A, b);
    const C a = A(0, 0);
    matrix::Matrix<C> rest = corner(A);
    A.swap(rest);
    if (a != 1)
      for (std::size_t i = 0; i < A.numRows(); ++i)
        for (std::size_t j = 0; j < A.numColumns(); ++j)
          A(i, j) /= a;  // exact by construction
    f *= a;
    invf.push_back(f);
    ++b;
  }
}

template <typename C>
void prepareMatrix(matrix::Matrix<C>& A,
                   typename std::vector<matrix::Vector<C> >::iterator b) {
  const typename matrix::Matrix<C>::index_pair p = A.absMinPos(0, 0);
  if (p.first != 0) {
    A.swapRows(0, p.first);
    b[0].swap(b[p.first]);
  }
  if (p.second != 0)
    A.swapColumns(0, p.second);
  if (A(0, 0) < 0)
    A.changeColumnSign(0);
}

template <typename C>
bool hasReduction(const matrix::Matrix<C>& A) {
  const C pivot = A(0, 0);
  if (pivot == 1)
    return false;
  for (std::size_t c = 1; c < A.numColumns(); ++c)
    if (A(0, c) % pivot != 0)
      return true;
  for (std::size_t k = 1; k < A.numRows(); ++k)
    if (A(k, 0) % pivot != 0)
      return true;
  return false;
}

template <typename C>
typename matrix::Matrix<C>::index_pair findReduction(const matrix::Matrix<C>& A) {
  typedef typename matrix::Matrix<C>::index_pair Position;
  const C pivot = A(0, 0);
  for (std::size_t c = 1; c < A.numColumns(); ++c)
    if (A(0, c) % pivot != 0)
      return Position(0, c);
  for (std::size_t k = 1; k < A.numRows(); ++k)
    if (A(k, 0) % pivot != 0)
      return Position(k, 0);
  return Position(0, 0);  // not reached when hasReduction holds
}

template <typename C>
void columnReduce(matrix::Matrix<C>& A, std::size_t c) {
  const C q = floorDivide(A(0, c), A(0, 0));
  A.columnOperation(c, 0, -q);
  A.swapColumns(0, c);
}

template <typename C>
void rowReduce(matrix::Matrix<C>& A, std::size_t k,
               typename std::vector<matrix::Vector<C> >::iterator b) {
  const C q = floorDivide(A(k, 0), A(0, 0));
  A.rowOperation(k, 0, -q);
  addMultiple<C>(b, k, q);  // keeps the lattice unchanged
  A.swapRows(0, k);
  b[0].swap(b[k]);
}

template <typename C>
void blockShape(matrix::Matrix<C>& A,
                typename std::vector<matrix::Vector<C> >::iterator b) {
  const C pivot = A(0, 0);
  for (std::size_t c = 1; c < A.numColumns(); ++c)
    if (A(0, c) != 0)
      A.columnOperation(c, 0, -(A(0, c) / pivot));
  // row 0 is now zero beyond the pivot, so only A(k, 0) changes
  for (std::size_t k = 1; k < A.numRows(); ++k)
    if (A(k, 0) != 0) {
      const C q = A(k, 0) / pivot;
      A(k, 0) = 0;
      addMultiple<C>(b, k, q);
    }
}

template <typename C>
bool hasBlockReduction(const matrix::Matrix<C>& A) {
  const C pivot = A(0, 0);
  if (pivot == 1)
    return false;
  for (std::size_t c = 1; c < A.numColumns(); ++c)
    for (std::size_t k = 1; k < A.numRows(); ++k)
      if (A(k, c) % pivot != 0)
        return true;
  return false;
}

template <typename C>
typename matrix::Matrix<C>::index_pair findBlockReduction(const matrix::Matrix<C>& A) {
  typedef typename matrix::Matrix<C>::index_pair Position;
  const C pivot = A(0, 0);
  for (std::size_t c = 1; c < A.numColumns(); ++c)
    for (std::size_t k = 1; k < A.numRows(); ++k)
      if (A(k, c) % pivot != 0)
        return Position(k, c);
  return Position(0, 0);  // not reached when hasBlockReduction holds
}

template <typename C>
void smithStep(matrix::Matrix<C>& A,
               typename std::vector<matrix::Vector<C> >::iterator b) {
  for (;;) {
    prepareMatrix(A, b);
    while (hasReduction(A)) {
      const typename matrix::Matrix<C>::index_pair p = findReduction(A);
      if (p.first == 0)
        columnReduce(A, p.second);
      else
        rowReduce(A, p.first, b);
    }
    blockShape(A, b);
    if (!hasBlockReduction(A))
      return;
    const typename matrix::Matrix<C>::index_pair p = findBlockReduction(A);
    A.columnOperation(0, p.second, 1);
  }
}

typedef std::vector<matrix::Vector<int> >::iterator BasisIterator;

template void smithNormal(std::vector<int>&, BasisIterator, const matrix::Matrix<int>&);
template void prepareMatrix(matrix::Matrix<int>&, BasisIterator);
template bool hasReduction(const matrix::Matrix<int>&);
template matrix::Matrix<int>::index_pair findReduction(const matrix::Matrix<int>&);
template void columnReduce(matrix::Matrix<int>&, std::size_t);
template void rowReduce(matrix::Matrix<int>&, std::size_t, BasisIterator);
template void blockShape(matrix::Matrix<int>&, BasisIterator);
template bool hasBlockReduction(const matrix::Matrix<int>&);
template matrix::Matrix<int>::index_pair findBlockReduction(const matrix::Matrix<int>&);
template void smithStep(matrix::Matrix<int>&, BasisIterator);

}  // namespace smithnormal
}  // namespace vorel
