/*
 * The hash table under test stores only indices into a pool held by the caller: match returns the
 * index of an entry, appending it to the pool when it is new, and find looks it up without adding.
 * Random sequences are compared with a std::map, and fixed cases check the growth points, heavy
 * collisions and a pool of another type. Filling the range of small index types shows how the
 * table refuses to hand out its reserved index. The entry types differ mainly in their hash
 * functions, chosen to provoke or avoid collisions.
 */
#include "utilities/hashtable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorel {
namespace {

// An entry with a simple hash that often collides at small moduli.
struct Key {
  std::uint64_t value;
  // The default value is what lets a vector of keys be resized.
  Key(std::uint64_t v = 0) : value(v) {}
  // The mask reduces correctly only when modulus is a power of two. At modulus 256, the values 0
  // and 256 both land in slot 0.
  std::size_t hashCode(std::size_t modulus) const { return (value * 7 + (value >> 9)) & (modulus - 1); }
  bool operator!=(const Key& k) const { return value != k.value; }
};

// A hash without collisions among consecutive values.
struct Spread {
  std::uint64_t value;
  Spread(std::uint64_t v = 0) : value(v) {}
  // Values below the modulus each have their own slot, which keeps filling a whole index range
  // cheap.
  std::size_t hashCode(std::size_t modulus) const { return value & (modulus - 1); }
  bool operator!=(const Spread& k) const { return value != k.value; }
};

// Every entry in the same slot: the last one, so probing wraps at once.
struct LastSlot {
  std::uint64_t value;
  LastSlot(std::uint64_t v = 0) : value(v) {}
  std::size_t hashCode(std::size_t modulus) const { return modulus - 1; }
  bool operator!=(const LastSlot& k) const { return value != k.value; }
};

// A hashing view of a pool of plain numbers.
struct View {
  // Names the element type of the pool, which holds plain numbers instead of views.
  typedef std::uint64_t Pooltype;
  std::uint64_t value;
  View(std::uint64_t v) : value(v) {}
  // Lets a view be stored in the pool as its number; the comparison below then works on such
  // numbers.
  operator std::uint64_t() const { return value; }
  std::size_t hashCode(std::size_t modulus) const { return (value ^ (value >> 7)) & (modulus - 1); }
  bool operator!=(std::uint64_t v) const { return value != v; }
};

// Returns a copy, so EXPECT_EQ, which takes its arguments by reference, does not bind to the
// static member itself.
template <typename Entry, typename Number>
Number absent() {
  return hashtable::HashTable<Entry, Number>::empty;
}

template <typename Number>
void checkAgainstMap(std::uint64_t seed, std::uint64_t range, int operations) {
  std::mt19937_64 gen(seed);
  std::vector<Key> pool;
  hashtable::HashTable<Key, Number> table(pool);
  std::map<std::uint64_t, Number> reference;
  for (int step = 0; step < operations; ++step) {
    // A small range makes repeats frequent, while a large one keeps adding entries and forces
    // growth.
    const std::uint64_t value = gen() % range;
    const auto known = reference.find(value);
    if (step % 3 == 0) {
      const Number found = table.find(Key(value));
      EXPECT_EQ(found, (known == reference.end() ? absent<Key, Number>() : known->second));
      continue;
    }
    const std::size_t before = pool.size();
    const Number index = table.match(Key(value));
    if (known == reference.end()) {
      EXPECT_EQ(index, before);  // new entries get the next index
      reference[value] = index;
    } else {
      EXPECT_EQ(index, known->second);
      EXPECT_EQ(pool.size(), before);
    }
    ASSERT_EQ(pool.size(), reference.size());
    ASSERT_EQ(pool[index].value, value);
    // The load stays at or below four fifths after each match, across growth too.
    EXPECT_LE(pool.size(), table.modulus() * 0.8);
  }
  // a fresh table over the full pool gives the same indices
  hashtable::HashTable<Key, Number> rebuilt(pool);
  for (const auto& term : reference)
    EXPECT_EQ(rebuilt.find(Key(term.first)), term.second);
}

TEST(HashTableTest, MatchAndFindAgainstStdMap) {
  checkAgainstMap<std::uint32_t>(1, 50, 400);
  checkAgainstMap<std::uint32_t>(2, 3000, 6000);
  checkAgainstMap<std::uint64_t>(3, 100000, 20000);
}

TEST(HashTableTest, InitialSizeAndGrowth) {
  std::vector<Key> pool;
  // With 256 slots the load limit is 204.8, so 204 entries still fit and the next one doubles the
  // table.
  for (std::uint64_t i = 0; i < 204; ++i)
    pool.push_back(Key(i));
  hashtable::HashTable<Key, std::uint32_t> table(pool);
  EXPECT_EQ(table.modulus(), 256u);
  EXPECT_EQ(table.match(Key(1000)), 204u);
  EXPECT_EQ(table.modulus(), 512u);
  // Growth must rehash the old entries but keep their indices.
  for (std::uint64_t i = 0; i < 204; ++i)
    EXPECT_EQ(table.find(Key(i)), i);
  EXPECT_EQ(table.find(Key(1000)), 204u);

  // Drops the entry 1000 that match appended, so the pool again differs from what table recorded;
  // table is not used after this.
  pool.resize(204);
  pool.push_back(Key(500));
  hashtable::HashTable<Key, std::uint32_t> larger(pool);  // 205 entries
  EXPECT_EQ(larger.modulus(), 512u);

  std::vector<Key> none;
  hashtable::HashTable<Key, std::uint64_t> fresh(none);
  EXPECT_EQ(fresh.modulus(), 256u);
  EXPECT_EQ(fresh.find(Key(3)), ~std::uint64_t(0));
  EXPECT_EQ((absent<Key, std::uint32_t>()), 4294967295u);
}

TEST(HashTableTest, CollisionsWrapAroundTheLastSlot) {
  std::vector<LastSlot> pool;
  hashtable::HashTable<LastSlot, std::uint32_t> table(pool);
  // 150 entries stay below the growth limit of 204, so the table keeps 256 slots and all entries
  // start from slot 255.
  for (std::uint64_t i = 0; i < 150; ++i)
    EXPECT_EQ(table.match(LastSlot(i * 11)), i);
  for (std::uint64_t i = 0; i < 150; ++i) {
    EXPECT_EQ(table.find(LastSlot(i * 11)), i);
    EXPECT_EQ(table.match(LastSlot(i * 11)), i);
  }
  // 5 is no multiple of 11, so this lookup has to pass all the colliding entries before it can
  // report absence.
  EXPECT_EQ(table.find(LastSlot(5)), (absent<LastSlot, std::uint32_t>()));
  EXPECT_EQ(pool.size(), 150u);
}

TEST(HashTableTest, PoolOfAnotherType) {
  // Filled before the table is built, so the constructor must enter these three under indices 0, 1
  // and 2.
  std::vector<std::uint64_t> pool{40, 7, 12};
  hashtable::HashTable<View, std::uint32_t> table(pool);
  EXPECT_EQ(table.find(View(12)), 2u);
  EXPECT_EQ(table.match(View(99)), 3u);
  EXPECT_EQ(pool.back(), 99u);
  EXPECT_EQ(table.match(View(7)), 1u);
}

// The index with all bits set means "absent", so the table refuses to give
// it out: the pool stops one short of the index range.
template <typename Number>
void checkOverflow() {
  // For 8 bits this is 255: the indices 0 to 254 can be given out, and 255 is the reserved one.
  const std::size_t limit = std::numeric_limits<Number>::max();
  std::vector<Spread> pool;
  hashtable::HashTable<Spread, Number> table(pool);
  for (std::size_t i = 0; i < limit; ++i)
    ASSERT_EQ(table.match(Spread(i)), i);
  ASSERT_EQ(pool.size(), limit);  // indices 0 .. limit-1 given out
  try {
    table.match(Spread(limit));
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Hash table overflow");
  }
  // A refused match must leave no entry behind in the pool.
  EXPECT_EQ(pool.size(), limit);
  EXPECT_EQ(table.find(Spread(limit)), (absent<Spread, Number>()));
  // present entries are still matched without the overflow rule
  EXPECT_EQ(table.match(Spread(limit - 1)), limit - 1);
  EXPECT_EQ(table.find(Spread(0)), 0u);
}

// Only small index types are practical here; 32 bits would take more than four billion entries.
TEST(HashTableTest, OverflowRefusesTheEmptyIndex) {
  checkOverflow<std::uint8_t>();
  checkOverflow<std::uint16_t>();
}

}  // namespace
}  // namespace vorel
