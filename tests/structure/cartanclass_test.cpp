// Involution data, fibers and Cartan classes, checked against known numbers
// of square classes, the additivity of gradings, brute-force counts over the
// fiber groups, and small cases worked by hand.

#include "structure/cartanclass.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "structure/complexredgp.h"
#include "../support/groups.h"

namespace vorel {
namespace {

using cartanclass::CartanClass;
using cartanclass::Fiber;
using cartanclass::InvolutionData;
using complexredgp::CartanNbr;
using complexredgp::ComplexReductiveGroup;

// The class object of every Cartan class of G.
std::vector<CartanClass> allClasses(const ComplexReductiveGroup& G) {
  std::vector<CartanClass> result;
  for (CartanNbr c = 0; c < G.numCartanClasses(); ++c)
    result.push_back(CartanClass(G.rootDatum(), G.dualRootDatum(),
                                 G.involutionMatrix(G.involution_of_Cartan(c))));
  return result;
}

const std::pair<const char*, const char*> someTypes[] = {
    {"A1", "s"}, {"A2", "c"}, {"A3", "s"}, {"B2", "s"}, {"B3", "s"},     {"C3", "s"},
    {"G2", "s"}, {"D4", "u"}, {"F4", "s"}, {"A1.A1", "C"}, {"A1.T1", "cs"},
};

TEST(InvolutionDataTest, ThreeConstructionsAgree) {
  for (const auto& type : someTypes) {
    SCOPED_TRACE(type.first);
    const auto G = testsupport::group(type.first, type.second);
    for (CartanNbr c = 0; c < G->numCartanClasses(); ++c) {
      const weyl::WeylElt& tw = G->involution_of_Cartan(c);
      const InvolutionData fromGroup(*G, tw);
      const InvolutionData fromMatrix(G->rootDatum(), G->involutionMatrix(tw));
      const InvolutionData fromImages(
          G->rootSystem(), G->twistedWeylGroup().simple_images(G->rootSystem(), tw));
      for (const InvolutionData* id : {&fromMatrix, &fromImages}) {
        EXPECT_EQ(id->root_involution(), fromGroup.root_involution());
        EXPECT_EQ(id->imaginary_roots(), fromGroup.imaginary_roots());
        EXPECT_EQ(id->imaginary_basis(), fromGroup.imaginary_basis());
        EXPECT_EQ(id->real_basis(), fromGroup.real_basis());
      }
      // the three classes of roots partition all roots
      bitmap::BitMap all = fromGroup.imaginary_roots();
      all |= fromGroup.real_roots();
      all |= fromGroup.complex_roots();
      EXPECT_TRUE(all.full());
      EXPECT_EQ(fromGroup.imaginary_roots().size() + fromGroup.real_roots().size() +
                    fromGroup.complex_roots().size(),
                G->rootSystem().numRoots());
    }
  }
}

TEST(InvolutionDataTest, MatrixThatMapsARootToANonRoot) {
  // exchanging the coordinates of adjoint B2 exchanges a long and a short root
  const rootdata::RootDatum rd = testsupport::rootDatum("B2", testsupport::Adjoint);
  matrix::Matrix<int> exchange(2, 2);
  exchange(0, 1) = exchange(1, 0) = 1;
  EXPECT_THROW(InvolutionData(rd, exchange), std::logic_error);
  EXPECT_THROW(Fiber(rd, exchange), std::logic_error);
}

// The square classes of the fundamental fiber of an equal-rank inner class
// are the 2-torsion of the center: known for these lattices.
TEST(FiberTest, SquareClassesOfTheFundamentalFiber) {
  struct Row {
    const char* type;
    testsupport::Lattice lattice;
    std::size_t squareClasses;
  };
  const Row table[] = {
      {"A1", testsupport::SimplyConnected, 2}, {"A1", testsupport::Adjoint, 1},
      {"A2", testsupport::SimplyConnected, 1}, {"A3", testsupport::SimplyConnected, 2},
      {"B2", testsupport::SimplyConnected, 2}, {"D4", testsupport::SimplyConnected, 4},
      {"D4", testsupport::Adjoint, 1},         {"E6", testsupport::SimplyConnected, 1},
      {"E7", testsupport::SimplyConnected, 2}, {"E8", testsupport::SimplyConnected, 1},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.type);
    const auto G = testsupport::group(row.type, "c", row.lattice);
    EXPECT_EQ(G->fundamental().numSquareClasses(), row.squareClasses);
  }
}

TEST(FiberTest, WeakAndStrongRealForms) {
  for (const auto& type : someTypes)
    for (testsupport::Lattice lattice : {testsupport::SimplyConnected, testsupport::Adjoint}) {
      SCOPED_TRACE(type.first);
      const auto G = testsupport::group(type.first, type.second, lattice);
      for (const CartanClass& cc : allClasses(*G))
        for (const Fiber* f : {&cc.fiber(), &cc.dualFiber()}) {
          EXPECT_EQ(f->grading(0), f->baseGrading());
          EXPECT_EQ(f->baseGrading().count(), f->imaginaryRank());
          EXPECT_EQ(f->noncompactRoots(0), f->baseNoncompact());
          EXPECT_EQ(f->weakReal()(0), 0u);
          EXPECT_EQ(f->weakRealRep(0), 0u);

          // the number of noncompact imaginary roots is constant on a weak real form
          std::vector<std::size_t> count(f->numRealForms(), ~std::size_t(0));
          for (cartanclass::AdjointFiberElt x = 0; x < f->adjointFiberSize(); ++x) {
            const std::size_t n = f->noncompactRoots(x).size();
            std::size_t& expected = count[f->weakReal()(x)];
            if (expected == ~std::size_t(0))
              expected = n;
            EXPECT_EQ(n, expected);
          }

          // strong real forms of square class c lie over weak forms of class c,
          // and each weak form is reached from its strong representative
          std::set<std::size_t> reached;
          for (std::size_t c = 0; c < f->numSquareClasses(); ++c) {
            const partition::Partition& strong = f->strongReal(c);
            ASSERT_EQ(strong.size(), f->fiberSize());
            for (std::size_t k = 0; k < strong.classCount(); ++k) {
              const std::size_t w = f->toWeakReal(static_cast<unsigned short>(k),
                                                  static_cast<unsigned short>(c));
              EXPECT_EQ(f->square_class(w), c);
              reached.insert(w);
            }
          }
          EXPECT_EQ(reached.size(), f->numRealForms());
          for (std::size_t w = 0; w < f->numRealForms(); ++w) {
            const cartanclass::StrongRealFormRep& rep = f->strongRepresentative(w);
            EXPECT_EQ(rep.second, f->square_class(w));
            EXPECT_EQ(f->toWeakReal(static_cast<unsigned short>(f->strongReal(rep.second)(rep.first)),
                                    rep.second),
                      w);
          }
        }
    }
}

// At every adjoint fiber element the noncompact imaginary roots form a Z/2
// grading: g(a + b) = g(a) + g(b) whenever a, b and a + b are imaginary roots,
// and g(-a) = g(a).
TEST(FiberTest, NoncompactRootsFormAGrading) {
  for (const auto& type : someTypes) {
    SCOPED_TRACE(type.first);
    const auto G = testsupport::group(type.first, type.second);
    const rootdata::RootSystem& rs = G->rootSystem();
    for (const CartanClass& cc : allClasses(*G)) {
      const Fiber& f = cc.fiber();
      const bitmap::BitMap& imaginary = f.imaginaryRootSet();
      for (cartanclass::AdjointFiberElt x = 0; x < f.adjointFiberSize(); ++x) {
        const bitmap::BitMap nc = f.noncompactRoots(x);
        EXPECT_TRUE(imaginary.contains(nc));
        for (bitmap::BitMap::iterator a = imaginary.begin(); a(); ++a) {
          EXPECT_EQ(nc.isMember(*a), nc.isMember(rs.minusRoot(*a)));
          for (bitmap::BitMap::iterator b = imaginary.begin(); b(); ++b) {
            rootdata::RootNbr sum;
            if (rs.sumIsRoot(*a, *b, sum)) {
              EXPECT_EQ(nc.isMember(sum), nc.isMember(*a) != nc.isMember(*b));
            }
          }
        }
        // the compact roots are the other imaginary roots
        bitmap::BitMap both = nc;
        both |= f.compactRoots(x);
        EXPECT_EQ(both, imaginary);
        EXPECT_TRUE((nc & f.compactRoots(x)).empty());
      }
    }
  }
}

TEST(FiberTest, GradingRepresentativesAndTheGradingGroup) {
  for (const auto& type : someTypes) {
    SCOPED_TRACE(type.first);
    const auto G = testsupport::group(type.first, type.second);
    for (const CartanClass& cc : allClasses(*G)) {
      const Fiber& f = cc.fiber();
      std::set<unsigned long> reachable;
      for (cartanclass::AdjointFiberElt x = 0; x < f.adjointFiberSize(); ++x)
        reachable.insert(f.grading(x).to_ulong());
      for (unsigned long g = 0; g < (1ul << f.imaginaryRank()); ++g) {
        const gradings::Grading grading(g);
        if (reachable.count(g)) {
          EXPECT_EQ(f.grading(f.gradingRep(grading)), grading);
        } else {
          EXPECT_THROW(f.gradingRep(grading), std::runtime_error);
        }
      }
      // the elements that change no grading: the kernel of x -> grading(x)
      const subquotient::Subspace kernel = f.gradingGroup(G->rootSystem());
      EXPECT_EQ(reachable.size() << kernel.dimension(), f.adjointFiberSize());
      for (const bitvector::BitVector<16>& v : kernel.basis())
        EXPECT_EQ(f.grading(v.data().to_ulong()), f.baseGrading());
    }
  }
}

TEST(FiberTest, ImpossibleGradingMessage) {
  // in B2 some Cartan class has one imaginary root, noncompact for every
  // element of its (trivial) adjoint fiber
  const auto G = testsupport::group("B2", "s");
  bool found = false;
  for (const CartanClass& cc : allClasses(*G)) {
    const Fiber& f = cc.fiber();
    if (f.imaginaryRank() != 1 || f.adjointFiberRank() != 0)
      continue;
    found = true;
    try {
      f.gradingRep(gradings::Grading());
      ADD_FAILURE() << "no error for an impossible grading";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Representative of impossible grading requested");
    }
  }
  EXPECT_TRUE(found);
}

TEST(FiberTest, NoImaginaryRoots) {
  // SL(2,C): the involution exchanges the factors; and the split torus of SL(2)
  const auto complexGroup = testsupport::group("A1.A1", "C");
  const rootdata::RootDatum sl2 = testsupport::rootDatum("A1", testsupport::SimplyConnected);
  const Fiber split(sl2, matrix::Matrix<int>(1, 1, -1));
  for (const Fiber* f : {&complexGroup->fundamental(), &split}) {
    EXPECT_EQ(f->imaginaryRank(), 0u);
    EXPECT_TRUE(f->baseGrading().none());
    EXPECT_EQ(f->numRealForms(), f->adjointFiberSize());
    for (std::size_t c = 0; c < f->numSquareClasses(); ++c)
      EXPECT_EQ(f->strongReal(c).classCount(), f->fiberSize());
    EXPECT_EQ(f->gradingRep(gradings::Grading()), 0u);
  }
}

TEST(FiberTest, UnitaryGroupsOfRank2) {
  // A2 with the compact inner class: real form 0 is SU(2,1), 1 is SU(3)
  const auto G = testsupport::group("A2", "c");
  const Fiber& f = G->fundamental();
  const rootdata::RootDatum& rd = G->rootDatum();
  const rootdata::RootNbr highest = rd.numRoots() - 1;
  EXPECT_FALSE(f.noncompactRoots(0).isMember(highest));  // sum of two simple roots
  EXPECT_TRUE(f.noncompactRoots(0).isMember(rd.simpleRootNumber(0)));

  // SU(2,1) has the simple gradings {0, 1}, {0} and {1}: the special one is
  // {0} (fewer bits, then the smaller number)
  EXPECT_EQ(cartanclass::specialGrading(f, 0, rd), gradings::Grading(1));
  EXPECT_EQ(cartanclass::specialGrading(f, 1, rd), gradings::Grading(0));

  const bitmap::BitMap toSplit = cartanclass::toMostSplit(f, 0, rd);
  EXPECT_EQ(toSplit.size(), 1u);
  EXPECT_TRUE(toSplit.isMember(rd.simpleRootNumber(0)));
  EXPECT_TRUE(cartanclass::toMostSplit(f, 1, rd).empty());

  EXPECT_EQ(cartanclass::compactTwoRho(f.weakRealRep(1), f, rd), rd.twoRho());
  EXPECT_EQ(cartanclass::compactTwoRho(0, f, rd), rd.root(highest));
}

TEST(FiberTest, RestrictGrading) {
  bitmap::BitMap set(6);
  set.insert(1);
  set.insert(4);
  EXPECT_TRUE(cartanclass::restrictGrading(set, rootdata::RootList()).none());
  EXPECT_EQ(cartanclass::restrictGrading(set, rootdata::RootList{4, 2, 1, 9}),
            gradings::Grading(5));
}

TEST(FiberTest, AdjointInvolution) {
  // the diagram involution of A3: minus the reversal of the simple roots
  const auto G = testsupport::group("A3", "s");
  const matrix::Matrix<int> M =
      cartanclass::adjoint_involution(G->rootSystem(), G->fundamental().involution_data());
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j)
      EXPECT_EQ(M(i, j), i + j == 2 ? -1 : 0);
}

TEST(CartanClassTest, FundamentalMostSplitAndComplexClasses) {
  const auto B2 = testsupport::group("B2", "s");
  const std::vector<CartanClass> classes = allClasses(*B2);
  // equal rank: the fundamental class has only imaginary roots
  EXPECT_TRUE(classes.front().simpleComplex().empty());
  EXPECT_EQ(classes.front().orbitSize().toUlong(), 1u);
  EXPECT_EQ(classes.front().involution(), B2->distinguished());
  // the split class (theta = -1) has only real roots
  EXPECT_EQ(classes.back().fiber().simpleReal().size(), 2u);
  EXPECT_EQ(classes.back().orbitSize().toUlong(), 1u);
  EXPECT_TRUE(classes.back().isMostSplit(0));

  // at the fundamental class weak real form 0 has every simple imaginary root
  // noncompact, the compact form none
  const Fiber& f = classes.front().fiber();
  for (std::size_t k = 0; k < f.numRealForms(); ++k)
    EXPECT_EQ(classes.front().isMostSplit(static_cast<unsigned short>(k)),
              f.grading(f.weakRealRep(k)).none());
  EXPECT_FALSE(classes.front().isMostSplit(0));

  // SL(3,C): all roots complex, one simple factor's roots listed
  const auto A2A2 = testsupport::group("A2.A2", "C");
  const CartanClass cc(A2A2->rootDatum(), A2A2->dualRootDatum(), A2A2->distinguished());
  EXPECT_EQ(cc.simpleComplex().size(), 2u);
  EXPECT_EQ(A2A2->rootSystem().bracket(cc.simpleComplex()[0], cc.simpleComplex()[1]), -1);
  EXPECT_EQ(cc.orbitSize().toUlong(), 6u);
}

}  // namespace
}  // namespace vorel
