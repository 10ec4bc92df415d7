// The store of the distinct KLV polynomials of a block, numbered in the
// order they were added, and the hash table that finds the number of a
// polynomial in it.
#ifndef VOREL_GKMOD_KLSTORE_H
#define VOREL_GKMOD_KLSTORE_H

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "utilities/polynomials.h"

namespace vorel {
namespace kl {

typedef polynomials::Polynomial<std::uint32_t> KLPol;
typedef std::uint32_t KLIndex;

// A polynomial of the store seen in place: its coefficients by increasing
// degree, none for zero, the highest nonzero.
class KLPolRef {
  const std::uint32_t* d_data;
  std::size_t d_size;

 public:
  KLPolRef(const std::uint32_t* data, std::size_t size) : d_data(data), d_size(size) {}
  explicit KLPolRef(const KLPol& p) : d_data(p.coefficients().data()), d_size(p.size()) {}

  std::uint32_t operator[](polynomials::Degree i) const { return d_data[i]; }
  std::size_t size() const { return d_size; }
  bool isZero() const { return d_size == 0; }
  // The degree, for a nonzero polynomial.
  polynomials::Degree degree() const { return d_size - 1; }
  const std::uint32_t* data() const { return d_data; }
  // A copy as a polynomial.
  KLPol pol() const { return KLPol(std::vector<std::uint32_t>(d_data, d_data + d_size)); }
  bool operator==(const KLPolRef& r) const {
    if (d_size != r.d_size)
      return false;
    for (std::size_t i = 0; i < d_size; ++i)  // short lists: no call to memcmp
      if (d_data[i] != r.d_data[i])
        return false;
    return true;
  }
};

// The distinct polynomials, numbered in the order they were added: all
// coefficients in chunks of at most 2^20, a polynomial never split between
// two, each found through its place (chunk number times 2^20 plus the
// position in the chunk, and its number of coefficients) in one 8-byte
// entry, so that one load finds it. operator[] and the iterators give
// copies; ref gives the polynomial in place.
class KLStore {
 public:
  static constexpr unsigned ChunkBits = 20;

 private:
  struct Place {
    std::uint32_t position;  // chunk number times 2^ChunkBits plus the offset in it
    std::uint32_t size;      // the number of coefficients
  };
  std::vector<std::vector<std::uint32_t> > d_chunk;
  std::vector<Place> d_place;
  std::size_t d_maxSize = 0;  // the most coefficients of one polynomial

  const std::uint32_t* data(const Place& place) const {
    return d_chunk[place.position >> ChunkBits].data() +
           (place.position & ((1u << ChunkBits) - 1));
  }

 public:
  class const_iterator {
    const KLStore* d_store;
    std::size_t d_index;

   public:
    typedef std::input_iterator_tag iterator_category;
    typedef KLPol value_type;
    typedef std::ptrdiff_t difference_type;
    typedef const KLPol* pointer;
    typedef KLPol reference;

    const_iterator(const KLStore* store, std::size_t i) : d_store(store), d_index(i) {}
    KLPol operator*() const { return (*d_store)[d_index]; }
    const_iterator& operator++() {
      ++d_index;
      return *this;
    }
    bool operator==(const const_iterator& i) const { return d_index == i.d_index; }
    bool operator!=(const const_iterator& i) const { return d_index != i.d_index; }
  };

  // The number of polynomials.
  std::size_t size() const { return d_place.size(); }
  KLPolRef ref(KLIndex i) const {
    const Place& place = d_place[i];
    return KLPolRef(data(place), place.size);
  }
  KLPol operator[](KLIndex i) const { return ref(i).pol(); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size()); }
  // Asks the processor to load the place of polynomial i.
  void prefetch(KLIndex i) const { __builtin_prefetch(&d_place[i]); }
  // Asks the processor to load the coefficients of polynomial i (its place
  // should be loaded by now).
  void prefetchData(KLIndex i) const { __builtin_prefetch(data(d_place[i])); }
  // The number of coefficients of all polynomials.
  std::size_t coefficientCount() const;
  // The most coefficients of one polynomial.
  std::size_t maxSize() const { return d_maxSize; }
  // Appends p (no check that it is new). Throws std::bad_alloc when the
  // positions would pass 2^32.
  void push_back(KLPolRef p);
  void swap(KLStore& other) { std::swap(*this, other); }
  bool operator==(const KLStore& other) const;
  bool operator!=(const KLStore& other) const { return !(*this == other); }
};

// The hash table of a store: open addressing with linear probing over a
// power-of-two number of slots holding store indices, at most 0.8 full.
// It refers to the store, which must outlive it and grow only through it.
class KLPolTable {
  KLStore& d_store;
  std::vector<KLIndex> d_slot;

  static constexpr KLIndex Empty = ~KLIndex(0);
  std::size_t mask() const { return d_slot.size() - 1; }
  // Enters every polynomial of the store in slots (a power of two) slots.
  void rehash(std::size_t slots);

 public:
  // A table indexing every polynomial of store (all distinct).
  explicit KLPolTable(KLStore& store);
  KLPolTable(const KLPolTable&) = delete;
  KLPolTable& operator=(const KLPolTable&) = delete;

  // The hash code of p, before reduction to a slot.
  static std::size_t hashCode(KLPolRef p) {
    std::uint64_t h = p.size();
    for (std::size_t i = 0; i < p.size(); ++i)
      h = h * 2105633 + p[i];
    h ^= h >> 29;
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 32));
  }
  // The store index of p, appending p when it is new. Throws
  // std::runtime_error "Hash table overflow" when the store has 2^32 - 1
  // polynomials, std::bad_alloc when the store cannot grow.
  KLIndex match(KLPolRef p) { return match(p, hashCode(p)); }
  // match(p) for p of hash code code.
  KLIndex match(KLPolRef p, std::size_t code);

  // Asks the processor to load the first slot of hash code code.
  void prefetchSlot(std::size_t code) const { __builtin_prefetch(&d_slot[code & mask()]); }
  // Asks the processor to load the store place (resp. the coefficients) of
  // the polynomial in the first slot of hash code code, if any.
  void prefetchPlace(std::size_t code) const {
    const KLIndex i = d_slot[code & mask()];
    if (i != Empty)
      d_store.prefetch(i);
  }
  void prefetchData(std::size_t code) const {
    const KLIndex i = d_slot[code & mask()];
    if (i != Empty)
      d_store.prefetchData(i);
  }
  // The number of slots.
  std::size_t slotCount() const { return d_slot.size(); }
};

}  // namespace kl
}  // namespace vorel

#endif
