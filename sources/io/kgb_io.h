// Listings of a KGB set, one line per element with its length, Cartan
// class, root statuses, cross actions, Cayley transforms and twisted
// involution in columns whose widths come from the whole set; and the
// listing of a Bruhat order (of a KGB set or a block).
#ifndef VOREL_IO_KGB_IO_H
#define VOREL_IO_KGB_IO_H

#include <cstddef>
#include <iosfwd>
#include <vector>

namespace vorel {
namespace bruhat {
class BruhatOrder;
}
namespace complexredgp {
class ComplexReductiveGroup;
}
namespace kgb {
class KGB;
}

namespace kgb_io {

// The plain listing of every element: number, length, Cartan class,
// statuses ([C,c,r,n]), cross actions, Cayley transforms ("*" where
// undefined) and the reduced word of the twisted involution.
std::ostream& printKGB(std::ostream& strm, const kgb::KGB& kgb);

// The extended listing of every element: a "Base grading: [...]." line,
// then per element the fields of the plain listing without the Cartan class
// column, followed by the torus part, "#" when the involution is the
// canonical twisted involution of its Cartan class in G, and the Cartan
// class, before the involution.
std::ostream& var_print_KGB(std::ostream& strm, const complexredgp::ComplexReductiveGroup& G,
                            const kgb::KGB& kgb);

// The extended listing of the listed elements, in list order, without the
// "#" marker.
std::ostream& print_sub_KGB(std::ostream& strm, const kgb::KGB& kgb,
                            const std::vector<std::size_t>& elements);

// The common worker: the plain form when G and elements are both null, the
// extended form otherwise (the marker only when G is given; all elements
// unless a list is given).
std::ostream& print(std::ostream& strm, const kgb::KGB& kgb,
                    const complexredgp::ComplexReductiveGroup* G,
                    const std::vector<std::size_t>* elements);

// "0:", then "i: " and the elements covered by i (increasing, joined by
// ",") for each further element i, then "Number of comparable pairs = " and
// the number of pairs a <= b of the order.
std::ostream& printBruhatOrder(std::ostream& strm, const bruhat::BruhatOrder& order);

}  // namespace kgb_io
}  // namespace vorel

#endif
