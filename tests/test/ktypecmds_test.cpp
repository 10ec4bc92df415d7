// The K-type test commands: the comparison of the two KGB constructions on
// every real form of small groups, and the trivial representation against
// the trivial K-type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <memory>

#include "../support/groups.h"
#include "gkmod/kgb.h"
#include "gkmod/standardrepk.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "test/ktypecmds.h"

namespace vorel {
namespace {

TEST(Examine, BothKGBConstructionsAgreeOnSmallGroups) {
  const struct {
    const char* type;
    const char* ic;
    testsupport::Lattice lattice;
  } cases[] = {
      {"A1", "s", testsupport::SimplyConnected}, {"A1", "s", testsupport::Adjoint},
      {"A2", "c", testsupport::SimplyConnected}, {"A2", "s", testsupport::Adjoint},
      {"A3", "s", testsupport::SimplyConnected}, {"A3", "c", testsupport::Adjoint},
      {"B2", "s", testsupport::SimplyConnected}, {"B3", "s", testsupport::Adjoint},
      {"C3", "s", testsupport::SimplyConnected}, {"D4", "u", testsupport::SimplyConnected},
      {"G2", "s", testsupport::SimplyConnected}, {"A1.A1", "C", testsupport::SimplyConnected},
      {"B2.T1", "sc", testsupport::SimplyConnected},
  };
  for (const auto& c : cases) {
    const auto G = testsupport::group(c.type, c.ic, c.lattice);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      realredgp::RealReductiveGroup G_R(*G, rf);
      EXPECT_TRUE(test::examine(G_R)) << c.type << " " << c.ic << " real form " << rf;
    }
  }
}

// The trivial representation restricted to K is the trivial K-type, once.
// The trivial K-type is found without the command's sum: it is the lowest
// K-type of the standard module with lambda - rho = 0 at the last KGB
// element (the largest length, on the most split Cartan), whose Langlands
// quotient is the trivial representation. Its K-type formula is the
// character of the trivial representation, so it must standardise to the
// same combination.
TEST(Trivial, BranchesToTheTrivialKTypeOnEveryRealForm) {
  using testsupport::Adjoint;
  using testsupport::SimplyConnected;
  const testsupport::GroupCase cases[] = {
      {"A1", "s", SimplyConnected}, {"A1", "s", Adjoint},       {"A2", "c", SimplyConnected},
      {"A2", "c", Adjoint},         {"A2", "s", SimplyConnected}, {"A2", "s", Adjoint},
      {"A3", "c", SimplyConnected}, {"A3", "c", Adjoint},       {"A3", "s", SimplyConnected},
      {"A3", "s", Adjoint},         {"B2", "s", SimplyConnected}, {"B2", "s", Adjoint},
      {"C2", "s", SimplyConnected}, {"B3", "s", SimplyConnected}, {"B3", "s", Adjoint},
      {"C3", "s", SimplyConnected}, {"C3", "s", Adjoint},       {"G2", "s", SimplyConnected},
      {"A4", "c", SimplyConnected}, {"D4", "c", SimplyConnected}, {"D4", "u", Adjoint},
      {"A1.A1", "ss", SimplyConnected},
      {"A1.A1", "C", SimplyConnected}, {"A1.A1", "C", Adjoint}, {"A1.A2", "sc", Adjoint},
      {"A2.A2", "C", SimplyConnected},
  };
  for (const auto& c : cases) {
    const auto G = testsupport::group(c.type, c.innerClass, c.lattice);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      const std::string where = testsupport::name(c) + " real form " + std::to_string(rf);
      realredgp::RealReductiveGroup G_R(*G, rf);
      const kgb::KGB kgb(G_R, G->Cartan_set(rf));
      standardrepk::KhatContext khc(G_R, kgb);
      const kgb::KGBIndex last = kgb.size() - 1;
      for (kgb::KGBIndex x = 0; x < last; ++x)
        ASSERT_LT(kgb.length(x), kgb.length(last)) << where;  // the largest length is unique
      const standardrepk::combination T =
          khc.standardize(khc.std_rep(G->rootDatum().twoRho(), kgb.titsElt(last)));
      ASSERT_EQ(T.size(), 1u) << where;
      ASSERT_EQ(T.begin()->second, 1) << where;
      const standardrepk::seq_no trivialKType = T.begin()->first;

      const standardrepk::combination S = test::trivial(khc);
      standardrepk::level b = 0;
      for (const auto& term : S)
        b = std::max(b, khc.height_of(term.first));
      b += 20;
      standardrepk::combination B = khc.zero();
      for (const auto& term : S)
        B.add_multiple(khc.branch(term.first, b), term.second);
      ASSERT_EQ(B.size(), 1u) << where;
      EXPECT_EQ(B.begin()->first, trivialKType) << where;
      EXPECT_EQ(B.begin()->second, 1) << where;

      const standardrepk::CharForm kf =
          khc.K_type_formula(khc.rep_no(trivialKType), ~standardrepk::level(0));
      standardrepk::combination F = khc.zero();
      for (const auto& term : kf.second)
        F.add_multiple(khc.standardize(term.first), term.second);
      EXPECT_EQ(F, S) << where;
    }
  }
}

}  // namespace
}  // namespace vorel
