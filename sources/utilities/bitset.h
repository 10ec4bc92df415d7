// Sets of at most n bits (n <= 64) held in one machine word, passed by value.
#ifndef VOREL_UTILITIES_BITSET_H
#define VOREL_UTILITIES_BITSET_H

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "utilities/bits.h"
#include "utilities/constants.h"

namespace vorel {
namespace bitset {

template <std::size_t words>
class BitSetBase;

// One word of bits; bit i is the element i.
template <>
class BitSetBase<1> {
 protected:
  std::uint64_t d_bits;

 public:
  // Iterator over a set in increasing order: the word of the bits not yet
  // visited; it is at the end when that word is 0.
  class iterator {
    std::uint64_t d_rest;

   public:
    typedef std::forward_iterator_tag iterator_category;
    typedef unsigned value_type;
    typedef std::ptrdiff_t difference_type;
    typedef const unsigned* pointer;
    typedef unsigned reference;

    explicit iterator(std::uint64_t rest = 0) : d_rest(rest) {}
    // The current element: the lowest bit not yet visited.
    unsigned operator*() const { return bits::firstBit(d_rest); }
    iterator& operator++() {
      d_rest &= d_rest - 1;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    // True while not at the end.
    bool operator()() const { return d_rest != 0; }
    bool operator==(const iterator& other) const { return d_rest == other.d_rest; }
    bool operator!=(const iterator& other) const { return d_rest != other.d_rest; }
  };

  constexpr BitSetBase() : d_bits(0) {}
  explicit constexpr BitSetBase(std::uint64_t w) : d_bits(w) {}

  // An iterator starting with all bits of the set; end() is the empty word.
  iterator begin() const { return iterator(d_bits); }
  iterator end() const { return iterator(0); }

  // The word holding the set.
  std::uint64_t to_ulong() const { return d_bits; }

  bool test(unsigned i) const { return (d_bits & constants::bitMask[i]) != 0; }
  bool operator[](unsigned i) const { return test(i); }
  bool any() const { return d_bits != 0; }
  bool none() const { return d_bits == 0; }
  // The number of set bits.
  unsigned count() const { return bits::bitCount(d_bits); }
  // The lowest set bit; 64 for the empty set.
  unsigned firstBit() const { return bits::firstBit(d_bits); }
  // One more than the highest set bit; 0 for the empty set.
  unsigned lastBit() const { return bits::lastBit(d_bits); }

  // The scalar product over Z/2: the parity (0 or 1) of the number of bits
  // common to this set and b.
  unsigned scalarProduct(const BitSetBase& b) const {
    return bits::bitCount(d_bits & b.d_bits) & 1u;
  }

  // In place: keeps the bits selected by the mask c, compacted: bit k of the
  // result is the old bit at the k-th lowest set position of c; every bit at
  // or above the number of set bits of c is 0. An empty c gives the empty set.
  void slice(const BitSetBase& c) {
    d_bits &= c.d_bits;
    unsigned k = 0;
    for (std::uint64_t rest = c.d_bits; rest != 0; rest &= rest - 1, ++k) {
      unsigned d = bits::firstBit(rest);  // d >= k: bit d is still unread
      if ((d_bits >> d) & 1)
        d_bits |= constants::bitMask[k];
      else
        d_bits &= ~constants::bitMask[k];
    }
    d_bits &= constants::lMask[k];
  }

  bool operator==(const BitSetBase& b) const { return d_bits == b.d_bits; }
  bool operator!=(const BitSetBase& b) const { return d_bits != b.d_bits; }
  // Numeric order of the words.
  bool operator<(const BitSetBase& b) const { return d_bits < b.d_bits; }
};

// A set of at most n bits in one word (n = 16 for root sets, gradings,
// descent sets and torus parts; n = 17 for augmented Z/2 systems). Bits at and
// above n are always clear.
template <unsigned n>
class BitSet : public BitSetBase<1> {
  static_assert(n >= 1 && n <= 64, "a BitSet fits in one word");

 public:
  // The n meaningful bits; equals constants::lMask[n].
  static constexpr std::uint64_t mask = n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;

  constexpr BitSet() : BitSetBase<1>() {}
  // The set of the bits of w below n.
  explicit constexpr BitSet(std::uint64_t w) : BitSetBase<1>(w & mask) {}

  static constexpr unsigned size() { return n; }

  BitSet& set(unsigned i) {
    d_bits |= constants::bitMask[i];
    return *this;
  }
  BitSet& set(unsigned i, bool value) { return value ? set(i) : reset(i); }
  // Sets all n bits.
  BitSet& set() {
    d_bits = mask;
    return *this;
  }
  BitSet& reset(unsigned i) {
    d_bits &= ~constants::bitMask[i];
    return *this;
  }
  BitSet& reset() {
    d_bits = 0;
    return *this;
  }
  BitSet& flip(unsigned i) {
    d_bits ^= constants::bitMask[i];
    return *this;
  }
  // Complements within the n bits.
  BitSet& flip() {
    d_bits ^= mask;
    return *this;
  }

  BitSet& operator&=(BitSet b) {
    d_bits &= b.d_bits;
    return *this;
  }
  BitSet& operator|=(BitSet b) {
    d_bits |= b.d_bits;
    return *this;
  }
  BitSet& operator^=(BitSet b) {
    d_bits ^= b.d_bits;
    return *this;
  }
  // Removes the elements of b.
  BitSet& andnot(BitSet b) {
    d_bits &= ~b.d_bits;
    return *this;
  }
  BitSet operator&(BitSet b) const { return BitSet(d_bits & b.d_bits); }
  BitSet operator|(BitSet b) const { return BitSet(d_bits | b.d_bits); }
  BitSet operator^(BitSet b) const { return BitSet(d_bits ^ b.d_bits); }
  // The complement within the n bits.
  BitSet operator~() const { return BitSet(~d_bits & constants::lMask[n]); }
  // Whether b is a subset of this set.
  bool contains(BitSet b) const { return (b.d_bits & ~d_bits) == 0; }
};

}  // namespace bitset
}  // namespace vorel

#endif
