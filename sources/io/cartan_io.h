// Reports on one Cartan class of a complex group: its real torus, canonical
// twisted involution, sizes, root subsystems and fiber, and the gradings of
// the imaginary roots at each weak real form of a fiber.
#ifndef VOREL_IO_CARTAN_IO_H
#define VOREL_IO_CARTAN_IO_H

#include <cstddef>
#include <iosfwd>
#include <vector>

namespace vorel {

namespace cartanclass {
class Fiber;
}
namespace complexredgp_io {
class Interface;
}
namespace rootdata {
class RootSystem;
}

namespace cartan_io {

// The report on Cartan class c of I's group (built first when missing):
// torus type, canonical twisted involution, orbit and fiber sizes, the
// imaginary, real and complex root systems, and the fiber with its weak real
// forms named by their user numbers.
std::ostream& printCartanClass(std::ostream& strm, std::size_t c, const complexredgp_io::Interface& I);

// One line per weak real form class i of the adjoint fiber group: "real form
// #", names[i], ": ", its members between "[" and "]" joined by ",", " (",
// their number, ")"; long lines folded after ",".
std::ostream& printFiber(std::ostream& strm, const cartanclass::Fiber& fiber,
                         const std::vector<unsigned long>& names);

// The Cartan matrix of the imaginary root system in Bourbaki order, then for
// each weak real form class i "real form #", names[i], ": " and the
// gradings of its members (one character per simple imaginary root, in that
// order) between "[" and "]" joined by ",".
std::ostream& printGradings(std::ostream& strm, const cartanclass::Fiber& fiber,
                            const std::vector<unsigned long>& names,
                            const rootdata::RootSystem& rs);

}  // namespace cartan_io
}  // namespace vorel

#endif
