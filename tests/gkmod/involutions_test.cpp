// The involution set against a search of the whole Weyl group for the
// twisted involutions, against the group's own count, Cartan class numbers
// and twisted Weyl group operations, and the dual involutions against the
// defining identities of the dual inner class.

#include "gkmod/involutions.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../support/groups.h"
#include "structure/complexredgp.h"
#include "structure/weyl.h"

namespace vorel {
namespace {

using involutions::InvolutionSet;

// Whether w.twist(w) is the identity.
bool isTwistedInvolution(const weyl::WeylElt& w, const weyl::WeylGroup& W,
                         const weyl::WeylInterface& twist) {
  weyl::WeylElt p = w;
  // The order of the two factors does not matter here: a product of two group elements is the
  // identity exactly when each is the inverse of the other, so either order gives the same answer.
  W.mult(p, W.translation(w, twist));
  return p == weyl::WeylElt();
}

// Every twisted involution, by running through the Weyl group.
std::set<weyl::WeylElt> searchAll(const weyl::WeylGroup& W, const weyl::WeylInterface& twist) {
  std::set<weyl::WeylElt> result;
  // The search visits the whole group, so its cost grows with the group order; E6, with 51840
  // elements, is the largest group in the table below.
  const unsigned long order = W.order().toUlong();
  for (unsigned long a = 0; a < order; ++a) {
    const weyl::WeylElt w = W.toWeylElt(a);
    if (isTwistedInvolution(w, W, twist))
      result.insert(w);
  }
  return result;
}

typedef testsupport::GroupCase Case;

// T1 is the case with no simple reflections, A1.T1 mixes a torus factor with a semisimple one, and
// A2.A2 covers a twist that exchanges two factors.
const Case cases[] = {
    {"A1", "s", testsupport::SimplyConnected}, {"T1", "c", testsupport::SimplyConnected},
    {"A2", "s", testsupport::SimplyConnected}, {"A2", "c", testsupport::Adjoint},
    {"B2", "s", testsupport::Adjoint},         {"G2", "s", testsupport::SimplyConnected},
    {"A3", "s", testsupport::SimplyConnected}, {"A3", "c", testsupport::SimplyConnected},
    {"B3", "s", testsupport::SimplyConnected}, {"C3", "s", testsupport::Adjoint},
    {"D4", "s", testsupport::SimplyConnected}, {"D4", "u", testsupport::Adjoint},
    {"D5", "s", testsupport::SimplyConnected}, {"F4", "s", testsupport::SimplyConnected},
    {"A2.A2", "C", testsupport::SimplyConnected}, {"A1.T1", "sc", testsupport::SimplyConnected},
    {"E6", "s", testsupport::Adjoint},
};

TEST(InvolutionSet, AllTwistedInvolutionsNumberedFromTheIdentity) {
  for (const Case& c : cases) {
    const std::string name = std::string(c.type) + " " + c.innerClass;
    std::unique_ptr<complexredgp::ComplexReductiveGroup> G =
        testsupport::group(c.type, c.innerClass, c.lattice);
    const weyl::TwistedWeylGroup& tW = G->twistedWeylGroup();
    const weyl::WeylGroup& W = G->weylGroup();
    const InvolutionSet set(*G);
    const std::set<weyl::WeylElt> all = searchAll(W, tW.twist());

    // Equal sizes here and equal sets at the end of the loop body together show that no involution
    // is listed twice.
    ASSERT_EQ(set.size(), all.size()) << name;
    EXPECT_EQ(set.size(), G->numInvolutions()) << name;
    EXPECT_EQ(set.rank(), G->semisimpleRank()) << name;
    EXPECT_EQ(set.involution(0), weyl::WeylElt()) << name;

    std::set<weyl::WeylElt> listed;
    for (std::uint64_t j = 0; j < set.size(); ++j) {
      const weyl::WeylElt& w = set.involution(j);
      listed.insert(w);
      ASSERT_EQ(set.involutionNbr(w, tW), j) << name;
      // Only the order of lengths is required; involutions of equal length may come in any order.
      // The guard keeps j - 1 from wrapping below zero.
      if (j > 0) {
        ASSERT_LE(tW.involutionLength(set.involution(j - 1)), tW.involutionLength(w)) << name;
      }
      ASSERT_EQ(set.cartan(j), G->class_number(w)) << name << " involution " << j;
      for (std::size_t s = 0; s < set.rank(); ++s) {
        // v is the image expected under s. When s has twisted commutation with w, twisted
        // conjugation would give w back, so the action is left multiplication by s instead. In A1
        // the identity goes to s this way, and s back to the identity.
        weyl::WeylElt v = w;
        if (tW.hasTwistedCommutation(s, w))
          W.leftMult(v, s);
        else
          tW.twistedConjugate(v, s);
        // The bound is asserted before k is used as a number in the set. Going back from k to j by
        // the same s shows that each generator acts as an involution on the numbers.
        const std::uint64_t k = set.action(s, j);
        ASSERT_LT(k, set.size()) << name;
        ASSERT_EQ(set.involution(k), v) << name;
        ASSERT_EQ(set.action(s, k), j) << name;
      }
    }
    EXPECT_EQ(listed, all) << name;
  }
}

// The dual involution of w is x^-1 w0 with x the twist of w: a twisted
// involution for the dual twist (w0 twist(.) w0), of length l(w0) - l(w),
// and the map is one to one; for the identity it is w0.
TEST(InvolutionSet, DualInvolutionsBelongToTheDualInnerClass) {
  for (const Case& c : cases) {
    const std::string name = std::string(c.type) + " " + c.innerClass;
    std::unique_ptr<complexredgp::ComplexReductiveGroup> G =
        testsupport::group(c.type, c.innerClass, c.lattice);
    const weyl::TwistedWeylGroup& tW = G->twistedWeylGroup();
    const weyl::WeylGroup& W = G->weylGroup();
    const InvolutionSet set(*G);
    const weyl::WeylInterface dualTwist = tW.dual_twist();
    std::set<weyl::WeylElt> duals;
    for (std::uint64_t j = 0; j < set.size(); ++j) {
      const weyl::WeylElt& d = set.dualInvolution(j);
      duals.insert(d);
      ASSERT_TRUE(isTwistedInvolution(d, W, dualTwist)) << name << " " << j;
      // In A1 the maximal length is 1, so the identity (length 0) has a dual of length 1 and the
      // reflection has a dual of length 0.
      ASSERT_EQ(W.length(d), W.maxLength() - W.length(set.involution(j))) << name;
    }
    // As many distinct duals as involutions means that no two involutions share a dual.
    EXPECT_EQ(duals.size(), set.size()) << name;
    EXPECT_EQ(set.dualInvolution(0), W.longest()) << name;
  }
}

TEST(InvolutionSet, TypeAOneAndATorus) {
  std::unique_ptr<complexredgp::ComplexReductiveGroup> G = testsupport::group("A1", "s");
  // Not const, unlike the sets in the other tests, because the swap at the end exchanges its
  // contents with those of an empty set.
  InvolutionSet set(*G);
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(set.action(0, 0), 1u);
  EXPECT_EQ(set.action(0, 1), 0u);
  EXPECT_EQ(set.involution(1), G->weylGroup().generator(0));
  EXPECT_EQ(set.cartan(0), 0u);
  EXPECT_EQ(set.cartan(1), 1u);

  std::unique_ptr<complexredgp::ComplexReductiveGroup> T = testsupport::group("T2", "c");
  const InvolutionSet torus(*T);
  ASSERT_EQ(torus.size(), 1u);
  EXPECT_EQ(torus.rank(), 0u);
  EXPECT_EQ(torus.cartan(0), 0u);
  // With a trivial Weyl group the longest element is the identity, so the single involution is its
  // own dual.
  EXPECT_EQ(torus.dualInvolution(0), weyl::WeylElt());
  EXPECT_EQ(torus.involutionNbr(weyl::WeylElt(), T->twistedWeylGroup()), 0u);

  InvolutionSet empty;
  EXPECT_EQ(empty.size(), 0u);
  empty.swap(set);
  EXPECT_EQ(empty.size(), 2u);
  EXPECT_EQ(set.size(), 0u);
}

}  // namespace
}  // namespace vorel
