// Iterators for runs of checks over many groups: the Lie types of a rank
// (simple or semisimple, each multiset of factors once), the subgroups of a
// finite abelian group, tuples of members of a bit map, and the coverings of
// a Lie type as pre-root data (every lattice between the root lattice and
// the weight lattice, extended by a torus part).
#ifndef VOREL_TEST_TESTRUN_H
#define VOREL_TEST_TESTRUN_H

#include <cstdint>
#include <set>
#include <vector>

#include "structure/lietype.h"
#include "structure/prerootdata.h"
#include "utilities/abelian.h"
#include "utilities/bitmap.h"
#include "utilities/matrix.h"

namespace vorel {
namespace testrun {

// What a Lie type iterator enumerates: the simple types of the rank, the
// semisimple types of the rank, or only A_rank. Any other value enumerates
// nothing.
enum Category { Simple = 0, Semisimple = 1, FirstOnly = 2 };

// The Lie types of one rank, in a fixed order. Simple types of rank n come
// as A_n, B_n, C_n, D_n, E_n, F4, G2 where the rank allows them (n = 2:
// A2, B2, G2). Semisimple types come shape by shape (the factor ranks, non-
// decreasing, shapes ordered by number of parts and then lexicographically),
// and within a shape with non-decreasing types among factors of equal rank,
// so that each multiset of simple factors occurs once: rank 2 gives A2, B2,
// G2, A1.A1. The caller reads `type` and `done` directly.
class LieTypeIterator {
 public:
  lietype::LieType type;  // the current type
  std::uint64_t firstRank;
  std::uint64_t lastRank;
  Category category;
  bool done;

  // The first type of the category and rank (A_rank); done at once when the
  // rank is outside 1..16 or the category is not one of the three, the type
  // then empty. First and last rank are both set to rank.
  LieTypeIterator(Category c, std::uint64_t rank);
  virtual ~LieTypeIterator() {}

  // To the next type of the category. When the types of the current rank
  // are exhausted: the first type of the next rank if the current rank is
  // not the last rank, otherwise done (type unchanged).
  LieTypeIterator& operator++();
};

// Whether the shape (parts in non-decreasing order) is the last shape with
// its number of parts: its largest and smallest parts differ by at most 1.
bool isLast(const std::vector<std::uint64_t>& shape);

// Whether every factor of the type is the last simple type of its rank.
bool isLastInShape(const lietype::LieType& type);

// Whether the simple type is the last of its rank (A1, C3, D_n for n not 4,
// 6, 7, 8, and every E, F and G).
bool isLastSimple(const lietype::SimpleLieType& t);

// The simple type following t among the simple types of its rank; t must
// not be the last.
lietype::SimpleLieType nextSimple(const lietype::SimpleLieType& t);

// The shape following v (a shape that is not [1, ..., 1]) among the shapes
// of the same total: the next one with the same number of parts, or the
// first one, [1, ..., 1, n - k], with one part more.
std::vector<std::uint64_t> nextShape(const std::vector<std::uint64_t>& v);

// All n-tuples of members of a bit map S, as an odometer with the last
// coordinate fastest: from (m_0, ..., m_0) to (m_last, ..., m_last), m_0 the
// least member. The iterators refer to S, which the owner keeps alive and
// unchanged while this object is used. S must not be empty when n > 0.
class TorusPartIterator {
 public:
  std::uint64_t n;
  bitmap::BitMap::iterator first;
  bitmap::BitMap::iterator end;
  std::vector<bitmap::BitMap::iterator> positions;
  std::vector<std::uint64_t> values;  // the current tuple
  bool done;

  // At the first tuple of members of S.
  TorusPartIterator(std::uint64_t n, const bitmap::BitMap& S);
  // At the tuple given by positions (n iterators over the map of first and
  // end); the values are read from them.
  TorusPartIterator(std::uint64_t n, const std::vector<bitmap::BitMap::iterator>& positions,
                    const bitmap::BitMap::iterator& first, const bitmap::BitMap::iterator& end);
  virtual ~TorusPartIterator() {}

  // To the first tuple of members of S (S replaces the former map).
  void reset(const bitmap::BitMap& S);
  // To the next tuple; done after the last one (for n = 0 after the first
  // increment), the tuple then back at the first one.
  TorusPartIterator& operator++();
};

// The subgroups of a finite abelian group A as bit maps of element numbers
// (capacity |A|), level by level: {0} first, then at level k the subgroups
// B + <x> for each subgroup B found at level k - 1 and each cyclic generator
// x chosen so that B + <x> is not reached twice from the same B. Every
// subgroup is delivered at least once; one reached from several bases may
// be delivered again. The group is not owned and must outlive the iterator.
class SubgroupIterator {
 public:
  const abelian::FiniteAbelianGroup* group;
  std::vector<bitmap::BitMap> previousLevel;  // in increasing bit map order
  std::set<bitmap::BitMap> currentLevel;
  std::size_t base;  // index into previousLevel
  bitmap::BitMap subgroup;  // the current subgroup
  bitmap::BitMap candidates;
  bitmap::BitMap::iterator position;  // into candidates
  std::uint64_t level;
  bool done;

  // At the subgroup {0}.
  explicit SubgroupIterator(const abelian::FiniteAbelianGroup& A);
  // The same state, the position at the same candidate of the copied
  // candidates.
  SubgroupIterator(const SubgroupIterator& other);
  SubgroupIterator& operator=(const SubgroupIterator& other);
  virtual ~SubgroupIterator() {}

  // To the next subgroup; done after the last, the subgroup then unchanged.
  SubgroupIterator& operator++();
  // Moves the position to the next candidate x and makes the subgroup
  // base + <x>; when there is no further candidate, the position is at the
  // end of the candidates and the subgroup unchanged.
  void incrementGenerator();
  // Moves to the next base with candidates (to the next level when the
  // bases of this one are used up, done after the last level), then makes
  // the subgroup of its first candidate.
  void resetGenerator();

 private:
  friend class CoveringIterator;
  // The copy of other acting on the group A (a copy of other's group).
  SubgroupIterator(const SubgroupIterator& other, const abelian::FiniteAbelianGroup& A);
};

// Removes from C the cosets i x + B, 1 <= i < m with gcd(m, i) = 1, m the
// order of x modulo B: the elements y with B + <y> = B + <x> for that reason.
void updateCycGenerator(bitmap::BitMap& C, const abelian::FiniteAbelianGroup& A,
                        const bitmap::BitMap& B, abelian::GrpNbr x);

// Walks T minus B (B inside T) in increasing order, removing by
// updateCycGenerator the cosets of each element reached; returns the last
// element reached (the capacity of T when B = T).
abelian::GrpNbr quotGenerator(const abelian::FiniteAbelianGroup& A, const bitmap::BitMap& T,
                              const bitmap::BitMap& B);

// The candidates for extending the subgroup previousLevel[base]: the cyclic
// generators of A outside every subgroup of the previous level containing
// the base, less the generators of the extensions already found in the
// current level; when none is left, base is advanced and the candidates are
// prepared for the new base (base may pass the end: then nothing more is
// done). 0 is added last as the starting position. Does nothing when base
// is past the end.
void setCycGenerator(bitmap::BitMap& candidates, const std::vector<bitmap::BitMap>& previousLevel,
                     const std::set<bitmap::BitMap>& currentLevel, std::size_t& base,
                     const abelian::FiniteAbelianGroup& A);

// The element of A whose coordinate i is ((a mod t_i) w_i) mod t_i.
abelian::GrpNbr prodNbr(const abelian::GrpArr& w, std::uint64_t a,
                        const abelian::GroupType& type);

// The root data of a Lie type whose lattices lie between the root lattice
// and the weight lattice, extended by the torus factors: one per subgroup B
// of A = (weight lattice)/(root lattice), delivered by the subgroup
// iterator, and per tuple of coset representatives of B (one for each torus
// coordinate). The first covering is the one of {0} with the zero tuple:
// the root lattice extended by the torus part. A semisimple type has one
// covering per delivered subgroup. The caller reads `done` and `current`.
class CoveringIterator {
 public:
  lietype::LieType type;
  abelian::FiniteAbelianGroup A;  // the invariant factors greater than 1
  std::uint64_t rank;             // of the lattice
  std::uint64_t semisimpleRank;
  std::uint64_t torusRank;
  bitmap::BitMap reps;  // least element of each coset of the subgroup
  SubgroupIterator subgroups;
  TorusPartIterator torusParts;
  bool done;
  std::vector<matrix::Vector<int> > adaptedBasis;  // Smith basis of Z^rank
  prerootdata::PreRootDatum current;

  // At the first covering of the type.
  explicit CoveringIterator(const lietype::LieType& type);
  // A copy with its own group, subgroup iterator on it and torus part
  // iterator on its own reps, at the same covering.
  CoveringIterator(const CoveringIterator& other);
  CoveringIterator& operator=(const CoveringIterator& other);
  virtual ~CoveringIterator() {}

  // To the next covering: the next torus tuple, or the next subgroup with
  // the first tuple; done after the last (current then unchanged).
  CoveringIterator& operator++();

  // b := the basis of Z^rank, in the weight coordinates of the type, of the
  // lattice of the current subgroup and tuple.
  void makeBasis(std::vector<matrix::Vector<int> >& b) const;
  std::vector<matrix::Vector<int> > makeBasis() const;
};

}  // namespace testrun
}  // namespace vorel

#endif
