// The dual complex group, the class objects built on demand with the labels
// of their weak real forms, and the sizes of KGB sets and blocks.
#include "structure/complexredgp.h"

#include <stdexcept>

#include "structure/basedtits.h"
#include "utilities/bitvector.h"
#include "utilities/constants.h"
#include "utilities/tags.h"

namespace vorel {
namespace complexredgp {

namespace {

// The labels of the weak real forms of F for the forms carried by a class:
// F's weak real form of each carried form h is read off the torus part
// representatives[h] (adjoint Tits group of bG) over the involution tw.
void labelForms(std::vector<RealFormNbr>& labels, const tits::BasedTitsGroup& bG,
                const cartanclass::Fiber& F, const bitmap::BitMap& carried,
                const std::vector<TorusBits>& representatives, const weyl::WeylElt& tw,
                std::size_t rank) {
  labels.assign(F.numRealForms(), 0);

  // the torus part whose adjoint fiber coordinates are 0, from form 0
  const tits::TitsElt a(tits::TorusPart(representatives[0], rank), tw);
  const rootdata::RootList& simpleImaginary = F.simpleImaginary();
  gradings::Grading g;
  for (std::size_t j = 0; j < simpleImaginary.size(); ++j)
    g.set(j, bG.grading(a, simpleImaginary[j]));
  const subquotient::Subquotient& adjoint = F.adjointFiberGroup();
  tits::TorusPart base(representatives[0], rank);
  base += adjoint.fromBasis(F.gradingRep(g));

  for (bitmap::BitMap::iterator h = carried.begin(); h(); ++h) {
    const tits::TorusPart v = tits::TorusPart(representatives[*h], rank) + base;
    const unsigned long y = adjoint.toBasis(v).data().to_ulong();
    labels[F.weakReal()(y)] = *h;
  }
}

}  // namespace

ComplexReductiveGroup::ComplexReductiveGroup(const ComplexReductiveGroup& G, tags::DualTag)
    : d_rootDatum(G.d_dualRootDatum),
      d_dualRootDatum(G.d_rootDatum),
      d_fundamental(G.d_dualFundamental),
      d_dualFundamental(G.d_fundamental),
      d_W(G.d_W),
      // the Tits groups of G rebuilt on the new Weyl group: the same data
      d_titsGroup(d_rootDatum, d_W, d_fundamental.involution(), G.d_dualTitsGroup.twist()),
      d_dualTitsGroup(d_dualRootDatum, d_W, d_dualFundamental.involution(),
                      G.d_titsGroup.twist()),
      d_rootTwist(d_rootDatum.root_permutation(simple_twist())),
      d_CartanOrder(G.d_CartanOrder, tags::DualTag()),
      d_mostSplit(d_fundamental.numRealForms(), 0) {
  const CartanNbr n = G.d_Cartan.size();
  const std::size_t r_s = semisimpleRank();
  const GeneratorSet all(constants::lMask[r_s]);
  const weyl::WeylElt& w0 = d_W.longest();
  const tits::BasedTitsGroup nbG(*this);
  const tits::BasedTitsGroup ndG(*this, tags::DualTag());

  d_Cartan.reserve(n);
  for (CartanNbr i = n; i-- > 0;) {
    const CartanNbr t = n - 1 - i;
    const C_info& old = G.d_Cartan[i];
    weyl::WeylElt u = old.tw;
    d_W.mult(u, w0);
    d_Cartan.push_back(C_info(*this, u, t));
    C_info& info = d_Cartan.back();
    const weyl::WeylWord word = d_W.word(canonicalize(info.tw, all));

    info.rep = old.dual_rep;
    info.dual_rep = old.rep;
    info.real_forms = old.dual_real_forms;
    info.dual_real_forms = old.real_forms;

    for (bitmap::BitMap::iterator h = info.rep.begin(); h(); ++h) {
      tits::TitsElt b(tits::TorusPart(info.real_forms[*h], r_s), u);
      nbG.basedTwistedConjugate(b, word);
      info.real_forms[*h] = b.t().data();
      d_mostSplit[*h] = t;
    }
    for (bitmap::BitMap::iterator h = info.dual_rep.begin(); h(); ++h) {
      tits::TitsElt b(tits::TorusPart(info.dual_real_forms[*h], r_s), old.tw);
      ndG.basedTwistedConjugate(b, word);
      info.dual_real_forms[*h] = b.t().data();
    }

    for (CartanNbr j = i + 1; j < n; ++j)
      if (G.d_Cartan[j].below.isMember(i))
        info.below.insert(n - 1 - j);
  }
}

const cartanclass::CartanClass& ComplexReductiveGroup::cartan(CartanNbr c) {
  if (d_Cartan[c].class_pt == nullptr)
    add_Cartan(c);
  return *d_Cartan[c].class_pt;
}

void ComplexReductiveGroup::add_Cartan(CartanNbr c) {
  if (d_Cartan[c].class_pt != nullptr)
    return;
  d_Cartan[c].class_pt = new cartanclass::CartanClass(d_rootDatum, d_dualRootDatum,
                                                       involutionMatrix(d_Cartan[c].tw));
  map_real_forms(c);
  map_dual_real_forms(c);
}

void ComplexReductiveGroup::map_real_forms(CartanNbr c) {
  C_info& info = d_Cartan[c];
  const tits::BasedTitsGroup bG(*this);
  labelForms(info.real_labels, bG, info.class_pt->fiber(), info.rep, info.real_forms, info.tw,
             semisimpleRank());
}

void ComplexReductiveGroup::map_dual_real_forms(CartanNbr c) {
  C_info& info = d_Cartan[c];
  const tits::BasedTitsGroup dG(*this, tags::DualTag());
  weyl::WeylElt dualInvolution = info.tw;
  d_W.mult(dualInvolution, d_W.longest());
  labelForms(info.dual_real_labels, dG, info.class_pt->dualFiber(), info.dual_rep,
             info.dual_real_forms, dualInvolution, semisimpleRank());
}

bitmap::BitMap ComplexReductiveGroup::Cartan_set(RealFormNbr rf) const {
  bitmap::BitMap result(d_Cartan.size());
  for (CartanNbr c = 0; c < d_Cartan.size(); ++c)
    if (rf < d_Cartan[c].rep.capacity() and d_Cartan[c].rep.isMember(rf))
      result.insert(c);
  return result;
}

bitmap::BitMap ComplexReductiveGroup::dual_Cartan_set(RealFormNbr drf) const {
  bitmap::BitMap result(d_Cartan.size());
  for (CartanNbr c = 0; c < d_Cartan.size(); ++c)
    if (drf < d_Cartan[c].dual_rep.capacity() and d_Cartan[c].dual_rep.isMember(drf))
      result.insert(c);
  return result;
}

namespace {

// The size of the strong real form class of the strong representative of
// weak real form k of F.
std::uint64_t strongClassSize(const cartanclass::Fiber& F, std::size_t k) {
  const cartanclass::StrongRealFormRep& rep = F.strongRepresentative(k);
  const partition::Partition& strong = F.strongReal(rep.second);
  return strong.classSize(strong(rep.first));
}

}  // namespace

std::uint64_t ComplexReductiveGroup::fiberSize(RealFormNbr rf, CartanNbr c) {
  const cartanclass::CartanClass& cc = cartan(c);
  return strongClassSize(cc.fiber(), labelPosition(d_Cartan[c].real_labels, rf));
}

std::uint64_t ComplexReductiveGroup::dualFiberSize(RealFormNbr drf, CartanNbr c) {
  const cartanclass::CartanClass& cc = cartan(c);
  return strongClassSize(cc.dualFiber(), labelPosition(d_Cartan[c].dual_real_labels, drf));
}

std::uint64_t ComplexReductiveGroup::KGB_size(RealFormNbr rf, const bitmap::BitMap& cartans) {
  std::uint64_t result = 0;
  for (bitmap::BitMap::iterator it = cartans.begin(); it(); ++it)
    result += cartan(*it).orbitSize().toUlong() * fiberSize(rf, *it);
  return result;
}

std::uint64_t ComplexReductiveGroup::block_size(RealFormNbr rf, RealFormNbr drf,
                                                const bitmap::BitMap& cartans) {
  std::uint64_t result = 0;
  for (bitmap::BitMap::iterator it = cartans.begin(); it(); ++it)
    result += cartan(*it).orbitSize().toUlong() * fiberSize(rf, *it) * dualFiberSize(drf, *it);
  return result;
}

std::uint64_t ComplexReductiveGroup::numInvolutions(const bitmap::BitMap& cartans) {
  std::uint64_t result = 0;
  for (bitmap::BitMap::iterator it = cartans.begin(); it(); ++it)
    result += cartan(*it).orbitSize().toUlong();
  return result;
}

std::uint64_t ComplexReductiveGroup::numInvolutions() {
  bitmap::BitMap all(d_Cartan.size());
  all.fill();
  return numInvolutions(all);
}

bitmap::BitMap ComplexReductiveGroup::noncompactPosRootSet(RealFormNbr rf, CartanNbr c) {
  const cartanclass::Fiber& F = cartan(c).fiber();
  const std::size_t k = labelPosition(d_Cartan[c].real_labels, rf);
  bitmap::BitMap result = F.noncompactRoots(F.weakRealRep(k));
  result &= d_rootDatum.posRootSet();
  return result;
}

cartanclass::AdjointFiberElt makeRepresentative(const gradings::Grading& g,
                                                const rootdata::RootList& rl,
                                                const cartanclass::Fiber& fiber) {
  const gradings::Grading g0 = cartanclass::restrictGrading(fiber.noncompactRoots(0), rl);
  std::vector<bitvector::BitVector<16> > columns;
  for (std::size_t i = 0; i < fiber.adjointFiberRank(); ++i) {
    const gradings::Grading gi =
        cartanclass::restrictGrading(fiber.noncompactRoots(1ul << i), rl);
    columns.push_back(bitvector::BitVector<16>(gi ^ g0, rl.size()));
  }
  bitvector::BitVector<16> x;
  if (not bitvector::firstSolution(x, columns, bitvector::BitVector<16>(g ^ g0, rl.size())))
    return 0;
  return x.data().to_ulong();
}

std::size_t labelPosition(const std::vector<RealFormNbr>& labels, RealFormNbr rf) {
  std::size_t k = 0;
  while (k < labels.size() and labels[k] != rf)
    ++k;
  if (k == labels.size())
    throw std::logic_error("real form not carried by the Cartan class");
  return k;
}

}  // namespace complexredgp
}  // namespace vorel
