// The dual complex group, class objects with their labels, and the sizes of
// KGB sets, blocks and involution sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "../support/groups.h"
#include "utilities/bitmap.h"
#include "utilities/tags.h"

namespace vorel {
namespace {

using complexredgp::CartanNbr;
using complexredgp::ComplexReductiveGroup;
using complexredgp::RealFormNbr;

typedef testsupport::GroupCase Case;

// Every simple type of rank at most 4 with its inner classes, on both
// lattices, some products, a complex group and a torus.
const Case cases[] = {
    {"A1", "s", testsupport::SimplyConnected}, {"A1", "s", testsupport::Adjoint},
    {"A2", "c", testsupport::SimplyConnected}, {"A2", "s", testsupport::Adjoint},
    {"A3", "c", testsupport::SimplyConnected}, {"A3", "s", testsupport::SimplyConnected},
    {"A3", "s", testsupport::Adjoint},         {"A4", "c", testsupport::Adjoint},
    {"A4", "s", testsupport::SimplyConnected}, {"B2", "s", testsupport::SimplyConnected},
    {"B2", "s", testsupport::Adjoint},         {"B3", "s", testsupport::SimplyConnected},
    {"B4", "s", testsupport::Adjoint},         {"C3", "s", testsupport::SimplyConnected},
    {"C4", "s", testsupport::Adjoint},         {"D4", "s", testsupport::SimplyConnected},
    {"D4", "u", testsupport::Adjoint},         {"G2", "s", testsupport::SimplyConnected},
    {"F4", "s", testsupport::SimplyConnected}, {"A1.A1", "C", testsupport::SimplyConnected},
    {"A1.A2", "ss", testsupport::Adjoint},     {"B2.T1", "sc", testsupport::SimplyConnected},
    {"T2", "c", testsupport::SimplyConnected},
};

using testsupport::name;

// The set S of classes of an n-class group with every c replaced by n-1-c.
bitmap::BitMap reversed(const bitmap::BitMap& S) {
  // The capacity, not the number of members, gives n, so the argument must be sized to the class
  // count. With n = 5, {0,3} becomes {4,1}.
  const std::size_t n = S.capacity();
  bitmap::BitMap result(n);
  for (bitmap::BitMap::iterator it = S.begin(); it(); ++it)
    result.insert(n - 1 - *it);
  return result;
}

// Compares the group's involution counts with an independent enumeration of W, both in total and
// class by class. For A1 both the identity and the one reflection pass the test, so the total is
// 2.
TEST(ComplexGroupSizes, OrbitSizesCountTheTwistedInvolutionsOfEachClass) {
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c));
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    const weyl::WeylGroup& W = G->weylGroup();
    const weyl::TwistedWeylGroup& tW = G->twistedWeylGroup();

    // brute force over W: w.twist(w) = e
    std::vector<std::uint64_t> count(G->numCartanClasses(), 0);
    std::uint64_t total = 0;
    // The full enumeration is affordable because the ranks are small: the largest Weyl group in
    // the table, F4, has 1152 elements.
    for (unsigned long a = 0; a < W.order().toUlong(); ++a) {
      const weyl::WeylElt w = W.toWeylElt(a);
      weyl::WeylElt product = w;
      // mult changes its first argument in place, so product starts as a copy and w stays intact
      // for the class lookup below.
      W.mult(product, W.translation(w, tW.twist()));
      if (product != weyl::Identity)
        continue;
      ++total;
      const CartanNbr k = G->class_number(w);
      // Stops the test before a class number outside the table could index past the end of count.
      ASSERT_LT(k, count.size());
      ++count[k];
    }
    EXPECT_EQ(G->numInvolutions(), total);
    for (CartanNbr k = 0; k < count.size(); ++k) {
      // A set with a single member restricts the count to one class, which exposes errors that
      // would cancel out in the total.
      bitmap::BitMap one(G->numCartanClasses());
      one.insert(k);
      EXPECT_EQ(G->numInvolutions(one), count[k]) << "class " << k;
    }
  }
}

TEST(ComplexGroupSizes, EmptySetsAndTheQuasisplitForms) {
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c));
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    const bitmap::BitMap none(G->numCartanClasses());
    // These sizes are taken over the given classes, so an empty set must give 0 even for form 0,
    // which is carried by every class.
    EXPECT_EQ(G->KGB_size(0, none), 0u);
    EXPECT_EQ(G->block_size(0, 0, none), 0u);
    EXPECT_EQ(G->numInvolutions(none), 0u);
    EXPECT_TRUE(G->Cartan_set(0).full());
    EXPECT_TRUE(G->dual_Cartan_set(0).full());
  }
}

TEST(ComplexGroupSizes, LabelsNumberTheCarriedRealFormsOnce) {
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c));
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    for (CartanNbr k = 0; k < G->numCartanClasses(); ++k) {
      const cartanclass::CartanClass& cc = G->cartan(k);
      // Labels come in the class's own order of real forms, so a copy is sorted before comparing.
      // The bitmap on the other side lists its members in increasing order and without repeats, so
      // equality also rules out a label that occurs twice.
      std::vector<RealFormNbr> labels = G->real_labels(k);
      ASSERT_EQ(labels.size(), cc.numRealForms());
      std::sort(labels.begin(), labels.end());
      EXPECT_EQ(labels, std::vector<RealFormNbr>(G->real_forms(k).begin(), G->real_forms(k).end()));
      std::vector<RealFormNbr> dualLabels = G->dual_real_labels(k);
      ASSERT_EQ(dualLabels.size(), cc.numDualRealForms());
      std::sort(dualLabels.begin(), dualLabels.end());
      EXPECT_EQ(dualLabels, std::vector<RealFormNbr>(G->dual_real_forms(k).begin(),
                                                     G->dual_real_forms(k).end()));
      // A form carried by the class must have a nonempty fiber there; a zero would make the class
      // contribute nothing to that form.
      for (RealFormNbr rf : labels)
        EXPECT_GE(G->fiberSize(rf, k), 1u);
      for (RealFormNbr drf : dualLabels)
        EXPECT_GE(G->dualFiberSize(drf, k), 1u);
    }
    // the fundamental class's fiber is the fundamental fiber
    const std::vector<RealFormNbr>& fundamental = G->real_labels(0);
    // No sorting here: at class 0 the order itself matters, since position rf must hold label rf.
    for (RealFormNbr rf = 0; rf < fundamental.size(); ++rf)
      EXPECT_EQ(fundamental[rf], rf);
  }
}

// A torus has no roots, so its Weyl group is trivial and the identity is the only twisted
// involution. The KGB size over the single class is then just the fiber size times 1.
TEST(ComplexGroupSizes, TorusHasOneClassOfOrbitSizeOne) {
  std::unique_ptr<ComplexReductiveGroup> G = testsupport::group("T2", "c");
  ASSERT_EQ(G->numCartanClasses(), 1u);
  bitmap::BitMap zero(1);
  zero.insert(0);
  EXPECT_EQ(G->numInvolutions(zero), 1u);
  for (RealFormNbr rf = 0; rf < G->numRealForms(); ++rf)
    EXPECT_EQ(G->KGB_size(rf, zero), G->fiberSize(rf, 0));
  ComplexReductiveGroup dG(*G, tags::DualTag());
  EXPECT_EQ(dG.numCartanClasses(), 1u);
}

// Dualizing reverses the numbering of Cartan classes, k to n-1-k, but keeps the number of each
// real form while moving it to the dual side. The checks below combine these two rules.
TEST(DualGroup, ReversesClassesAndExchangesRealFormsWithDualRealForms) {
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c));
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    ComplexReductiveGroup dG(*G, tags::DualTag());
    const std::size_t n = G->numCartanClasses();
    ASSERT_EQ(dG.numCartanClasses(), n);
    ASSERT_EQ(dG.numRealForms(), G->numDualRealForms());
    ASSERT_EQ(dG.numDualRealForms(), G->numRealForms());

    // class t is the class of tw_(n-1-t).w0, in canonical form
    const complexredgp::GeneratorSet all((1ul << G->semisimpleRank()) - 1);
    for (CartanNbr t = 0; t < n; ++t) {
      // Works on a copy, because both the multiplication by w0 and the canonicalization overwrite
      // w.
      weyl::WeylElt w = G->involution_of_Cartan(n - 1 - t);
      G->weylGroup().mult(w, G->weylGroup().longest());
      // The product need not be the representative dG stores, so it is first brought to canonical
      // form under the full generator set; for rank 3 that mask is 7, bits 0 to 2.
      dG.canonicalize(w, all);
      EXPECT_EQ(w, dG.involution_of_Cartan(t)) << "class " << t;
      EXPECT_EQ(dG.class_number(w), t);
    }

    // The order is reversed too, so the arguments swap as well as being renumbered: with n = 4,
    // the pair (0,1) is compared with (2,3).
    for (CartanNbr i = 0; i < n; ++i)
      for (CartanNbr j = 0; j < n; ++j)
        EXPECT_EQ(G->CartanOrder().lessOrEqual(i, j),
                  dG.CartanOrder().lessOrEqual(n - 1 - j, n - 1 - i));

    for (RealFormNbr rf = 0; rf < G->numRealForms(); ++rf)
      EXPECT_EQ(dG.dual_Cartan_set(rf), reversed(G->Cartan_set(rf))) << "real form " << rf;
    // The smallest member in G's numbering becomes the largest after reversal. For n = 5 and
    // classes {1,3} the dual set is {1,3} again, and its last class is 5-1-1 = 3.
    for (RealFormNbr drf = 0; drf < G->numDualRealForms(); ++drf) {
      const bitmap::BitMap classes = G->dual_Cartan_set(drf);
      EXPECT_EQ(dG.Cartan_set(drf), reversed(classes)) << "dual real form " << drf;
      // the most split class of the dual group: the lowest class of G
      EXPECT_EQ(dG.mostSplit(drf), n - 1 - classes.front());
    }

    // class by class, the fibers of one group are the dual fibers of the other
    for (CartanNbr k = 0; k < n; ++k) {
      const CartanNbr t = n - 1 - k;
      EXPECT_EQ(G->cartan(k).orbitSize(), dG.cartan(t).orbitSize());
      // Fiber sizes are compared just for the forms carried by class k. The form number is passed
      // unchanged; only the class index is reversed.
      for (bitmap::BitMap::iterator rf = G->real_forms(k).begin(); rf(); ++rf)
        EXPECT_EQ(G->fiberSize(*rf, k), dG.dualFiberSize(*rf, t));
      for (bitmap::BitMap::iterator drf = G->dual_real_forms(k).begin(); drf(); ++drf)
        EXPECT_EQ(G->dualFiberSize(*drf, k), dG.fiberSize(*drf, t));
    }

    // block sizes are symmetric
    for (RealFormNbr rf = 0; rf < G->numRealForms(); ++rf)
      for (RealFormNbr drf = 0; drf < G->numDualRealForms(); ++drf) {
        // A block needs classes carried by both the form and the dual form. The intersection is
        // built in a copy and must be reversed before dG can use it, along with swapping the two
        // form arguments.
        bitmap::BitMap common = G->Cartan_set(rf);
        common &= G->dual_Cartan_set(drf);
        EXPECT_EQ(G->block_size(rf, drf, common), dG.block_size(drf, rf, reversed(common)));
      }

    // the dual of the dual has G's classes and real forms
    ComplexReductiveGroup ddG(dG, tags::DualTag());
    // Two reversals cancel, n-1-(n-1-k) = k, so indices are compared directly. The involutions
    // must match exactly, not merely up to conjugacy.
    for (CartanNbr k = 0; k < n; ++k) {
      EXPECT_EQ(ddG.involution_of_Cartan(k), G->involution_of_Cartan(k));
      EXPECT_EQ(ddG.real_forms(k), G->real_forms(k));
      EXPECT_EQ(ddG.dual_real_forms(k), G->dual_real_forms(k));
    }
  }
}

// Taking gradings from existing fiber elements guarantees that each request can be met.
TEST(ComplexGroupSizes, MakeRepresentativeReachesEveryGradingOfTheFiber) {
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c));
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    for (CartanNbr k = 0; k < G->numCartanClasses(); ++k) {
      const cartanclass::Fiber& F = G->cartan(k).fiber();
      const rootdata::RootList& rl = F.simpleImaginary();
      for (cartanclass::AdjointFiberElt x = 0; x < F.adjointFiberSize(); ++x) {
        // Bit i of the grading belongs to rl[i], so the same list must be used for the request and
        // for both restrictions.
        const gradings::Grading g = cartanclass::restrictGrading(F.noncompactRoots(x), rl);
        const cartanclass::AdjointFiberElt y = complexredgp::makeRepresentative(g, rl, F);
        // Several fiber elements can share a grading, so y may differ from x; only the gradings
        // are compared.
        EXPECT_EQ(cartanclass::restrictGrading(F.noncompactRoots(y), rl), g);
      }
    }
  }
}

TEST(ComplexGroupSizes, NoncompactPositiveRootsAreImaginaryAndPositive) {
  for (const Case& c : cases) {
    SCOPED_TRACE(name(c));
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    for (CartanNbr k = 0; k < G->numCartanClasses(); ++k)
      for (bitmap::BitMap::iterator rf = G->real_forms(k).begin(); rf(); ++rf) {
        // The set depends on both the form and the class, so it is asked for each pair in which
        // the class carries the form.
        const bitmap::BitMap nc = G->noncompactPosRootSet(*rf, k);
        EXPECT_TRUE(G->cartan(k).fiber().imaginaryRootSet().contains(nc));
        EXPECT_TRUE(G->rootDatum().posRootSet().contains(nc));
      }
    // the quasisplit form makes every simple imaginary root of class 0 noncompact
    const bitmap::BitMap nc = G->noncompactPosRootSet(0, 0);
    // Simple imaginary roots are positive, so they can be looked up directly in a set that holds
    // positive roots only.
    for (rootdata::RootNbr r : G->cartan(0).fiber().simpleImaginary())
      EXPECT_TRUE(nc.isMember(r));
  }
}

}  // namespace
}  // namespace vorel
