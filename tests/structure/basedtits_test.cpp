// Based Tits groups: gradings checked against the additivity of gradings at
// the fundamental Cartan class, the based twist against the group law of the
// Tits group, and the small cases of the conventions.

#include "structure/basedtits.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "structure/complexredgp.h"
#include "../support/groups.h"

namespace vorel {
namespace {

using tits::BasedTitsGroup;
using tits::TitsElt;
using tits::TorusPart;

// A random element of the Tits group.
TitsElt randomElement(const tits::TitsGroup& T, std::mt19937& random) {
  const weyl::WeylGroup& W = T.weylGroup();
  std::uniform_int_distribution<unsigned long> element(0, W.order().toUlong() - 1);
  std::uniform_int_distribution<unsigned long> torus(0, (1ul << T.rank()) - 1);
  return TitsElt(TorusPart(bitset::BitSet<16>(torus(random)), T.rank()),
                 W.toWeylElt(element(random)));
}

// At the identity involution of an equal-rank inner class every root is
// imaginary, and the grading is additive: the grading of a root is the sum
// over its simple root coordinates of the gradings of the simple roots.
TEST(BasedTitsGroupTest, GradingsAtTheFundamentalClassAreAdditive) {
  for (const char* type : {"A3", "B3", "C3", "G2", "F4"})
    for (testsupport::Lattice lattice : {testsupport::SimplyConnected, testsupport::Adjoint}) {
      SCOPED_TRACE(type);
      const auto G = testsupport::group(type, "c", lattice);
      const rootdata::RootSystem& rs = G->rootSystem();
      const std::size_t r = G->semisimpleRank();
      const BasedTitsGroup adjoint(*G);
      const BasedTitsGroup own(*G, gradings::Grading(5));
      for (const BasedTitsGroup* bG : {&adjoint, &own}) {
        const tits::TitsGroup& T = bG->titsGroup();
        for (unsigned long t = 0; t < (1ul << T.rank()); ++t) {
          const TitsElt a(TorusPart(bitset::BitSet<16>(t), T.rank()), weyl::Identity);
          for (rootdata::RootNbr root = 0; root < rs.numRoots(); ++root) {
            const matrix::Vector<int> coordinates = rs.root_expr(root);
            bool expected = false;
            for (std::size_t i = 0; i < r; ++i)
              if (coordinates[i] % 2 != 0)
                expected = expected != bG->simpleGrading(a, static_cast<weyl::Generator>(i));
            EXPECT_EQ(bG->grading(a, root), expected);
          }
        }
      }
    }
}

TEST(BasedTitsGroupTest, OffsetConventions) {
  const auto G = testsupport::group("B3", "s");
  const TitsElt identity(G->titsGroup());
  const BasedTitsGroup none(*G, gradings::Grading());
  const BasedTitsGroup all(*G, gradings::Grading(7));
  for (weyl::Generator s = 0; s < 3; ++s) {
    const rootdata::RootNbr simple = G->rootSystem().simpleRootNumber(s);
    EXPECT_FALSE(none.grading(identity, simple));
    EXPECT_TRUE(all.grading(identity, simple));
  }
  // the adjoint based group of an inner class with a twist marks the fixed roots
  const auto A3 = testsupport::group("A3", "s");
  EXPECT_EQ(BasedTitsGroup(*A3).grading_offset(), gradings::Grading(2));
  EXPECT_EQ(BasedTitsGroup(*A3, tags::DualTag()).grading_offset(), gradings::Grading(7));
  EXPECT_EQ(&BasedTitsGroup(*A3, tags::DualTag()).rootSystem(),
            static_cast<const rootdata::RootSystem*>(&A3->dualRootDatum()));
}

TEST(BasedTitsGroupTest, TwistedConjugationAndTheBasedTwist) {
  std::mt19937 random(7);
  for (const auto& type : {std::make_pair("B3", "s"), std::make_pair("A3", "s"),
                           std::make_pair("G2", "s"), std::make_pair("A2.A2", "C")}) {
    SCOPED_TRACE(type.first);
    const auto G = testsupport::group(type.first, type.second);
    const BasedTitsGroup adjoint(*G);
    const BasedTitsGroup copy(adjoint);
    const BasedTitsGroup own(*G, gradings::Grading());
    for (const BasedTitsGroup* bG : {&adjoint, &copy, &own}) {
      const tits::TitsGroup& T = bG->titsGroup();
      const TitsElt identity(T);
      EXPECT_EQ(bG->twisted(identity), identity);
      for (int trial = 0; trial < 50; ++trial) {
        const TitsElt a = randomElement(T, random);
        const TitsElt b = randomElement(T, random);
        // the based twist is an automorphism of order 2 of the Tits group
        EXPECT_EQ(bG->twisted(T.prod(a, b)), T.prod(bG->twisted(a), bG->twisted(b)));
        EXPECT_EQ(bG->twisted(bG->twisted(a)), a);

        const weyl::Generator s = static_cast<weyl::Generator>(trial % G->semisimpleRank());
        TitsElt c = a;
        bG->basedTwistedConjugate(c, s);
        bG->basedTwistedConjugate(c, s);
        EXPECT_EQ(c.w(), a.w());

        // conjugation by the letters of a word of v, first letter first, is
        // twisted conjugation by v^-1; last letter first, by the reversed word
        const weyl::WeylWord word = G->weylGroup().word(b.w());
        TitsElt d = a;
        bG->basedTwistedConjugate(d, word);
        weyl::WeylElt expected = a.w();
        G->twistedWeylGroup().twistedConjugate(expected, G->weylGroup().inverse(b.w()));
        EXPECT_EQ(d.w(), expected);
        TitsElt e = a;
        bG->basedTwistedConjugate(word, e);
        d = a;
        bG->basedTwistedConjugate(d, weyl::WeylWord(word.rbegin(), word.rend()));
        EXPECT_EQ(e, d);
      }
    }
  }
}

TEST(BasedTitsGroupTest, InverseCayleyTransform) {
  const auto G = testsupport::group("B2", "s");
  const BasedTitsGroup bG(*G);
  const tits::TitsGroup& T = bG.titsGroup();
  const weyl::WeylElt& w0 = G->weylGroup().longest();
  for (weyl::Generator s = 0; s < 2; ++s)
    for (unsigned long t = 0; t < 4; ++t) {
      const TitsElt a(TorusPart(bitset::BitSet<16>(t), 2), w0);
      TitsElt expected = a;
      T.sigma_inv_mult(s, expected);

      // with V = {0} only sigma_s^-1 is applied
      TitsElt b = a;
      bG.inverse_Cayley_transform(b, s, subquotient::Subspace());
      EXPECT_EQ(b, expected);

      // with V the whole space the result is noncompact at s
      bitvector::BitVectorList<16> basis;
      bitvector::initBasis(basis, 2);
      b = a;
      bG.inverse_Cayley_transform(b, s, subquotient::Subspace(basis, 2));
      EXPECT_TRUE(bG.simpleGrading(b, s));
      EXPECT_EQ(b.w(), expected.w());
    }
}

}  // namespace
}  // namespace vorel
