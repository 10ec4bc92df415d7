#include "io/complexredgp_io.h"

#include <utility>

#include "structure/complexredgp.h"

namespace vorel {
namespace complexredgp_io {

Interface::Interface(complexredgp::ComplexReductiveGroup& G, const lietype::Layout& lo)
    : d_complexGroup(&G),
      d_realFormInterface(G, lo),
      d_dualRealFormInterface(G, lo, tags::DualTag()) {}

void Interface::swap(Interface& other) {
  std::swap(d_complexGroup, other.d_complexGroup);
  d_realFormInterface.swap(other.d_realFormInterface);
  d_dualRealFormInterface.swap(other.d_dualRealFormInterface);
}

}  // namespace complexredgp_io
}  // namespace vorel
