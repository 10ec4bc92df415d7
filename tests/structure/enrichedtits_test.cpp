// Enriched Tits groups and the seeds of KGB constructions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "structure/enrichedtits.h"
#include "structure/realredgp.h"
#include "../support/groups.h"

namespace vorel {
namespace {

using complexredgp::CartanNbr;
using complexredgp::ComplexReductiveGroup;
using tits::EnrichedTitsGroup;

typedef testsupport::GroupCase Case;

// The inner class string has one letter per factor, so B2.T1 takes "sc"; it is the case with a
// central torus.
const Case cases[] = {
    {"A1", "s", testsupport::SimplyConnected}, {"A1", "s", testsupport::Adjoint},
    {"A2", "c", testsupport::SimplyConnected}, {"A3", "s", testsupport::Adjoint},
    {"A3", "c", testsupport::SimplyConnected}, {"B2", "s", testsupport::Adjoint},
    {"B3", "s", testsupport::SimplyConnected}, {"C3", "s", testsupport::Adjoint},
    {"D4", "s", testsupport::SimplyConnected}, {"D4", "u", testsupport::Adjoint},
    {"G2", "s", testsupport::SimplyConnected}, {"F4", "s", testsupport::SimplyConnected},
    {"B2.T1", "sc", testsupport::SimplyConnected},
};

using testsupport::name;

// The position of rf in the real labels of class c.
std::size_t localForm(const ComplexReductiveGroup& G, CartanNbr c, std::size_t rf) {
  // Gives labels.size() when rf is not carried by class c, which is no valid index. The caller
  // avoids this by visiting only the classes in Cartan_set(rf).
  const std::vector<complexredgp::RealFormNbr>& labels = G.real_labels(c);
  return std::find(labels.begin(), labels.end(), rf) - labels.begin();
}

TEST(Seeds, LieOverTheClassWithTheGradingOfTheRealForm) {
  for (const Case& c : cases) {
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      const realredgp::RealReductiveGroup G_R(*G, rf);
      const EnrichedTitsGroup E = EnrichedTitsGroup::for_square_class(G_R);
      EXPECT_EQ(E.strongRep(), G->fundamental().strongRepresentative(rf));
      const bitmap::BitMap classes = G->Cartan_set(rf);
      for (bitmap::BitMap::iterator k = classes.begin(); k(); ++k) {
        SCOPED_TRACE(name(c) + " real form " + std::to_string(rf) + " class " +
                     std::to_string(*k));
        const tits::TitsElt seed = E.grading_seed(*G, rf, *k);
        // The three kinds of seed may differ in their torus part, but they must all lie over the
        // same twisted involution. The grading and the square below are tested for grading_seed
        // alone.
        EXPECT_EQ(seed.w(), G->involution_of_Cartan(*k));
        EXPECT_EQ(E.backtrack_seed(*G, rf, *k).w(), G->involution_of_Cartan(*k));
        EXPECT_EQ(E.naive_seed(*G, rf, *k).w(), G->involution_of_Cartan(*k));

        // the simple imaginary roots are graded as rf grades them on the class
        const cartanclass::Fiber& F = G->cartan(*k).fiber();
        // The fiber numbers its weak real forms by itself, so the global number rf must first be
        // translated by localForm. Bit j of f then belongs to the j-th simple imaginary root,
        // whereas E.grading expects the root number.
        const gradings::Grading f = F.grading(F.weakRealRep(localForm(*G, *k, rf)));
        for (std::size_t j = 0; j < F.simpleImaginary().size(); ++j)
          EXPECT_EQ(E.grading(seed, F.simpleImaginary()[j]), f.test(j)) << "root " << j;

        // a strong involution: the seed times its based twist is the identity
        const tits::TitsElt square = E.titsGroup().prod(seed, E.twisted(seed));
        // That the Weyl part squares to the identity already follows from seed.w() being a twisted
        // involution. What this adds is that the torus part cancels too.
        EXPECT_EQ(square, tits::TitsElt(E.titsGroup()));
      }
    }
  }
}

TEST(Seeds, BacktrackSeedOnTheFundamentalClass) {
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c));
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    const cartanclass::Fiber& F = G->fundamental();
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      const realredgp::RealReductiveGroup G_R(*G, rf);
      const EnrichedTitsGroup E = EnrichedTitsGroup::for_square_class(G_R);
      // Class 0 is the fundamental one, whose twisted involution is the identity, so the seed is a
      // pure torus part.
      const tits::TitsElt seed = E.backtrack_seed(*G, rf, 0);
      EXPECT_EQ(seed.w(), weyl::Identity);
      // the first fiber element of the strong class, lifted
      const partition::Partition& strong = F.strongReal(E.square());
      unsigned long first = 0;
      // The search ends at E.f() at the latest, where both sides are equal, so it needs no bound.
      while (strong(first) != strong(E.f()))
        ++first;
      // toBasis gives the torus part in coordinates of the fiber group, and their bits read as a
      // number are the index used by the partition.
      EXPECT_EQ(F.fiberGroup().toBasis(seed.t()).data().to_ulong(), first);
    }
  }
}

TEST(Seeds, OffsetOfTheQuasisplitSquareClassOfAnEqualRankInnerClass) {
  // every simple root is imaginary and noncompact at weak real form 0
  const char* types[] = {"A1", "B2", "C3", "D4", "G2", "F4"};
  for (const char* type : types) {
    SCOPED_TRACE(type);
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(type, "c");
    const cartanclass::Fiber& F = G->fundamental();
    const gradings::Grading offset =
        tits::square_class_grading_offset(F, F.square_class(0), G->rootSystem());
    // One bit per simple root, all set: 1 for A1, 3 for B2, 15 for D4.
    EXPECT_EQ(offset.to_ulong(), (1ul << G->semisimpleRank()) - 1);
  }
}

}  // namespace
}  // namespace vorel
