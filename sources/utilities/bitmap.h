// Sets of unsigned integers below a fixed capacity, stored as 64-bit words
// and iterated in increasing order.
#ifndef VOREL_UTILITIES_BITMAP_H
#define VOREL_UTILITIES_BITMAP_H

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "utilities/bits.h"
#include "utilities/constants.h"

namespace vorel {
namespace bitmap {

// Element n lives in word n >> baseShift at bit n & posBits. Every bit at or
// above the capacity is 0.
class BitMap {
 public:
  static constexpr unsigned baseShift = 6;
  static constexpr std::uint64_t posBits = 63;
  static constexpr std::uint64_t baseBits = ~posBits;

  // Forward iterator over the set bits in increasing order; at the end when
  // its bit address equals the capacity.
  class iterator {
    const std::uint64_t* d_chunk;  // the word holding the bit address
    std::uint64_t d_bitAddress;
    std::uint64_t d_capacity;

   public:
    // Usable with standard algorithms and range constructors; dereferencing
    // yields a value, not a reference.
    typedef std::forward_iterator_tag iterator_category;
    typedef std::uint64_t value_type;
    typedef std::ptrdiff_t difference_type;
    typedef const std::uint64_t* pointer;
    typedef std::uint64_t reference;

    iterator() : d_chunk(nullptr), d_bitAddress(0), d_capacity(0) {}
    iterator(const std::uint64_t* chunk, std::uint64_t bitAddress, std::uint64_t capacity)
        : d_chunk(chunk), d_bitAddress(bitAddress), d_capacity(capacity) {}

    // The current bit address.
    std::uint64_t operator*() const { return d_bitAddress; }
    // True while not at the end.
    bool operator()() const { return d_bitAddress != d_capacity; }
    bool operator==(const iterator& i) const { return d_bitAddress == i.d_bitAddress; }
    bool operator!=(const iterator& i) const { return d_bitAddress != i.d_bitAddress; }

    // To the next set bit above the current bit address, or to the end.
    // Never reads a word at or beyond the capacity.
    iterator& operator++();
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
  };
  typedef iterator const_iterator;

  // Capacity 0, no words.
  BitMap() : d_capacity(0) {}
  // Capacity n, all bits clear.
  explicit BitMap(std::uint64_t n) : d_map((n + posBits) >> baseShift, 0), d_capacity(n) {}

  void swap(BitMap& other) { std::swap(*this, other); }

  // Lexicographic on the word sequences (word 0 first, each word unsigned; a
  // proper prefix is smaller). Equality is equality of the word sequences.
  bool operator<(const BitMap& b) const { return d_map < b.d_map; }
  bool operator==(const BitMap& b) const { return d_map == b.d_map; }
  bool operator!=(const BitMap& b) const { return d_map != b.d_map; }

  std::uint64_t capacity() const { return d_capacity; }
  // Shrinking clears the bits at and above n first; the words are cut or
  // zero-extended to (n + 63) / 64.
  void set_capacity(std::uint64_t n);

  // The words of the map (bits at or above the capacity are 0).
  const std::vector<std::uint64_t>& words() const { return d_map; }

  // Single bits: n must be below the capacity.
  bool isMember(std::uint64_t n) const {
    return (d_map[n >> baseShift] & constants::bitMask[n & posBits]) != 0;
  }
  void insert(std::uint64_t n) { d_map[n >> baseShift] |= constants::bitMask[n & posBits]; }
  void remove(std::uint64_t n) { d_map[n >> baseShift] &= ~constants::bitMask[n & posBits]; }
  void set_to(std::uint64_t n, bool value) { value ? insert(n) : remove(n); }
  // Sets bit n and returns an iterator at n; the hint is ignored.
  iterator insert(iterator, std::uint64_t n) {
    insert(n);
    return pos(n);
  }

  // Sets (fill) or clears (clear) every bit of [a, b); nothing when a >= b.
  void fill(std::uint64_t a, std::uint64_t b);
  void clear(std::uint64_t a, std::uint64_t b);
  // Sets every bit below the capacity.
  void fill();
  // Clears every bit.
  void reset();

  // The r-bit field starting at bit a, bit a lowest; the field lies in one word.
  std::uint64_t range(std::uint64_t a, unsigned r) const {
    return (d_map[a >> baseShift] >> (a & posBits)) & constants::lMask[r];
  }
  // Writes the low r bits of v to the r-bit field starting at a (in one word).
  void setRange(std::uint64_t a, unsigned r, std::uint64_t v) {
    const unsigned shift = a & posBits;
    const std::uint64_t field = constants::lMask[r] << shift;
    std::uint64_t& w = d_map[a >> baseShift];
    w = (w & ~field) | ((v << shift) & field);
  }

  // The number of set bits.
  std::uint64_t size() const;
  bool empty() const;
  // Every bit below the capacity set (true for capacity 0).
  bool full() const;
  // The lowest set bit; the capacity when none is set.
  std::uint64_t front() const;
  // The number of set bits strictly below n (n at most the capacity).
  std::uint64_t position(std::uint64_t n) const;
  // The k-th set bit counting from 0; the capacity when fewer than k+1 are set.
  std::uint64_t n_th(std::uint64_t k) const;
  // If a set bit lies strictly below n, sets n to the largest one and returns
  // true; otherwise returns false and leaves n unchanged.
  bool back_up(std::uint64_t& n) const;
  // Whether b is a subset of this map (b's capacity must not exceed this one's).
  bool contains(const BitMap& b) const;

  // Set operations; the other operand normally has the same capacity, and
  // each runs over the other operand's words.
  // Intersection in place; words beyond b's are cleared. True when nonempty.
  bool operator&=(const BitMap& b);
  BitMap& operator|=(const BitMap& b);
  BitMap& operator^=(const BitMap& b);
  // Removes b's elements; true when a bit remains among the words b covers.
  bool andnot(const BitMap& b);
  // The intersection, with this map's capacity.
  BitMap operator&(const BitMap& b) const;
  // Complement within the capacity, in place.
  BitMap& operator~();

  iterator begin() const { return pos(front()); }
  iterator end() const { return iterator(d_map.data() + d_map.size(), d_capacity, d_capacity); }
  // An iterator at bit address n (which need not be set).
  iterator pos(std::uint64_t n) const {
    return iterator(d_map.data() + (n >> baseShift), n, d_capacity);
  }

 private:
  // Clears the bits of the last word at and above the capacity.
  void maskLast() {
    if ((d_capacity & posBits) != 0)
      d_map.back() &= constants::lMask[d_capacity & posBits];
  }

  std::vector<std::uint64_t> d_map;
  std::uint64_t d_capacity;
};

}  // namespace bitmap
}  // namespace vorel

#endif
