// Enriched Tits groups and KGB seeds.
#include "structure/enrichedtits.h"

#include <stdexcept>
#include <vector>

#include "structure/realredgp.h"
#include "structure/rootdata.h"
#include "utilities/bitmap.h"
#include "utilities/bitvector.h"

namespace vorel {
namespace tits {

namespace {

// The local weak real form of rf on class c (its position in the labels).
std::size_t localForm(const complexredgp::ComplexReductiveGroup& G, complexredgp::CartanNbr c,
                      complexredgp::RealFormNbr rf) {
  // real_labels(c) can be empty until the class is built, so the seed methods call G.cartan(c)
  // before this lookup.
  return complexredgp::labelPosition(G.real_labels(c), rf);
}

}  // namespace

// Goes from square class c to a weak real form in it, then to an adjoint fiber element; bit i of
// the result is set when simple root i is noncompact there.
gradings::Grading square_class_grading_offset(const cartanclass::Fiber& fiber, std::size_t c,
                                              const rootdata::RootSystem& rs) {
  const cartanclass::AdjointFiberElt x =
      fiber.weakRealRep(fiber.realFormPartition().classRep(c));
  return cartanclass::restrictGrading(fiber.noncompactRoots(x), rs.simpleRootList());
}

// realForm() indexes fiber directly, with no lookup through localForm, so fiber must number its
// weak real forms as the fundamental fiber does; for_square_class passes that one.
EnrichedTitsGroup::EnrichedTitsGroup(const realredgp::RealReductiveGroup& G_R,
                                     const cartanclass::Fiber& fiber)
    : BasedTitsGroup(G_R.complexGroup(),
                     square_class_grading_offset(
                         fiber, G_R.complexGroup().fundamental().square_class(G_R.realForm()),
                         G_R.complexGroup().rootSystem())),
      d_strongRep(fiber.strongRepresentative(G_R.realForm())) {}

EnrichedTitsGroup EnrichedTitsGroup::for_square_class(const realredgp::RealReductiveGroup& G_R) {
  return EnrichedTitsGroup(G_R, G_R.complexGroup().fundamental());
}

// Lifts the strong representative of the form on class c as it stands, without the comparison with
// this group's own grading that grading_seed makes.
TitsElt EnrichedTitsGroup::naive_seed(const complexredgp::ComplexReductiveGroup& G,
                                      complexredgp::RealFormNbr rf,
                                      complexredgp::CartanNbr c) const {
  const cartanclass::Fiber& F = G.cartan(c).fiber();
  const cartanclass::StrongRealFormRep& rep = F.strongRepresentative(localForm(G, c, rf));
  return TitsElt(F.fiberGroup().fromBasis(rep.first), G.involution_of_Cartan(c));
}

TitsElt EnrichedTitsGroup::grading_seed(const complexredgp::ComplexReductiveGroup& G,
                                        complexredgp::RealFormNbr rf,
                                        complexredgp::CartanNbr c) const {
  const cartanclass::Fiber& F = G.cartan(c).fiber();
  const std::size_t k = localForm(G, c, rf);
  const weyl::WeylElt& tw = G.involution_of_Cartan(c);
  const TitsGroup& T = titsGroup();
  const std::size_t n = T.rank();

  const TitsElt a(T, tw);
  const rootdata::RootList& simpleImaginary = F.simpleImaginary();
  gradings::Grading g;
  for (std::size_t i = 0; i < simpleImaginary.size(); ++i)
    g.set(i, grading(a, simpleImaginary[i]));
  // A set bit marks a simple imaginary root whose grading at a, the element with zero torus part,
  // differs from that at the form's representative; x has to flip exactly these.
  const gradings::Grading change = g ^ F.grading(F.weakRealRep(k));

  const TitsElt p = T.prod(a, twisted(a));
  const bitvector::BitMatrix M = T.involutionMatrix(T.weylGroup().word(tw));

  // (1 + M) x = t(p), then <r_i, x> = bit i of the grading change
  std::vector<bitvector::BitVector<17> > equations;
  for (std::size_t i = 0; i < n; ++i) {
    bitvector::BitVector<17> row(n + 1);
    // Not-equal adds the identity modulo 2: a diagonal 1 in M gives 0, an off-diagonal 1 stays 1.
    // Position n holds the right side, so 17 bits serve a rank up to 16.
    for (std::size_t j = 0; j < n; ++j)
      row.set(j, M(i, j) != (i == j));
    row.set(n, p.t()[i]);
    equations.push_back(row);
  }
  const rootdata::RootDatum& rd = G.rootDatum();
  for (std::size_t i = 0; i < simpleImaginary.size(); ++i) {
    bitvector::BitVector<17> row(rd.root(simpleImaginary[i]));
    // The root fills positions 0 to n - 1; the row must grow before bit n can be set.
    row.resize(n + 1);
    row.set(n, change.test(i));
    equations.push_back(row);
  }

  TorusPart x(n);
  // Without a solution the result is tw with zero torus part.
  if (!bitvector::firstSolution(x, equations))
    x = TorusPart(n);
  return TitsElt(x, tw);
}

// Picks an element over the identity and carries it up to tw. The real form argument is not read:
// square() and f() fix the strong class.
TitsElt EnrichedTitsGroup::backtrack_seed(const complexredgp::ComplexReductiveGroup& G,
                                          complexredgp::RealFormNbr,
                                          complexredgp::CartanNbr c) const {
  const weyl::WeylElt& tw = G.involution_of_Cartan(c);
  const rootdata::RootSystem& rs = G.rootSystem();
  bitmap::BitMap cayley;
  weyl::WeylWord cross;
  complexredgp::Cayley_and_cross_part(cayley, cross, tw, rs, G.twistedWeylGroup());
  rootdata::RootList roots(cayley.begin(), cayley.end());
  // The cross word moves the roots to where they can be tested on elements over the identity,
  // before any step towards tw is taken.
  complexredgp::crossTransform(roots, cross, rs);

  // a fiber element of the strong class at which every root is noncompact
  const cartanclass::Fiber& F = G.fundamental();
  const partition::Partition& strong = F.strongReal(square());
  const std::uint64_t target = strong(f());
  TorusPart v(G.rank());
  for (unsigned long j = 0; j < F.fiberSize(); ++j) {
    if (strong(j) != target)
      continue;
    const TorusPart candidate = F.fiberGroup().fromBasis(j);
    const TitsElt b(candidate, weyl::Identity);
    bool noncompact = true;
    // With no roots to test, the first member of the strong class is taken; if no member passes, v
    // stays zero.
    for (std::size_t i = 0; i < roots.size() && noncompact; ++i)
      noncompact = grading(b, roots[i]);
    if (noncompact) {
      v = candidate;
      break;
    }
  }

  TitsElt a(v, weyl::Identity);
  const weyl::InvolutionWord steps = G.twistedWeylGroup().involution_expr(tw);
  // The word is replayed from its last step to its first. A negative step is a twisted conjugation
  // by ~steps[i], so -1 means generator 0 and -3 generator 2; other steps multiply by sigma of
  // that generator.
  for (std::size_t i = steps.size(); i-- > 0;)
    if (steps[i] < 0)
      basedTwistedConjugate(a, static_cast<weyl::Generator>(~steps[i]));
    else
      titsGroup().sigma_mult(static_cast<weyl::Generator>(steps[i]), a);
  return a;
}

}  // namespace tits
}  // namespace vorel
