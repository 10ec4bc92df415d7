// The complex reductive group and the enumeration of its Cartan classes.
#include "structure/complexredgp.h"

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

ComplexReductiveGroup::C_info::C_info(const ComplexReductiveGroup& G, const weyl::WeylElt& w,
                                      CartanNbr n)
    : tw(w),
      rep(G.numRealForms()),
      dual_rep(G.numDualRealForms()),
      real_forms(G.numRealForms()),
      dual_real_forms(G.numDualRealForms()),
      below(n),
      class_pt(nullptr) {}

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
      d_CartanOrder(0),
      d_mostSplit(d_fundamental.numRealForms(), 0) {
  // the fundamental class carries every real form; the representative makes
  // each twist-fixed simple root compact exactly when it is compact there
  d_Cartan.push_back(C_info(*this, weyl::Identity, 0));
  const rootdata::RootList simpleRoots = d_rootDatum.simpleRootList();
  for (RealFormNbr k = 0; k < numRealForms(); ++k) {
    d_Cartan[0].rep.insert(k);
    d_Cartan[0].real_forms[k] = cartanclass::restrictGrading(
        d_fundamental.compactRoots(d_fundamental.weakRealRep(k)), simpleRoots);
  }

  imaginaryPass();

  std::vector<std::vector<std::uint64_t> > predecessors(d_Cartan.size());
  for (CartanNbr c = 0; c < d_Cartan.size(); ++c)
    for (bitmap::BitMap::iterator it = d_Cartan[c].below.begin(); it(); ++it)
      predecessors[c].push_back(*it);
  d_CartanOrder = poset::Poset(predecessors);

  realPass();
}

ComplexReductiveGroup::~ComplexReductiveGroup() {
  for (C_info& info : d_Cartan)
    delete info.class_pt;
}

void ComplexReductiveGroup::imaginaryPass() {
  const tits::BasedTitsGroup bG(*this);
  const tits::TitsGroup& adjoint = bG.titsGroup();
  const rootdata::RootSystem& rs = rootSystem();
  const std::size_t r_s = semisimpleRank();

  // d_Cartan grows during the loop: classes are read by index
  for (CartanNbr i = 0; i < d_Cartan.size(); ++i) {
    const weyl::WeylElt tw_i = d_Cartan[i].tw;
    const cartanclass::InvolutionData id(*this, tw_i);
    const bitmap::BitMap& imaginary = id.imaginary_roots();
    for (bitmap::BitMap::iterator it = imaginary.pos(rs.numPosRoots()); it(); ++it) {
      if (not imaginary.isMember(*it))
        continue;
      const TorusBits v = bitvector::BitVector<16>(rs.root_expr(*it)).data();

      // conjugate until the root is simple, recording the letters
      tits::TitsElt a(adjoint, tw_i);
      weyl::WeylWord word;
      rootdata::RootNbr r = *it;
      while (not rs.isSimpleRoot(r)) {
        const weyl::Generator s = static_cast<weyl::Generator>(rs.firstDescent(r));
        word.push_back(s);
        bG.basedTwistedConjugate(a, s);
        r = rs.simpleReflected(r, s);
      }
      const weyl::Generator s = static_cast<weyl::Generator>(rs.simpleRootIndex(r));
      const bool g = bG.simpleGrading(a, s);  // r noncompact at (0, tw_i)

      weyl::WeylElt tw = a.w();
      d_W.leftMult(tw, s);
      const weyl::WeylWord word2 = d_W.word(canonicalize(tw, allGenerators(r_s)));

      CartanNbr k = 0;
      while (k < d_Cartan.size() and d_Cartan[k].tw != tw)
        ++k;
      if (k == d_Cartan.size())
        d_Cartan.push_back(C_info(*this, tw, k));
      if (k <= i)
        throw std::logic_error("Cayley transform leads to a Cartan class that is not higher");
      d_Cartan[k].below.insert(i);

      for (bitmap::BitMap::iterator h = d_Cartan[i].rep.begin(); h(); ++h) {
        const TorusBits t_h = d_Cartan[i].real_forms[*h];
        if (g == oddPairing(t_h, v) or d_Cartan[k].rep.isMember(*h))
          continue;  // compact at r, or already attached
        d_Cartan[k].rep.insert(*h);
        tits::TitsElt b(tits::TorusPart(t_h, r_s), tw_i);
        bG.basedTwistedConjugate(b, word);
        adjoint.sigma_mult(s, b);
        bG.basedTwistedConjugate(b, word2);
        d_Cartan[k].real_forms[*h] = b.t().data();
        d_mostSplit[*h] = k;
      }
    }
  }
}

void ComplexReductiveGroup::realPass() {
  const tits::BasedTitsGroup dG(*this, tags::DualTag());
  const tits::TitsGroup& dualAdjoint = dG.titsGroup();
  const rootdata::RootSystem& rs = rootSystem();
  const std::size_t r_s = semisimpleRank();
  const weyl::WeylElt& w0 = d_W.longest();

  // the last class is the class of w0, which carries every dual real form
  const CartanNbr last = d_Cartan.size() - 1;
  {
    weyl::WeylElt tw = w0;
    const weyl::WeylWord word0 = d_W.word(canonicalize(tw, allGenerators(r_s)));
    if (tw != d_Cartan[last].tw)
      throw std::logic_error("the last Cartan class found is not the class of w0");
    const rootdata::RootList simpleRoots = d_dualRootDatum.simpleRootList();
    for (RealFormNbr k = 0; k < numDualRealForms(); ++k) {
      d_Cartan[last].dual_rep.insert(k);
      const TorusBits compact = cartanclass::restrictGrading(
          d_dualFundamental.compactRoots(d_dualFundamental.weakRealRep(k)), simpleRoots);
      tits::TitsElt b(tits::TorusPart(compact, r_s), weyl::Identity);
      dG.basedTwistedConjugate(b, word0);
      d_Cartan[last].dual_real_forms[k] = b.t().data();
    }
  }

  for (CartanNbr j = d_Cartan.size(); j-- > 0;) {
    const weyl::WeylElt tw_j = d_Cartan[j].tw;
    weyl::WeylElt dualInvolution = tw_j;
    d_W.mult(dualInvolution, w0);
    const cartanclass::InvolutionData id(*this, tw_j);
    const bitmap::BitMap& real = id.real_roots();
    for (bitmap::BitMap::iterator it = real.pos(rs.numPosRoots()); it(); ++it) {
      if (not real.isMember(*it))
        continue;
      const TorusBits v = bitvector::BitVector<16>(rs.coroot_expr(*it)).data();

      tits::TitsElt a(dualAdjoint, dualInvolution);
      weyl::WeylElt u = tw_j;
      weyl::WeylWord word;
      rootdata::RootNbr r = *it;
      while (not rs.isSimpleRoot(r)) {
        const weyl::Generator s = static_cast<weyl::Generator>(rs.firstDescent(r));
        word.push_back(s);
        dG.basedTwistedConjugate(a, s);
        twistedWeylGroup().twistedConjugate(u, s);
        r = rs.simpleReflected(r, s);
      }
      const weyl::Generator s = static_cast<weyl::Generator>(rs.simpleRootIndex(r));
      const bool g = dG.simpleGrading(a, s);

      d_W.leftMult(u, s);
      const weyl::WeylWord word2 = d_W.word(canonicalize(u, allGenerators(r_s)));

      // an inverse Cayley transform leads to a lower class
      CartanNbr k = j;
      do {
        if (k == 0)
          throw std::logic_error("inverse Cayley transform leads to no lower Cartan class");
        --k;
      } while (d_Cartan[k].tw != u);

      for (bitmap::BitMap::iterator h = d_Cartan[j].dual_rep.begin(); h(); ++h) {
        const TorusBits t_h = d_Cartan[j].dual_real_forms[*h];
        if (g == oddPairing(t_h, v) or d_Cartan[k].dual_rep.isMember(*h))
          continue;
        d_Cartan[k].dual_rep.insert(*h);
        tits::TitsElt b(tits::TorusPart(t_h, r_s), dualInvolution);
        dG.basedTwistedConjugate(b, word);
        dualAdjoint.sigma_mult(s, b);
        dG.basedTwistedConjugate(b, word2);
        d_Cartan[k].dual_real_forms[*h] = b.t().data();
      }
    }
  }
}

weyl::WeylElt ComplexReductiveGroup::canonicalize(weyl::WeylElt& tw, GeneratorSet gens) const {
  const cartanclass::InvolutionData id(*this, tw);
  matrix::Vector<int> rhoReal = d_rootDatum.twoRho(id.real_roots());
  matrix::Vector<int> rhoImaginary = d_rootDatum.twoRho(id.imaginary_roots());
  const weyl::TwistedWeylGroup& tW = twistedWeylGroup();
  weyl::WeylElt c;

  // make (rhoReal, rhoImaginary) dominant, lexicographically
  for (;;) {
    bitset::BitSet<16>::iterator it = gens.begin();
    for (; it(); ++it) {
      const int real = d_rootDatum.scalarProduct(rhoReal, d_rootDatum.simpleRootNumber(*it));
      if (real < 0)
        break;
      if (real == 0 and
          d_rootDatum.scalarProduct(rhoImaginary, d_rootDatum.simpleRootNumber(*it)) < 0)
        break;
    }
    if (not it())
      break;
    const weyl::Generator s = static_cast<weyl::Generator>(*it);
    d_rootDatum.simpleReflect(rhoReal, s);
    d_rootDatum.simpleReflect(rhoImaginary, s);
    tW.twistedConjugate(tw, s);
    d_W.mult(c, s);
  }

  // keep the generators orthogonal to both sums
  for (bitset::BitSet<16>::iterator it = gens.begin(); it(); ++it) {
    const rootdata::RootNbr alpha = d_rootDatum.simpleRootNumber(*it);
    if (d_rootDatum.scalarProduct(rhoReal, alpha) > 0 or
        d_rootDatum.scalarProduct(rhoImaginary, alpha) > 0)
      gens.reset(*it);
  }

  // make theta_tw positive on the remaining simple roots
  for (;;) {
    const weyl::WeylWord word = d_W.word(tw);
    bitset::BitSet<16>::iterator it = gens.begin();
    for (; it(); ++it) {
      rootdata::RootNbr image = d_rootTwist[d_rootDatum.simpleRootNumber(*it)];
      for (std::size_t l = word.size(); l-- > 0;)
        image = d_rootDatum.simpleReflected(image, word[l]);
      if (not d_rootDatum.isPositiveRoot(image))
        break;
    }
    if (not it())
      break;
    const weyl::Generator s = static_cast<weyl::Generator>(*it);
    tW.twistedConjugate(tw, s);
    d_W.mult(c, s);
  }
  return c;
}

CartanNbr ComplexReductiveGroup::class_number(weyl::WeylElt tw) const {
  canonicalize(tw, allGenerators(semisimpleRank()));
  for (CartanNbr c = 0; c < d_Cartan.size(); ++c)
    if (d_Cartan[c].tw == tw)
      return c;
  return ~CartanNbr(0);
}

matrix::Matrix<int> ComplexReductiveGroup::involutionMatrix(const weyl::WeylElt& tw) const {
  return d_rootDatum.matrix(d_W.word(tw)) * distinguished();
}

setutils::Permutation ComplexReductiveGroup::simple_twist() const {
  setutils::Permutation result(semisimpleRank());
  for (std::size_t i = 0; i < result.size(); ++i)
    result[i] = d_titsGroup.twisted(static_cast<weyl::Generator>(i));
  return result;
}

weyl::WeylInterface make_twist(const rootdata::RootDatum& rd, const matrix::Matrix<int>& theta) {
  weyl::WeylInterface result;
  for (std::size_t i = 0; i < rd.semisimpleRank(); ++i) {
    const matrix::Vector<int> image = theta.apply(rd.simpleRoot(i));
    std::size_t j = 0;
    while (j < rd.semisimpleRank() and rd.simpleRoot(j) != image)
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
  for (std::size_t i = word.size(); i-- > 0;)
    d_W.leftMult(result, word[i]);
  return result;
}

void ComplexReductiveGroup::twisted_act(const weyl::WeylElt& w, matrix::Vector<int>& v) const {
  v = distinguished().apply(v);
  d_W.act(d_rootDatum, w, v);
}

void crossTransform(rootdata::RootList& roots, const weyl::WeylWord& word,
                    const rootdata::RootSystem& rs) {
  for (std::size_t i = word.size(); i-- > 0;)
    for (rootdata::RootNbr& r : roots)
      r = rs.simpleReflected(r, word[i]);
}

}  // namespace complexredgp
}  // namespace vorel
