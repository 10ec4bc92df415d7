/*
 * One constexpr function builds all six tables, and it serves twice: its compile-time result
 * initialises the mutable globals, and init assigns a fresh result over them.
 */
#include "utilities/constants.h"

namespace vorel {
namespace constants {

namespace {

struct Tables {
  std::array<std::uint64_t, 64> bitMask{};
  std::array<std::uint64_t, 64> leqMask{};
  std::array<std::uint64_t, 65> lMask{};
  std::array<std::uint64_t, 32> twoBitMask{};
  std::array<unsigned char, 256> firstbit{};
  std::array<unsigned char, 256> lastbit{};
};

constexpr Tables makeTables() {
  Tables t;
  for (unsigned i = 0; i < 64; ++i) {
    t.bitMask[i] = std::uint64_t(1) << i;
    // Entry 0 stands apart because there is no entry before it; for i = 2 the value is 3 | 4 = 7.
    t.leqMask[i] = i == 0 ? 1 : t.leqMask[i - 1] | t.bitMask[i];
  }
  t.lMask[0] = 0;
  // Shifting leqMask up one place gives the 64-bit entry without a shift by 64, which is
  // undefined.
  for (unsigned i = 0; i < 64; ++i)
    t.lMask[i + 1] = t.leqMask[i];
  for (unsigned i = 0; i < 32; ++i)
    t.twoBitMask[i] = std::uint64_t(3) << (2 * i);
  t.firstbit[0] = 8;
  t.firstbit[1] = 0;
  t.lastbit[0] = 0;
  t.lastbit[1] = 1;
  for (unsigned k = 2; k < 256; ++k) {
    // Halving k drops its lowest bit, so each index grows by one over k / 2, already filled. For
    // 12, firstbit runs 3: 0, 6: 1, 12: 2.
    t.firstbit[k] = k % 2 == 1 ? 0 : static_cast<unsigned char>(t.firstbit[k / 2] + 1);
    t.lastbit[k] = static_cast<unsigned char>(t.lastbit[k / 2] + 1);
  }
  return t;
}

// Constant initialisation: the tables hold their values before any dynamic
// initialiser of any unit runs.
constexpr Tables initial = makeTables();

}  // namespace

std::array<std::uint64_t, 64> bitMask = initial.bitMask;
std::array<std::uint64_t, 64> leqMask = initial.leqMask;
std::array<std::uint64_t, 65> lMask = initial.lMask;
std::array<std::uint64_t, 32> twoBitMask = initial.twoBitMask;
std::array<unsigned char, 256> firstbit = initial.firstbit;
std::array<unsigned char, 256> lastbit = initial.lastbit;

void init() {
  const Tables t = makeTables();
  bitMask = t.bitMask;
  leqMask = t.leqMask;
  lMask = t.lMask;
  twoBitMask = t.twoBitMask;
  firstbit = t.firstbit;
  lastbit = t.lastbit;
}

namespace {
// The start-up step of this unit.
const bool initialised = (init(), true);
}  // namespace

}  // namespace constants
}  // namespace vorel
