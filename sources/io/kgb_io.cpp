/*
 * Writes KGB listings and Bruhat orders as text. The three named listings only choose the
 * arguments of print, where a null G or a null element list switches features off. print takes its
 * column widths from the whole set before the first line, so a partial listing lines up like the
 * full one. printBruhatOrder stands apart and works on the Hasse diagram.
 */
#include "io/kgb_io.h"

#include <iomanip>
#include <ostream>

#include "gkmod/bruhat.h"
#include "gkmod/kgb.h"
#include "utilities/ioutils.h"
#include "io/prettyprint.h"
#include "structure/complexredgp.h"
#include "utilities/poset.h"

namespace vorel {
namespace kgb_io {

std::ostream& printKGB(std::ostream& strm, const kgb::KGB& kgb) {
  return print(strm, kgb, nullptr, nullptr);
}

std::ostream& var_print_KGB(std::ostream& strm, const complexredgp::ComplexReductiveGroup& G,
                            const kgb::KGB& kgb) {
  return print(strm, kgb, &G, nullptr);
}

std::ostream& print_sub_KGB(std::ostream& strm, const kgb::KGB& kgb,
                            const std::vector<std::size_t>& elements) {
  return print(strm, kgb, nullptr, &elements);
}

std::ostream& print(std::ostream& strm, const kgb::KGB& kgb,
                    const complexredgp::ComplexReductiveGroup* G,
                    const std::vector<std::size_t>* elements) {
  const bool extended = G != nullptr || elements != nullptr;
  const std::size_t rank = kgb.rank();
  // The set must not be empty, since 0 - 1 would wrap. The last element also supplies the length
  // and Cartan class widths, so those columns line up as long as no earlier value has more digits.
  const std::size_t last = kgb.size() - 1;
  const unsigned long N = ioutils::digits(last, 10);
  const unsigned long L = ioutils::digits(kgb.length(last), 10);
  const unsigned long C = ioutils::digits(kgb.Cartan_class(last), 10);
  const weyl::WeylGroup& W = kgb.basedTitsGroup().titsGroup().weylGroup();

  if (extended) {
    const gradings::Grading& offset = kgb.basedTitsGroup().grading_offset();
    strm << "Base grading: [";
    for (std::size_t s = 0; s < rank; ++s)
      strm << (offset.test(s) ? '1' : '0');
    strm << "].\n";
  }

  const std::size_t count = elements != nullptr ? elements->size() : kgb.size();
  for (std::size_t i = 0; i < count; ++i) {
    // With a list, i is only a position in it and x the element number. Without one they coincide.
    const kgb::KGBIndex x = elements != nullptr ? (*elements)[i] : i;
    strm << std::setw(N) << x << ":  " << std::setw(L) << kgb.length(x) << "  ";
    if (!extended)
      strm << std::setw(C) << kgb.Cartan_class(x) << "  ";
    prettyprint::printStatus(strm, kgb.info(x).status, rank) << " ";
    // The extra 2 leaves at least two blanks between columns: with 100 elements N is 2 and each
    // entry takes 4 places.
    for (std::size_t s = 0; s < rank; ++s)
      strm << std::setw(N + 2) << kgb.cross(s, x);
    strm << "  ";
    for (std::size_t s = 0; s < rank; ++s) {
      const kgb::KGBIndex y = kgb.cayley(s, x);
      // UndefKGB is a marker, not an element number, so it must not reach the output as a number.
      if (y == kgb::UndefKGB)
        strm << std::setw(N + 2) << "*";
      else
        strm << std::setw(N + 2) << y;
    }
    strm << "  ";
    if (extended) {
      prettyprint::prettyPrint(strm, kgb.titsElt(x).t());
      // G is tested first because it is null for a partial listing. The mark's place is then
      // filled by a blank, which keeps the Cartan class column aligned.
      const bool canonical =
          G != nullptr && kgb.involution(x) == G->involution_of_Cartan(kgb.Cartan_class(x));
      strm << (canonical ? '#' : ' ') << std::setw(C) << kgb.Cartan_class(x) << "  ";
    }
    prettyprint::printWeylElt(strm, kgb.involution(x), W) << "\n";
  }
  return strm;
}

std::ostream& printBruhatOrder(std::ostream& strm, const bruhat::BruhatOrder& order) {
  // Element 0 is written without looking up covers, so the loop starts at 1. For the chain 0 < 1 <
  // 2 the lines are "0:", "1: 0" and "2: 1", and the count is 6, pairs of equal elements included.
  strm << "0:\n";
  for (std::size_t i = 1; i < order.size(); ++i) {
    strm << i << ": ";
    const std::vector<std::uint64_t>& covers = order.hasse(i);
    for (std::size_t j = 0; j < covers.size(); ++j)
      strm << (j == 0 ? "" : ",") << covers[j];
    strm << "\n";
  }
  return strm << "Number of comparable pairs = "
              << poset::n_comparable_from_Hasse(order.hasseDiagram()) << "\n";
}

}  // namespace kgb_io
}  // namespace vorel
