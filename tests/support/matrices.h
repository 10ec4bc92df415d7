// Helpers shared by the unit tests: integer matrices.
#ifndef VOREL_TESTS_SUPPORT_MATRICES_H
#define VOREL_TESTS_SUPPORT_MATRICES_H

#include <cstddef>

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

}  // namespace testsupport
}  // namespace vorel

#endif
