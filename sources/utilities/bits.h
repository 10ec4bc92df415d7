// Operations on one 64-bit word, bit i standing for the element i, and on a
// range of words, bit i of word k standing for the element 64 k + i.
#ifndef VOREL_UTILITIES_BITS_H
#define VOREL_UTILITIES_BITS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "utilities/constants.h"

namespace vorel {
namespace bits {

// The number of set bits of w.
inline unsigned bitCount(std::uint64_t w) {
  w = w - ((w >> 1) & 0x5555555555555555ull);
  w = (w & 0x3333333333333333ull) + ((w >> 2) & 0x3333333333333333ull);
  return static_cast<unsigned>((((w + (w >> 4)) & 0x0f0f0f0f0f0f0f0full) *
                                0x0101010101010101ull) >> 56);
}

// The index of the lowest set bit of w; 64 when w is 0.
inline unsigned firstBit(std::uint64_t w) {
  if (w == 0)
    return 64;
  unsigned offset = 0;
  while ((w & 0xff) == 0) {
    w >>= 8;
    offset += 8;
  }
  return offset + constants::firstbit[w & 0xff];
}

// One more than the index of the highest set bit of w (the number of
// significant bits); 0 when w is 0.
inline unsigned lastBit(std::uint64_t w) {
  unsigned offset = 0;
  while (w > 255) {
    if (w < 65536)
      return offset + 8 + constants::lastbit[w >> 8];
    offset += 16;
    w >>= 16;
  }
  return offset + constants::lastbit[w];
}

// Calls f(i) for each element i of the words w[0] .. w[count - 1], by
// increasing i.
template <typename F>
inline void forEachBit(const std::uint64_t* w, std::size_t count, F f) {
  for (std::size_t k = 0; k < count; ++k)
    for (std::uint64_t b = w[k]; b != 0; b &= b - 1)
      f((k << 6) + static_cast<std::size_t>(__builtin_ctzll(b)));
}

// Calls f(i) for each element i of the words w[0] .. w[count - 1], by
// decreasing i.
template <typename F>
inline void forEachBitDown(const std::uint64_t* w, std::size_t count, F f) {
  for (std::size_t k = count; k-- > 0;)
    for (std::uint64_t b = w[k]; b != 0;) {
      const unsigned i = 63 - static_cast<unsigned>(__builtin_clzll(b));
      b ^= std::uint64_t(1) << i;
      f((k << 6) + i);
    }
}

// In place: the new bit i of w is the old bit a[i], for i below the size m of
// a (at most 64); the bits from m upward become 0.
void permute(std::uint64_t& w, const std::vector<std::uint64_t>& a);

}  // namespace bits
}  // namespace vorel

#endif
