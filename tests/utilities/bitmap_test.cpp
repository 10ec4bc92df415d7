/*
 * Compares BitMap, a set of integers below a capacity stored in 64-bit words, with std::set as the
 * reference. randomSet fills both from the same coin tosses, the operation runs on the bitmap and
 * is imitated on the set, and toSet brings the result back for comparison. Sizes cluster around
 * multiples of 64, where partial last words and reads past the last word matter. front and n_th
 * report the capacity when there is no such element, and no operation may leave bits at or above
 * it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "utilities/bitmap.h"

using vorel::bitmap::BitMap;

namespace {

std::set<std::uint64_t> toSet(const BitMap& b) {
  std::set<std::uint64_t> s;
  for (BitMap::iterator it = b.begin(); it(); ++it)
    s.insert(*it);
  return s;
}

// A random set below n with density p, as a BitMap and as a std::set.
void randomSet(std::mt19937_64& gen, std::uint64_t n, double p, BitMap& b,
               std::set<std::uint64_t>& s) {
  // Assigning a fresh bitmap sets the capacity as well as clearing it, so callers can pass
  // default-built ones.
  b = BitMap(n);
  s.clear();
  std::bernoulli_distribution coin(p);
  for (std::uint64_t i = 0; i < n; ++i)
    if (coin(gen)) {
      b.insert(i);
      s.insert(i);
    }
}

// Every capacity near a word boundary, and some others.
const std::uint64_t capacities[] = {0, 1, 5, 63, 64, 65, 70, 127, 128, 129, 191, 192, 200, 256};

}  // namespace

TEST(BitMap, CapacityZero) {
  BitMap b;
  EXPECT_TRUE(b.words().empty());
  EXPECT_EQ(b.front(), 0u);
  EXPECT_EQ(b.n_th(0), 0u);
  EXPECT_TRUE(b.begin() == b.end());
  EXPECT_TRUE(b.empty());
  // With capacity 0 the set is both empty and full, since size and capacity are equal.
  EXPECT_TRUE(b.full());
  EXPECT_EQ(b.position(0), 0u);
  std::uint64_t n = 0;
  EXPECT_FALSE(b.back_up(n));
}

TEST(BitMap, FillAndComplementWithinCapacity) {
  BitMap a(70), b(70);
  a.fill();
  EXPECT_EQ(a.size(), 70u);
  EXPECT_TRUE(a.full());
  // The operator complements b in place, so its result can be dropped. 70 bits need a second word
  // with 70 - 64 = 6 bits in use, hence 0x3f below.
  ~b;
  EXPECT_EQ(a.words(), b.words());
  EXPECT_EQ(a.words()[1], 0x3fu);

  BitMap c(64);
  c.fill(0, 64);
  EXPECT_EQ(c.words().size(), 1u);
  EXPECT_EQ(c.size(), 64u);
  c.clear(0, 64);
  EXPECT_TRUE(c.empty());
  // An empty range and a reversed one must both do nothing.
  c.fill(10, 10);
  c.fill(12, 3);
  EXPECT_TRUE(c.empty());
}

TEST(BitMap, RangesAgainstSet) {
  std::mt19937_64 gen(21);
  for (std::uint64_t n : capacities) {
    for (unsigned trial = 0; trial < 40; ++trial) {
      BitMap b;
      std::set<std::uint64_t> s;
      randomSet(gen, n, 0.5, b, s);
      // Bounds run from 0 to n inclusive, and x may exceed y, which has to act as an empty range.
      std::uint64_t x = n == 0 ? 0 : gen() % (n + 1), y = n == 0 ? 0 : gen() % (n + 1);
      // y = 70 gives (70 | 63) + 1 = 128, the next multiple of 64 above y; it is taken only if it
      // is within n.
      if (trial % 5 == 0)
        y = (y | 63) + 1 <= n ? (y | 63) + 1 : y;  // end on a word boundary
      BitMap f = b, c = b;
      std::set<std::uint64_t> sf = s, sc = s;
      f.fill(x, y);
      c.clear(x, y);
      for (std::uint64_t i = x; i < y; ++i) {
        sf.insert(i);
        sc.erase(i);
      }
      EXPECT_EQ(toSet(f), sf) << n << " [" << x << "," << y << ")";
      EXPECT_EQ(toSet(c), sc) << n << " [" << x << "," << y << ")";
      EXPECT_EQ(f.words().size(), (n + 63) / 64);
      BitMap full(n);
      full.fill();
      EXPECT_TRUE(full.contains(f));  // nothing at or above the capacity
    }
  }
}

TEST(BitMap, QueriesAgainstSet) {
  std::mt19937_64 gen(5);
  for (std::uint64_t n : capacities)
    for (double p : {0.0, 0.05, 0.5, 1.0}) {
      BitMap b;
      std::set<std::uint64_t> s;
      randomSet(gen, n, p, b, s);
      EXPECT_EQ(toSet(b), s);
      EXPECT_EQ(std::vector<std::uint64_t>(b.begin(), b.end()),
                std::vector<std::uint64_t>(s.begin(), s.end()));
      EXPECT_EQ(b.size(), s.size());
      EXPECT_EQ(b.empty(), s.empty());
      EXPECT_EQ(b.full(), s.size() == n);
      EXPECT_EQ(b.front(), s.empty() ? n : *s.begin());
      std::vector<std::uint64_t> elements(s.begin(), s.end());
      // k runs one past the last index, where n_th must return the capacity.
      for (std::uint64_t k = 0; k <= elements.size(); ++k)
        EXPECT_EQ(b.n_th(k), k < elements.size() ? elements[k] : n);
      for (std::uint64_t m = 0; m <= n; ++m) {
        std::uint64_t below = 0;
        for (std::uint64_t e : elements)
          below += e < m;
        EXPECT_EQ(b.position(m), below) << n << " " << m;
        // back_up looks for the largest element strictly below its argument and stores it there;
        // when none exists the argument must stay as it was.
        std::uint64_t back = m;
        auto it = s.lower_bound(m);
        bool expectFound = it != s.begin();
        EXPECT_EQ(b.back_up(back), expectFound);
        EXPECT_EQ(back, expectFound ? *std::prev(it) : m);
        std::set<std::uint64_t> tail;  // iteration from an arbitrary position
        // pos(m) may stand on m although m is not an element, so that first stop counts only after
        // isMember agrees.
        for (BitMap::iterator i = b.pos(m); i(); ++i)
          if (*i != m || b.isMember(m))
            tail.insert(*i);
        EXPECT_EQ(tail, std::set<std::uint64_t>(s.lower_bound(m), s.end()));
      }
      for (unsigned r : {1u, 3u, 8u}) {
        if (n < r)
          continue;
        std::uint64_t a = gen() % (n - r + 1);
        // range and setRange are tested within one word only: with r = 8, a = 62 would cross a
        // boundary and moves down to 0. Moving down keeps a + r within n.
        if ((a & 63) + r > 64)
          a &= ~std::uint64_t(63);
        std::uint64_t expected = 0;
        for (unsigned j = 0; j < r; ++j)
          expected |= std::uint64_t(s.count(a + j)) << j;
        EXPECT_EQ(b.range(a, r), expected);
        BitMap w = b;
        // v has random bits above r as well; setRange must ignore them and leave the neighbours of
        // the range alone.
        std::uint64_t v = gen();
        w.setRange(a, r, v);
        for (std::uint64_t i = 0; i < n; ++i)
          EXPECT_EQ(w.isMember(i), i >= a && i < a + r ? ((v >> (i - a)) & 1) != 0
                                                       : b.isMember(i));
      }
    }
}

TEST(BitMap, EndingAtCapacityMultipleOf64) {
  // The last word is full and no word follows it: position, iteration and
  // back_up must not read past the end.
  BitMap b(128);
  b.insert(127);
  b.insert(3);
  EXPECT_EQ(b.position(128), 2u);
  EXPECT_EQ(b.position(64), 1u);
  std::vector<std::uint64_t> seen;
  for (BitMap::iterator it = b.begin(); it(); ++it)
    seen.push_back(*it);
  EXPECT_EQ(seen, (std::vector<std::uint64_t>{3, 127}));
  b.remove(127);
  // With 127 gone, stepping on from 3 finds no element, and the iterator must stop at the
  // capacity, equal to end().
  BitMap::iterator it = b.begin();
  ++it;
  EXPECT_TRUE(it == b.end());
  EXPECT_EQ(*it, 128u);
  std::uint64_t n = 128;
  EXPECT_TRUE(b.back_up(n));
  EXPECT_EQ(n, 3u);
}

TEST(BitMap, BackUpWalk) {
  BitMap b(100);
  b.insert(5);
  b.insert(40);
  std::uint64_t n = 64;
  EXPECT_TRUE(b.back_up(n));
  EXPECT_EQ(n, 40u);
  EXPECT_TRUE(b.back_up(n));
  EXPECT_EQ(n, 5u);
  EXPECT_FALSE(b.back_up(n));
  EXPECT_EQ(n, 5u);
  n = 0;
  EXPECT_FALSE(b.back_up(n));
}

TEST(BitMap, SetCapacity) {
  BitMap b(70);
  b.fill();
  b.set_capacity(65);
  EXPECT_EQ(b.words().size(), 2u);
  EXPECT_EQ(b.size(), 65u);
  // Growing must not bring back 65 to 69: shrinking has to clear those bits in the word that
  // stays.
  b.set_capacity(70);
  EXPECT_EQ(b.size(), 65u);
  for (std::uint64_t i = 65; i < 70; ++i)
    EXPECT_FALSE(b.isMember(i));
  b.set_capacity(200);
  EXPECT_EQ(b.words().size(), 4u);
  EXPECT_EQ(b.size(), 65u);
  b.set_capacity(64);
  EXPECT_EQ(b.words().size(), 1u);
  EXPECT_TRUE(b.full());
  b.set_capacity(0);
  EXPECT_TRUE(b.words().empty());
}

TEST(BitMap, SetOperationsAgainstSet) {
  std::mt19937_64 gen(8);
  for (std::uint64_t n : capacities)
    for (unsigned trial = 0; trial < 20; ++trial) {
      BitMap a, b;
      std::set<std::uint64_t> sa, sb;
      randomSet(gen, n, trial % 4 == 0 ? 0.02 : 0.5, a, sa);
      randomSet(gen, n, trial % 3 == 0 ? 0.02 : 0.5, b, sb);
      std::set<std::uint64_t> inter, uni, sym, diff;
      for (std::uint64_t i = 0; i < n; ++i) {
        bool x = sa.count(i), y = sb.count(i);
        if (x && y) inter.insert(i);
        if (x || y) uni.insert(i);
        if (x != y) sym.insert(i);
        if (x && !y) diff.insert(i);
      }
      BitMap r = a;
      // The in-place operators change r inside the macro, and the next line examines the result.
      // &= and andnot return whether anything is left.
      EXPECT_EQ(r &= b, !inter.empty());
      EXPECT_EQ(toSet(r), inter);
      EXPECT_EQ(toSet(a & b), inter);
      EXPECT_EQ((a & b).capacity(), n);
      r = a;
      EXPECT_EQ(toSet(r |= b), uni);
      r = a;
      EXPECT_EQ(toSet(r ^= b), sym);
      r = a;
      EXPECT_EQ(r.andnot(b), !diff.empty());
      EXPECT_EQ(toSet(r), diff);
      EXPECT_EQ(a.contains(b), std::includes(sa.begin(), sa.end(), sb.begin(), sb.end()));
      EXPECT_TRUE(a.contains(a & b));
      r = a;
      ~r;
      EXPECT_EQ(r.size(), n - sa.size());
      r &= a;
      EXPECT_TRUE(r.empty());
      // The order follows the word vectors, not the elements compared as sets.
      EXPECT_EQ(a < b, a.words() < b.words());
      EXPECT_EQ(a == b, sa == sb);
    }
}

TEST(BitMap, IntersectionWithFewerWordsAndRemovingEverything) {
  BitMap a(200), small(64);
  a.fill();
  small.insert(3);
  // small has one word and a has four; the words small lacks count as zero, so the upper ones of a
  // are cleared.
  EXPECT_TRUE(a &= small);
  EXPECT_EQ(a.size(), 1u);
  EXPECT_TRUE(a.isMember(3));
  EXPECT_FALSE(a.andnot(small));
  EXPECT_TRUE(a.empty());
}

TEST(BitMap, OrderIsLexicographicOnWords) {
  BitMap a(128), b(128), prefix(64);
  a.insert(1);           // word 0 = 2
  b.insert(0);           // word 0 = 1
  b.insert(100);
  EXPECT_TRUE(b < a);    // word 0 decides first
  EXPECT_FALSE(a < b);
  prefix.insert(1);
  EXPECT_TRUE(prefix < a);  // a proper prefix is smaller
  std::set<BitMap> s{a, b, prefix, a};
  EXPECT_EQ(s.size(), 3u);
}

TEST(BitMap, InsertWithHintAndSwap) {
  BitMap a(10), b(100);
  BitMap::iterator it = a.insert(a.end(), 7);
  EXPECT_EQ(*it, 7u);
  EXPECT_TRUE(a.isMember(7));
  b.insert(99);
  a.swap(b);
  EXPECT_EQ(a.capacity(), 100u);
  EXPECT_TRUE(a.isMember(99));
  EXPECT_EQ(b.capacity(), 10u);
  EXPECT_TRUE(b.isMember(7));
}
