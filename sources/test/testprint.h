// Test printers: the root datum report of the "rootdatum" command, and
// reports on all Cartan classes, block data and Cartan matrices that no
// command uses.
#ifndef VOREL_TEST_TESTPRINT_H
#define VOREL_TEST_TESTPRINT_H

#include <cstddef>
#include <iosfwd>
#include <vector>

namespace vorel {

namespace complexredgp_io {
class Interface;
}
namespace realredgp {
class RealReductiveGroup;
}
namespace rootdata {
class RootSystem;
class RootDatum;
}

namespace testprint {

// The Cartan matrix, the simple roots and coroots as columns, the radical
// and coradical bases when the group is not semisimple, and the positive
// roots and coroots one per line, each section under its heading.
std::ostream& print(std::ostream& strm, const rootdata::RootDatum& rd);

// For each Cartan class found so far, "Cartan #" c ":" and the Cartan class
// report, with an empty line between classes.
std::ostream& printCartanClasses(std::ostream& strm, const complexredgp_io::Interface& I);

// A heading naming the group ("simply connected", "adjoint" or neither, and
// the Lie type), then printCartanClasses.
std::ostream& printBlockData(std::ostream& strm, const complexredgp_io::Interface& I);

// The generators of the component group of G_R as bit strings ("1" set,
// "0" clear, coordinate 0 first) joined by sep.
std::ostream& printComponents(std::ostream& strm, const realredgp::RealReductiveGroup& G_R,
                              const char* sep = "\n");

// The Cartan matrix of the roots rl, entries in 4 characters.
std::ostream& printCartanMatrix(std::ostream& strm, const std::vector<std::size_t>& rl,
                                const rootdata::RootSystem& rs);

}  // namespace testprint
}  // namespace vorel

#endif
