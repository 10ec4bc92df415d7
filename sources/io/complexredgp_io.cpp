/*
 * Ties a complex group to the user numbering of its real and dual real forms, and prints reports
 * in that numbering. Both reports translate between user numbers and the group's internal ones
 * through the interface: block sizes go from user to internal, gradings from internal to user.
 */
#include "io/complexredgp_io.h"

#include <ostream>
#include <utility>
#include <vector>

#include "io/cartan_io.h"
#include "utilities/ioutils.h"
#include "io/prettyprint.h"
#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "utilities/bitmap.h"
#include "utilities/matrix.h"

namespace vorel {
namespace complexredgp_io {

Interface::Interface(const complexredgp::ComplexReductiveGroup& G, const lietype::Layout& lo)
    : d_complexGroup(&G),
      d_realFormInterface(G, lo),
      d_dualRealFormInterface(G, lo, tags::DualTag()) {}

std::ostream& printBlockSizes(std::ostream& strm, const Interface& I) {
  const complexredgp::ComplexReductiveGroup& G = I.complexGroup();
  const realform_io::Interface& rfi = I.realFormInterface();
  const realform_io::Interface& drfi = I.dualRealFormInterface();
  matrix::Matrix<unsigned long> sizes(rfi.numRealForms(), drfi.numRealForms());
  unsigned long largest = 0;
  for (std::size_t p = 0; p < rfi.numRealForms(); ++p)
    for (std::size_t q = 0; q < drfi.numRealForms(); ++q) {
      // Rows and columns follow user numbers, while the group is asked with internal ones, hence
      // the translation by in().
      unsigned long r = rfi.in(p), s = drfi.in(q);
      // A modifiable set is needed here, as the next line narrows it to the Cartan classes common
      // to both forms.
      bitmap::BitMap cartans = G.Cartan_set(r);
      cartans &= G.dual_Cartan_set(s);
      sizes(p, q) = G.block_size(r, s, cartans);
      if (sizes(p, q) > largest)
        largest = sizes(p, q);
    }
  // One width serves the whole table: a largest entry of 1234 has 4 digits and gives columns of 6.
  return prettyprint::printMatrix(strm, sizes, ioutils::digits(largest, 10) + 2);
}

std::ostream& printGradings(std::ostream& strm, std::size_t c, const Interface& I) {
  const complexredgp::ComplexReductiveGroup& G = I.complexGroup();
  const cartanclass::CartanClass& cc = G.cartan(c);
  const std::vector<std::size_t>& labels = G.real_labels(c);
  std::vector<unsigned long> names(labels.size());
  for (std::size_t j = 0; j < labels.size(); ++j)
    names[j] = I.realFormInterface().out(labels[j]);
  return cartan_io::printGradings(strm, cc.fiber(), names, G.rootSystem());
}

}  // namespace complexredgp_io
}  // namespace vorel
