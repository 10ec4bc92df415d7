/*
 * Prints a partial order as rows of marks.
 */
#include "io/poset_io.h"

#include <ostream>

#include "utilities/poset.h"

namespace vorel {
namespace poset_io {

std::ostream& printPoset(std::ostream& strm, const poset::Poset& order) {
  const std::size_t n = order.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Starting at k = i leaves out the lower half: three elements give rows of 3, 2 and 1 marks.
    for (std::size_t k = i; k < n; ++k)
      strm << (order.lessOrEqual(i, k) ? '*' : '.');
    strm << std::endl;
  }
  return strm;
}

}  // namespace poset_io
}  // namespace vorel
