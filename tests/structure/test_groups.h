// Root data and complex groups built from a Lie type written as text, for
// the tests of the complex group units.
#ifndef VOREL_TESTS_STRUCTURE_TEST_GROUPS_H
#define VOREL_TESTS_STRUCTURE_TEST_GROUPS_H

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "structure/complexredgp.h"
#include "structure/lietype.h"
#include "structure/prerootdata.h"
#include "structure/rootdata.h"
#include "utilities/matrix.h"

namespace vorel {
namespace testgroups {

// "A2.T1" -> the factors (A, 2), (T, 1).
inline lietype::LieType parseType(const std::string& text) {
  lietype::LieType type;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('.', start);
    if (end == std::string::npos)
      end = text.size();
    type.push_back(lietype::SimpleLieType(
        text[start], std::strtoul(text.substr(start + 1, end - start - 1).c_str(), nullptr, 10)));
    start = end + 1;
  }
  return type;
}

enum Lattice { SimplyConnected, Adjoint };

// One row of a table of groups: the type, the inner class letters and the
// lattice.
struct GroupCase {
  const char* type;
  const char* innerClass;
  Lattice lattice;
};

// "A2 s adjoint", "B2.T1 sc simply connected": the row as text, for messages.
inline std::string name(const GroupCase& c) {
  return std::string(c.type) + " " + c.innerClass +
         (c.lattice == Adjoint ? " adjoint" : " simply connected");
}

// The root datum of the type: the simply connected lattice (the weight
// lattice) or the adjoint one (the root lattice, spanned by the simple roots;
// torus factors keep their unit coordinates).
inline rootdata::RootDatum rootDatum(const std::string& type, Lattice lattice) {
  const lietype::LieType lt = parseType(type);
  std::vector<matrix::Vector<int> > basis = matrix::standard_basis<int>(lt.rank());
  if (lattice == Adjoint) {
    const matrix::Matrix<int> C = lt.Cartan_matrix();
    std::size_t node = 0;
    for (const lietype::SimpleLieType& factor : lt)
      for (std::size_t m = 0; m < factor.rank(); ++m, ++node)
        if (factor.type() != 'T')
          basis[node] = C.row(node);
  }
  return rootdata::RootDatum(prerootdata::PreRootDatum(lt, basis));
}

// The complex group of the type and the inner class letters (one per factor,
// "C" for two exchanged factors).
inline std::unique_ptr<complexredgp::ComplexReductiveGroup> group(
    const std::string& type, const std::string& innerClass, Lattice lattice = SimplyConnected) {
  const lietype::LieType lt = parseType(type);
  lietype::InnerClassType ic(innerClass.begin(), innerClass.end());
  return std::unique_ptr<complexredgp::ComplexReductiveGroup>(
      new complexredgp::ComplexReductiveGroup(rootDatum(type, lattice),
                                              lietype::involution(lt, ic)));
}

}  // namespace testgroups
}  // namespace vorel

#endif
