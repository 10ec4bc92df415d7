// Standard modules of one real form restricted to K, in a normal form fixed
// by a Cartan class, a fiber element and the class of the weight modulo the
// lattice that the Cartan involution moves; the context that stores them,
// rewrites every module as a combination of final standard limit modules
// (Hecht-Schmid identities), grades them by height, and derives K-type
// formulas, K-type matrices and branching to K from them.
//
// Weights exchanged with callers are in doubled coordinates: a lattice
// vector v stands for the weight v/2 (exceptions are stated at the
// operations concerned).
#ifndef VOREL_GKMOD_STANDARDREPK_H
#define VOREL_GKMOD_STANDARDREPK_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "gkmod/kgb.h"
#include "structure/complexredgp.h"
#include "structure/enrichedtits.h"
#include "structure/tits.h"
#include "structure/weyl.h"
#include "utilities/bitmap.h"
#include "utilities/bitset.h"
#include "utilities/bitvector.h"
#include "utilities/free_abelian.h"
#include "utilities/hashtable.h"
#include "utilities/matrix.h"
#include "utilities/subquotient.h"

namespace vorel {
namespace realredgp {
class RealReductiveGroup;
}

namespace standardrepk {

typedef std::uint32_t seq_no;  // number of a module in a pool
typedef std::uint64_t level;   // a height or a height bound

// The largest absolute value of an entry of lambda - rho that the K-type
// computations accept: every weight they derive from such a parameter (Weyl
// conjugates, shifts by sums of roots, their pairings with coroots) stays
// far inside the range of int; heights and height bounds are summed in 64
// bits.
constexpr int weight_limit = 100000;
typedef std::pair<matrix::Vector<int>, bitset::BitSet<16> > HCParam;  // (free, torsion)

class KhatContext;

// A standard module restricted to K in normal form.
class StandardRepK {
  friend class KhatContext;

  std::size_t d_cartan;                 // Cartan class number
  bitvector::BitVector<16> d_fiberElt;  // canonical modulo the class's fiber subspace
  matrix::Vector<int> d_lambda;         // free part
  bitset::BitSet<16> d_torsion;         // torsion part

 public:
  StandardRepK() : d_cartan(0) {}
  StandardRepK(std::size_t c, const bitvector::BitVector<16>& fiber,
               const matrix::Vector<int>& free, bitset::BitSet<16> torsion)
      : d_cartan(c), d_fiberElt(fiber), d_lambda(free), d_torsion(torsion) {}

  std::size_t Cartan() const { return d_cartan; }
  const bitvector::BitVector<16>& fiber() const { return d_fiberElt; }
  const matrix::Vector<int>& freePart() const { return d_lambda; }
  bitset::BitSet<16> torsionPart() const { return d_torsion; }

  // Equal Cartan numbers, fiber bit words (not their dimensions), free parts
  // and torsion bit words.
  bool operator==(const StandardRepK& other) const;
  bool operator!=(const StandardRepK& other) const { return !operator==(other); }
  // By Cartan number, fiber bit word, free part (lexicographic, signed, a
  // proper prefix first), torsion bit word.
  bool operator<(const StandardRepK& other) const;

  // The hash code for a table of modulus slots (a power of 2).
  std::size_t hashCode(std::size_t modulus) const;
};

// The lattice data of one Cartan class: the splitting of a weight into its
// free part and its torsion part and back, and the fiber subspace.
struct Cartan_info {
  matrix::Matrix<int> freeProjector;      // (n-d) x n
  bitvector::BitMatrix torsionProjector;  // (d-i) x n over Z/2
  matrix::Matrix<int> freeLift;           // n x (n-d)
  std::vector<matrix::Vector<int> > torsionLift;  // d-i vectors
  subquotient::Subspace fiber_modulus;    // of (Z/2)^n
};

// The Smith reduction of theta - 1 (theta an n x n involution): b becomes
// the adapted basis of Z^n, invf the invariant factors (the first
// invf.size() vectors of b, times them, span the image).
void smithOfThetaMinusOne(const matrix::Matrix<int>& theta, std::vector<matrix::Vector<int> >& b,
                          std::vector<int>& invf);

// Orders final numbers by their heights, then by number.
struct graded_compare {
  const std::vector<level>* h;
  graded_compare() : h(nullptr) {}
  explicit graded_compare(const std::vector<level>* heights) : h(heights) {}
  bool operator()(seq_no a, seq_no b) const {
    const level ha = (*h)[a];
    const level hb = (*h)[b];
    return ha != hb ? ha < hb : a < b;
  }
};

// A combination of final numbers, lowest height first.
typedef free_abelian::Free_Abelian<seq_no, graded_compare> combination;
// A combination of standard modules, in the module order.
typedef free_abelian::Free_Abelian<StandardRepK> Char;
// (lowest K-type module, its formula)
typedef std::pair<StandardRepK, Char> CharForm;
// An equation (final number, combination of final numbers).
typedef std::pair<seq_no, combination> equation;

// The rewrite of every non-final module.
class SR_rewrites {
  std::vector<combination> d_rewrite;

 public:
  SR_rewrites() {}
  // The rewrite of non-final module n.
  const combination& lookup(seq_no n) const { return d_rewrite[n]; }
  // Appends a copy of the combination (n is not consulted).
  void equate(seq_no n, const combination& rhs) {
    (void)n;
    d_rewrite.push_back(rhs);
  }
  std::vector<combination>& list() { return d_rewrite; }
  const std::vector<combination>& list() const { return d_rewrite; }
};

// A set of simple roots as a hash table entry.
struct bitset_entry {
  bitset::BitSet<16> d_set;
  bitset_entry() {}
  explicit bitset_entry(bitset::BitSet<16> s) : d_set(s) {}
  std::size_t hashCode(std::size_t modulus) const { return d_set.to_ulong() & (modulus - 1); }
  bool operator!=(const bitset_entry& other) const { return d_set != other.d_set; }
  bool operator==(const bitset_entry& other) const { return d_set == other.d_set; }
};

// A projection matrix with its denominator: projection/denom.
struct proj_info {
  matrix::Matrix<int> projection;
  int denom;
  proj_info() : denom(1) {}
};

// A theta-stable parabolic subalgebra given by a strong involution.
class PSalgebra {
  tits::TitsElt d_strongInv;
  std::size_t d_cartan;
  bitset::BitSet<16> d_levi;      // simple roots real for the involution
  bitmap::BitMap d_nilpotents;    // positive roots not real for the involution

 public:
  // The parabolic of the strong involution a of G; kgb and enriched are
  // not consulted.
  PSalgebra(const tits::TitsElt& a, const kgb::KGB& kgb,
            const complexredgp::ComplexReductiveGroup& G,
            const tits::EnrichedTitsGroup& enriched);

  const tits::TitsElt& strong_involution() const { return d_strongInv; }
  std::size_t Cartan_no() const { return d_cartan; }
  bitset::BitSet<16> Levi_gens() const { return d_levi; }
  const bitmap::BitMap& nilpotents() const { return d_nilpotents; }
};

// One Hecht-Schmid identity: lh + lh2 = rh1 + rh2, absent terms zero.
class HechtSchmid {
  StandardRepK d_lh;
  std::optional<StandardRepK> d_lh2;
  std::optional<StandardRepK> d_rh1;
  std::optional<StandardRepK> d_rh2;

 public:
  // The identity with left-hand module s and no other term yet.
  explicit HechtSchmid(const StandardRepK& s) : d_lh(s) {}

  const StandardRepK& lh() const { return d_lh; }
  const std::optional<StandardRepK>& lh2() const { return d_lh2; }
  const std::optional<StandardRepK>& rh1() const { return d_rh1; }
  const std::optional<StandardRepK>& rh2() const { return d_rh2; }

  // Stores m as the second left-hand module.
  void add_lh(const StandardRepK& m) { d_lh2 = m; }
  // Stores a copy of m as the first right-hand module, or as the second
  // when there is a first one.
  void add_rh(const StandardRepK& m);
};

// The working context of the K-type computations for one real form.
class KhatContext {
  const complexredgp::ComplexReductiveGroup& d_G;
  const kgb::KGB& d_KGB;
  std::size_t d_realForm;
  tits::EnrichedTitsGroup d_Tg;
  std::vector<Cartan_info> d_data;
  std::vector<bitvector::BitMatrix> d_minusQuotient;  // mod-2 simple reflections

  std::vector<StandardRepK> d_nonfinalPool;
  std::vector<StandardRepK> d_finalPool;
  hashtable::HashTable<StandardRepK, seq_no> d_nonfinals;
  hashtable::HashTable<StandardRepK, seq_no> d_finals;
  std::vector<level> d_height_of;
  SR_rewrites d_rules;

  std::vector<bitset_entry> d_projPool;
  hashtable::HashTable<bitset_entry, std::uint64_t> d_projSets;
  std::vector<proj_info> d_projData;

 public:
  // The context of G_R's real form over kgb, a KGB set of that real form;
  // G_R's complex group and kgb must outlive the context. Builds the class
  // object of every Cartan class of the complex group.
  KhatContext(const realredgp::RealReductiveGroup& G_R, const kgb::KGB& kgb);
  KhatContext(const KhatContext&) = delete;
  KhatContext& operator=(const KhatContext&) = delete;

  const complexredgp::ComplexReductiveGroup& complexGroup() const { return d_G; }
  const rootdata::RootDatum& rootDatum() const { return d_G.rootDatum(); }
  const weyl::WeylGroup& weylGroup() const { return d_G.weylGroup(); }
  const kgb::KGB& kgb() const { return d_KGB; }
  std::size_t realForm() const { return d_realForm; }
  const tits::EnrichedTitsGroup& basedTitsGroup() const { return d_Tg; }
  const Cartan_info& Cartan_data(std::size_t c) const { return d_data[c]; }

  // The final modules, numbered in order of discovery, with their heights.
  std::size_t nr_reps() const { return d_finalPool.size(); }
  const std::vector<StandardRepK>& finalPool() const { return d_finalPool; }
  const std::vector<level>& heights() const { return d_height_of; }
  level height_of(seq_no n) const { return d_height_of[n]; }
  // A copy of final module n (not checked).
  StandardRepK rep_no(seq_no n) const { return d_finalPool[n]; }
  // The non-final modules met so far, and their rewrites.
  std::size_t nr_nonfinals() const { return d_nonfinalPool.size(); }
  const std::vector<StandardRepK>& nonfinalPool() const { return d_nonfinalPool; }
  const SR_rewrites& rewrites() const { return d_rules; }
  std::size_t nr_projections() const { return d_projData.size(); }

  // The empty combination of final numbers (ordered by this context's
  // heights).
  combination zero() const { return combination(graded_compare(&d_height_of)); }
  // 1 [n].
  combination single(seq_no n) const;

  // Lattice data (doubled weights).
  // The doubled weight of the free part and torsion part p on class c.
  matrix::Vector<int> lift(std::size_t c, const HCParam& p) const;
  matrix::Vector<int> lift(const StandardRepK& rep) const;
  // (free part, torsion part) of the doubled weight w on class c. Throws
  // std::runtime_error "Inexact integer division" when w - 2rho has an odd
  // entry.
  HCParam project(std::size_t c, matrix::Vector<int> w) const;
  // The (not yet normalised) module of the doubled weight lambda at the
  // Tits element a.
  StandardRepK std_rep(const matrix::Vector<int>& lambda, tits::TitsElt a) const;
  // lambda (a plain lattice vector) and a conjugated step by step to the
  // canonical twisted involution with respect to the generators gens.
  std::pair<matrix::Vector<int>, tits::TitsElt> Levi_rep(matrix::Vector<int> lambda,
                                                          tits::TitsElt a,
                                                          bitset::BitSet<16> gens) const;
  // The Tits element of rep: the fiber part pulled across the canonical
  // twisted involution of rep's class.
  tits::TitsElt titsElt(const StandardRepK& rep) const;

  // Hecht-Schmid identities and standardisation.
  // Replaces the free and torsion parts of rep by those of its normal form.
  void normalize(StandardRepK& rep) const;
  // Whether the lifted weight pairs non-negatively with every simple
  // imaginary coroot; else w := the first position that does not.
  bool isStandard(const StandardRepK& rep, std::size_t& w) const;
  // Whether some compact simple imaginary root has coroot pairing 0 with
  // the lifted weight; w := its position.
  bool isZero(const StandardRepK& rep, std::size_t& w) const;
  // Whether the weight pairs oddly with every simple real coroot; else
  // w := the first position where it pairs evenly.
  bool isFinal(const StandardRepK& rep, std::size_t& w) const;
  // The identity with lh = rep through the imaginary root alpha.
  HechtSchmid HS_id(const StandardRepK& rep, rootdata::RootNbr alpha) const;
  // The identity with lh = rep through the real root alpha.
  HechtSchmid back_HS_id(const StandardRepK& rep, rootdata::RootNbr alpha) const;
  // rep as a combination of final numbers; every module met is stored.
  combination standardize(StandardRepK rep);
  // The same for a combination of modules.
  combination standardize(const Char& X);
  // Standardises rep and reports the final modules and the expression on
  // standard output.
  void go(const StandardRepK& rep);

  // Heights.
  level height(const StandardRepK& rep) const;
  // The cached projection orthogonal to the simple coroots of S.
  const proj_info& get_projection(bitset::BitSet<16> S);
  // A lower bound for the heights of the K-types of a term of doubled
  // weight lambda.
  level height_bound(const matrix::Vector<int>& lambda);

  // K-type formulas.
  // The parabolic of rep; word := the conjugating letters.
  PSalgebra theta_stable_parabolic(const StandardRepK& rep, weyl::WeylWord& word) const;
  // The KGB elements reachable from the base of P through its Levi roots,
  // increasing; empty when no element carries P's strong involution.
  std::vector<kgb::KGBIndex> sub_KGB(const PSalgebra& P) const;
  // The alternating sum over the sub-KGB set of (plain weight, Tits element).
  // Throws std::logic_error when an element has no ascent inside the set.
  free_abelian::Free_Abelian<std::pair<matrix::Vector<int>, tits::TitsElt> > KGB_sum(
      const PSalgebra& P, const matrix::Vector<int>& lambda) const;
  // (rep, the formula of rep's lowest K-type), terms above bound dropped
  // (bound all ones: none).
  CharForm K_type_formula(const StandardRepK& rep, level bound);

  // K-type matrices and branching.
  // The terms of E of height at most b.
  combination truncate(const combination& E, level b) const;
  // The equation of final number n at bound b.
  equation mu_equation(seq_no n, level b);
  // The equations closed under the final numbers they mention.
  std::vector<equation> saturate(const std::set<equation>& system, level b);
  // The inverse of the triangularised saturated system; order := its order.
  matrix::Matrix<long> K_type_matrix(const std::set<equation>& system, level b,
                                     std::vector<seq_no>& order);
  // The K-type multiplicities of final module n up to height b. Throws
  // std::logic_error when an equation lacks its own module.
  combination branch(seq_no n, level b);

  // Printing.
  // lifted weight "@" fiber part "#" class.
  std::ostream& print(std::ostream& strm, const StandardRepK& rep) const;
  // " + "/" - ", coefficient and "*" when not 1, "R" number or the module;
  // "0" when empty.
  std::ostream& print(std::ostream& strm, const combination& c, bool as_numbers) const;
  std::ostream& print(std::ostream& strm, const Char& c) const;

 private:
  // Descends the root alpha to a simple root by simple reflections, moving
  // lambda, a (and V when given) along; returns the simple root.
  std::size_t descend(rootdata::RootNbr alpha, matrix::Vector<int>& lambda, tits::TitsElt& a,
                      subquotient::Subspace* V) const;
  const cartanclass::CartanClass& cartan(std::size_t c) const { return d_G.cartan(c); }
};

// The matrix of the system in a triangular order; order := the final
// numbers of its rows. Throws std::runtime_error "triangularize: system not
// saturated" or "triangularize: system has cycles".
matrix::Matrix<long> triangularize(const std::vector<equation>& system, std::vector<seq_no>& order);

// The inverse of a lower unitriangular matrix (entries above the diagonal
// are not read). Throws std::runtime_error "invert triangular: matrix is not
// square" or "invert triangular: not unitriangular".
matrix::Matrix<long> inverse_lower_triangular(const matrix::Matrix<long>& M);

}  // namespace standardrepk
}  // namespace vorel

#endif
