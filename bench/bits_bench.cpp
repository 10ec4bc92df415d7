// Costs of the innermost bit routines: counts and bit positions of words,
// bit map iteration and rank queries, and Z/2 elimination in dimension 16
// (normal forms, kernels, solutions). Prints nanoseconds per operation.
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "utilities/bitmap.h"
#include "utilities/bits.h"
#include "utilities/bitvector.h"
#include "timing.h"

using namespace vorel;
using bench::nanosecondsPer;

namespace {

volatile std::uint64_t sink;  // keeps results alive

}  // namespace

int main() {
  std::mt19937_64 gen(1);
  // 65536 words times 64 rounds gives 4194304 calls per routine, the count by which each of the
  // next three timings is divided.
  const std::size_t wordCount = 1 << 16, rounds = 64;
  std::vector<std::uint64_t> words(wordCount);
  // Shifting by 0 to 63 varies the position of the top set bit: a shift of 60 leaves at most 4
  // significant bits. The amount must stay below 64, where shifting a 64-bit word is undefined.
  for (std::size_t i = 0; i < wordCount; ++i)
    words[i] = gen() >> (gen() % 64);

  std::uint64_t total = 0;
  std::printf("bits::bitCount      %6.2f ns\n", nanosecondsPer(wordCount * rounds, [&] {
                for (std::size_t r = 0; r < rounds; ++r)
                  for (std::uint64_t w : words)
                    total += bits::bitCount(w);
              }));
  std::printf("bits::firstBit      %6.2f ns\n", nanosecondsPer(wordCount * rounds, [&] {
                for (std::size_t r = 0; r < rounds; ++r)
                  for (std::uint64_t w : words)
                    total += bits::firstBit(w);
              }));
  std::printf("bits::lastBit       %6.2f ns\n", nanosecondsPer(wordCount * rounds, [&] {
                for (std::size_t r = 0; r < rounds; ++r)
                  for (std::uint64_t w : words)
                    total += bits::lastBit(w);
              }));

  const std::size_t capacity = 1 << 20;
  bitmap::BitMap map(capacity);
  // 131072 draws with repetition: a position drawn twice is one member, so the divisor for the
  // iteration is read back from the map instead of being taken from this bound.
  for (std::size_t i = 0; i < capacity / 8; ++i)
    map.insert(gen() % capacity);
  const std::size_t members = map.size();
  std::printf("BitMap iteration    %6.2f ns per element\n", nanosecondsPer(members * 16, [&] {
                for (int r = 0; r < 16; ++r)
                  for (bitmap::BitMap::iterator it = map.begin(); it(); ++it)
                    total += *it;
              }));
  // Each timed operation also draws its random position, so the figure contains one generator call
  // and one reduction besides the query.
  std::printf("BitMap::position    %6.2f ns (capacity 2^20)\n", nanosecondsPer(1000, [&] {
                for (int r = 0; r < 1000; ++r)
                  total += map.position(gen() % capacity);
              }));

  const std::size_t systems = 20000;
  // The same 20000 systems serve the three elimination timings. ANDing two draws sets a bit with
  // probability 1/4 instead of 1/2, which makes the vectors sparser.
  std::vector<bitvector::BitVectorList<16>> lists(systems);
  for (auto& list : lists)
    for (int k = 0; k < 16; ++k)
      list.push_back(bitvector::BitVector<16>(bitset::BitSet<16>(gen() & gen()), 16));
  std::printf("normalize 16 x 16   %6.0f ns\n", nanosecondsPer(systems, [&] {
                for (const auto& list : lists) {
                  // The reduction works in place while the lists are const and needed again below,
                  // so each is copied first; the copy is part of the measured time.
                  bitvector::BitVectorList<16> copy = list;
                  bitset::BitSet<16> pivots;
                  bitvector::normalize(pivots, copy);
                  total += pivots.to_ulong();
                }
              }));
  std::printf("kernel 16 x 16      %6.0f ns\n", nanosecondsPer(systems, [&] {
                // One result list is reused for every system, whereas the matrix is constructed
                // anew from each list inside the timed loop.
                bitvector::BitVectorList<16> kernel;
                for (const auto& list : lists) {
                  bitvector::BitMatrix(list).kernel(kernel);
                  total += kernel.size();
                }
              }));
  std::printf("firstSolution 16    %6.0f ns\n", nanosecondsPer(systems, [&] {
                // Every system gets the same right-hand side, with bits 2, 4, 5, 9 and 12 set.
                // Only the return value enters the total; x is just overwritten.
                bitvector::BitVector<16> x, a(bitset::BitSet<16>(0x1234), 16);
                for (const auto& list : lists)
                  total += bitvector::firstSolution(x, list, a);
              }));
  // The volatile store is an observable effect that depends on every sum above, so the compiler
  // cannot discard the timed loops.
  sink = total;
  return 0;
}
