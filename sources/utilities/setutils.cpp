/*
 * Rearranges one block of a permutation by the images of another.
 */
#include "utilities/setutils.h"

namespace vorel {
namespace setutils {

void compose(Permutation& a, const Permutation& b, std::size_t n) {
  // Copied first, since the loop overwrites entries it may still need.
  const std::vector<std::uint64_t> block(a.begin() + n, a.begin() + n + b.size());
  for (std::size_t i = 0; i < b.size(); ++i)
    a[n + i] = block[b[i]];
}

}  // namespace setutils
}  // namespace vorel
