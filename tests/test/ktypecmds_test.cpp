// The comparison of the full KGB set of a real form with its KGB set over
// the Cartan classes of the real form: the two constructions must number
// the elements identically for every real form of small groups.
#include <gtest/gtest.h>

#include "../structure/test_groups.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "test/ktypecmds.h"

namespace vorel {
namespace {

TEST(Examine, BothKGBConstructionsAgreeOnSmallGroups) {
  const struct {
    const char* type;
    const char* ic;
    testgroups::Lattice lattice;
  } cases[] = {
      {"A1", "s", testgroups::SimplyConnected}, {"A1", "s", testgroups::Adjoint},
      {"A2", "c", testgroups::SimplyConnected}, {"A2", "s", testgroups::Adjoint},
      {"A3", "s", testgroups::SimplyConnected}, {"A3", "c", testgroups::Adjoint},
      {"B2", "s", testgroups::SimplyConnected}, {"B3", "s", testgroups::Adjoint},
      {"C3", "s", testgroups::SimplyConnected}, {"D4", "u", testgroups::SimplyConnected},
      {"G2", "s", testgroups::SimplyConnected}, {"A1.A1", "C", testgroups::SimplyConnected},
      {"B2.T1", "sc", testgroups::SimplyConnected},
  };
  for (const auto& c : cases) {
    const auto G = testgroups::group(c.type, c.ic, c.lattice);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      realredgp::RealReductiveGroup G_R(*G, rf);
      EXPECT_TRUE(test::examine(G_R)) << c.type << " " << c.ic << " real form " << rf;
    }
  }
}

}  // namespace
}  // namespace vorel
