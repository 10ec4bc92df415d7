// Helpers shared by the unit tests: Lie types written as text, root data
// of a Lie type, the identity twist.
#ifndef VOREL_TESTS_SUPPORT_GROUPS_H
#define VOREL_TESTS_SUPPORT_GROUPS_H

#include <cstddef>
#include <string>
#include <vector>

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

// Root data from a Lie type: simply connected (standard basis) or adjoint
// (the simple roots as basis).
inline rootdata::RootDatum rootDatum(const lietype::LieType& type, bool adjoint) {
  matrix::Matrix<int> C = type.Cartan_matrix();
  std::vector<matrix::Vector<int> > basis =
      matrix::standard_basis<int>(type.rank());
  if (adjoint)
    for (std::size_t i = 0; i < type.rank(); ++i)
      if (type.Cartan_entry(i, i) != 0) basis[i] = C.row(i);
  return rootdata::RootDatum(prerootdata::PreRootDatum(type, basis));
}

// The twist fixing each of the first n generators.
inline weyl::WeylInterface identityTwist(std::size_t n) {
  weyl::WeylInterface t;
  for (std::size_t i = 0; i < n; ++i) t[i] = static_cast<unsigned char>(i);
  return t;
}

}  // namespace testsupport
}  // namespace vorel

#endif
