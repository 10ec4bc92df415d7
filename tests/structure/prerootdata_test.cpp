#include "structure/prerootdata.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vorel {
namespace {

using lietype::LieType;
using lietype::SimpleLieType;
using matrix::Vector;
typedef std::vector<Vector<int> > List;

std::string errorOf(const LieType& t, const List& b) {
  try {
    prerootdata::PreRootDatum prd(t, b);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(PreRootDatum, SmallCases) {
  struct Case { LieType type; List b; List roots, coroots; };
  const Case cases[] = {
      {{SimpleLieType('A', 1)}, {{1}}, {{2}}, {{1}}},
      {{SimpleLieType('A', 1)}, {{2}}, {{1}}, {{2}}},
      {{SimpleLieType('A', 1), SimpleLieType('T', 1)}, {{1, 0}, {0, 1}}, {{2, 0}}, {{1, 0}}},
      {{SimpleLieType('T', 2)}, {{1, 0}, {0, 1}}, {}, {}},
      // the adjoint basis of B2: the simple roots themselves
      {{SimpleLieType('B', 2)}, {{2, -2}, {-1, 2}}, {{1, 0}, {0, 1}}, {{2, -1}, {-2, 2}}},
      // a skewed basis of 2Z x 40001Z: d B^-1 times the root leaves 32 bits,
      // the root (1, 40000) does not (80002 - 2 * 40000 = 2)
      {{SimpleLieType('A', 1), SimpleLieType('T', 1)},
       {{80002, -1600040000}, {-2, 40001}},
       {{1, 40000}},
       {{80002, -2}}},
  };
  for (const Case& c : cases) {
    const prerootdata::PreRootDatum prd(c.type, c.b);
    EXPECT_EQ(prd.roots(), c.roots);
    EXPECT_EQ(prd.coroots(), c.coroots);
    EXPECT_EQ(prd.rank(), c.type.rank());
  }
  EXPECT_EQ(errorOf({SimpleLieType('A', 2)}, {{1, 0}, {2, 2}}), "Inexact integer division");
  EXPECT_EQ(errorOf({SimpleLieType('A', 2)}, {{1, 1}, {2, 2}}), "Dependent lattice generators");
  // the root coordinates (1, 2^31 - 1) fit, (2, -2^31 - 2) do not
  EXPECT_EQ(errorOf({SimpleLieType('A', 1), SimpleLieType('T', 1)},
                    {{2, -2147483647}, {0, 1}}),
            "");
  EXPECT_EQ(errorOf({SimpleLieType('A', 1), SimpleLieType('T', 1)},
                    {{1, (1 << 30) + 1}, {0, 1}}),
            "the lattice is too large for the program's integers");
}

// In any lattice basis the roots and coroots pair to the Cartan matrix.
TEST(PreRootDatum, PairingIsTheCartanMatrix) {
  const LieType t = {SimpleLieType('D', 4), SimpleLieType('T', 1), SimpleLieType('G', 2)};
  // the lattice of D4 / (a central Z/2) times the rest: an index-2 overlattice
  // of the root lattice inside the weight lattice
  std::vector<int> invf;
  List b = t.Smith_basis(invf);
  b[2] *= 2;
  prerootdata::PreRootDatum prd(t, b);
  ASSERT_EQ(prd.roots().size(), 6u);
  const std::size_t nodes[] = {0, 1, 2, 3, 5, 6};
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j)
      EXPECT_EQ(prd.roots()[i].scalarProduct(prd.coroots()[j]),
                t.Cartan_entry(nodes[i], nodes[j]));
  prerootdata::PreRootDatum other;
  other.swap(prd);
  EXPECT_EQ(other.rank(), 7u);
  EXPECT_EQ(prd.rank(), 0u);
}

}  // namespace
}  // namespace vorel
