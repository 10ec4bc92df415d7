// The complex group and its Cartan classes, checked against the known
// numbers of real forms and dual real forms of simple groups, and against a
// brute-force enumeration of the twisted involutions of the Weyl group and
// their twisted conjugacy classes.

#include "structure/complexredgp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "structure/basedtits.h"
#include "structure/cartanclass.h"
#include "structure/tori.h"
#include "../support/groups.h"

namespace vorel {
namespace {

using complexredgp::CartanNbr;
using complexredgp::ComplexReductiveGroup;
using weyl::WeylElt;

struct FormCount {
  const char* type;
  const char* innerClass;
  std::size_t realForms;
  std::size_t dualRealForms;  // real forms of the dual inner class
};

TEST(ComplexGroupTest, NumbersOfRealFormsAndDualRealForms) {
  // D4 "s": so(8), so(6,2), so(4,4) and the two forms so*(8) that only
  // triality relates; D4 "u": so(7,1), so(5,3)
  const FormCount table[] = {
      {"A1", "s", 2, 2},   {"A2", "c", 2, 1},   {"A2", "s", 1, 2},   {"A3", "s", 2, 3},
      {"A3", "c", 3, 2},   {"B2", "s", 3, 3},   {"B3", "s", 4, 3},   {"C3", "s", 3, 4},
      {"D4", "s", 5, 5},   {"D4", "u", 2, 2},   {"G2", "s", 2, 2},   {"F4", "s", 3, 3},   {"E6", "c", 3, 2},
      {"E6", "s", 2, 3},   {"E7", "s", 4, 4},   {"E8", "s", 3, 3},   {"A1.A1", "C", 1, 1},
      {"T1", "c", 1, 1},   {"T1", "s", 1, 1},   {"A1.T1", "cs", 2, 2},
  };
  for (const FormCount& row : table)
    for (testsupport::Lattice lattice : {testsupport::SimplyConnected, testsupport::Adjoint}) {
      SCOPED_TRACE(std::string(row.type) + " " + row.innerClass);
      const auto G = testsupport::group(row.type, row.innerClass, lattice);
      EXPECT_EQ(G->numRealForms(), row.realForms);
      EXPECT_EQ(G->numDualRealForms(), row.dualRealForms);
    }
}

// The twisted involutions of W for the twist of G, and their twisted
// conjugacy classes, by brute force over all elements of W.
struct TwistedInvolutions {
  std::vector<WeylElt> elements;
  std::map<WeylElt, std::size_t> orbitOf;
  std::vector<std::size_t> orbitSize;
};

TwistedInvolutions bruteForce(const ComplexReductiveGroup& G) {
  const weyl::WeylGroup& W = G.weylGroup();
  const weyl::TwistedWeylGroup& tW = G.twistedWeylGroup();
  TwistedInvolutions result;
  for (unsigned long k = 0; k < W.order().toUlong(); ++k) {
    const WeylElt w = W.toWeylElt(k);
    WeylElt product = w;
    W.mult(product, W.translation(w, tW.twist()));
    if (product == weyl::Identity)
      result.elements.push_back(w);
  }
  for (const WeylElt& w : result.elements) {
    if (result.orbitOf.count(w))
      continue;
    const std::size_t orbit = result.orbitSize.size();
    std::vector<WeylElt> stack(1, w);
    result.orbitOf[w] = orbit;
    result.orbitSize.push_back(1);
    while (!stack.empty()) {
      const WeylElt x = stack.back();
      stack.pop_back();
      for (std::size_t s = 0; s < W.rank(); ++s) {
        WeylElt y = x;
        W.leftMult(y, static_cast<weyl::Generator>(s));
        W.mult(y, tW.twisted(static_cast<weyl::Generator>(s)));
        if (result.orbitOf.insert(std::make_pair(y, orbit)).second) {
          ++result.orbitSize[orbit];
          stack.push_back(y);
        }
      }
    }
  }
  return result;
}

TEST(ComplexGroupTest, CartanClassesAreTheTwistedConjugacyClassesOfTwistedInvolutions) {
  const std::pair<const char*, const char*> types[] = {
      {"A1", "s"},    {"A2", "c"},    {"A2", "s"},    {"A3", "c"},    {"A3", "s"},
      {"A4", "s"},    {"B2", "s"},    {"B3", "s"},    {"C3", "s"},    {"D4", "s"},
      {"D4", "u"},    {"D5", "s"},    {"G2", "s"},    {"F4", "s"},    {"A1.A1", "C"},
      {"A2.A2", "C"}, {"A1.A2", "cs"}, {"A1.T1", "cs"}, {"T1", "s"},
  };
  for (const auto& type : types) {
    SCOPED_TRACE(std::string(type.first) + " " + type.second);
    const auto G = testsupport::group(type.first, type.second);
    const TwistedInvolutions brute = bruteForce(*G);
    ASSERT_EQ(G->numCartanClasses(), brute.orbitSize.size());

    // each class is a different orbit, and class_number is constant on orbits
    std::set<std::size_t> orbitsMet;
    for (CartanNbr c = 0; c < G->numCartanClasses(); ++c)
      orbitsMet.insert(brute.orbitOf.at(G->involution_of_Cartan(c)));
    EXPECT_EQ(orbitsMet.size(), G->numCartanClasses());
    for (const WeylElt& w : brute.elements)
      EXPECT_EQ(brute.orbitOf.at(G->involution_of_Cartan(G->class_number(w))),
                brute.orbitOf.at(w));

    // orbit sizes of the class objects, and their sum
    unsigned long total = 0;
    for (CartanNbr c = 0; c < G->numCartanClasses(); ++c) {
      const cartanclass::CartanClass cc(G->rootDatum(), G->dualRootDatum(),
                                        G->involutionMatrix(G->involution_of_Cartan(c)));
      const unsigned long size = cc.orbitSize().toUlong();
      EXPECT_EQ(size, brute.orbitSize[brute.orbitOf.at(G->involution_of_Cartan(c))]);
      total += size;
    }
    EXPECT_EQ(total, brute.elements.size());
  }
}

TEST(ComplexGroupTest, RealFormsAndDualRealFormsOfTheClasses) {
  const std::pair<const char*, const char*> types[] = {
      {"A1", "s"}, {"A2", "c"}, {"A3", "s"}, {"B3", "s"}, {"C3", "s"}, {"D4", "u"},
      {"G2", "s"}, {"F4", "s"}, {"E6", "c"}, {"A1.A1", "C"}, {"A1.T1", "cs"},
  };
  for (const auto& type : types)
    for (testsupport::Lattice lattice : {testsupport::SimplyConnected, testsupport::Adjoint}) {
      SCOPED_TRACE(std::string(type.first) + " " + type.second);
      const auto G = testsupport::group(type.first, type.second, lattice);
      const CartanNbr last = G->numCartanClasses() - 1;

      EXPECT_EQ(G->involution_of_Cartan(0), weyl::Identity);
      EXPECT_EQ(G->class_number(weyl::Identity), 0u);
      EXPECT_TRUE(G->Cayley_predecessors(0).empty());
      EXPECT_EQ(G->representative(0, 0).to_ulong(), 0u);
      EXPECT_EQ(G->class_number(G->weylGroup().longest()), last);

      // the fundamental class carries every real form and only the
      // quasisplit dual real form; the most split class the other way round
      EXPECT_TRUE(G->real_forms(0).full());
      EXPECT_EQ(G->dual_real_forms(0).size(), 1u);
      EXPECT_TRUE(G->dual_real_forms(0).isMember(0));
      EXPECT_TRUE(G->dual_real_forms(last).full());
      EXPECT_EQ(G->real_forms(last).size(), 1u);
      EXPECT_EQ(G->mostSplit(0), last);

      for (CartanNbr c = 0; c < G->numCartanClasses(); ++c) {
        // real form 0, the quasisplit one, carries every class
        EXPECT_TRUE(G->real_forms(c).isMember(0));
        EXPECT_TRUE(G->dual_real_forms(c).isMember(0));
        EXPECT_EQ(G->Cayley_predecessors(c).capacity(), c);
        EXPECT_TRUE(G->CartanOrder().lessOrEqual(0, c));
        EXPECT_TRUE(G->CartanOrder().lessOrEqual(c, last));
        const bitmap::BitMap predecessors = G->Cayley_predecessors(c);
        for (bitmap::BitMap::iterator j = predecessors.begin(); j(); ++j)
          EXPECT_TRUE(G->CartanOrder().lessOrEqual(*j, c));
        // a class carries as many real forms as its fiber has weak real forms
        const cartanclass::CartanClass cc(G->rootDatum(), G->dualRootDatum(),
                                          G->involutionMatrix(G->involution_of_Cartan(c)));
        EXPECT_EQ(G->real_forms(c).size(), cc.numRealForms());
        EXPECT_EQ(G->dual_real_forms(c).size(), cc.numDualRealForms());
      }
      // the most split class of a real form lies above every class it carries
      for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
        EXPECT_TRUE(G->real_forms(G->mostSplit(rf)).isMember(rf));
        for (CartanNbr c = 0; c < G->numCartanClasses(); ++c) {
          if (G->real_forms(c).isMember(rf)) {
            EXPECT_TRUE(G->CartanOrder().lessOrEqual(c, G->mostSplit(rf)));
          }
        }
      }
    }
}

// The numbers of Cartan classes carried by the real forms, in increasing
// order: known for these groups.
TEST(ComplexGroupTest, CartanClassesPerRealForm) {
  struct Row {
    const char* type;
    const char* innerClass;
    std::vector<std::size_t> counts;
  };
  const Row table[] = {
      {"A1", "s", {1, 2}},          // SU(2), SL(2,R)
      {"A2", "c", {1, 2}},          // SU(3), SU(2,1)
      {"A2", "s", {2}},             // SL(3,R)
      {"A3", "s", {1, 3}},          // SL(2,H), SL(4,R)
      {"B2", "s", {1, 2, 4}},       // SO(5), SO(4,1), SO(3,2)
      {"G2", "s", {1, 4}},          // compact and split G2
      {"A1.A1", "C", {1}},          // SL(2,C)
  };
  for (const Row& row : table) {
    SCOPED_TRACE(std::string(row.type) + " " + row.innerClass);
    const auto G = testsupport::group(row.type, row.innerClass);
    std::vector<std::size_t> counts(G->numRealForms(), 0);
    for (CartanNbr c = 0; c < G->numCartanClasses(); ++c)
      for (bitmap::BitMap::iterator rf = G->real_forms(c).begin(); rf(); ++rf)
        ++counts[*rf];
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, row.counts);
  }
}

// dim K of a real form read at one Cartan class: the fixed part of the
// Cartan subalgebra, the compact imaginary roots at the representative, and
// one dimension per pair of complex or real roots. It does not depend on the
// class.
std::size_t dimensionOfK(const tits::BasedTitsGroup& bG, const tits::TitsElt& a,
                         const bitmap::BitMap& imaginary, std::size_t fixedRank) {
  std::size_t compact = 0;
  for (bitmap::BitMap::iterator r = imaginary.begin(); r(); ++r)
    if (!bG.grading(a, *r))
      ++compact;
  return fixedRank + compact + (imaginary.capacity() - imaginary.size()) / 2;
}

TEST(ComplexGroupTest, RepresentativesGiveTheSameDimensionOfKOnEveryClass) {
  struct Row {
    const char* type;
    const char* innerClass;
    // dim K of the real forms and of the dual real forms (empty: only the
    // independence of the class is checked)
    std::multiset<std::size_t> dimensions;
    std::multiset<std::size_t> dualDimensions;
  };
  const Row table[] = {
      {"A1", "s", {1, 3}, {1, 3}},
      {"A2", "c", {4, 8}, {3}},               // SU(2,1), SU(3); SL(3,R)
      {"B2", "s", {4, 6, 10}, {4, 6, 10}},    // SO(3,2), SO(4,1), SO(5); the Sp(4) forms
      {"G2", "s", {6, 14}, {6, 14}},
      {"A3", "s", {6, 10}, {7, 9, 15}},       // SL(4,R), SL(2,H); U(2,2), U(3,1), U(4) mod center
      {"B3", "s", {}, {}},
      {"C3", "s", {}, {}},
      {"D4", "u", {}, {}},
      {"D5", "s", {}, {}},
      {"F4", "s", {}, {}},
      {"E6", "c", {}, {}},
      {"A1.A1", "C", {3}, {3}},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(std::string(row.type) + " " + row.innerClass);
    const auto G = testsupport::group(row.type, row.innerClass);
    const tits::BasedTitsGroup bG(*G);
    const tits::BasedTitsGroup dG(*G, tags::DualTag());
    const std::size_t r_s = G->semisimpleRank();
    std::vector<std::size_t> dimension(G->numRealForms(), 0);
    std::vector<std::size_t> dualDimension(G->numDualRealForms(), 0);
    for (CartanNbr c = 0; c < G->numCartanClasses(); ++c) {
      const WeylElt& tw = G->involution_of_Cartan(c);
      WeylElt dualTw = tw;
      G->weylGroup().mult(dualTw, G->weylGroup().longest());
      const cartanclass::InvolutionData id(*G, tw);
      const tori::RealTorus torus(G->involutionMatrix(tw));
      for (bitmap::BitMap::iterator h = G->real_forms(c).begin(); h(); ++h) {
        const tits::TitsElt a(tits::TorusPart(G->representative(c, *h), r_s), tw);
        const std::size_t d = dimensionOfK(bG, a, id.imaginary_roots(), torus.plusRank());
        if (c == 0)
          dimension[*h] = d;
        EXPECT_EQ(d, dimension[*h]) << "real form " << *h << " at class " << c;
      }
      for (bitmap::BitMap::iterator h = G->dual_real_forms(c).begin(); h(); ++h) {
        const tits::TitsElt a(tits::TorusPart(G->dual_representative(c, *h), r_s), dualTw);
        const std::size_t d = dimensionOfK(dG, a, id.real_roots(), torus.minusRank());
        if (c + 1 == G->numCartanClasses())
          dualDimension[*h] = d;
      }
    }
    // the dual dimensions are read from the last class down
    for (CartanNbr c = G->numCartanClasses(); c-- > 0;) {
      const WeylElt& tw = G->involution_of_Cartan(c);
      WeylElt dualTw = tw;
      G->weylGroup().mult(dualTw, G->weylGroup().longest());
      const cartanclass::InvolutionData id(*G, tw);
      const tori::RealTorus torus(G->involutionMatrix(tw));
      for (bitmap::BitMap::iterator h = G->dual_real_forms(c).begin(); h(); ++h) {
        const tits::TitsElt a(tits::TorusPart(G->dual_representative(c, *h), r_s), dualTw);
        EXPECT_EQ(dimensionOfK(dG, a, id.real_roots(), torus.minusRank()), dualDimension[*h])
            << "dual real form " << *h << " at class " << c;
      }
    }
    if (!row.dimensions.empty()) {
      EXPECT_EQ(std::multiset<std::size_t>(dimension.begin(), dimension.end()), row.dimensions);
      EXPECT_EQ(std::multiset<std::size_t>(dualDimension.begin(), dualDimension.end()),
                row.dualDimensions);
    }
  }
}

TEST(ComplexGroupTest, GroupsWithOneCartanClass) {
  for (const auto& type : {std::make_pair("T2", "c"), std::make_pair("A2.A2", "C"),
                           std::make_pair("T1", "s")}) {
    SCOPED_TRACE(type.first);
    const auto G = testsupport::group(type.first, type.second);
    EXPECT_EQ(G->numCartanClasses(), 1u);
    EXPECT_TRUE(G->real_forms(0).full());
    EXPECT_TRUE(G->dual_real_forms(0).full());
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf)
      EXPECT_EQ(G->mostSplit(rf), 0u);
  }
}

TEST(ComplexGroupTest, CanonicalizationAndTwist) {
  const auto G = testsupport::group("A3", "s");
  const weyl::WeylGroup& W = G->weylGroup();
  EXPECT_EQ(G->simple_twist(), setutils::Permutation(std::vector<std::uint64_t>{2, 1, 0}));
  const weyl::WeylInterface twist = complexredgp::make_twist(G->rootDatum(), G->distinguished());
  EXPECT_EQ(twist[0], 2);
  EXPECT_EQ(twist[1], 1);
  EXPECT_EQ(twist[2], 0);

  // with no generators nothing moves
  WeylElt tw = W.longest();
  EXPECT_EQ(G->canonicalize(tw, complexredgp::GeneratorSet()), weyl::Identity);
  EXPECT_EQ(tw, W.longest());

  // the conjugating element does conjugate
  const TwistedInvolutions brute = bruteForce(*G);
  for (const WeylElt& w : brute.elements) {
    WeylElt canonical = w;
    const WeylElt c = G->canonicalize(canonical, complexredgp::GeneratorSet(7));
    WeylElt expected = w;
    G->twistedWeylGroup().twistedConjugate(expected, W.inverse(c));
    EXPECT_EQ(canonical, expected);
  }

  // the involution matrix of tw acts on the roots as tw.twist does
  for (const WeylElt& w : brute.elements) {
    const matrix::Matrix<int> theta = G->involutionMatrix(w);
    const std::vector<unsigned long> images =
        G->twistedWeylGroup().simple_images(G->rootSystem(), w);
    for (std::size_t i = 0; i < G->semisimpleRank(); ++i)
      EXPECT_EQ(theta.apply(G->rootDatum().simpleRoot(i)), G->rootDatum().root(images[i]));
  }
}

TEST(ComplexGroupTest, InvolutionsThatAreNotDistinguished) {
  // -1 maps the simple roots of A2 to negative roots: there is no twist
  const rootdata::RootDatum rd = testsupport::rootDatum("A2", testsupport::SimplyConnected);
  matrix::Matrix<int> minusOne(2);
  minusOne(0, 0) = minusOne(1, 1) = -1;
  EXPECT_THROW(ComplexReductiveGroup(rd, minusOne), std::logic_error);
  EXPECT_THROW(complexredgp::make_twist(rd, minusOne), std::logic_error);
}

TEST(ComplexGroupTest, CayleyAndCrossPart) {
  const auto G = testsupport::group("B2", "s");
  const rootdata::RootSystem& rs = G->rootSystem();
  bitmap::BitMap cayley;
  weyl::WeylWord cross(3, 0);
  complexredgp::Cayley_and_cross_part(cayley, cross, weyl::Identity, rs, G->twistedWeylGroup());
  EXPECT_TRUE(cayley.empty());
  EXPECT_TRUE(cross.empty());

  for (weyl::Generator s = 0; s < 2; ++s) {
    complexredgp::Cayley_and_cross_part(cayley, cross, G->weylGroup().generator(s), rs,
                                        G->twistedWeylGroup());
    EXPECT_TRUE(cross.empty());
    EXPECT_EQ(cayley.size(), 1u);
    EXPECT_TRUE(cayley.isMember(rs.simpleRootNumber(s)));
  }

  // the longest element of B2 is -1: two orthogonal Cayley roots
  complexredgp::Cayley_and_cross_part(cayley, cross, G->weylGroup().longest(), rs,
                                      G->twistedWeylGroup());
  EXPECT_EQ(cayley.size(), 2u);
  std::vector<rootdata::RootNbr> roots;
  for (bitmap::BitMap::iterator it = cayley.begin(); it(); ++it)
    roots.push_back(*it);
  EXPECT_EQ(rs.bracket(roots[0], roots[1]), 0);
}

}  // namespace
}  // namespace vorel
