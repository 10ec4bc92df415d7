// The complex reductive group with an inner class of real forms, and the
// enumeration of its Cartan classes.
//
// The group is a root datum with a distinguished involution theta of the
// character lattice (theta permutes the simple roots). Its constructor
// finds every Cartan class of the inner class as a canonical twisted
// involution, starting from the fundamental class (the identity) and
// following Cayley transforms through imaginary roots, and records the
// Cayley transforms and the inverse Cayley transforms through real roots
// out of each class. The real forms a class carries, with representative
// torus parts, follow the Cayley transforms up from the fundamental class;
// the dual real forms follow the inverse Cayley transforms down from the
// most split class. They are computed when asked for, so that the memory
// grows with the numbers of classes and of real forms, not with their
// product. Real forms are the weak real forms of the fundamental fiber, dual
// real forms those of the dual fundamental fiber; real form 0 is the
// quasisplit one.
#ifndef VOREL_STRUCTURE_COMPLEXREDGP_H
#define VOREL_STRUCTURE_COMPLEXREDGP_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "structure/cartanclass.h"
#include "structure/rootdata.h"
#include "structure/tits.h"
#include "structure/weyl.h"
#include "utilities/bitmap.h"
#include "utilities/bitset.h"
#include "utilities/matrix.h"
#include "utilities/poset.h"
#include "utilities/setutils.h"

namespace vorel {
namespace tits {
class BasedTitsGroup;
}
namespace complexredgp {

typedef std::size_t CartanNbr;
typedef std::size_t RealFormNbr;
// A set of generators of the Weyl group.
typedef bitset::BitSet<16> GeneratorSet;
// A torus part of an adjoint Tits group, as its bit set.
typedef bitset::BitSet<16> TorusBits;

class ComplexReductiveGroup {
 public:
  // A torus part of one carried real form (dual real form) at a class.
  struct FormPart {
    std::uint32_t form;
    std::uint32_t bits;  // the torus part as bits
  };
  // A Cayley transform through an imaginary root (inverse Cayley transform
  // through a real root) out of a class: the class it leads to, and what
  // moves the torus part of a real form (dual real form) there.
  struct Transition {
    CartanNbr target;
    TorusBits root;        // the root (coroot) mod 2: its parity with a torus part
    std::uint32_t letters; // position of the conjugating word in the class's letters
    std::uint16_t length;  // then its length, and the length of the canonicalizing
    std::uint16_t length2; // word that follows it in the letters
    weyl::Generator s;     // the simple root the root is conjugated to
    bool noncompact;       // the grading of s at torus part 0
  };
  // One Cartan class.
  struct C_info {
    weyl::WeylElt tw;                     // canonical twisted involution
    std::vector<CartanNbr> below;         // Cayley predecessors, increasing
    std::vector<Transition> up;           // through positive imaginary roots, in order
    std::vector<Transition> down;         // through positive real roots, in order
    std::vector<weyl::Generator> letters; // the words of the transitions
    // built on request, then owned by the group
    mutable std::unique_ptr<cartanclass::CartanClass> class_pt;
    // per weak real form of the fiber (dual fiber), once asked for
    mutable std::vector<RealFormNbr> real_labels;
    mutable std::vector<RealFormNbr> dual_real_labels;
    // the real forms (dual real forms) carried, once asked for
    mutable bitmap::BitMap rep;
    mutable bitmap::BitMap dual_rep;

    // Class with canonical involution tw, no transitions yet.
    explicit C_info(const weyl::WeylElt& tw);
  };

 private:
  rootdata::RootDatum d_rootDatum;
  rootdata::RootDatum d_dualRootDatum;
  cartanclass::Fiber d_fundamental;      // its torus holds theta
  cartanclass::Fiber d_dualFundamental;
  weyl::WeylGroup d_W;
  tits::TitsGroup d_titsGroup;           // its base is the twisted Weyl group
  tits::TitsGroup d_dualTitsGroup;
  setutils::Permutation d_rootTwist;     // the twist acting on all roots
  std::vector<C_info> d_Cartan;          // in order of discovery
  std::map<weyl::WeylElt, CartanNbr> d_classOf;  // the class of each canonical involution
  weyl::WeylWord d_word0;                // canonicalizes w0 to the last class's involution
  // built on request: the Cartan order, and per real form (dual real form)
  // its classes (capacity 0 until computed) and its most split class
  mutable poset::Poset d_CartanOrder;
  mutable bool d_haveOrder;
  mutable std::vector<bitmap::BitMap> d_CartanSets;
  mutable std::vector<bitmap::BitMap> d_dualCartanSets;

 public:
  // The group of the root datum rd with the inner class of theta, an integer
  // matrix on the character lattice that maps each simple root to a simple
  // root. Computes all Cartan classes and their transitions; the real forms
  // and the class objects are not built here. Throws std::logic_error
  // when theta is not such a matrix, and when a look-up that always succeeds
  // for such a theta fails (a Cayley transform that leads to no higher class,
  // an inverse Cayley transform to no lower class, a last class other than
  // the class of w0).
  ComplexReductiveGroup(const rootdata::RootDatum& rd, const matrix::Matrix<int>& theta);
  ComplexReductiveGroup(const ComplexReductiveGroup&) = delete;
  ComplexReductiveGroup& operator=(const ComplexReductiveGroup&) = delete;

  // Replaces tw by the canonical representative of its twisted conjugacy
  // class with respect to the generators in gens; returns c with
  // new tw = c^-1.(old tw).twist(c).
  weyl::WeylElt canonicalize(weyl::WeylElt& tw, GeneratorSet gens) const;
  // The number of the Cartan class of the twisted involution tw; all bits
  // set when its canonical form is not among the classes.
  CartanNbr class_number(weyl::WeylElt tw) const;
  // The lattice action of tw times theta.
  matrix::Matrix<int> involutionMatrix(const weyl::WeylElt& tw) const;
  // The permutation of the simple generators induced by theta.
  setutils::Permutation simple_twist() const;

  std::size_t semisimpleRank() const { return d_rootDatum.semisimpleRank(); }
  std::size_t rank() const { return d_rootDatum.rank(); }
  std::size_t numCartanClasses() const { return d_Cartan.size(); }
  std::size_t numRealForms() const { return d_fundamental.numRealForms(); }
  std::size_t numDualRealForms() const { return d_dualFundamental.numRealForms(); }

  const rootdata::RootDatum& rootDatum() const { return d_rootDatum; }
  const rootdata::RootSystem& rootSystem() const { return d_rootDatum; }
  const rootdata::RootDatum& dualRootDatum() const { return d_dualRootDatum; }
  const cartanclass::Fiber& fundamental() const { return d_fundamental; }
  const cartanclass::Fiber& dualFundamental() const { return d_dualFundamental; }
  // The distinguished involution.
  const matrix::Matrix<int>& distinguished() const { return d_fundamental.involution(); }
  const weyl::WeylGroup& weylGroup() const { return d_W; }
  const weyl::TwistedWeylGroup& twistedWeylGroup() const { return d_titsGroup; }
  const tits::TitsGroup& titsGroup() const { return d_titsGroup; }
  const tits::TitsGroup& dualTitsGroup() const { return d_dualTitsGroup; }
  const setutils::Permutation& rootTwist() const { return d_rootTwist; }
  // The Cartan order: the closure of the Cayley predecessors. Built on the
  // first request.
  const poset::Poset& CartanOrder() const;
  // The most split Cartan class of real form rf: the highest class carrying it.
  CartanNbr mostSplit(RealFormNbr rf) const;

  // The record of class c.
  const C_info& Cartan_info(CartanNbr c) const { return d_Cartan[c]; }
  const weyl::WeylElt& involution_of_Cartan(CartanNbr c) const { return d_Cartan[c].tw; }
  // The real forms (dual real forms) that class c carries, computed on the
  // first request and kept with the class.
  const bitmap::BitMap& real_forms(CartanNbr c) const;
  const bitmap::BitMap& dual_real_forms(CartanNbr c) const;
  // The representative torus part of real form rf (dual real form) at class
  // c, computed on each request. Throws std::logic_error when c does not
  // carry it.
  TorusBits representative(CartanNbr c, RealFormNbr rf) const;
  TorusBits dual_representative(CartanNbr c, RealFormNbr drf) const;
  // The classes from which a Cayley transform leads to class c, a set of
  // capacity c.
  bitmap::BitMap Cayley_predecessors(CartanNbr c) const;
  // The group's real form number of each weak real form of the fiber (dual
  // fiber) of class c; empty until the class object is built, then computed
  // on the first request.
  const std::vector<RealFormNbr>& real_labels(CartanNbr c) const;
  const std::vector<RealFormNbr>& dual_real_labels(CartanNbr c) const;

  // The sum of the positive real (imaginary) roots of the involution of tw.
  matrix::Vector<int> posRealRootSum(const weyl::WeylElt& tw) const;
  matrix::Vector<int> posImaginaryRootSum(const weyl::WeylElt& tw) const;
  // s_r.w, for a root number r.
  weyl::WeylElt reflection(rootdata::RootNbr r, const weyl::WeylElt& w) const;
  // v := w.theta.v.
  void twisted_act(const weyl::WeylElt& w, matrix::Vector<int>& v) const;

  // ---- The dual group, class objects and sizes

  // The dual group: the complex group of G's dual root datum with the dual
  // inner class. Its class t is G's class n-1-t (n classes), with the
  // canonical form of tw_(n-1-t).w0 as involution; its real forms are G's
  // dual real forms and its dual real forms G's real forms, with the same
  // numbers. Builds no class object and keeps no reference to G.
  ComplexReductiveGroup(const ComplexReductiveGroup& G, tags::DualTag);

  // The class object of class c, built by add_Cartan on first request. The
  // class objects are a cache: building one changes no answer, so the
  // queries that build them are const.
  const cartanclass::CartanClass& cartan(CartanNbr c) const;
  // Builds the class object of class c, whose real and dual real labels
  // are computed when first asked for; nothing when it exists. Propagates std::runtime_error
  // "Representative of impossible grading requested".
  void add_Cartan(CartanNbr c) const;
  // Fill the real (dual real) labels of class c, whose object must exist:
  // label j is the group's (dual) real form that weak real form j of the
  // class's fiber (dual fiber) stands for.
  void map_real_forms(CartanNbr c) const;
  void map_dual_real_forms(CartanNbr c) const;

  // The classes that carry real form rf (dual real form drf), a set of
  // capacity the number of classes; computed on the first request and kept.
  const bitmap::BitMap& Cartan_set(RealFormNbr rf) const { return classesOf(rf, false); }
  const bitmap::BitMap& dual_Cartan_set(RealFormNbr drf) const { return classesOf(drf, true); }
  // The number of KGB elements of rf (of the dual KGB set of drf) over each
  // twisted involution of class c. Builds the class object when missing.
  // Throws std::logic_error when c does not carry rf (drf); so do the sizes
  // below for such a class.
  std::uint64_t fiberSize(RealFormNbr rf, CartanNbr c) const;
  std::uint64_t dualFiberSize(RealFormNbr drf, CartanNbr c) const;
  // The size of the KGB set of rf over the classes in cartans, which must all
  // carry rf: the sum of orbit size times fiberSize.
  std::uint64_t KGB_size(RealFormNbr rf, const bitmap::BitMap& cartans) const;
  // The size of the block of rf and drf over cartans, whose classes must
  // carry both: the sum of orbit size times both fiber sizes.
  std::uint64_t block_size(RealFormNbr rf, RealFormNbr drf, const bitmap::BitMap& cartans) const;
  // The number of twisted involutions in the classes of cartans (in all
  // classes).
  std::uint64_t numInvolutions(const bitmap::BitMap& cartans) const;
  std::uint64_t numInvolutions() const;
  // The positive roots that are noncompact for real form rf on class c
  // (capacity 2N); c must carry rf.
  bitmap::BitMap noncompactPosRootSet(RealFormNbr rf, CartanNbr c) const;

 private:
  // Finds the transitions of every class in order, the Cayley transforms
  // first: when discover is set, classes reached for the first time are
  // appended and the Cayley predecessors recorded; otherwise every class
  // reached must exist already.
  void findTransitions(bool discover);
  // Its steps: the Cayley transforms out of every class (discovering the
  // classes when discover is set), the word d_word0 (checking that the last
  // class is the class of w0), the inverse Cayley transforms.
  void findCayleyTransforms(bool discover);
  void findWord0();
  void findInverseCayleyTransforms();
  // The torus parts of the forms carried by the classes, moved from the
  // fundamental class up through Cayley transforms (dual: from the last
  // class down through inverse Cayley transforms), a form being attached to
  // a class by the first transition that reaches it with the form
  // noncompact there. Only the classes of region (all when empty) are
  // visited, and only form (all when out of range); visit(c, parts) is
  // called on each class reached, with its parts in increasing form order,
  // and the pass stops when it returns false.
  template <typename Visit>
  void propagate(bool dual, const std::vector<bool>& region, RealFormNbr form,
                 Visit visit) const;
  // The parts at the start class of propagate: the fundamental class (dual:
  // the last class), for form only when it is in range; bG is the based Tits
  // group (dual: of the dual) that propagate uses.
  std::vector<FormPart> startParts(bool dual, RealFormNbr form,
                                   const tits::BasedTitsGroup& bG) const;
  // The classes below c (dual: above c), c included.
  std::vector<bool> closure(CartanNbr c, bool dual) const;
  // The torus parts of the forms (dual: dual forms) carried by class c.
  std::vector<FormPart> parts(CartanNbr c, bool dual) const;
  TorusBits onePart(CartanNbr c, RealFormNbr rf, bool dual) const;
  const bitmap::BitMap& carried(CartanNbr c, bool dual) const;
  // labels := the real (dual real) labels of class c, whose fiber (dual
  // fiber) is F.
  void realLabels(std::vector<RealFormNbr>& labels, CartanNbr c,
                  const cartanclass::Fiber& F) const;
  void dualRealLabels(std::vector<RealFormNbr>& labels, CartanNbr c,
                      const cartanclass::Fiber& F) const;
  const bitmap::BitMap& classesOf(RealFormNbr rf, bool dual) const;
};

// The position of rf in the labels of a class (the local weak real form of
// rf there). Throws std::logic_error when rf is not among them.
std::size_t labelPosition(const std::vector<RealFormNbr>& labels, RealFormNbr rf);

// The twist of the distinguished involution theta: entry i is the position
// of the simple root theta(alpha_i), for i below the semisimple rank. Throws
// std::logic_error when theta(alpha_i) is not a simple root.
weyl::WeylInterface make_twist(const rootdata::RootDatum& rd, const matrix::Matrix<int>& theta);

// Splits the twisted involution tw of tW into a set of Cayley roots (made
// long-orthogonal, a set over all root numbers of rs) and a cross word.
void Cayley_and_cross_part(bitmap::BitMap& cayley, weyl::WeylWord& cross,
                           const weyl::WeylElt& tw, const rootdata::RootSystem& rs,
                           const weyl::TwistedWeylGroup& tW);

// For each letter of word from the last to the first, replaces every root
// of roots by its image under that simple reflection.
void crossTransform(rootdata::RootList& roots, const weyl::WeylWord& word,
                    const rootdata::RootSystem& rs);

// The adjoint fiber element x of fiber whose noncompact roots, restricted to
// the root list rl, form the grading g; 0 when there is none.
cartanclass::AdjointFiberElt makeRepresentative(const gradings::Grading& g,
                                                const rootdata::RootList& rl,
                                                const cartanclass::Fiber& fiber);

}  // namespace complexredgp
}  // namespace vorel

#endif
