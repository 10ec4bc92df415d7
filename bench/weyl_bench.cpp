// Times Weyl group operations in normal form for E6, E7 and E8: random
// products on both sides, lengths and descents, and for E6 and E7 an
// enumeration of the whole group by normal forms.

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "structure/lietype.h"
#include "structure/weyl.h"

using namespace vorel;

namespace {

// Reads the clock at the call, so callers store the result before printing and keep the output out
// of the timing.
double seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
      .count();
}

// Random elements as random words of length 4 * maxLength.
std::vector<weyl::WeylElt> randomElements(const weyl::WeylGroup& W,
                                          std::size_t count,
                                          std::mt19937& gen) {
  // Both bounds are inclusive, hence rank - 1 as the largest generator.
  std::uniform_int_distribution<int> letter(0, static_cast<int>(W.rank()) - 1);
  std::vector<weyl::WeylElt> result(count);
  // Each element starts as the identity and is multiplied on the right by one random generator at
  // a time, 480 of them for E8, whose maximal length is 120. The product is kept in normal form
  // throughout, so the long word costs time here but does not make the element larger.
  for (weyl::WeylElt& w : result)
    for (unsigned long j = 0; j < 4 * W.maxLength(); ++j)
      W.multIn(w, static_cast<weyl::Generator>(letter(gen)));
  return result;
}

void bench(std::size_t rank) {
  const weyl::WeylGroup W(lietype::SimpleLieType('E', rank).Cartan_matrix());
  // The fixed seed gives the same elements and generators in each run, so timings and checksums
  // can be compared between builds.
  std::mt19937 gen(12345);
  std::printf("E%zu: order %lu, maximal length %lu\n", rank,
              W.order().toUlong(), W.maxLength());

  const std::size_t count = 20000;
  std::vector<weyl::WeylElt> x = randomElements(W, count, gen);
  std::vector<weyl::WeylElt> y = randomElements(W, count, gen);
  std::uniform_int_distribution<int> letter(0, static_cast<int>(rank) - 1);
  // The generators are drawn in advance to keep the random number generator out of the timed
  // loops.
  std::vector<weyl::Generator> gens(count);
  for (weyl::Generator& s : gens) s = static_cast<weyl::Generator>(letter(gen));

  unsigned long check = 0;
  const int rounds = 50;

  auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r)
    for (std::size_t i = 0; i < count; ++i) {
      // The product overwrites its left operand, so a fresh copy is taken and x stays the same for
      // all rounds and later tests. The copy is part of the time. Reading an entry of w as well as
      // the return value makes the product itself needed.
      weyl::WeylElt w = x[i];
      check += W.multIn(w, gens[i]) + w[rank - 1];
    }
  double t = seconds(start);
  std::printf("  w.s    (right by a generator): %8.1f ns\n",
              1e9 * t / (rounds * count));

  start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r)
    for (std::size_t i = 0; i < count; ++i) {
      weyl::WeylElt w = x[i];
      check += W.leftMultIn(w, gens[i]) + w[rank - 1];
    }
  t = seconds(start);
  std::printf("  s.w    (left by a generator):  %8.1f ns\n",
              1e9 * t / (rounds * count));

  start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r)
    for (std::size_t i = 0; i < count; ++i)
      check += W.hasDescent(gens[i], x[i]);
  t = seconds(start);
  std::printf("  hasDescent:                    %8.1f ns\n",
              1e9 * t / (rounds * count));

  start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r)
    for (std::size_t i = 0; i < count; ++i) check += W.length(x[i]);
  t = seconds(start);
  std::printf("  length:                        %8.1f ns\n",
              1e9 * t / (rounds * count));

  start = std::chrono::steady_clock::now();
  // One pass is enough here, since a product of two long elements costs far more than one
  // generator; the time is accordingly divided by count alone.
  for (std::size_t i = 0; i < count; ++i) {
    weyl::WeylElt w = x[i];
    W.mult(w, y[i]);
    check += w[0];
  }
  t = seconds(start);
  std::printf("  w.v    (random elements):      %8.1f ns\n", 1e9 * t / count);

  start = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < count; ++i) {
    weyl::WeylElt w = x[i];
    W.leftMult(w, y[i]);
    check += w[0];
  }
  t = seconds(start);
  std::printf("  v.w    (random elements):      %8.1f ns\n", 1e9 * t / count);

  // E8 is left out because its group has 696729600 elements. Multiplication by the longest element
  // pairs length l with maxLength - l, so the printed sum must be order * maxLength / 2: 51840 *
  // 18 = 933120 for E6, and 91445760 for E7.
  if (rank < 8) {
    start = std::chrono::steady_clock::now();
    unsigned long total = 0;
    for (unsigned long a = 0; a < W.order().toUlong(); ++a)
      total += W.length(W.toWeylElt(a));
    t = seconds(start);
    std::printf("  enumeration of W with lengths: %8.3f s (sum of lengths %lu)\n",
                t, total);
  }
  std::printf("  (checksum %lu)\n", check);
}

}  // namespace

int main() {
  auto start = std::chrono::steady_clock::now();
  // This group serves only to time the construction; bench builds its own group for each rank.
  weyl::WeylGroup E8(lietype::SimpleLieType('E', 8).Cartan_matrix());
  std::printf("construction of W(E8): %.3f ms\n", 1e3 * seconds(start));
  for (std::size_t rank = 6; rank <= 8; ++rank) bench(rank);
  return 0;
}
