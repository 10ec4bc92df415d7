// A hash index over an external pool: the pool, a vector owned by the
// caller, holds each distinct entry once, and the table finds the index of
// an entry there, appending the entry when it is new. Open addressing with
// linear probing over a power-of-two number of slots that doubles as the
// pool grows; the slots hold pool indices only.
#ifndef VOREL_UTILITIES_HASHTABLE_H
#define VOREL_UTILITIES_HASHTABLE_H

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace vorel {
namespace hashtable {

// The element type of the pool: Entry::Pooltype when Entry declares one
// (the pool may hold plain values of which Entry is a hashing view),
// otherwise Entry itself.
template <class Entry, class = void>
struct PoolOf {
  typedef Entry type;
};
template <class Entry>
struct PoolOf<Entry, std::void_t<typename Entry::Pooltype> > {
  typedef typename Entry::Pooltype type;
};

// Requirements on Entry: Entry(pool element) makes an entry and
// Pooltype(entry) a pool element; e.hashCode(m) lies in 0..m-1 for a
// power-of-two m; e != pool element is false exactly for equal entries.
// Number is the unsigned index type (32 or 64 bits).
template <class Entry, typename Number>
class HashTable {
 public:
  typedef typename PoolOf<Entry>::type Pooltype;

  static constexpr float fill_fraction = 0.8f;
  // The slot value meaning "no entry"; never a pool index.
  static constexpr Number empty = std::numeric_limits<Number>::max();

 private:
  std::size_t d_mod;            // number of slots, a power of two, >= 256
  std::vector<Number> d_hash;   // pool indices, or empty
  std::vector<Pooltype>& d_pool;

 public:
  // An index over pool, which must outlive the table and grow only through
  // match. Starts with 256 slots, doubled while the growth threshold is
  // below the pool's size.
  explicit HashTable(std::vector<Pooltype>& pool) : d_mod(256), d_pool(pool) {
    while (threshold(d_mod) < d_pool.size())
      d_mod *= 2;
    rehash();
  }

  // The number of slots.
  std::size_t modulus() const { return d_mod; }
  // The number of entries, the size of the pool.
  std::size_t size() const { return d_pool.size(); }

  // Empties the slots and enters every pool index, in increasing order.
  void rehash() {
    d_hash.assign(d_mod, empty);
    for (std::size_t i = 0; i < d_pool.size(); ++i)
      d_hash[freeSlot(Entry(d_pool[i]).hashCode(d_mod))] = static_cast<Number>(i);
  }

  // The pool index of an entry equal to e; when there is none, appends e to
  // the pool and returns its new index. Throws std::runtime_error
  // "Hash table overflow", changing nothing, when the new index would not
  // be representable by Number other than as the value empty.
  Number match(const Entry& e) {
    std::size_t h = e.hashCode(d_mod);
    for (Number i; (i = d_hash[h]) != empty; h = (h + 1) & (d_mod - 1))
      if (!(e != d_pool[i]))
        return i;

    const std::size_t n = d_pool.size();
    if (n >= static_cast<std::size_t>(empty))
      throw std::runtime_error("Hash table overflow");
    if (n >= threshold(d_mod)) {
      d_mod *= 2;
      rehash();
      h = freeSlot(e.hashCode(d_mod));
    }
    d_pool.push_back(Pooltype(e));
    d_hash[h] = static_cast<Number>(n);
    return static_cast<Number>(n);
  }

  // The pool index of an entry equal to e, or empty when there is none.
  Number find(const Entry& e) const {
    std::size_t h = e.hashCode(d_mod);
    for (Number i; (i = d_hash[h]) != empty; h = (h + 1) & (d_mod - 1))
      if (!(e != d_pool[i]))
        return i;
    return empty;
  }

 private:
  // The integer part of m * fill_fraction, in single precision.
  static std::size_t threshold(std::size_t m) {
    return static_cast<std::size_t>(static_cast<float>(m) * fill_fraction);
  }

  // The first empty slot at or after h, wrapping.
  std::size_t freeSlot(std::size_t h) const {
    while (d_hash[h] != empty)
      h = (h + 1) & (d_mod - 1);
    return h;
  }
};

}  // namespace hashtable
}  // namespace vorel

#endif
