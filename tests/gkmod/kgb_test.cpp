// KGB sets: sizes against the complex group's count and against counts of
// clans, the invariants of cross actions, Cayley transforms and the final
// numbering, and partial constructions over chosen Cartan classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "../support/failing_new.h"
#include "../support/groups.h"
#include "gkmod/bruhat.h"
#include "gkmod/kgb.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "utilities/bitmap.h"
#include "utilities/error.h"

namespace vorel {
namespace {

using complexredgp::ComplexReductiveGroup;
using kgb::KGB;
using kgb::KGBIndex;
using kgb::UndefKGB;

// Builds KGB sets for a range of groups and real forms and checks them against counts obtained by
// other routes: the complex group's own size function, clans, Weyl group orders and known values.
// Most tests go from a complex group to a real form to a set, often through fullKGB, which asks
// for all Cartan classes by passing an empty bitmap. Finished sets from the table, full and
// partial, go through checkInvariants, which relies only on the public tables. The remaining tests
// cover single behaviours: an empty packet, a choice of classes that is not closed, failed
// allocations and the Bruhat order built on request.
typedef testsupport::GroupCase Case;

// Every simple type of rank at most 4 with each of its inner classes, on
// both lattices, and the exceptional groups.
const Case cases[] = {
    {"A1", "s", testsupport::SimplyConnected}, {"A1", "s", testsupport::Adjoint},
    {"A2", "c", testsupport::SimplyConnected}, {"A2", "s", testsupport::SimplyConnected},
    {"A2", "c", testsupport::Adjoint},         {"A3", "c", testsupport::SimplyConnected},
    {"A3", "s", testsupport::SimplyConnected}, {"A3", "c", testsupport::Adjoint},
    {"A3", "s", testsupport::Adjoint},         {"A4", "c", testsupport::SimplyConnected},
    {"A4", "s", testsupport::SimplyConnected}, {"A4", "s", testsupport::Adjoint},
    {"B2", "s", testsupport::SimplyConnected}, {"B2", "s", testsupport::Adjoint},
    {"B3", "s", testsupport::SimplyConnected}, {"B3", "s", testsupport::Adjoint},
    {"B4", "s", testsupport::SimplyConnected}, {"B4", "s", testsupport::Adjoint},
    {"C3", "s", testsupport::SimplyConnected}, {"C3", "s", testsupport::Adjoint},
    {"C4", "s", testsupport::SimplyConnected}, {"C4", "s", testsupport::Adjoint},
    {"D4", "s", testsupport::SimplyConnected}, {"D4", "s", testsupport::Adjoint},
    {"D4", "u", testsupport::SimplyConnected}, {"D4", "u", testsupport::Adjoint},
    {"G2", "s", testsupport::SimplyConnected}, {"F4", "s", testsupport::SimplyConnected},
    {"E6", "s", testsupport::SimplyConnected}, {"E6", "c", testsupport::SimplyConnected},
    {"E6", "c", testsupport::Adjoint},         {"E7", "s", testsupport::SimplyConnected},
    {"A1.A1", "C", testsupport::SimplyConnected}, {"B2.T1", "sc", testsupport::SimplyConnected},
};

using testsupport::name;

// The caller owns the returned set.
std::unique_ptr<KGB> fullKGB(realredgp::RealReductiveGroup& G_R) {
  // The bitmap has room for each class but no member set, and the constructor takes an empty
  // choice to mean all classes of the real form. Callers with a computed choice must therefore not
  // pass it on when it comes out empty.
  return std::unique_ptr<KGB>(
      new KGB(G_R, bitmap::BitMap(G_R.complexGroup().numCartanClasses())));
}

// The invariants of a finished KGB set: cross actions are involutions,
// statuses agree with Cayley transforms and descents, Cayley transforms
// raise the length by one and are undone by the inverse Cayley transforms,
// the numbering sorts (length, Coxeter length, involution bytes), packets
// hold the elements of one involution.
void checkInvariants(const KGB& kgb, const weyl::WeylGroup& W) {
  // An ASSERT failure returns from this helper only, so the calling test carries on with its next
  // real form. The ASSERT checks stand where a later lookup or comparison would make no sense
  // after a failure.
  const std::size_t n = kgb.size();
  for (KGBIndex x = 0; x < n; ++x) {
    for (std::size_t s = 0; s < kgb.rank(); ++s) {
      const KGBIndex y = kgb.cross(s, x);
      ASSERT_LT(y, n);
      EXPECT_EQ(kgb.cross(s, y), x) << "cross " << s << " of " << x;
      const gradings::Status::Value v = kgb.status(s, x);
      // The equivalence is tested in both directions: a noncompact imaginary root must have a
      // Cayley transform inside the set, and no other status may have one. A partial set passes
      // only if its classes contain these targets.
      EXPECT_EQ(v == gradings::Status::ImaginaryNoncompact, kgb.cayley(s, x) != UndefKGB);
      switch (v) {
        case gradings::Status::Real:
          EXPECT_TRUE(kgb.isDescent(s, x));
          EXPECT_EQ(y, x);
          break;
        case gradings::Status::Complex:
          EXPECT_EQ(kgb.isDescent(s, x), kgb.length(y) < kgb.length(x));
          // For a complex root the cross image differs in length by exactly one: it is one shorter
          // at a descent and one longer otherwise.
          EXPECT_EQ(kgb.length(y) + (kgb.isDescent(s, x) ? 1 : -1), kgb.length(x));
          break;
        // Both imaginary cases land here. Neither is a descent, and crossing through the root
        // keeps it compact or noncompact, as it was.
        default:
          EXPECT_FALSE(kgb.isDescent(s, x));
          EXPECT_EQ(kgb.status(s, y), v);
      }
      const KGBIndex c = kgb.cayley(s, x);
      if (c != UndefKGB) {
        ASSERT_LT(c, n);
        EXPECT_EQ(kgb.length(c), kgb.length(x) + 1);
        EXPECT_EQ(kgb.status(s, c), gradings::Status::Real);
        // A Cayley image may come from one element or two, so x need only be one of the pair. In
        // SL(2,R) elements 0 and 1 both map to 2, and the inverse of 2 is the pair (0, 1).
        const kgb::KGBIndexPair p = kgb.inverseCayley(s, c);
        EXPECT_TRUE(p.first == x || p.second == x);
      }
      const kgb::KGBIndexPair p = kgb.inverseCayley(s, x);
      // A pair is filled from the front: with no preimage both entries are UndefKGB, with one only
      // the second is, and with two they stand in increasing order. Each defined entry must map
      // back to x.
      if (p.first == UndefKGB) {
        EXPECT_EQ(p.second, UndefKGB);
      } else {
        EXPECT_EQ(kgb.cayley(s, p.first), x);
        if (p.second != UndefKGB) {
          EXPECT_LT(p.first, p.second);
          EXPECT_EQ(kgb.cayley(s, p.second), x);
        }
      }
    }
    // Comparing neighbours is enough, since the order is transitive. Each key is compared only
    // when the earlier ones tie, and equal involutions are allowed because a packet can hold
    // several elements.
    if (x > 0) {
      const weyl::WeylElt& v = kgb.involution(x - 1);
      const weyl::WeylElt& w = kgb.involution(x);
      ASSERT_LE(kgb.length(x - 1), kgb.length(x));
      if (kgb.length(x - 1) == kgb.length(x)) {
        ASSERT_LE(W.length(v), W.length(w));
        if (W.length(v) == W.length(w)) {
          ASSERT_FALSE(w < v);
        }
      }
    }
  }

  const std::vector<KGBIndex>& start = kgb.packetStart();
  // The table has one entry more than there are involutions, so packet k is the half-open range
  // from start[k] to start[k + 1]. For SL(2,R), with two elements over the identity and one over
  // the reflection, it reads 0, 2, 3.
  ASSERT_EQ(start.size(), kgb.numInvolutions() + 1);
  EXPECT_EQ(start.front(), 0u);
  EXPECT_EQ(start.back(), n);
  for (std::size_t k = 0; k + 1 < start.size(); ++k) {
    const weyl::WeylElt& w = kgb.involutions()[k];
    EXPECT_EQ(kgb.tauPacket(w), kgb::KGBIndexPair(start[k], start[k + 1]));
    for (KGBIndex x = start[k]; x < start[k + 1]; ++x)
      EXPECT_EQ(kgb.involution(x), w);
  }
}

TEST(KGB, SizesAndInvariantsOfEveryRealForm) {
  for (const Case& c : cases) {
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      SCOPED_TRACE(name(c) + " real form " + std::to_string(rf));
      realredgp::RealReductiveGroup G_R(*G, rf);
      std::unique_ptr<KGB> kgb = fullKGB(G_R);
      EXPECT_EQ(kgb->size(), G->KGB_size(rf, G->Cartan_set(rf)));
      if (G_R.isCompact()) {
        EXPECT_EQ(kgb->size(), 1u);
      }

      // the seed, and a single element of maximal length
      EXPECT_EQ(kgb->involution(0), weyl::Identity);
      EXPECT_EQ(kgb->titsElt(0).t().data().to_ulong(), 0u);
      EXPECT_EQ(kgb->length(0), 0u);
      // The last element has the greatest length because the numbering sorts by length first, so
      // counting the elements that share its length must give one.
      std::size_t top = 0;
      for (KGBIndex x = 0; x < kgb->size(); ++x)
        if (kgb->length(x) == kgb->length(kgb->size() - 1))
          ++top;
      EXPECT_EQ(top, 1u);
      checkInvariants(*kgb, G->weylGroup());
    }
  }
}

// The numbering is the creation order sorted stably by length, Coxeter
// length of the involution and the bytes of the involution. The creation
// order is rebuilt from the tables: from the seed, each element in turn
// gives its cross images, then its Cayley transforms, the new ones appended.
TEST(KGB, NumberingSortsTheCreationOrderStably) {
  // Counts neighbours with equal keys over all groups, the only places where a stable sort can be
  // told from an unstable one.
  std::size_t ties = 0;
  for (const Case& c : cases) {
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    const weyl::WeylGroup& W = G->weylGroup();
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      SCOPED_TRACE(name(c) + " real form " + std::to_string(rf));
      realredgp::RealReductiveGroup G_R(*G, rf);
      std::unique_ptr<KGB> kgb = fullKGB(G_R);
      const std::size_t n = kgb->size();
      // The walk uses final numbers as labels. It can start at 0 because the seed has length zero
      // and the identity involution and was created first, so sorting leaves it in front.
      std::vector<KGBIndex> created(1, 0);
      std::vector<bool> seen(n, false);
      seen[0] = true;
      // Ignores undefined Cayley transforms and elements already met, so each element enters the
      // list once, at its first discovery.
      auto reach = [&](KGBIndex y) {
        if (y != UndefKGB && !seen[y]) {
          seen[y] = true;
          created.push_back(y);
        }
      };
      // The list grows while it is walked, so the bound is read afresh each time and x is copied
      // out before a push can move the storage. For SL(2,R) the seed 0 yields 1 by its cross
      // action, then 2 by its Cayley transform.
      for (std::size_t i = 0; i < created.size(); ++i) {
        const KGBIndex x = created[i];
        // All cross images come before the first Cayley transform. Merging the two loops would
        // change the discovery order, and with it the expected order among equal keys.
        for (std::size_t s = 0; s < kgb->rank(); ++s)
          reach(kgb->cross(s, x));
        for (std::size_t s = 0; s < kgb->rank(); ++s)
          reach(kgb->cayley(s, x));
      }
      // Also proves that cross actions and Cayley transforms reach the whole set from the seed.
      ASSERT_EQ(created.size(), n);
      auto key = [&](KGBIndex x) {
        const weyl::WeylElt& w = kgb->involution(x);
        return std::make_tuple(kgb->length(x), W.length(w),
                               std::vector<unsigned char>(w.contents(), w.contents() + 16));
      };
      std::vector<KGBIndex> sorted = created;
      std::stable_sort(sorted.begin(), sorted.end(),
                       [&](KGBIndex a, KGBIndex b) { return key(a) < key(b); });
      for (KGBIndex k = 0; k < n; ++k) {
        // The labels are already the final numbers, so the sorted list must be 0, 1, 2 and so on.
        // Elements 0 and 1 of SL(2,R) have equal keys, and only their creation order decides which
        // comes first.
        ASSERT_EQ(sorted[k], k);
        if (k > 0 && key(k - 1) == key(k))
          ++ties;
      }
    }
  }
  // Without many ties the test would pass for an unstable sort too, so a large number of them is
  // required.
  EXPECT_GT(ties, 1000u);
}

// The number of (p,q)-clans: sequences of p + q signs and matched pairs with
// p - q more plus signs than minus signs.
std::size_t clans(std::size_t p, std::size_t q) {
  const std::size_t n = p + q;
  std::vector<std::vector<std::size_t> > binomial(n + 1, std::vector<std::size_t>(n + 1, 0));
  for (std::size_t i = 0; i <= n; ++i) {
    binomial[i][0] = 1;
    for (std::size_t j = 1; j <= i; ++j)
      binomial[i][j] = binomial[i - 1][j - 1] + binomial[i - 1][j];
  }
  std::size_t result = 0;
  std::size_t matchings = 1;  // (2k-1)!!
  // The step multiplies by 2k + 1 before k grows, so matchings runs 1, 1, 3, 15 for k = 0, 1, 2,
  // 3.
  for (std::size_t k = 0; 2 * k <= n; matchings *= 2 * k + 1, ++k) {
    const std::size_t m = n - 2 * k;  // signs
    // The number of plus signs is (m + p - q) / 2, which equals p - k, leaving q - k minus signs.
    // Terms with k above p or q are skipped, and the first test comes first because the unsigned
    // subtraction would otherwise wrap.
    if ((m + p) < q || (m + p - q) % 2 != 0 || (m + p - q) / 2 > m)
      continue;
    result += binomial[n][2 * k] * matchings * binomial[m][(m + p - q) / 2];
  }
  return result;
}

TEST(KGB, UnitaryGroupsCountClans) {
  EXPECT_EQ(clans(1, 1), 3u);  // SL(2,R)
  EXPECT_EQ(clans(2, 1), 6u);
  EXPECT_EQ(clans(2, 2), 21u);
  EXPECT_EQ(clans(3, 1), 10u);
  const char* types[] = {"A1", "A2", "A3", "A4"};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(types[i]);
    const std::size_t n = i + 2;
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(types[i], "c");
    std::vector<std::size_t> sizes, expected;
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      realredgp::RealReductiveGroup G_R(*G, rf);
      sizes.push_back(fullKGB(G_R)->size());
    }
    // Stopping at q = n / 2 takes each signature once, since (p,q) and (q,p) give the same real
    // form. For n = 2 the expected sizes are clans(2,0) = 1 and clans(1,1) = 3.
    for (std::size_t q = 0; 2 * q <= n; ++q)
      expected.push_back(clans(n - q, q));
    // Real forms are not numbered by signature here, so the two lists are compared as sorted
    // collections.
    std::sort(sizes.begin(), sizes.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sizes, expected);
  }
}

TEST(KGB, ComplexGroupsHaveOneElementPerWeylGroupElement) {
  const char* types[][2] = {{"A1.A1", "A1"}, {"A2.A2", "A2"}, {"B2.B2", "B2"}, {"G2.G2", "G2"}};
  for (const auto& type : types) {
    SCOPED_TRACE(type[0]);
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(type[0], "C");
    ASSERT_EQ(G->numRealForms(), 1u);
    realredgp::RealReductiveGroup G_R(*G, 0);
    // The two factors are exchanged by the inner class, so the expected size is the Weyl group
    // order of one factor, not of the product: 2 for A1.A1, 6 for A2.A2, 8 for B2.B2 and 12 for
    // G2.G2.
    const std::unique_ptr<ComplexReductiveGroup> factor = testsupport::group(type[1], "s");
    EXPECT_EQ(fullKGB(G_R)->size(), factor->weylGroup().order().toUlong());
  }
}

TEST(KGB, TorusHasOnlyTheSeed) {
  std::unique_ptr<ComplexReductiveGroup> G = testsupport::group("T2", "c");
  for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
    realredgp::RealReductiveGroup G_R(*G, rf);
    std::unique_ptr<KGB> kgb = fullKGB(G_R);
    EXPECT_EQ(kgb->size(), 1u);
    // The rank counts simple reflections, not the dimension of the torus. With none there is no
    // cross action or Cayley transform to leave the seed.
    EXPECT_EQ(kgb->rank(), 0u);
    EXPECT_EQ(kgb->packetStart(), std::vector<KGBIndex>({0, 1}));
  }
}

TEST(KGB, PacketOfAnInvolutionWithoutElementsIsEmpty) {
  std::unique_ptr<ComplexReductiveGroup> G = testsupport::group("A1", "s");
  for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
    realredgp::RealReductiveGroup G_R(*G, rf);
    if (!G_R.isCompact())
      continue;
    std::unique_ptr<KGB> kgb = fullKGB(G_R);
    // The compact form has no element over the reflection, and the lookup answers with an empty
    // range, whose two ends are equal, instead of failing.
    EXPECT_EQ(kgb->tauPacket(G->weylGroup().generator(0)), kgb::KGBIndexPair(0, 0));
    EXPECT_EQ(kgb->tauPacket(weyl::Identity), kgb::KGBIndexPair(0, 1));
  }
}

// The number of elements of each Cartan class.
std::map<std::size_t, std::size_t> classSizes(const KGB& kgb) {
  std::map<std::size_t, std::size_t> result;
  for (KGBIndex x = 0; x < kgb.size(); ++x)
    ++result[kgb.Cartan_class(x)];
  return result;
}

TEST(KGB, PartialSetsAreTheFullSetsOverTheirClasses) {
  for (const Case& c : cases) {
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      realredgp::RealReductiveGroup G_R(*G, rf);
      const std::map<std::size_t, std::size_t> full = classSizes(*fullKGB(G_R));
      for (std::size_t drf = 0; drf < G->numDualRealForms(); ++drf) {
        SCOPED_TRACE(name(c) + " real form " + std::to_string(rf) + " dual real form " +
                     std::to_string(drf));
        bitmap::BitMap common = G->Cartan_set(rf);
        common &= G->dual_Cartan_set(drf);
        // An empty bitmap would ask for the full set instead of an empty one, so real forms that
        // share no class with the dual real form are passed over.
        if (common.empty())
          continue;
        const KGB partial(G_R, common);
        std::map<std::size_t, std::size_t> expected;
        // The partial set must keep all elements of each chosen class, hence the count from the
        // full set. The at() call throws if a chosen class had no elements there.
        for (bitmap::BitMap::iterator it = common.begin(); it(); ++it)
          expected[*it] = full.at(*it);
        EXPECT_EQ(classSizes(partial), expected);
        checkInvariants(partial, G->weylGroup());
      }
    }
  }
}

TEST(KGB, LeavingTheChosenClassesIsALogicError) {
  // SL(2,R): the Cayley transforms of the compact Cartan class lead to the
  // split one
  std::unique_ptr<ComplexReductiveGroup> G = testsupport::group("A1", "s");
  realredgp::RealReductiveGroup G_R(*G, 0);
  ASSERT_EQ(G->numCartanClasses(), 2u);
  bitmap::BitMap compactClass(2);
  // Class 0 is the compact one. Setting it makes the choice nonempty, so it is taken literally and
  // not as a request for all classes.
  compactClass.insert(0);
  EXPECT_THROW(KGB(G_R, compactClass), std::logic_error);
}

// Whichever allocation of the construction fails, the exception leaves
// nothing allocated (the based Tits group copy and the Bruhat order among
// the objects at stake); a failure that is absorbed (the sort's scratch
// buffer) still gives the same set.
TEST(KGB, AnAllocationFailureLeavesNothingBehind) {
  std::unique_ptr<ComplexReductiveGroup> G = testsupport::group("B2", "s");
  realredgp::RealReductiveGroup G_R(*G, 0);
  const bitmap::BitMap all(G->numCartanClasses());
  // Building one set beforehand lets the group create and keep what it builds on demand. Otherwise
  // the measured run would count those allocations, and the leak check would see them as still
  // live.
  const std::size_t size = fullKGB(G_R)->size();  // builds the group's classes
  long allocations = allocationCount;
  {
    KGB kgb(G_R, all);
    kgb.fillBruhat();
    // The difference is taken while the set still exists and covers both the constructor and
    // fillBruhat, so the loop below can fail each allocation of either step.
    allocations = allocationCount - allocations;
  }
  // Guards against a counter that is not hooked up, which would leave the loop below with nothing
  // to do.
  ASSERT_GT(allocations, 100);
  for (long k = 0; k < allocations; ++k) {
    const long before = liveAllocations;
    try {
      // Armed just before construction, so that k allocations succeed and the next one fails.
      allocationsBeforeFailure = k;
      KGB kgb(G_R, all);
      kgb.fillBruhat();
      // Reached when the failure was absorbed. The injection is switched off before the check,
      // because reporting a mismatch allocates memory itself.
      allocationsBeforeFailure = -1;
      EXPECT_EQ(kgb.size(), size);
    } catch (const std::bad_alloc&) {
    } catch (const error::MemoryOverflow&) {
    }
    // Needed again for the path through a handler, which skips the reset inside the try block.
    allocationsBeforeFailure = -1;
    // By now the set is destroyed, either at the end of the try block or by unwinding, and the
    // exception object is gone too, so the live count must be back at its starting value.
    ASSERT_EQ(liveAllocations, before) << "failure at allocation " << k;
  }
}

TEST(KGB, BruhatOrderIsBuiltOnce) {
  std::unique_ptr<ComplexReductiveGroup> G = testsupport::group("B2", "s");
  realredgp::RealReductiveGroup G_R(*G, 0);
  std::unique_ptr<KGB> kgb = fullKGB(G_R);
  EXPECT_EQ(kgb->bruhatOrder(), nullptr);
  EXPECT_EQ(kgb->state() & KGB::BruhatConstructed, 0u);
  kgb->fillBruhat();
  const bruhat::BruhatOrder* order = kgb->bruhatOrder();
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->size(), kgb->size());
  EXPECT_NE(kgb->state() & KGB::BruhatConstructed, 0u);
  // A second call must keep the existing order: the pointer handed out earlier has to stay valid,
  // which a rebuild would break.
  kgb->fillBruhat();
  EXPECT_EQ(kgb->bruhatOrder(), order);
  // elements without descents cover nothing
  for (KGBIndex x = 0; x < kgb->size(); ++x)
    if (kgb->descent(x).none()) {
      EXPECT_TRUE(order->hasse(x).empty());
    }
}

TEST(KGB, EveryRealFormOfE8) {
  std::unique_ptr<ComplexReductiveGroup> G = testsupport::group("E8", "s");
  std::vector<std::size_t> sizes;
  for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
    realredgp::RealReductiveGroup G_R(*G, rf);
    std::unique_ptr<KGB> kgb = fullKGB(G_R);
    EXPECT_EQ(kgb->size(), G->KGB_size(rf, G->Cartan_set(rf)));
    // The guard keeps size - 2 from wrapping for the compact form, which has one element. As
    // lengths never decrease along the numbering, a strict step at the end shows that the longest
    // element is unique.
    if (kgb->size() > 1) {  // a single element of maximal length
      EXPECT_LT(kgb->length(kgb->size() - 2), kgb->length(kgb->size() - 1));
    }
    sizes.push_back(kgb->size());
  }
  ASSERT_EQ(sizes.size(), 3u);
  EXPECT_EQ(sizes[0], 320206u);  // the split form
  // The smallest size belongs to the compact form, whose set is the seed alone.
  EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), 1u);
}

}  // namespace
}  // namespace vorel
