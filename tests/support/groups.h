// Helpers shared by the unit tests: Lie types written as text, root data and
// complex groups of a Lie type on the simply connected or adjoint lattice,
// the identity twist.
#ifndef VOREL_TESTS_SUPPORT_GROUPS_H
#define VOREL_TESTS_SUPPORT_GROUPS_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "structure/complexredgp.h"
#include "structure/lietype.h"
#include "structure/prerootdata.h"
#include "structure/rootdata.h"
#include "structure/weyl.h"
#include "utilities/matrix.h"

namespace vorel {
namespace testsupport {

// "A2.T1" style: a letter, its rank in decimal digits, factors joined by '.'.
inline lietype::LieType parse(const std::string& text) {
  lietype::LieType result;
  std::size_t i = 0;
  while (i < text.size()) {
    const char letter = text[i++];
    std::size_t rank = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
      rank = 10 * rank + (text[i++] - '0');
    result.push_back(lietype::SimpleLieType(letter, rank));
    if (i < text.size() && text[i] == '.')
      ++i;
  }
  return result;
}

enum Lattice { SimplyConnected, Adjoint };

// The root datum of the type: the simply connected lattice (the weight
// lattice, standard basis) or the adjoint one (the root lattice, spanned by
// the simple roots; torus factors keep their unit coordinates).
inline rootdata::RootDatum rootDatum(const lietype::LieType& type, Lattice lattice) {
  const matrix::Matrix<int> C = type.Cartan_matrix();
  std::vector<matrix::Vector<int> > basis = matrix::standard_basis<int>(type.rank());
  if (lattice == Adjoint)
    for (std::size_t i = 0; i < type.rank(); ++i)
      if (type.Cartan_entry(i, i) != 0)
        basis[i] = C.row(i);
  return rootdata::RootDatum(prerootdata::PreRootDatum(type, basis));
}

// The same for a type written as text ("B2.T1").
inline rootdata::RootDatum rootDatum(const char* type, Lattice lattice) {
  return rootDatum(parse(type), lattice);
}

// The twist fixing each of the first n generators.
inline weyl::WeylInterface identityTwist(std::size_t n) {
  weyl::WeylInterface t;
  for (std::size_t i = 0; i < n; ++i) t[i] = static_cast<unsigned char>(i);
  return t;
}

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

// The complex group of the type and the inner class letters (one per factor,
// "C" for two exchanged factors).
inline std::unique_ptr<complexredgp::ComplexReductiveGroup> group(
    const std::string& type, const std::string& innerClass, Lattice lattice = SimplyConnected) {
  const lietype::LieType lt = parse(type);
  lietype::InnerClassType ic(innerClass.begin(), innerClass.end());
  return std::unique_ptr<complexredgp::ComplexReductiveGroup>(
      new complexredgp::ComplexReductiveGroup(rootDatum(lt, lattice),
                                              lietype::involution(lt, ic)));
}

}  // namespace testsupport
}  // namespace vorel

#endif
