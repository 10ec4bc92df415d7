/*
 * Compares the word-level bit routines, the constant tables and the fixed-size bit set with slow
 * reference loops that look at one bit at a time. The naive helpers fix the conventions the checks
 * rest on, including the results for a zero word. Random inputs come from generators with fixed
 * seeds, so a failure repeats on the next run. Hand-worked cases cover boundaries that random
 * words would rarely reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "utilities/bits.h"
#include "utilities/bitset.h"
#include "utilities/constants.h"

using namespace vorel;

namespace {

unsigned naiveCount(std::uint64_t w) {
  unsigned c = 0;
  for (unsigned i = 0; i < 64; ++i)
    c += (w >> i) & 1;
  return c;
}

unsigned naiveFirst(std::uint64_t w) {
  for (unsigned i = 0; i < 64; ++i)
    if ((w >> i) & 1)
      return i;
  return 64;
}

// Returns the position just above the highest set bit, which leaves 0 free to mean an empty word:
// 65536 has only bit 16 set and gives 17.
unsigned naiveLast(std::uint64_t w) {
  unsigned last = 0;
  for (unsigned i = 0; i < 64; ++i)
    if ((w >> i) & 1)
      last = i + 1;
  return last;
}

// Random words of varied density, including sparse and single-bit ones.
std::vector<std::uint64_t> randomWords(unsigned count, unsigned seed) {
  std::mt19937_64 gen(seed);
  std::vector<std::uint64_t> result;
  for (unsigned i = 0; i < count; ++i) {
    std::uint64_t w = gen();
    // The cases take turns with i. Case 1 ands three words, leaving about one bit in eight; case 3
    // shifts by 0 to 63, which varies the highest set bit without reaching the undefined shift by
    // 64.
    switch (i % 4) {
      case 0: break;
      case 1: w &= gen() & gen(); break;
      case 2: w = std::uint64_t(1) << (gen() % 64); break;
      case 3: w >>= gen() % 64; break;
    }
    result.push_back(w);
  }
  return result;
}

}  // namespace

TEST(Constants, TablesMatchTheirDefinitions) {
  constants::init();  // a second fill must leave the same values
  for (unsigned i = 0; i < 64; ++i) {
    EXPECT_EQ(constants::bitMask[i], std::uint64_t(1) << i);
    std::uint64_t leq = 0;
    for (unsigned j = 0; j <= i; ++j)
      leq |= std::uint64_t(1) << j;
    EXPECT_EQ(constants::leqMask[i], leq);
    // lMask[n] holds the n lowest bits, so it is leqMask moved by one index and runs up to
    // lMask[64], the full word.
    EXPECT_EQ(constants::lMask[i + 1], leq);
  }
  EXPECT_EQ(constants::lMask[0], 0u);
  EXPECT_EQ(constants::lMask[64], ~std::uint64_t(0));
  for (unsigned i = 0; i < 32; ++i)
    EXPECT_EQ(constants::twoBitMask[i], std::uint64_t(3) << (2 * i));
  // An empty byte gives the byte width 8 where naiveFirst would give 64, so entry 0 is checked by
  // hand and the loop below starts at 1.
  EXPECT_EQ(constants::firstbit[0], 8);
  EXPECT_EQ(constants::lastbit[0], 0);
  for (unsigned b = 1; b < 256; ++b) {
    EXPECT_EQ(constants::firstbit[b], naiveFirst(b)) << b;
    EXPECT_EQ(constants::lastbit[b], naiveLast(b)) << b;
  }
}

TEST(Bits, EdgeCases) {
  EXPECT_EQ(bits::firstBit(0), 64u);
  EXPECT_EQ(bits::lastBit(0), 0u);
  EXPECT_EQ(bits::lastBit(1), 1u);
  EXPECT_EQ(bits::lastBit(65536), 17u);
  EXPECT_EQ(bits::lastBit(std::uint64_t(1) << 63), 64u);
  EXPECT_EQ(bits::firstBit(std::uint64_t(1) << 63), 63u);
  EXPECT_EQ(bits::bitCount(~std::uint64_t(0)), 64u);
  EXPECT_EQ(bits::bitCount(0), 0u);
}

TEST(Bits, CountFirstLastAgainstBitLoops) {
  for (std::uint64_t w : randomWords(4000, 1)) {
    EXPECT_EQ(bits::bitCount(w), naiveCount(w)) << w;
    EXPECT_EQ(bits::firstBit(w), naiveFirst(w)) << w;
    EXPECT_EQ(bits::lastBit(w), naiveLast(w)) << w;
  }
  for (unsigned i = 0; i < 64; ++i) {  // every single bit and every low mask
    std::uint64_t w = std::uint64_t(1) << i;
    EXPECT_EQ(bits::lastBit(w), i + 1);
    EXPECT_EQ(bits::lastBit(constants::lMask[i + 1]), i + 1);
    // Clearing the i lowest bits leaves bit i as the first one. The loop ends at 63 because
    // ~lMask[64] is zero and has no such bit.
    EXPECT_EQ(bits::firstBit(~constants::lMask[i]), i);
  }
}

TEST(Bits, PermuteTakesBitAofI) {
  std::mt19937_64 gen(7);
  for (unsigned trial = 0; trial < 300; ++trial) {
    unsigned m = gen() % 65;
    std::vector<std::uint64_t> a(m);
    std::iota(a.begin(), a.end(), 0);
    std::shuffle(a.begin(), a.end(), gen);
    std::uint64_t w = gen(), before = w;
    bits::permute(w, a);
    for (unsigned i = 0; i < 64; ++i) {
      // Bit i of the result is the old bit a[i]. Testing i < m first keeps a from being read past
      // its end and demands zeros from position m up.
      bool expected = i < m && ((before >> a[i]) & 1);
      EXPECT_EQ(((w >> i) & 1) != 0, expected) << "m=" << m << " i=" << i;
    }
  }
  std::uint64_t w = ~std::uint64_t(0);  // a short permutation clears the rest
  bits::permute(w, std::vector<std::uint64_t>{1, 0, 2});
  EXPECT_EQ(w, 7u);
}

// slice keeps the bits at the mask's positions and packs them downwards: under mask 0b1110, the
// set 0b1010 has 1, 0, 1 at positions 1, 2, 3, which gives 0b101.
TEST(BitSet, SliceCases) {
  struct Case {
    std::uint64_t set, mask, expected;
  };
  const Case cases[] = {
      {0b11010, 0b10011001, 0b110},  // {1,3,4} by {0,3,4,7} gives {1,2}
      {0b11010, 0, 0},
      {0xffff, 0xffff, 0xffff},
      {0b1010, 0b1110, 0b101},
  };
  for (const Case& c : cases) {
    bitset::BitSet<16> s(c.set);
    s.slice(bitset::BitSet<16>(c.mask));
    EXPECT_EQ(s.to_ulong(), c.expected);
  }
}

TEST(BitSet, SliceAgainstCoordinateCopy) {
  std::mt19937_64 gen(3);
  for (unsigned trial = 0; trial < 2000; ++trial) {
    std::uint64_t set = gen(), mask = gen() & gen();
    if (trial % 3 == 0)
      mask = ~std::uint64_t(0);
    std::uint64_t expected = 0;
    unsigned k = 0;
    for (unsigned d = 0; d < 64; ++d)
      if ((mask >> d) & 1) {
        if ((set >> d) & 1)
          expected |= std::uint64_t(1) << k;
        // k counts the mask bits passed, whether or not the set has them, so a missing element
        // leaves a zero in the result instead of closing the gap.
        ++k;
      }
    bitset::BitSet<64> s(set);
    s.slice(bitset::BitSet<64>(mask));
    EXPECT_EQ(s.to_ulong(), expected);
  }
}

TEST(BitSet, ScalarProductIsParityOfCommonBits) {
  for (std::uint64_t w : randomWords(500, 5)) {
    bitset::BitSet<64> a(w), b(w * 0x9e3779b97f4a7c15ull);
    EXPECT_EQ(a.scalarProduct(a), naiveCount(w) % 2);
    EXPECT_EQ(a.scalarProduct(b), naiveCount(a.to_ulong() & b.to_ulong()) % 2);
  }
}

TEST(BitSet, OperationsStayWithinTheBound) {
  bitset::BitSet<16> empty;
  EXPECT_EQ((~empty).to_ulong(), 0xffffu);
  EXPECT_EQ(bitset::BitSet<16>().flip().to_ulong(), 0xffffu);
  EXPECT_EQ(bitset::BitSet<17>().set().to_ulong(), 0x1ffffu);
  // The value has 18 bits; the constructor must drop the two above the bound.
  EXPECT_EQ(bitset::BitSet<16>(0x3ffff).to_ulong(), 0xffffu);

  std::mt19937_64 gen(11);
  for (unsigned trial = 0; trial < 500; ++trial) {
    std::uint64_t x = gen() & 0xffff, y = gen() & 0xffff;
    bitset::BitSet<16> a(x), b(y);
    EXPECT_EQ((a & b).to_ulong(), x & y);
    EXPECT_EQ((a | b).to_ulong(), x | y);
    EXPECT_EQ((a ^ b).to_ulong(), x ^ y);
    EXPECT_EQ((~a).to_ulong(), ~x & 0xffff);
    // The modifying calls here and below run on a copy, so a still equals x for the later checks.
    EXPECT_EQ(bitset::BitSet<16>(a).andnot(b).to_ulong(), x & ~y);
    EXPECT_EQ(a.contains(a & b), true);
    EXPECT_EQ(a.contains(b), (y & ~x) == 0);
    EXPECT_EQ(a.count(), naiveCount(x));
    EXPECT_EQ(a.firstBit(), naiveFirst(x));
    unsigned i = gen() % 16;
    EXPECT_EQ(a.test(i), ((x >> i) & 1) != 0);
    EXPECT_EQ(bitset::BitSet<16>(a).set(i).to_ulong(), x | (1u << i));
    EXPECT_EQ(bitset::BitSet<16>(a).reset(i).to_ulong(), x & ~(1u << i));
    EXPECT_EQ(bitset::BitSet<16>(a).flip(i).to_ulong(), x ^ (1u << i));
  }
}

TEST(BitSet, IteratorVisitsIncreasingBits) {
  for (std::uint64_t w : randomWords(300, 9)) {
    bitset::BitSet<64> s(w);
    std::vector<unsigned> visited, expected;
    for (bitset::BitSet<64>::iterator it = s.begin(); it(); ++it)
      visited.push_back(*it);
    for (unsigned i = 0; i < 64; ++i)
      if ((w >> i) & 1)
        expected.push_back(i);
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(std::vector<unsigned>(s.begin(), s.end()), expected);
    // Only w == 0 puts the iterators to the test here: an empty set must have begin equal to end.
    EXPECT_TRUE(s.begin() == s.end() || w != 0);
  }
}

// Over ranges of random words (sparse, dense, empty and full among them),
// the scans visit exactly the bits tested one by one, up and down.
TEST(Bits, ForEachBitVisitsTheSetBitsOfARange) {
  std::mt19937_64 gen(17);
  for (std::size_t count : {0, 1, 2, 5, 17}) {
    for (unsigned trial = 0; trial < 20; ++trial) {
      std::vector<std::uint64_t> w(count);
      for (std::uint64_t& x : w)
        switch (gen() % 4) {
          case 0: x = 0; break;
          case 1: x = ~std::uint64_t(0); break;
          case 2: x = gen() & gen() & gen(); break;
          default: x = gen(); break;
        }
      std::vector<std::size_t> expected;
      // Positions count through the whole range: i = 70 is bit 6 of word 1. With count 0 both
      // scans must make no call.
      for (std::size_t i = 0; i < 64 * count; ++i)
        if ((w[i / 64] >> (i % 64)) & 1)
          expected.push_back(i);
      std::vector<std::size_t> up, down;
      bits::forEachBit(w.data(), count, [&up](std::size_t i) { up.push_back(i); });
      bits::forEachBitDown(w.data(), count, [&down](std::size_t i) { down.push_back(i); });
      EXPECT_EQ(up, expected);
      // Reversing before comparing requires the downward scan to give exactly the opposite order,
      // not only the same positions.
      std::reverse(down.begin(), down.end());
      EXPECT_EQ(down, expected);
    }
  }
}
