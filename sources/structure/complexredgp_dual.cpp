// The dual complex group, the class objects built on demand with the labels
// of their weak real forms, and the sizes of KGB sets and blocks.
#include "structure/complexredgp.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "structure/basedtits.h"
#include "utilities/bitvector.h"
#include "utilities/constants.h"
#include "utilities/tags.h"

namespace vorel {
namespace complexredgp {

namespace {

// The labels of the weak real forms of F for the forms carried by a class:
// F's weak real form of each carried form is read off its torus part in
// parts (adjoint Tits group of bG, increasing forms, form 0 first) over the
// involution tw.
void labelForms(std::vector<RealFormNbr>& labels, const tits::BasedTitsGroup& bG,
                const cartanclass::Fiber& F,
                const std::vector<ComplexReductiveGroup::FormPart>& parts,
                const weyl::WeylElt& tw, std::size_t rank) {
  // parts.front() serves below as the reference form, so it must exist and be form 0.
  if (parts.empty() || parts.front().form != 0)
    throw std::logic_error("a Cartan class without the quasisplit real form");
  labels.assign(F.numRealForms(), 0);

  // the torus part whose adjoint fiber coordinates are 0, from form 0
  const TorusBits zero(parts.front().bits);
  const tits::TitsElt a(tits::TorusPart(zero, rank), tw);
  const rootdata::RootList& simpleImaginary = F.simpleImaginary();
  gradings::Grading g;
  // Bit j belongs to simpleImaginary[j]; gradingRep(g) below reads the bits in that order.
  for (std::size_t j = 0; j < simpleImaginary.size(); ++j)
    g.set(j, bG.grading(a, simpleImaginary[j]));
  const subquotient::Subquotient& adjoint = F.adjointFiberGroup();
  tits::TorusPart base(zero, rank);
  base += adjoint.fromBasis(F.gradingRep(g));

  // For form 0, p.bits cancels the zero term of base, so y is gradingRep(g), the element graded as
  // form 0. Another form is shifted from there by its bits xor those of form 0.
  for (const ComplexReductiveGroup::FormPart& p : parts) {
    const tits::TorusPart v = tits::TorusPart(TorusBits(p.bits), rank) + base;
    const unsigned long y = adjoint.toBasis(v).data().to_ulong();
    labels[F.weakReal()(y)] = p.form;
  }
}

}  // namespace

// Swaps the two sides of G and rebuilds what depends on them. The Tits groups and d_rootTwist read
// members of this object, and C++ initializes members in order of declaration, so d_rootDatum, d_W
// and the fundamental fibers must be declared before them. Class i of G becomes class n - 1 - i:
// with n = 3, classes 0, 1, 2 turn into 2, 1, 0.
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
      d_haveOrder(false),
      d_CartanSets(d_fundamental.numRealForms()),
      d_dualCartanSets(d_dualFundamental.numRealForms()) {
  const CartanNbr n = G.d_Cartan.size();
  const GeneratorSet all(constants::lMask[semisimpleRank()]);
  const weyl::WeylElt& w0 = d_W.longest();

  d_Cartan.reserve(n);
  for (CartanNbr i = n; i-- > 0;) {
    weyl::WeylElt u = G.d_Cartan[i].tw;
    // The product with the longest element is the involution for the dual side. It need not be the
    // chosen representative of its class, so it is canonicalized before it is stored and used as a
    // key.
    d_W.mult(u, w0);
    canonicalize(u, all);
    d_Cartan.push_back(C_info(u));
    d_classOf.emplace(u, n - 1 - i);
  }
  // a Cayley transform of one group is an inverse Cayley transform of the
  // other
  for (CartanNbr j = 0; j < n; ++j)
    for (CartanNbr i : G.d_Cartan[j].below)
      d_Cartan[n - 1 - i].below.push_back(n - 1 - j);
  // The loop above appends n - 1 - j for growing j, so the lists arrive in decreasing order.
  for (C_info& info : d_Cartan)
    std::sort(info.below.begin(), info.below.end());

  findTransitions(false);
}

// Builds the class on first use, so this const method can write to the table. The reference is to
// the object owned by class_pt, which add_Cartan does not replace once it exists.
const cartanclass::CartanClass& ComplexReductiveGroup::cartan(CartanNbr c) const {
  if (d_Cartan[c].class_pt == nullptr)
    add_Cartan(c);
  return *d_Cartan[c].class_pt;
}

void ComplexReductiveGroup::add_Cartan(CartanNbr c) const {
  if (d_Cartan[c].class_pt != nullptr)
    return;
  d_Cartan[c].class_pt = std::make_unique<cartanclass::CartanClass>(
      d_rootDatum, d_dualRootDatum, involutionMatrix(d_Cartan[c].tw));
}

// Fills the labels on first use, but only once the class object exists; before that an unfilled
// list comes back empty. This is why fiberSize calls cartan(c) first.
const std::vector<RealFormNbr>& ComplexReductiveGroup::real_labels(CartanNbr c) const {
  const C_info& info = d_Cartan[c];
  if (info.real_labels.empty() && info.class_pt != nullptr) {
    // The labels are built aside and swapped in at the end: if realLabels throws, the cached list
    // is still empty and a later call tries again.
    std::vector<RealFormNbr> labels;
    realLabels(labels, c, info.class_pt->fiber());
    info.real_labels.swap(labels);
  }
  return info.real_labels;
}

const std::vector<RealFormNbr>& ComplexReductiveGroup::dual_real_labels(CartanNbr c) const {
  const C_info& info = d_Cartan[c];
  if (info.dual_real_labels.empty() && info.class_pt != nullptr) {
    std::vector<RealFormNbr> labels;
    dualRealLabels(labels, c, info.class_pt->dualFiber());
    info.dual_real_labels.swap(labels);
  }
  return info.dual_real_labels;
}

void ComplexReductiveGroup::realLabels(std::vector<RealFormNbr>& labels, CartanNbr c,
                                       const cartanclass::Fiber& F) const {
  const tits::BasedTitsGroup bG(*this);
  labelForms(labels, bG, F, parts(c, false), d_Cartan[c].tw, semisimpleRank());
}

void ComplexReductiveGroup::dualRealLabels(std::vector<RealFormNbr>& labels, CartanNbr c,
                                           const cartanclass::Fiber& F) const {
  const tits::BasedTitsGroup dG(*this, tags::DualTag());
  // Works on a copy, so the stored tw is unchanged. The product is not canonicalized as in the
  // dual constructor, since F belongs to the class built from tw itself.
  weyl::WeylElt dualInvolution = d_Cartan[c].tw;
  d_W.mult(dualInvolution, d_W.longest());
  labelForms(labels, dG, F, parts(c, true), dualInvolution, semisimpleRank());
}

// Recomputes the labels even if they are present, and dereferences class_pt directly, so
// add_Cartan(c) must have run.
void ComplexReductiveGroup::map_real_forms(CartanNbr c) const {
  std::vector<RealFormNbr> labels;
  realLabels(labels, c, d_Cartan[c].class_pt->fiber());
  d_Cartan[c].real_labels.swap(labels);
}

void ComplexReductiveGroup::map_dual_real_forms(CartanNbr c) const {
  std::vector<RealFormNbr> labels;
  dualRealLabels(labels, c, d_Cartan[c].class_pt->dualFiber());
  d_Cartan[c].dual_real_labels.swap(labels);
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

std::uint64_t ComplexReductiveGroup::fiberSize(RealFormNbr rf, CartanNbr c) const {
  const cartanclass::CartanClass& cc = cartan(c);
  return strongClassSize(cc.fiber(), labelPosition(real_labels(c), rf));
}

std::uint64_t ComplexReductiveGroup::dualFiberSize(RealFormNbr drf, CartanNbr c) const {
  const cartanclass::CartanClass& cc = cartan(c);
  return strongClassSize(cc.dualFiber(), labelPosition(dual_real_labels(c), drf));
}

// Adds orbit size times fiber size over the chosen classes: an orbit of 3 with fiber size 2
// contributes 6. The classes in cartans must carry rf, or labelPosition throws; an empty set gives
// 0.
std::uint64_t ComplexReductiveGroup::KGB_size(RealFormNbr rf, const bitmap::BitMap& cartans) const {
  std::uint64_t result = 0;
  for (bitmap::BitMap::iterator it = cartans.begin(); it(); ++it)
    result += cartan(*it).orbitSize().toUlong() * fiberSize(rf, *it);
  return result;
}

// The classes must carry both rf and drf. Orbit 3, fiber 2 and dual fiber 4 contribute 24.
std::uint64_t ComplexReductiveGroup::block_size(RealFormNbr rf, RealFormNbr drf,
                                                const bitmap::BitMap& cartans) const {
  std::uint64_t result = 0;
  for (bitmap::BitMap::iterator it = cartans.begin(); it(); ++it)
    result += cartan(*it).orbitSize().toUlong() * fiberSize(rf, *it) * dualFiberSize(drf, *it);
  return result;
}

std::uint64_t ComplexReductiveGroup::numInvolutions(const bitmap::BitMap& cartans) const {
  std::uint64_t result = 0;
  for (bitmap::BitMap::iterator it = cartans.begin(); it(); ++it)
    result += cartan(*it).orbitSize().toUlong();
  return result;
}

std::uint64_t ComplexReductiveGroup::numInvolutions() const {
  bitmap::BitMap all(d_Cartan.size());
  all.fill();
  return numInvolutions(all);
}

bitmap::BitMap ComplexReductiveGroup::noncompactPosRootSet(RealFormNbr rf, CartanNbr c) const {
  const cartanclass::Fiber& F = cartan(c).fiber();
  const std::size_t k = labelPosition(real_labels(c), rf);
  // The set is that of the chosen representative of form k; another element of the same form may
  // give a different one.
  bitmap::BitMap result = F.noncompactRoots(F.weakRealRep(k));
  result &= d_rootDatum.posRootSet();
  return result;
}

// The grading is affine in the fiber element: g0 at element 0, changed by gi ^ g0 for each bit i
// that is set. Solving for g ^ g0 yields those bits. With one generator, g0 = 01, g1 = 11 and g =
// 11, the column and the right side are both 10, so the result is 1.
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
  // 0 is also the proper answer when g equals g0, so the value alone does not tell whether a
  // solution was found.
  if (!bitvector::firstSolution(x, columns, bitvector::BitVector<16>(g ^ g0, rl.size())))
    return 0;
  return x.data().to_ulong();
}

// Returns the first match: labels {0, 2, 1} and rf = 1 give 2. An empty list ends in the
// exception.
std::size_t labelPosition(const std::vector<RealFormNbr>& labels, RealFormNbr rf) {
  std::size_t k = 0;
  while (k < labels.size() && labels[k] != rf)
    ++k;
  if (k == labels.size())
    throw std::logic_error("real form not carried by the Cartan class");
  return k;
}

}  // namespace complexredgp
}  // namespace vorel
