/*
 * Walks, counts and edits sets of integers a word at a time, handling a partly covered word apart
 * from whole ones. Counting, searching and comparing rely on the bits past the capacity being 0,
 * so the whole-map fill, the complement, the union and the symmetric difference finish with
 * maskLast. Where a position is a multiple of 64, the word it points to may not exist, so the code
 * tests for that before touching it.
 */
#include "utilities/bitmap.h"

#include <algorithm>

namespace vorel {
namespace bitmap {

BitMap::iterator& BitMap::iterator::operator++() {
  const unsigned position = d_bitAddress & posBits;
  // Shifting by position and then by 1 keeps both shifts below 64 even at bit 63. From bit 3 with
  // bit 9 set next, bit 9 lands at 5, and 5 + 1 is added to reach 9.
  const std::uint64_t rest = (*d_chunk >> position) >> 1;  // bits above the current one
  if (rest != 0) {
    d_bitAddress += bits::firstBit(rest) + 1;
    return *this;
  }
  // Rounding down to the word's start lets the loop advance in steps of 64 together with d_chunk.
  d_bitAddress &= baseBits;
  for (;;) {
    d_bitAddress += 64;
    if (d_bitAddress >= d_capacity) {  // stop before reading past the last word
      d_bitAddress = d_capacity;
      return *this;
    }
    ++d_chunk;
    if (*d_chunk != 0) {
      d_bitAddress += bits::firstBit(*d_chunk);
      return *this;
    }
  }
}

void BitMap::set_capacity(std::uint64_t n) {
  // Masking comes before the resize because the kept last word may hold elements at or above n;
  // left set, they would be counted and would reappear when the capacity grows. When n is a
  // multiple of 64, cutting whole words is enough.
  if (n < d_capacity && (n & posBits) != 0)
    d_map[n >> baseShift] &= constants::lMask[n & posBits];
  d_map.resize((n + posBits) >> baseShift, 0);
  d_capacity = n;
}

void BitMap::fill(std::uint64_t a, std::uint64_t b) {
  if (a >= b)
    return;
  const std::uint64_t first = a >> baseShift, last = b >> baseShift;
  // Within one word b - a is at most 63, so a single shifted mask covers the range. Otherwise the
  // range splits into a head, whole words and a tail: fill(60, 70) sets bits 60 to 63 of word 0
  // and bits 0 to 5 of word 1.
  if (first == last) {
    d_map[first] |= constants::lMask[b - a] << (a & posBits);
    return;
  }
  d_map[first] |= ~constants::lMask[a & posBits];
  for (std::uint64_t i = first + 1; i < last; ++i)
    d_map[i] = ~std::uint64_t(0);
  if ((b & posBits) != 0)  // a range ending at a word boundary leaves the next word alone
    d_map[last] |= constants::lMask[b & posBits];
}

void BitMap::clear(std::uint64_t a, std::uint64_t b) {
  if (a >= b)
    return;
  const std::uint64_t first = a >> baseShift, last = b >> baseShift;
  if (first == last) {
    d_map[first] &= ~(constants::lMask[b - a] << (a & posBits));
    return;
  }
  d_map[first] &= constants::lMask[a & posBits];
  for (std::uint64_t i = first + 1; i < last; ++i)
    d_map[i] = 0;
  if ((b & posBits) != 0)
    d_map[last] &= ~constants::lMask[b & posBits];
}

void BitMap::fill() {
  for (std::uint64_t& w : d_map)
    w = ~std::uint64_t(0);
  maskLast();
}

void BitMap::reset() {
  for (std::uint64_t& w : d_map)
    w = 0;
}

std::uint64_t BitMap::size() const {
  std::uint64_t result = 0;
  for (std::uint64_t w : d_map)
    result += bits::bitCount(w);
  return result;
}

bool BitMap::empty() const {
  for (std::uint64_t w : d_map)
    if (w != 0)
      return false;
  return true;
}

bool BitMap::full() const {
  std::size_t whole = d_map.size();
  // A partial last word can never be all ones, so it is compared with the mask of its used bits
  // and left out of the loop below.
  if ((d_capacity & posBits) != 0) {
    --whole;
    if (d_map[whole] != constants::lMask[d_capacity & posBits])
      return false;
  }
  while (whole-- > 0)
    if (d_map[whole] != ~std::uint64_t(0))
      return false;
  return true;
}

std::uint64_t BitMap::front() const {
  for (std::size_t i = 0; i < d_map.size(); ++i)
    if (d_map[i] != 0)
      return (std::uint64_t(i) << baseShift) + bits::firstBit(d_map[i]);
  return d_capacity;
}

std::uint64_t BitMap::position(std::uint64_t n) const {
  const std::uint64_t whole = n >> baseShift;
  std::uint64_t result = 0;
  for (std::uint64_t i = 0; i < whole; ++i)
    result += bits::bitCount(d_map[i]);
  if ((n & posBits) != 0)  // a multiple of 64 has no partial word to read
    result += bits::bitCount(d_map[whole] & constants::lMask[n & posBits]);
  return result;
}

std::uint64_t BitMap::n_th(std::uint64_t k) const {
  for (std::size_t i = 0; i < d_map.size(); ++i) {
    std::uint64_t w = d_map[i];
    const unsigned count = bits::bitCount(w);
    if (k < count) {
      // Each step drops the lowest set bit, leaving the wanted one lowest: for w = 10110 in binary
      // and k = 1, bit 1 goes and bit 2 is the answer.
      for (; k > 0; --k)
        w &= w - 1;
      return (std::uint64_t(i) << baseShift) + bits::firstBit(w);
    }
    k -= count;
  }
  return d_capacity;
}

bool BitMap::back_up(std::uint64_t& n) const {
  std::uint64_t w = n >> baseShift;
  const unsigned p = n & posBits;
  // With p = 0 nothing in word w lies below n, and n may equal the capacity, so the word is not
  // read.
  std::uint64_t found = p == 0 ? 0 : d_map[w] & constants::lMask[p];
  while (found == 0 && w > 0) {
    --w;
    found = d_map[w];
  }
  if (found == 0)
    return false;
  // lastBit is one more than the index, hence the - 1. With n = 70 and only bit 5 set, word 1
  // yields nothing, word 0 gives 6, and n becomes 5.
  n = (w << baseShift) + bits::lastBit(found) - 1;
  return true;
}

bool BitMap::contains(const BitMap& b) const {
  for (std::size_t i = 0; i < b.d_map.size(); ++i)
    if ((b.d_map[i] & ~d_map[i]) != 0)
      return false;
  return true;
}

bool BitMap::operator&=(const BitMap& b) {
  bool nonempty = false;
  for (std::size_t i = 0; i < d_map.size(); ++i) {
    if (i < b.d_map.size())
      d_map[i] &= b.d_map[i];
    else
      d_map[i] = 0;
    nonempty = nonempty || d_map[i] != 0;
  }
  return nonempty;
}

BitMap& BitMap::operator|=(const BitMap& b) {
  const std::size_t n = std::min(d_map.size(), b.d_map.size());
  for (std::size_t i = 0; i < n; ++i)
    d_map[i] |= b.d_map[i];
  maskLast();  // a larger b must not set bits beyond this capacity
  return *this;
}

BitMap& BitMap::operator^=(const BitMap& b) {
  const std::size_t n = std::min(d_map.size(), b.d_map.size());
  for (std::size_t i = 0; i < n; ++i)
    d_map[i] ^= b.d_map[i];
  maskLast();
  return *this;
}

bool BitMap::andnot(const BitMap& b) {
  const std::size_t n = std::min(d_map.size(), b.d_map.size());
  bool remains = false;
  for (std::size_t i = 0; i < n; ++i) {
    d_map[i] &= ~b.d_map[i];
    remains = remains || d_map[i] != 0;
  }
  return remains;
}

BitMap BitMap::operator&(const BitMap& b) const {
  BitMap result(*this);
  result &= b;
  return result;
}

BitMap& BitMap::operator~() {
  for (std::uint64_t& w : d_map)
    w = ~w;
  maskLast();
  return *this;
}

}  // namespace bitmap
}  // namespace vorel
