// Helpers shared by the unit tests: integer matrices (determinants, the
// index sets of minors).
#ifndef VOREL_TESTS_SUPPORT_MATRICES_H
#define VOREL_TESTS_SUPPORT_MATRICES_H

#include <cstddef>
#include <vector>

#include "utilities/matrix.h"

namespace vorel {
namespace testsupport {

// Determinant by expansion along the first row (small matrices only).
inline long long determinant(const matrix::Matrix<int>& M) {
  const std::size_t n = M.numRows();
  if (n == 0)
    return 1;
  long long det = 0;
  for (std::size_t j = 0; j < n; ++j) {
    matrix::Matrix<int> minor(n - 1, n - 1);
    for (std::size_t i = 1; i < n; ++i)
      for (std::size_t k = 0, l = 0; k < n; ++k)
        if (k != j)
          minor(i - 1, l++) = M(i, k);
    const long long term = M(0, j) * determinant(minor);
    det += j % 2 == 0 ? term : -term;
  }
  return det;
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
