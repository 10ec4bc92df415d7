// Based Tits groups: a Tits group with a base point, the grading offset,
// which says which simple roots are noncompact at torus part 0. With it one
// reads the grading of any root at a Tits element and moves Tits elements by
// twisted conjugation compatibly with the base point.
//
// Grading convention: the grading of a root at a Tits element is true when
// the root is noncompact. For a simple root s at torus part t it is bit s of
// the offset XOR the parity of <t, alpha_s>.
#ifndef VOREL_STRUCTURE_BASEDTITS_H
#define VOREL_STRUCTURE_BASEDTITS_H

#include <memory>

#include "structure/gradings.h"
#include "structure/tits.h"
#include "structure/weyl.h"
#include "utilities/subquotient.h"
#include "utilities/tags.h"

namespace vorel {

namespace rootdata {
class RootSystem;
}
namespace complexredgp {
class ComplexReductiveGroup;
}

namespace tits {

class BasedTitsGroup {
  std::unique_ptr<const TitsGroup> d_ownedGroup;  // created here, or null
  const TitsGroup* d_titsGroup;                   // the group used by every operation
  gradings::Grading d_offset;                     // simple roots noncompact at torus part 0
  const rootdata::RootSystem& d_rootSystem;

 public:
  // Owns the adjoint Tits group of G (Cartan matrix of G's root system, G's
  // Weyl group, the twist of G's Tits group); the offset holds the simple
  // roots fixed by the twist; the root system is that of G's root datum.
  explicit BasedTitsGroup(const complexredgp::ComplexReductiveGroup& G);
  // Owns the adjoint Tits group of the dual: the transposed Cartan matrix,
  // the same Weyl group and the dual twist; the offset holds the simple roots
  // fixed by the dual twist; the root system is that of G's dual root datum.
  BasedTitsGroup(const complexredgp::ComplexReductiveGroup& G, tags::DualTag);
  // Uses G's own Tits group, which must outlive this object, with the given
  // offset; the root system is that of G's root datum.
  BasedTitsGroup(const complexredgp::ComplexReductiveGroup& G,
                 const gradings::Grading& offset);
  // A copy of a group that owns its Tits group owns a copy of it.
  BasedTitsGroup(const BasedTitsGroup& other);
  BasedTitsGroup& operator=(const BasedTitsGroup&) = delete;

  // a := sigma_s^-1.a.sigma_twist(s), then m_s is added to the torus part
  // when bit s of the offset is set.
  void basedTwistedConjugate(TitsElt& a, weyl::Generator s) const;
  // The one-generator step for each letter of word, first letter first.
  void basedTwistedConjugate(TitsElt& a, const weyl::WeylWord& word) const;
  // The same, last letter first.
  void basedTwistedConjugate(const weyl::WeylWord& word, TitsElt& a) const;

  // The grading of root r at a (true: noncompact). r must be imaginary for
  // the twisted involution of a; this is not checked.
  bool grading(TitsElt a, unsigned long r) const;
  // Whether the simple root s is noncompact at a (its imaginarity is not
  // checked).
  bool simpleGrading(const TitsElt& a, weyl::Generator s) const {
    return d_offset.test(s) !=
           (a.t().data().scalarProduct(d_titsGroup->simpleRoot(s).data()) != 0);
  }

  // The image of a under the based twist.
  TitsElt twisted(const TitsElt& a) const;

  // a := sigma_s^-1.a; if s is then compact at a, the first basis vector v of
  // V with <v, alpha_s> odd is added to the torus part (none: a unchanged).
  void inverse_Cayley_transform(TitsElt& a, weyl::Generator s,
                                const subquotient::Subspace& V) const;

  const TitsGroup& titsGroup() const { return *d_titsGroup; }
  const gradings::Grading& grading_offset() const { return d_offset; }
  const rootdata::RootSystem& rootSystem() const { return d_rootSystem; }
};

}  // namespace tits
}  // namespace vorel

#endif
