// Descent statuses of the simple roots at a block element.
#ifndef VOREL_GKMOD_DESCENTS_H
#define VOREL_GKMOD_DESCENTS_H

#include <cstddef>
#include <cstring>

namespace vorel {
namespace descents {

// One byte per simple root (16 possible roots); positions at or beyond the
// rank hold 0. Bit 2 of a value marks a descent.
class DescentStatus {
 public:
  enum Value {
    ComplexAscent = 0,     // "C+"
    RealNonparity = 1,     // "rn"
    ImaginaryTypeI = 2,    // "i1"
    ImaginaryTypeII = 3,   // "i2"
    ImaginaryCompact = 4,  // "ic"
    ComplexDescent = 5,    // "C-"
    RealTypeII = 6,        // "r2"
    RealTypeI = 7          // "r1"
  };

  static const std::size_t MaxRank = 16;

 private:
  unsigned char d_data[MaxRank];

 public:
  DescentStatus() { std::memset(d_data, 0, MaxRank); }

  Value operator[](std::size_t s) const { return static_cast<Value>(d_data[s]); }
  void set(std::size_t s, Value v) { d_data[s] = static_cast<unsigned char>(v); }

  bool operator==(const DescentStatus& d) const {
    return std::memcmp(d_data, d.d_data, MaxRank) == 0;
  }
  bool operator!=(const DescentStatus& d) const { return !operator==(d); }

  // ic, C-, r2, r1.
  static bool isDescent(Value v) { return (v & 4) != 0; }
  // C-, r1: the values that admit the direct KLV recursion.
  static bool isDirectRecursion(Value v) { return (v & 5) == 5; }
  // C-, r2, r1: descents other than ic.
  static bool isStrictDescent(Value v) { return isDescent(v) && v != ImaginaryCompact; }
  // C+, i1, i2: ascents other than rn.
  static bool isStrictAscent(Value v) { return !isDescent(v) && v != RealNonparity; }
  // The two-letter code of a value, as the listings print it.
  static const char* code(Value v) {
    static const char* const codes[8] = {"C+", "rn", "i1", "i2", "ic", "C-", "r2", "r1"};
    return codes[v & 7];
  }
};

}  // namespace descents
}  // namespace vorel

#endif
