// Enriched Tits groups: a based Tits group set up for the square class of
// one real form, holding that real form's strong representative; and the
// seeds, the first Tits elements of KGB constructions restricted to chosen
// Cartan classes. Gradings follow the based Tits group convention (true:
// noncompact).
#ifndef VOREL_STRUCTURE_ENRICHEDTITS_H
#define VOREL_STRUCTURE_ENRICHEDTITS_H

#include <cstddef>

#include "structure/basedtits.h"
#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "structure/gradings.h"
#include "structure/tits.h"

namespace vorel {

namespace realredgp {
class RealReductiveGroup;
}

namespace tits {

// The grading of the simple roots of rs at the first weak real form of square
// class c of fiber: bit i set when simple root i is noncompact at that weak
// form's representative.
gradings::Grading square_class_grading_offset(const cartanclass::Fiber& fiber, std::size_t c,
                                              const rootdata::RootSystem& rs);

class EnrichedTitsGroup : public BasedTitsGroup {
  cartanclass::StrongRealFormRep d_strongRep;  // (fiber group element, square class)

 public:
  // For the real form rf of G_R (complex group G): G's own Tits group, with
  // the offset of the square class of rf in G's fundamental fiber read from
  // fiber, and the strong representative that fiber stores for rf. G must
  // outlive this object.
  EnrichedTitsGroup(const realredgp::RealReductiveGroup& G_R, const cartanclass::Fiber& fiber);
  // The group of G_R's square class: fiber is G's fundamental fiber.
  static EnrichedTitsGroup for_square_class(const realredgp::RealReductiveGroup& G_R);

  // A seed on class c for real form rf: the canonical twisted involution of
  // c with the lifted torus part of rf's strong representative in the fiber
  // of c. Builds the class object when missing. Throws std::logic_error
  // when c does not carry rf.
  TitsElt naive_seed(const complexredgp::ComplexReductiveGroup& G, complexredgp::RealFormNbr rf,
                     complexredgp::CartanNbr c) const;
  // A seed on class c for real form rf: over the canonical twisted
  // involution of c, a torus part solving the strong involution condition
  // and giving the simple imaginary roots the grading of rf on c (torus part
  // 0 when that system has no solution). Builds the class object when
  // missing. Throws std::logic_error when c does not carry rf.
  TitsElt grading_seed(const complexredgp::ComplexReductiveGroup& G, complexredgp::RealFormNbr rf,
                       complexredgp::CartanNbr c) const;
  // A seed on class c for the real form of the strong representative held
  // here (rf is not read): a fiber element of the representative's strong
  // class at which every Cayley root of c is noncompact (0 when there is
  // none), carried to the involution of c along its reduction word. c must
  // carry the real form.
  TitsElt backtrack_seed(const complexredgp::ComplexReductiveGroup& G,
                         complexredgp::RealFormNbr rf, complexredgp::CartanNbr c) const;

  const cartanclass::StrongRealFormRep& strongRep() const { return d_strongRep; }
  // The fiber group element and the square class of the strong representative.
  unsigned short f() const { return d_strongRep.first; }
  unsigned short square() const { return d_strongRep.second; }
};

}  // namespace tits
}  // namespace vorel

#endif
