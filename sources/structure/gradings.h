// Gradings of root systems: the order of sets of gradings, maximal
// orthogonal sets of noncompact roots, and the per-simple-root status of a
// KGB element.
#ifndef VOREL_STRUCTURE_GRADINGS_H
#define VOREL_STRUCTURE_GRADINGS_H

#include <cstddef>

#include "utilities/bitmap.h"
#include "utilities/bitset.h"
#include "utilities/constants.h"

namespace vorel {

namespace rootdata {
class RootSystem;
}

namespace gradings {

// A grading of a set of (simple) roots: bit i set means root i noncompact.
typedef bitset::BitSet<16> Grading;

// A two-bit status per simple root, simple root s in bits 2s and 2s + 1.
class Status {
 public:
  enum Value { Complex = 0, ImaginaryCompact = 1, Real = 2,
               ImaginaryNoncompact = 3 };

 private:
  unsigned long d_flags;

 public:
  // Every simple root complex.
  Status() : d_flags(0) {}

  Value operator[](std::size_t s) const {
    return static_cast<Value>((d_flags >> (2 * s)) & 3ul);
  }
  // Sets the value of simple root s; the other roots are unchanged.
  void set(std::size_t s, Value v) {
    d_flags &= ~constants::twoBitMask[s];
    d_flags |= static_cast<unsigned long>(v) << (2 * s);
  }
  bool operator==(const Status& other) const {
    return d_flags == other.d_flags;
  }
  bool operator!=(const Status& other) const {
    return d_flags != other.d_flags;
  }
};

// The key order of sets of gradings: fewer noncompact roots first, then the
// smaller number.
struct GradingCompare {
  bool operator()(const Grading& a, const Grading& b) const {
    unsigned ca = a.count(), cb = b.count();
    if (ca != cb) return ca < cb;
    return a.to_ulong() < b.to_ulong();
  }
};

// For the set nc of noncompact roots and a set subsys of roots to choose
// from (both over all root numbers of rs): a set of mutually orthogonal
// positive roots, each noncompact for the grading as it changes along the
// successive Cayley transforms, made long-orthogonal at the end. Returns a
// BitMap over all root numbers.
bitmap::BitMap max_orth(const bitmap::BitMap& nc, const bitmap::BitMap& subsys,
                        const rootdata::RootSystem& rs);

}  // namespace gradings
}  // namespace vorel

#endif
