/*
 * Collects the result in a separate word, since later steps still read w's old bits.
 */
#include "utilities/bits.h"

namespace vorel {
namespace bits {

void permute(std::uint64_t& w, const std::vector<std::uint64_t>& a) {
  std::uint64_t result = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    if ((w >> a[i]) & 1)
      result |= constants::bitMask[i];
  w = result;
}

}  // namespace bits
}  // namespace vorel
