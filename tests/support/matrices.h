// Helpers shared by the unit tests: integer matrices (written row by row,
// submatrices, determinants, adjugates, lattice membership, the index sets
// of minors).
#ifndef VOREL_TESTS_SUPPORT_MATRICES_H
#define VOREL_TESTS_SUPPORT_MATRICES_H

#include <cstddef>
#include <vector>

#include "utilities/matrix.h"

namespace vorel {
namespace testsupport {

// The matrix with the given rows (as many columns as the first row has).
inline matrix::Matrix<int> rows(const std::vector<std::vector<int> >& r) {
  matrix::Matrix<int> M(r.size(), r.empty() ? 0 : r[0].size());
  for (std::size_t i = 0; i < r.size(); ++i)
    for (std::size_t j = 0; j < r[i].size(); ++j)
      M(i, j) = r[i][j];
  return M;
}

// The square matrix M without the given row and column.
inline matrix::Matrix<int> submatrix(const matrix::Matrix<int>& M, std::size_t row,
                                     std::size_t column) {
  const std::size_t n = M.numRows();
  matrix::Matrix<int> result(n - 1, n - 1);
  for (std::size_t r = 0, a = 0; r < n; ++r) {
    if (r == row)
      continue;
    for (std::size_t c = 0, b = 0; c < n; ++c)
      if (c != column)
        result(a, b++) = M(r, c);
    ++a;
  }
  return result;
}

// Determinant by expansion along the first row (small matrices only).
inline long long determinant(const matrix::Matrix<int>& M) {
  const std::size_t n = M.numRows();
  if (n == 0)
    return 1;
  long long det = 0;
  for (std::size_t j = 0; j < n; ++j) {
    const long long term = M(0, j) * determinant(submatrix(M, 0, j));
    det += j % 2 == 0 ? term : -term;
  }
  return det;
}

// The entry (i, j) of the adjugate: (-1)^(i+j) det(M without row j and column i).
inline long long adjugateEntry(const matrix::Matrix<int>& M, std::size_t i, std::size_t j) {
  const long long value = determinant(submatrix(M, j, i));
  return (i + j) % 2 == 0 ? value : -value;
}

// Whether the integer vector v is an integer combination of the columns of
// the square invertible matrix B.
inline bool inLattice(const matrix::Matrix<int>& B, const matrix::Vector<int>& v) {
  matrix::Matrix<int> inverse = B;
  int d;
  inverse.invert(d);
  const matrix::Vector<int> w = inverse.apply(v);
  for (int x : w)
    if (x % d != 0)
      return false;
  return true;
}

// Appends to out all subsets of size k of from..n-1 that extend current, as
// sorted lists (with current empty and from 0: all subsets of size k of
// 0..n-1).
inline void subsets(std::size_t n, std::size_t k, std::vector<std::vector<std::size_t> >& out,
                    std::vector<std::size_t>& current, std::size_t from = 0) {
  if (current.size() == k) {
    out.push_back(current);
    return;
  }
  for (std::size_t i = from; i < n; ++i) {
    current.push_back(i);
    subsets(n, k, out, current, i + 1);
    current.pop_back();
  }
}

}  // namespace testsupport
}  // namespace vorel

#endif
