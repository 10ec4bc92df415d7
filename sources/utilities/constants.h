// Mask and bit-position tables shared by all bit operations.
#ifndef VOREL_UTILITIES_CONSTANTS_H
#define VOREL_UTILITIES_CONSTANTS_H

#include <array>
#include <cstdint>

namespace vorel {
namespace constants {

// bitMask[i]: the single bit i.
extern std::array<std::uint64_t, 64> bitMask;
// leqMask[i]: bits 0 to i.
extern std::array<std::uint64_t, 64> leqMask;
// lMask[i]: the i lowest bits; lMask[0] = 0, lMask[64] = all ones.
extern std::array<std::uint64_t, 65> lMask;
// twoBitMask[i]: bits 2i and 2i+1 (the i-th two-bit field of a status word).
extern std::array<std::uint64_t, 32> twoBitMask;
// firstbit[b]: index of the lowest set bit of the byte b; firstbit[0] = 8.
extern std::array<unsigned char, 256> firstbit;
// lastbit[b]: index of the highest set bit of the byte b plus one; lastbit[0] = 0.
extern std::array<unsigned char, 256> lastbit;

// Fills the six tables. They are already filled before main runs (and before
// any dynamic initialiser); calling init again rewrites the same values.
void init();

}  // namespace constants
}  // namespace vorel

#endif
