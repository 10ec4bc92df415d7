// Throughput of HashTable::match and find over a pool of 64-bit keys: fresh
// insertions (with the doublings), repeated matches and lookups of absent
// entries. Prints nanoseconds per operation.
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "utilities/hashtable.h"
#include "timing.h"

namespace {

struct Key {
  std::uint64_t value;
  Key(std::uint64_t v = 0) : value(v) {}
  std::size_t hashCode(std::size_t modulus) const {
    // The product wraps modulo 2^64, and dropping its low 20 bits lets higher key bits affect the
    // slot. The mask equals a reduction only when modulus is a power of two: for 8 it keeps three
    // bits, giving 0 to 7.
    return (value * 0x9e3779b97f4a7c15ull >> 20) & (modulus - 1);
  }
  bool operator!=(const Key& k) const { return value != k.value; }
};

using vorel::bench::nanosecondsPer;

}  // namespace

int main() {
  const std::size_t count = 4000000;
  std::mt19937_64 gen(1);
  std::vector<std::uint64_t> keys(count);
  for (std::uint64_t& k : keys)
    k = gen();

  // Declared before the table that is built on it, so it is destroyed after the table.
  std::vector<Key> pool;
  vorel::hashtable::HashTable<Key, std::uint32_t> table(pool);
  std::uint64_t checksum = 0;

  // The three timings must run in this order: this one fills the table that the next two query.
  const double insert = nanosecondsPer(count, [&] {
    for (std::uint64_t k : keys)
      checksum += table.match(Key(k));
  });
  const double rematch = nanosecondsPer(count, [&] {
    for (std::uint64_t k : keys)
      checksum += table.match(Key(k));
  });
  // A successor k + 1 is absent unless it was itself drawn, which is very unlikely for 4000000
  // keys among 2^64 values.
  const double absent = nanosecondsPer(count, [&] {
    for (std::uint64_t k : keys)
      checksum += table.find(Key(k + 1));
  });

  std::printf("entries %zu, slots %zu\n", pool.size(), table.modulus());
  std::printf("match (new)      %6.1f ns\n", insert);
  std::printf("match (present)  %6.1f ns\n", rematch);
  std::printf("find (absent)    %6.1f ns\n", absent);
  std::printf("checksum %llu\n", static_cast<unsigned long long>(checksum));
  return 0;
}
