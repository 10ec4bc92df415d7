// The complex reductive group and the enumeration of its Cartan classes.
#include "structure/complexredgp.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "structure/basedtits.h"
#include "utilities/bitvector.h"
#include "utilities/constants.h"
#include "utilities/tags.h"

namespace vorel {
namespace complexredgp {

namespace {

// The set of all generators below the rank.
GeneratorSet allGenerators(std::size_t rank) { return GeneratorSet(constants::lMask[rank]); }

// The parity of the bits that a and b share.
bool oddPairing(TorusBits a, TorusBits b) { return a.scalarProduct(b) != 0; }

}  // namespace

ComplexReductiveGroup::C_info::C_info(const weyl::WeylElt& w) : tw(w) {}

// Members are built in the order the class declares them, and several need earlier ones: the dual
// Tits group takes its involution from d_dualFundamental, and simple_twist() reads d_titsGroup to
// fill d_rootTwist. Moving a declaration can make an initializer read a member that is not built
// yet.
ComplexReductiveGroup::ComplexReductiveGroup(const rootdata::RootDatum& rd,
                                             const matrix::Matrix<int>& theta)
    : d_rootDatum(rd),
      d_dualRootDatum(rd, tags::DualTag()),
      d_fundamental(d_rootDatum, theta),
      d_dualFundamental(d_dualRootDatum, rootdata::dualBasedInvolution(theta, d_rootDatum)),
      d_W(d_rootDatum.cartanMatrix()),
      d_titsGroup(d_rootDatum, d_W, theta, make_twist(d_rootDatum, theta)),
      d_dualTitsGroup(d_dualRootDatum, d_W, d_dualFundamental.involution(),
                      make_twist(d_dualRootDatum, d_dualFundamental.involution())),
      d_rootTwist(d_rootDatum.root_permutation(simple_twist())),
      d_haveOrder(false),
      d_CartanSets(d_fundamental.numRealForms()),
      d_dualCartanSets(d_dualFundamental.numRealForms()) {
  // The identity stands for theta itself and seeds the search as class 0. It must be in both
  // d_Cartan and d_classOf before findTransitions runs, since the search starts from the first and
  // looks classes up in the second.
  d_Cartan.push_back(C_info(weyl::Identity));
  d_classOf.emplace(weyl::Identity, 0);
  findTransitions(true);
}

namespace {

// Appends to list the transition to class k through the root with bits v
// moved to the simple root s by word, with grading g at torus part 0, then
// made canonical by word2; the words go to letters.
void addTransition(std::vector<ComplexReductiveGroup::Transition>& list,
                   std::vector<weyl::Generator>& letters, CartanNbr k, TorusBits v,
                   const weyl::WeylWord& word, const weyl::WeylWord& word2, weyl::Generator s,
                   bool g) {
  ComplexReductiveGroup::Transition t;
  t.target = k;
  t.root = v;
  // The offset is taken before the words are appended. With 5 letters stored, a word of 2 and a
  // word2 of 3, letters is 5, word fills 5 and 6, word2 fills 7 to 9, and the next transition
  // starts at 10. An offset stays valid when the vector reallocates.
  t.letters = static_cast<std::uint32_t>(letters.size());
  t.length = static_cast<std::uint16_t>(word.size());
  t.length2 = static_cast<std::uint16_t>(word2.size());
  t.s = s;
  t.noncompact = g;
  letters.insert(letters.end(), word.begin(), word.end());
  letters.insert(letters.end(), word2.begin(), word2.end());
  list.push_back(t);
}

// Moves the positive root r to a simple root by simple reflections, each
// through the first descent of the current root; the letters are appended
// to word and applied in turn to a by based twisted conjugation in bG.
// Returns the simple root reached.
weyl::Generator conjugateToSimple(const rootdata::RootSystem& rs, const tits::BasedTitsGroup& bG,
                                  rootdata::RootNbr r, tits::TitsElt& a, weyl::WeylWord& word) {
  // Reflecting a positive root that is not simple through a descent gives a lower positive root,
  // so the loop ends. r must be positive on entry; when it is already simple, word and a stay
  // unchanged.
  while (!rs.isSimpleRoot(r)) {
    const weyl::Generator s = static_cast<weyl::Generator>(rs.firstDescent(r));
    word.push_back(s);
    bG.basedTwistedConjugate(a, s);
    r = rs.simpleReflected(r, s);
  }
  return static_cast<weyl::Generator>(rs.simpleRootIndex(r));
}

}  // namespace

// The order matters: findWord0 compares with the last class, and the inverse transforms look their
// targets up in d_classOf, so both need the complete list of classes.
void ComplexReductiveGroup::findTransitions(bool discover) {
  findCayleyTransforms(discover);
  findWord0();
  findInverseCayleyTransforms();
}

void ComplexReductiveGroup::findCayleyTransforms(bool discover) {
  const tits::BasedTitsGroup bG(*this);
  const rootdata::RootSystem& rs = rootSystem();
  const GeneratorSet all = allGenerators(semisimpleRank());

  // d_Cartan grows during the loop: classes are read by index
  for (CartanNbr i = 0; i < d_Cartan.size(); ++i) {
    // A copy, not a reference: the push_back below may move the records of d_Cartan while this
    // involution is still in use for the remaining roots.
    const weyl::WeylElt tw_i = d_Cartan[i].tw;
    const cartanclass::InvolutionData id(*this, tw_i);
    const bitmap::BitMap& imaginary = id.imaginary_roots();
    // Positive roots have the numbers from numPosRoots() on, so the walk starts there and takes
    // one root of each opposite pair. The membership test drops a start position that is not
    // itself imaginary.
    for (bitmap::BitMap::iterator it = imaginary.pos(rs.numPosRoots()); it(); ++it) {
      if (!imaginary.isMember(*it))
        continue;
      const TorusBits v = bitvector::BitVector<16>(rs.root_expr(*it)).data();

      tits::TitsElt a(bG.titsGroup(), tw_i);
      weyl::WeylWord word;
      const weyl::Generator s = conjugateToSimple(rs, bG, *it, a, word);
      const bool g = bG.simpleGrading(a, s);  // r noncompact at (0, tw_i)

      // a.w() is tw_i conjugated along word, for which the simple root s is imaginary. Multiplying
      // by s on the left gives the Cayley transform, which makes that root real.
      weyl::WeylElt tw = a.w();
      d_W.leftMult(tw, s);
      // canonicalize rewrites tw in place and returns the conjugating element. From here on tw is
      // the key for d_classOf, and word2 is what later moves torus parts to the stored involution
      // of class k.
      const weyl::WeylWord word2 = d_W.word(canonicalize(tw, all));

      CartanNbr k;
      const std::map<weyl::WeylElt, CartanNbr>::const_iterator found = d_classOf.find(tw);
      if (found != d_classOf.end()) {
        k = found->second;
      } else {
        if (!discover)
          throw std::logic_error("Cayley transform leads to no Cartan class");
        k = d_Cartan.size();
        d_Cartan.push_back(C_info(tw));
        d_classOf.emplace(tw, k);
      }
      // propagate handles classes in increasing number and closure relies on the same direction,
      // so a transition to the same or a lower class would deliver parts after their target had
      // its turn.
      if (k <= i)
        throw std::logic_error("Cayley transform leads to a Cartan class that is not higher");
      // i grows in the outer loop, so a repeated predecessor can only be the last entry. If class
      // 0 reaches class 1 through two roots, below holds 0 once while up gets two transitions.
      if (discover && (d_Cartan[k].below.empty() || d_Cartan[k].below.back() != i))
        d_Cartan[k].below.push_back(i);
      addTransition(d_Cartan[i].up, d_Cartan[i].letters, k, v, word, word2, s, g);
    }
  }
}

void ComplexReductiveGroup::findWord0() {
  // the last class is the class of w0, which carries every dual real form
  weyl::WeylElt tw = d_W.longest();
  // tw starts as a copy of w0 and is made canonical here, so the comparison below must come after
  // this call. startParts replays d_word0 to bring dual torus parts to the last class.
  d_word0 = d_W.word(canonicalize(tw, allGenerators(semisimpleRank())));
  if (tw != d_Cartan.back().tw)
    throw std::logic_error("the last Cartan class found is not the class of w0");
}

void ComplexReductiveGroup::findInverseCayleyTransforms() {
  const tits::BasedTitsGroup dG(*this, tags::DualTag());
  const rootdata::RootSystem& rs = rootSystem();
  const GeneratorSet all = allGenerators(semisimpleRank());
  const weyl::WeylElt& w0 = d_W.longest();

  for (CartanNbr j = d_Cartan.size(); j-- > 0;) {
    const weyl::WeylElt tw_j = d_Cartan[j].tw;
    // The dual group shares the Weyl group, and its involution for this class is tw_j.w0. Real
    // roots of tw_j become imaginary on that side, so an inverse Cayley transform here is an
    // ordinary Cayley transform of the dual.
    weyl::WeylElt dualInvolution = tw_j;
    d_W.mult(dualInvolution, w0);
    const cartanclass::InvolutionData id(*this, tw_j);
    const bitmap::BitMap& real = id.real_roots();
    for (bitmap::BitMap::iterator it = real.pos(rs.numPosRoots()); it(); ++it) {
      if (!real.isMember(*it))
        continue;
      // The coroot is used because coroots are the roots of the dual group, whose torus parts it
      // will be paired with.
      const TorusBits v = bitvector::BitVector<16>(rs.coroot_expr(*it)).data();

      tits::TitsElt a(dG.titsGroup(), dualInvolution);
      weyl::WeylWord word;
      const weyl::Generator s = conjugateToSimple(rs, dG, *it, a, word);
      // a carries the dual involution, while d_classOf is keyed by involutions of this group. The
      // same word is therefore replayed on tw_j before the reflection is multiplied in.
      weyl::WeylElt u = tw_j;
      for (const weyl::Generator t : word)
        twistedWeylGroup().twistedConjugate(u, t);
      const bool g = dG.simpleGrading(a, s);

      d_W.leftMult(u, s);
      const weyl::WeylWord word2 = d_W.word(canonicalize(u, all));

      // an inverse Cayley transform leads to a lower class
      const std::map<weyl::WeylElt, CartanNbr>::const_iterator found = d_classOf.find(u);
      if (found == d_classOf.end() || found->second >= j)
        throw std::logic_error("inverse Cayley transform leads to no lower Cartan class");
      addTransition(d_Cartan[j].down, d_Cartan[j].letters, found->second, v, word, word2, s, g);
    }
  }
}

std::vector<ComplexReductiveGroup::FormPart> ComplexReductiveGroup::startParts(
    bool dual, RealFormNbr form, const tits::BasedTitsGroup& bG) const {
  // at the start class the representative makes each twist-fixed simple root
  // compact exactly when it is compact there (dual: then moved to the
  // canonical involution of the class of w0)
  const std::size_t numForms = dual ? numDualRealForms() : numRealForms();
  // A form number out of range selects all forms, which is how parts asks for the complete list.
  const bool one = form < numForms;
  const cartanclass::Fiber& F = dual ? d_dualFundamental : d_fundamental;
  const rootdata::RootList simpleRoots = (dual ? d_dualRootDatum : d_rootDatum).simpleRootList();
  std::vector<FormPart> result;
  for (RealFormNbr k = one ? form : 0; k < (one ? form + 1 : numForms); ++k) {
    // One bit per simple root, set when that root is compact for the form. With simple roots 0 and
    // 2 compact the bits are 101 in binary, or 5.
    TorusBits compact = cartanclass::restrictGrading(F.compactRoots(F.weakRealRep(k)), simpleRoots);
    if (dual) {
      // The dual involution of w0 is w0.w0, the identity, so the dual parts begin there.
      // Conjugating by d_word0 moves them to the involution stored for the last class.
      tits::TitsElt b(tits::TorusPart(compact, semisimpleRank()), weyl::Identity);
      bG.basedTwistedConjugate(b, d_word0);
      compact = b.t().data();
    }
    result.push_back(FormPart{static_cast<std::uint32_t>(k),
                              static_cast<std::uint32_t>(compact.to_ulong())});
  }
  return result;
}

// One sweep is enough because the transitions followed lead only onward in the sweep: to higher
// classes, or to lower ones in the dual case. When a class has its turn, everything that can reach
// it has already been handled.
template <typename Visit>
void ComplexReductiveGroup::propagate(bool dual, const std::vector<bool>& region,
                                      RealFormNbr form, Visit visit) const {
  std::optional<tits::BasedTitsGroup> based;
  if (dual)
    based.emplace(*this, tags::DualTag());
  else
    based.emplace(*this);
  const tits::BasedTitsGroup& bG = *based;
  const std::size_t r_s = semisimpleRank();
  const std::size_t numForms = dual ? numDualRealForms() : numRealForms();
  const bool one = form < numForms;
  const CartanNbr n = d_Cartan.size();
  const CartanNbr start = dual ? n - 1 : 0;

  // parts[c]: the parts attached to class c and not yet passed on; attached[c]
  // the forms among them, while c waits for its turn
  std::vector<std::vector<FormPart>> parts(n);
  std::vector<bitmap::BitMap> attached(n);
  parts[start] = startParts(dual, form, bG);

  for (CartanNbr step = 0; step < n; ++step) {
    const CartanNbr i = dual ? n - 1 - step : step;
    if (parts[i].empty())
      continue;  // not reached
    std::vector<FormPart> here;
    // Swapping the parts out, and emptying the bitmap below, releases the storage of a class once
    // its turn comes, so only classes still waiting hold any.
    here.swap(parts[i]);
    bitmap::BitMap().swap(attached[i]);
    // Parts arrive through several transitions in no fixed form order. A form is attached to a
    // class once, so the sort meets no ties.
    std::sort(here.begin(), here.end(),
              [](const FormPart& x, const FormPart& y) { return x.form < y.form; });
    if (!visit(i, here))
      return;

    const C_info& info = d_Cartan[i];
    // Torus parts are moved over the involution of the side in use: tw itself, or tw.w0 for the
    // dual, matching the elements with which the transition words were found.
    weyl::WeylElt x = info.tw;
    if (dual)
      d_W.mult(x, d_W.longest());
    for (const Transition& t : dual ? info.down : info.up) {
      if (!region.empty() && !region[t.target])
        continue;
      const std::vector<weyl::Generator>::const_iterator w = info.letters.begin() + t.letters;
      const weyl::WeylWord word(w, w + t.length);
      const weyl::WeylWord word2(w + t.length, w + t.length + t.length2);
      std::vector<FormPart>& there = parts[t.target];
      bitmap::BitMap& seen = attached[t.target];
      for (const FormPart& p : here) {
        const TorusBits bits(p.bits);
        // The root's grading at torus part 0 is flipped when the part shares an odd number of bits
        // with the root. For noncompact true and root 0010, part 0110 shares one bit, so the root
        // is compact and the form is skipped; part 0101 shares none and passes.
        if (t.noncompact == oddPairing(bits, t.root))
          continue;  // compact at the root
        if (one) {
          // With a single form, a nonempty list already means it is attached, so no bitmap is
          // needed. The target still waits for its turn, so its list has not been swapped out.
          if (!there.empty())
            continue;  // already attached
        } else {
          // The bitmap is allocated when the first part heads for the target; capacity 0 marks one
          // not yet in use.
          if (seen.capacity() == 0)
            bitmap::BitMap(numForms).swap(seen);
          if (seen.isMember(p.form))
            continue;
          // The first arrival wins, so the representative depends on the order of classes and
          // transitions. Reordering either may yield a different torus part for the same form.
          seen.insert(p.form);
        }
        // This repeats on the actual part the steps that found the transition: conjugate by word,
        // multiply by the Tits generator of s, conjugate by word2. The Weyl part then is the
        // target's involution, so storing the torus part is enough.
        tits::TitsElt b(tits::TorusPart(bits, r_s), x);
        bG.basedTwistedConjugate(b, word);
        bG.titsGroup().sigma_mult(t.s, b);
        bG.basedTwistedConjugate(b, word2);
        there.push_back(FormPart{p.form, static_cast<std::uint32_t>(b.t().data().to_ulong())});
      }
    }
  }
}

std::vector<bool> ComplexReductiveGroup::closure(CartanNbr c, bool dual) const {
  const CartanNbr n = d_Cartan.size();
  std::vector<bool> result(n, false);
  result[c] = true;
  // a class is in when one of the transitions the pass follows leads from it
  // into the set; those of a class lead only one way in the numbering
  for (CartanNbr step = 1; step < n; ++step) {
    // The scan moves away from c one class at a time, so the possible targets of k have been
    // decided before k is looked at. For c = 3 it tests 2, 1 and 0; in the dual case it tests 4, 5
    // and so on up to n - 1.
    if (dual ? c + step >= n : step > c)
      break;
    const CartanNbr k = dual ? c + step : c - step;
    for (const Transition& t : dual ? d_Cartan[k].down : d_Cartan[k].up)
      if (result[t.target]) {
        result[k] = true;
        break;
      }
  }
  return result;
}

std::vector<ComplexReductiveGroup::FormPart> ComplexReductiveGroup::parts(CartanNbr c,
                                                                           bool dual) const {
  std::vector<FormPart> result;
  // The region leaves the result unchanged: a class with a transition into the region is in the
  // region itself, so no source is lost and the first arrival at each of its classes is the same
  // as in a full pass.
  propagate(dual, closure(c, dual), ~RealFormNbr(0),
            [&](CartanNbr i, std::vector<FormPart>& here) {
              if (i != c)
                return true;
              // Taking the vector away is allowed because the visit then returns false. If the
              // pass went on, it would have no parts left to hand to further classes.
              result.swap(here);
              return false;
            });
  return result;
}

TorusBits ComplexReductiveGroup::onePart(CartanNbr c, RealFormNbr rf, bool dual) const {
  bool found = false;
  TorusBits result;
  propagate(dual, std::vector<bool>(), rf, [&](CartanNbr i, std::vector<FormPart>& here) {
    if (i == c) {
      found = true;
      result = TorusBits(here.front().bits);
    }
    // The pass stops at c, or at the first class reached beyond it when c itself was not reached;
    // found then stays false and the call throws.
    return dual ? i > c : i < c;
  });
  if (!found)
    throw std::logic_error("real form not carried by the Cartan class");
  return result;
}

TorusBits ComplexReductiveGroup::representative(CartanNbr c, RealFormNbr rf) const {
  return onePart(c, rf, false);
}

TorusBits ComplexReductiveGroup::dual_representative(CartanNbr c, RealFormNbr drf) const {
  return onePart(c, drf, true);
}

const bitmap::BitMap& ComplexReductiveGroup::carried(CartanNbr c, bool dual) const {
  const C_info& info = d_Cartan[c];
  bitmap::BitMap& result = dual ? info.dual_rep : info.rep;
  // Capacity 0 means not computed yet, which works because there is at least the quasisplit form.
  // Once the class object exists its labels give the set directly; otherwise the parts are
  // propagated to c. The set is filled in a local and swapped in when complete.
  if (result.capacity() == 0) {
    bitmap::BitMap forms(dual ? numDualRealForms() : numRealForms());
    if (info.class_pt != nullptr)
      for (RealFormNbr rf : dual ? dual_real_labels(c) : real_labels(c))
        forms.insert(rf);
    else
      for (const FormPart& p : parts(c, dual))
        forms.insert(p.form);
    result.swap(forms);
  }
  return result;
}

const bitmap::BitMap& ComplexReductiveGroup::real_forms(CartanNbr c) const {
  return carried(c, false);
}

const bitmap::BitMap& ComplexReductiveGroup::dual_real_forms(CartanNbr c) const {
  return carried(c, true);
}

const bitmap::BitMap& ComplexReductiveGroup::classesOf(RealFormNbr rf, bool dual) const {
  std::vector<bitmap::BitMap>& sets = dual ? d_dualCartanSets : d_CartanSets;
  if (rf >= sets.size())
    throw std::logic_error("real form out of range");
  if (sets[rf].capacity() == 0) {
    bitmap::BitMap classes(d_Cartan.size());
    // The visitor returns true throughout so that the pass covers every class the form reaches,
    // not just those up to some target.
    propagate(dual, std::vector<bool>(), rf, [&](CartanNbr i, std::vector<FormPart>&) {
      classes.insert(i);
      return true;
    });
    sets[rf].swap(classes);
  }
  return sets[rf];
}

CartanNbr ComplexReductiveGroup::mostSplit(RealFormNbr rf) const {
  const bitmap::BitMap& classes = Cartan_set(rf);
  // The search starts one past the last class and backs up to the highest member. For classes 0, 1
  // and 4 out of 7 it goes from 7 to 4. The set is not empty, as the start class carries each
  // form.
  std::uint64_t result = classes.capacity();
  classes.back_up(result);
  return result;
}

const poset::Poset& ComplexReductiveGroup::CartanOrder() const {
  if (!d_haveOrder) {
    poset::HasseDiagram predecessors(d_Cartan.size());
    for (CartanNbr c = 0; c < d_Cartan.size(); ++c)
      predecessors[c].assign(d_Cartan[c].below.begin(), d_Cartan[c].below.end());
    poset::Poset(predecessors).swap(d_CartanOrder);
    d_haveOrder = true;
  }
  return d_CartanOrder;
}

bitmap::BitMap ComplexReductiveGroup::Cayley_predecessors(CartanNbr c) const {
  // Capacity c is enough because predecessors have smaller numbers than c; for class 0 the result
  // is empty.
  bitmap::BitMap result(c);
  for (CartanNbr i : d_Cartan[c].below)
    result.insert(i);
  return result;
}

// Works in three stages: make the two root sums dominant, keep the generators that fix both sums,
// then use those to make the involution send the remaining simple roots to positive ones. Each
// conjugation of tw is matched by a right multiplication of c, so c collects the letters in the
// order applied.
weyl::WeylElt ComplexReductiveGroup::canonicalize(weyl::WeylElt& tw, GeneratorSet gens) const {
  // the real and imaginary roots of tw, without the simple systems of
  // InvolutionData
  const std::vector<rootdata::RootNbr> images =
      d_rootDatum.extend_to_roots(twistedWeylGroup().simple_images(d_rootDatum, tw));
  // The opposite of root r has number numRoots - 1 - r, which is what the test for real roots
  // uses. With 12 roots, a root 2 sent to 9 is real, since 2 + 9 + 1 = 12.
  const std::size_t numRoots = d_rootDatum.numRoots();
  bitmap::BitMap real(numRoots), imaginary(numRoots);
  for (rootdata::RootNbr r = 0; r < numRoots; ++r)
    if (images[r] == r)
      imaginary.insert(r);
    else if (r + images[r] + 1 == numRoots)
      real.insert(r);
  matrix::Vector<int> rhoReal = d_rootDatum.twoRho(real);
  matrix::Vector<int> rhoImaginary = d_rootDatum.twoRho(imaginary);
  const weyl::TwistedWeylGroup& tW = twistedWeylGroup();
  weyl::WeylElt c;

  // make (rhoReal, rhoImaginary) dominant, lexicographically
  for (;;) {
    bitset::BitSet<16>::iterator it = gens.begin();
    for (; it(); ++it) {
      const int real = d_rootDatum.scalarProduct(rhoReal, d_rootDatum.simpleRootNumber(*it));
      if (real < 0)
        break;
      // The imaginary sum is consulted only when the pairing with the real sum is 0. The
      // reflection then fixes rhoReal, so improving the second sum does not spoil the first.
      if (real == 0 &&
          d_rootDatum.scalarProduct(rhoImaginary, d_rootDatum.simpleRootNumber(*it)) < 0)
        break;
    }
    if (!it())
      break;
    const weyl::Generator s = static_cast<weyl::Generator>(*it);
    // The sums can be reflected instead of recomputed. A simple root that is real or imaginary
    // pairs to 2 with its own sum and so is not picked here; reflecting in another simple root
    // carries positive roots of either kind to positive roots.
    d_rootDatum.simpleReflect(rhoReal, s);
    d_rootDatum.simpleReflect(rhoImaginary, s);
    tW.twistedConjugate(tw, s);
    d_W.mult(c, s);
  }

  // keep the generators orthogonal to both sums
  for (bitset::BitSet<16>::iterator it = gens.begin(); it(); ++it) {
    const rootdata::RootNbr alpha = d_rootDatum.simpleRootNumber(*it);
    // Both sums are dominant for gens by now, so not positive means zero. Reflections in the
    // generators kept leave both sums unchanged, and the last stage cannot undo the first.
    if (d_rootDatum.scalarProduct(rhoReal, alpha) > 0 ||
        d_rootDatum.scalarProduct(rhoImaginary, alpha) > 0)
      gens.reset(*it);
  }

  // make theta_tw positive on the remaining simple roots
  for (;;) {
    const weyl::WeylWord word = d_W.word(tw);
    bitset::BitSet<16>::iterator it = gens.begin();
    for (; it(); ++it) {
      // The image of the simple root under theta_tw: first the twist, then the letters of tw from
      // last to first. For the word 0, 1 the reflection in 1 comes before the one in 0.
      rootdata::RootNbr image = d_rootTwist[d_rootDatum.simpleRootNumber(*it)];
      for (std::size_t l = word.size(); l-- > 0;)
        image = d_rootDatum.simpleReflected(image, word[l]);
      if (!d_rootDatum.isPositiveRoot(image))
        break;
    }
    if (!it())
      break;
    const weyl::Generator s = static_cast<weyl::Generator>(*it);
    // The root is not real, since a real simple root was dropped above for its positive pairing
    // with rhoReal. Conjugating therefore shortens tw by two, and the loop ends. The word is
    // computed anew for the next scan.
    tW.twistedConjugate(tw, s);
    d_W.mult(c, s);
  }
  return c;
}

CartanNbr ComplexReductiveGroup::class_number(weyl::WeylElt tw) const {
  // tw is a by-value copy because canonicalize rewrites it. The full set of generators must be
  // used, as for the keys of d_classOf.
  canonicalize(tw, allGenerators(semisimpleRank()));
  const std::map<weyl::WeylElt, CartanNbr>::const_iterator found = d_classOf.find(tw);
  return found == d_classOf.end() ? ~CartanNbr(0) : found->second;
}

matrix::Matrix<int> ComplexReductiveGroup::involutionMatrix(const weyl::WeylElt& tw) const {
  return d_rootDatum.matrix(d_W.word(tw)) * distinguished();
}

setutils::Permutation ComplexReductiveGroup::simple_twist() const {
  setutils::Permutation result(semisimpleRank());
  // The constructor calls this while filling d_rootTwist, so it may read only members declared
  // before that one.
  for (std::size_t i = 0; i < result.size(); ++i)
    result[i] = d_titsGroup.twisted(static_cast<weyl::Generator>(i));
  return result;
}

weyl::WeylInterface make_twist(const rootdata::RootDatum& rd, const matrix::Matrix<int>& theta) {
  weyl::WeylInterface result;
  // The images are compared as lattice vectors. If theta exchanges two simple roots 0 and 1,
  // entries 0 and 1 become 1 and 0; entries from the semisimple rank on keep their default.
  for (std::size_t i = 0; i < rd.semisimpleRank(); ++i) {
    const matrix::Vector<int> image = theta.apply(rd.simpleRoot(i));
    std::size_t j = 0;
    while (j < rd.semisimpleRank() && rd.simpleRoot(j) != image)
      ++j;
    if (j == rd.semisimpleRank())
      throw std::logic_error("twist: the involution maps a simple root to no simple root");
    result[i] = static_cast<unsigned char>(j);
  }
  return result;
}

void Cayley_and_cross_part(bitmap::BitMap& cayley, weyl::WeylWord& cross,
                           const weyl::WeylElt& tw, const rootdata::RootSystem& rs,
                           const weyl::TwistedWeylGroup& tW) {
  const weyl::InvolutionWord steps = tW.involution_expr(tw);
  cross.clear();
  rootdata::RootList roots;
  // A step of 0 or more is a Cayley step; a negative one is the complement of a cross generator,
  // so -2 means generator 1. For the steps 0, -2, 2 the walk from the end collects root 2,
  // reflects it in 1, then adds root 0, leaving cross as the single letter 1.
  for (std::size_t i = steps.size(); i-- > 0;)
    if (steps[i] < 0) {
      const weyl::Generator s = static_cast<weyl::Generator>(~steps[i]);
      cross.push_back(s);
      for (rootdata::RootNbr& r : roots)
        r = rs.simpleReflected(r, s);
    } else {
      roots.push_back(rs.simpleRootNumber(steps[i]));
    }
  bitmap::BitMap result(rs.numRoots());
  for (rootdata::RootNbr r : roots)
    result.insert(r);
  cayley = rs.long_orthogonalize(result);
}

// ---------------------------------------------------------------------------
// Operations without callers in the system

matrix::Vector<int> ComplexReductiveGroup::posRealRootSum(const weyl::WeylElt& tw) const {
  return d_rootDatum.twoRho(cartanclass::InvolutionData(*this, tw).real_roots());
}

matrix::Vector<int> ComplexReductiveGroup::posImaginaryRootSum(const weyl::WeylElt& tw) const {
  return d_rootDatum.twoRho(cartanclass::InvolutionData(*this, tw).imaginary_roots());
}

weyl::WeylElt ComplexReductiveGroup::reflection(rootdata::RootNbr r,
                                                const weyl::WeylElt& w) const {
  const weyl::WeylWord word = d_rootDatum.reflectionWord(r);
  weyl::WeylElt result = w;
  // Left multiplication puts each new letter in front, so the word is taken from its end. For 0,
  // 1, 0 the result is s0.s1.s0.w.
  for (std::size_t i = word.size(); i-- > 0;)
    d_W.leftMult(result, word[i]);
  return result;
}

void ComplexReductiveGroup::twisted_act(const weyl::WeylElt& w, matrix::Vector<int>& v) const {
  // theta must act before w, the same order as in the product formed by involutionMatrix.
  v = distinguished().apply(v);
  d_W.act(d_rootDatum, w, v);
}

void crossTransform(rootdata::RootList& roots, const weyl::WeylWord& word,
                    const rootdata::RootSystem& rs) {
  // Taking the last letter first makes the word act on the roots as the Weyl group element it
  // spells. An empty word leaves the roots as they are.
  for (std::size_t i = word.size(); i-- > 0;)
    for (rootdata::RootNbr& r : roots)
      r = rs.simpleReflected(r, word[i]);
}

}  // namespace complexredgp
}  // namespace vorel
