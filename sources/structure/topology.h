// The component group of a real group, from the real torus of its most split
// Cartan class.
#ifndef VOREL_STRUCTURE_TOPOLOGY_H
#define VOREL_STRUCTURE_TOPOLOGY_H

#include <cstddef>

#include "utilities/bitvector.h"
#include "utilities/matrix.h"

namespace vorel {

namespace rootdata {
class RootDatum;
}
namespace tori {
class RealTorus;
}

namespace topology {

// The component group (Z/2)^k of a real group, as the basis of a kernel
// over Z/2; k = 0 means connected.
class Connectivity {
  bitvector::BitVectorList<16> d_dpi0;

 public:
  // From the real torus T of the most split Cartan class of a real form,
  // whose involution acts on the character lattice of rd. Throws
  // "Inexact integer division" when the involution does not preserve the
  // lattice spanned by the simple coroots and the radical.
  Connectivity(const tori::RealTorus& T, const rootdata::RootDatum& rd);

  const bitvector::BitVectorList<16>& dualComponentReps() const {
    return d_dpi0;
  }
  std::size_t rank() const { return d_dpi0.size(); }
};

// Whether every entry of v equals 1 (true for the empty vector).
bool isTrivial(const matrix::Vector<int>& v);

}  // namespace topology
}  // namespace vorel

#endif
