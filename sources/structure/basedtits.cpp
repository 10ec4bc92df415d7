// Based Tits groups.
#include "structure/basedtits.h"

#include "structure/complexredgp.h"
#include "structure/rootdata.h"

namespace vorel {
namespace tits {

namespace {

// The generators below the semisimple rank that the twist fixes.
gradings::Grading fixedGenerators(const weyl::WeylInterface& twist, std::size_t rank) {
  // Bits at or above rank stay clear, so an offset built here speaks of simple roots alone.
  gradings::Grading result;
  for (std::size_t i = 0; i < rank; ++i)
    if (twist[i] == i)
      result.set(i);
  return result;
}

}  // namespace

// Members are initialised in declaration order, so the new group exists before d_titsGroup takes
// its address. The root system is held by reference and must outlive this object.
BasedTitsGroup::BasedTitsGroup(const complexredgp::ComplexReductiveGroup& G)
    : d_ownedGroup(std::make_unique<const TitsGroup>(G.rootSystem().cartanMatrix(),
                                                     G.weylGroup(), G.titsGroup().twist())),
      d_titsGroup(d_ownedGroup.get()),
      d_offset(fixedGenerators(G.titsGroup().twist(), G.semisimpleRank())),
      d_rootSystem(G.rootDatum()) {}

// Here the offset is read from the twist of the group just built, which again relies on
// d_ownedGroup being initialised first.
BasedTitsGroup::BasedTitsGroup(const complexredgp::ComplexReductiveGroup& G, tags::DualTag)
    : d_ownedGroup(std::make_unique<const TitsGroup>(
          G.rootSystem().cartanMatrix().transposed(), G.weylGroup(), G.titsGroup().dual_twist())),
      d_titsGroup(d_ownedGroup.get()),
      d_offset(fixedGenerators(d_ownedGroup->twist(), G.semisimpleRank())),
      d_rootSystem(G.dualRootDatum()) {}

// d_ownedGroup stays null, which tells the copy constructor to share the pointer instead of
// cloning the group.
BasedTitsGroup::BasedTitsGroup(const complexredgp::ComplexReductiveGroup& G,
                               const gradings::Grading& offset)
    : d_titsGroup(&G.titsGroup()),
      d_offset(offset),
      d_rootSystem(G.rootDatum()) {}

// When the group is owned, d_titsGroup must point to the new clone; other's pointer would dangle
// once other is destroyed.
BasedTitsGroup::BasedTitsGroup(const BasedTitsGroup& other)
    : d_ownedGroup(other.d_ownedGroup == nullptr
                       ? nullptr
                       : std::make_unique<const TitsGroup>(*other.d_ownedGroup)),
      d_titsGroup(d_ownedGroup == nullptr ? other.d_titsGroup : d_ownedGroup.get()),
      d_offset(other.d_offset),
      d_rootSystem(other.d_rootSystem) {}

void BasedTitsGroup::basedTwistedConjugate(TitsElt& a, weyl::Generator s) const {
  d_titsGroup->sigma_inv_mult(s, a);
  d_titsGroup->mult_sigma(a, d_titsGroup->twisted(s));
  if (d_offset.test(s))
    a.t() += d_titsGroup->simpleCoroot(s);
}

void BasedTitsGroup::basedTwistedConjugate(TitsElt& a, const weyl::WeylWord& word) const {
  for (std::size_t i = 0; i < word.size(); ++i)
    basedTwistedConjugate(a, word[i]);
}

// For the word (s, t) this multiplies on the left by sigma_t^-1 first and sigma_s^-1 last, while
// the overload with the word second starts with s. The two differ unless the order of the letters
// does not matter.
void BasedTitsGroup::basedTwistedConjugate(const weyl::WeylWord& word, TitsElt& a) const {
  for (std::size_t i = word.size(); i-- > 0;)
    basedTwistedConjugate(a, word[i]);
}

bool BasedTitsGroup::grading(TitsElt a, unsigned long r) const {
  if (!d_rootSystem.isPositiveRoot(r))
    r = d_rootSystem.minusRoot(r);
  // conjugate until r is simple; its grading is then read at the simple root
  for (;;) {
    // r is positive here, so reflecting in a descent b lowers it until it is simple, which ends
    // the loop. In type A2, alpha_0 + alpha_1 has descent 0 and becomes alpha_1 after one step.
    const std::size_t b = d_rootSystem.firstDescent(r);
    if (r == d_rootSystem.simpleRootNumber(b))
      return simpleGrading(a, static_cast<weyl::Generator>(b));
    // a and r must move by the same generator: the grading of the old r at the old a equals that
    // of the reflected r at the conjugated a. Only the by-value copy of a changes.
    basedTwistedConjugate(a, static_cast<weyl::Generator>(b));
    r = d_rootSystem.simpleReflected(r, b);
  }
}

TitsElt BasedTitsGroup::twisted(const TitsElt& a) const {
  TitsElt result(d_titsGroup->involutionMatrix().apply(a.t()), weyl::Identity);
  // The Weyl part is rebuilt letter by letter, since each generator may bring its own offset
  // correction.
  const weyl::WeylWord word = d_titsGroup->weylGroup().word(a.w());
  for (std::size_t i = 0; i < word.size(); ++i) {
    const weyl::Generator s = d_titsGroup->twisted(word[i]);
    d_titsGroup->mult_sigma(result, s);
    // The correction stands to the right of the Weyl part built so far, so it is pulled across to
    // join the torus part on the left.
    if (d_offset.test(s))
      result.t() += d_titsGroup->pull_across(result.w(), d_titsGroup->simpleCoroot(s));
  }
  return result;
}

void BasedTitsGroup::inverse_Cayley_transform(TitsElt& a, weyl::Generator s,
                                              const subquotient::Subspace& V) const {
  d_titsGroup->sigma_inv_mult(s, a);
  if (simpleGrading(a, s))
    return;
  // Adding a v with odd pairing flips the parity in simpleGrading, which turns s from compact to
  // noncompact. One such vector is enough, and a second would flip it back.
  const TorusPart& alpha = d_titsGroup->simpleRoot(s);
  for (const TorusPart& v : V.basis())
    if (v.scalarProduct(alpha) != 0) {
      a.t() += v;
      return;
    }
}

}  // namespace tits
}  // namespace vorel
