/*
 * Enumerates the Lie types of a given rank and, for each type, the root data of its coverings. A
 * covering is fixed by a subgroup of a finite abelian group A, taken from the Smith form of the
 * transposed Cartan matrix, and by one element of A per torus coordinate. CoveringIterator runs
 * the torus parts inside the subgroups and turns each pair into a lattice basis. The iterators set
 * done once they run out, so it must be tested before a value is used.
 */
#include "test/testrun.h"

#include "utilities/arithmetic.h"
#include "utilities/smithnormal.h"

namespace vorel {
namespace testrun {

// ---------------------------------------------------------------------------
// Lie types

bool isLastSimple(const lietype::SimpleLieType& t) {
  // Types of one rank come in the order A, B, C, D, then an exceptional one: rank 2 gives A, B, G,
  // rank 3 gives A, B, C, and rank 4 gives A, B, C, D, F.
  const std::size_t n = t.rank();
  switch (t.type()) {
    case 'A':
      return n == 1;
    case 'B':
      return false;
    case 'C':
      return n == 3;
    case 'D':
      return !(n == 4 || n == 6 || n == 7 || n == 8);
    default:
      return true;
  }
}

// Needs a t for which isLastSimple is false, since the default branch takes whatever reaches it
// for a D.
lietype::SimpleLieType nextSimple(const lietype::SimpleLieType& t) {
  const std::size_t n = t.rank();
  switch (t.type()) {
    case 'A':
      return lietype::SimpleLieType('B', n);
    case 'B':
      // Rank 2 goes straight to G, because C2 is the same type as B2.
      return n == 2 ? lietype::SimpleLieType('G', 2) : lietype::SimpleLieType('C', n);
    case 'C':
      return lietype::SimpleLieType('D', n);
    default:  // 'D'
      return n == 4 ? lietype::SimpleLieType('F', 4) : lietype::SimpleLieType('E', n);
  }
}

// Shapes are partitions of the rank in non-decreasing order. Parts that differ by at most 1 cannot
// be evened out further: 2 2 3 is the last shape of 7 in three parts.
bool isLast(const std::vector<std::uint64_t>& shape) {
  return shape.back() - shape.front() <= 1;
}

bool isLastInShape(const lietype::LieType& type) {
  for (const lietype::SimpleLieType& t : type)
    if (!isLastSimple(t))
      return false;
  return true;
}

// Within a fixed number of parts the shapes go from the most uneven to the most even: 7 in three
// parts gives 1 1 5, 1 2 4, 1 3 3, 2 2 3. A shape of ones must not be passed, as the first branch
// would append a part of 0.
std::vector<std::uint64_t> nextShape(const std::vector<std::uint64_t>& v) {
  const std::size_t k = v.size();
  std::uint64_t n = 0;
  for (std::uint64_t part : v)
    n += part;

  if (isLast(v)) {  // the first shape with one part more
    std::vector<std::uint64_t> result(k, 1);
    result.push_back(n - k);
    return result;
  }
  if (v.front() == 1) {
    const std::vector<std::uint64_t> w(v.begin() + 1, v.end());
    if (isLast(w)) {  // the first shape with k parts, all at least 2
      std::vector<std::uint64_t> result(k - 1, 2);
      result.push_back(n - 2 * (k - 1));
      return result;
    }
    std::vector<std::uint64_t> result(1, 1);
    const std::vector<std::uint64_t> rest = nextShape(w);
    result.insert(result.end(), rest.begin(), rest.end());
    return result;
  }
  // Lowering every part by 1 leaves the differences alone, so the recursion keeps the number of
  // parts: 2 5 becomes 1 4, moves on to 2 3 and is raised to 3 4.
  std::vector<std::uint64_t> smaller(v);
  for (std::uint64_t& part : smaller)
    --part;
  std::vector<std::uint64_t> result = nextShape(smaller);
  for (std::uint64_t& part : result)
    ++part;
  return result;
}

namespace {

// The first type of a shape: every factor A.
lietype::LieType firstOfShape(const std::vector<std::uint64_t>& shape) {
  lietype::LieType type;
  for (std::uint64_t part : shape)
    type.push_back(lietype::SimpleLieType('A', part));
  return type;
}

// The semisimple type after `type`; false when `type` is the last of its
// rank.
bool nextSemisimple(lietype::LieType& type) {
  // A product of rank-one factors ends the walk; nextShape has no successor for it.
  bool allRankOne = true;
  for (const lietype::SimpleLieType& t : type)
    if (t.rank() != 1)
      allRankOne = false;
  if (allRankOne)
    return false;

  // The rightmost factor that can still advance does so: A2.A2 is followed by A2.B2, A2.G2, B2.B2,
  // B2.G2 and G2.G2.
  for (std::size_t j = type.size(); j-- > 0;) {
    if (isLastSimple(type[j]))
      continue;
    // Advance factor j; the factors of equal rank right after it follow it,
    // so that types of equal rank stay non-decreasing; the rest start at A.
    const lietype::SimpleLieType next = nextSimple(type[j]);
    type[j] = next;
    std::size_t k = j + 1;
    for (; k < type.size() && type[k].rank() == next.rank(); ++k)
      type[k] = next;
    for (; k < type.size(); ++k)
      type[k] = lietype::SimpleLieType('A', type[k].rank());
    return true;
  }

  std::vector<std::uint64_t> shape;
  for (const lietype::SimpleLieType& t : type)
    shape.push_back(t.rank());
  type = firstOfShape(nextShape(shape));
  return true;
}

}  // namespace

LieTypeIterator::LieTypeIterator(Category c, std::uint64_t rank)
    : firstRank(rank), lastRank(rank), category(c), done(false) {
  // A rank out of range or an unknown category gives an iterator that is done from the start, with
  // type left empty.
  if (rank < 1 || rank > lietype::MaxRank || (c != Simple && c != Semisimple && c != FirstOnly)) {
    done = true;
    return;
  }
  type.push_back(lietype::SimpleLieType('A', rank));
}

LieTypeIterator& LieTypeIterator::operator++() {
  if (done)
    return *this;
  bool more = false;
  switch (category) {
    case Simple:
      if (!isLastSimple(type[0])) {
        type[0] = nextSimple(type[0]);
        more = true;
      }
      break;
    case Semisimple:
      more = nextSemisimple(type);
      break;
    default:
      break;
  }
  if (more)
    return *this;

  // With this rank used up, the walk goes on at the next one unless lastRank is reached. The
  // constructor above sets lastRank to the starting rank, so FirstOnly then yields the single type
  // A.
  const std::uint64_t rank = type.rank();
  if (rank != lastRank && rank < lietype::MaxRank) {
    type.assign(1, lietype::SimpleLieType('A', rank + 1));
    return *this;
  }
  done = true;
  return *this;
}

// ---------------------------------------------------------------------------
// Torus parts

TorusPartIterator::TorusPartIterator(std::uint64_t n, const bitmap::BitMap& S)
    : n(n), first(S.begin()), end(S.end()), positions(n, first), values(n, *first), done(false) {}

TorusPartIterator::TorusPartIterator(std::uint64_t n,
                                     const std::vector<bitmap::BitMap::iterator>& positions,
                                     const bitmap::BitMap::iterator& first,
                                     const bitmap::BitMap::iterator& end)
    : n(n), first(first), end(end), positions(positions), values(n), done(false) {
  for (std::size_t i = 0; i < n; ++i)
    values[i] = *this->positions[i];
}

// S must be non-empty, because its first element is read even for n = 0, and must outlive the
// walk, whose positions refer to it.
void TorusPartIterator::reset(const bitmap::BitMap& S) {
  first = S.begin();
  end = S.end();
  positions.assign(n, first);
  values.assign(n, *first);
  done = false;
}

TorusPartIterator& TorusPartIterator::operator++() {
  // The last coordinate runs fastest: over {0, 2} with n = 2 the values are 0 0, 0 2, 2 0, 2 2.
  // With n = 0 the loop is not entered, so the single empty tuple is followed by done.
  for (std::size_t i = n; i-- > 0;) {
    ++positions[i];
    if (positions[i] != end) {
      values[i] = *positions[i];
      return *this;
    }
    positions[i] = first;
    values[i] = *first;
  }
  done = true;
  return *this;
}

// ---------------------------------------------------------------------------
// Subgroups

void updateCycGenerator(bitmap::BitMap& C, const abelian::FiniteAbelianGroup& A,
                        const bitmap::BitMap& B, abelian::GrpNbr x) {
  // m is the order of x modulo B. The multiples of x by i prime to m generate the same subgroup
  // modulo B, so their cosets leave C; for m = 4 these are the cosets of x and 3x. For x in B, m
  // is 1 and C is unchanged.
  const unsigned long m = A.order(B, x);
  bitmap::BitMap coset(A.order());
  for (unsigned long i = 1; i < m; ++i) {
    if (arithmetic::unsigned_gcd(m, i) != 1)
      continue;
    abelian::coset(coset, B, A.prod(x, i), A);
    C.andnot(coset);
  }
}

abelian::GrpNbr quotGenerator(const abelian::FiniteAbelianGroup& A, const bitmap::BitMap& T,
                              const bitmap::BitMap& B) {
  bitmap::BitMap Q(T);
  Q.andnot(B);
  // The capacity is no element of Q; it is returned when T has nothing outside B.
  abelian::GrpNbr last = Q.capacity();
  // The iterator reads Q as it is changed, so it only stops at elements
  // still in Q.
  for (bitmap::BitMap::iterator it = Q.begin(); it(); ++it) {
    last = *it;
    updateCycGenerator(Q, A, B, last);
  }
  return last;
}

void setCycGenerator(bitmap::BitMap& candidates, const std::vector<bitmap::BitMap>& previousLevel,
                     const std::set<bitmap::BitMap>& currentLevel, std::size_t& base,
                     const abelian::FiniteAbelianGroup& A) {
  // base only moves forward, to the first subgroup that still has candidates, or to the size of
  // previousLevel if there is none.
  for (; base < previousLevel.size(); ++base) {
    const bitmap::BitMap& B = previousLevel[base];
    candidates = abelian::cycGenerators(A);
    for (const bitmap::BitMap& C : previousLevel)
      if (C.contains(B))
        candidates.andnot(C);
    for (const bitmap::BitMap& T : currentLevel)
      if (T.contains(B))
        updateCycGenerator(candidates, A, B, quotGenerator(A, T, B));
    if (!candidates.empty())
      break;
  }
  // The 0 is a placeholder before the real candidates, because incrementGenerator steps forward
  // before it reads.
  if (base < previousLevel.size())
    candidates.insert(0);
}

abelian::GrpNbr prodNbr(const abelian::GrpArr& w, std::uint64_t a,
                        const abelian::GroupType& type) {
  abelian::GrpArr result(type.size());
  // Reducing a first keeps the product small. For type 2, 4 and w = 1, 3, a = 6 gives 0, 2.
  for (std::size_t i = 0; i < type.size(); ++i)
    result[i] = ((a % type[i]) * w[i]) % type[i];
  return abelian::to_GrpNbr(result, type);
}

SubgroupIterator::SubgroupIterator(const abelian::FiniteAbelianGroup& A)
    : group(&A),
      base(0),
      subgroup(A.order()),
      candidates(A.order()),
      level(0),
      done(false) {
  subgroup.insert(0);
  // The trivial subgroup is the first value. It also enters currentLevel, which resetGenerator
  // makes the previous level; the lone candidate 0 makes the first increment run out and so start
  // level 1.
  currentLevel.insert(subgroup);
  previousLevel.push_back(subgroup);
  candidates.insert(0);
  position = candidates.begin();
}

// position is looked up again in this object's own candidates. Members are initialised in
// declaration order, so candidates must be declared before position.
SubgroupIterator::SubgroupIterator(const SubgroupIterator& other)
    : group(other.group),
      previousLevel(other.previousLevel),
      currentLevel(other.currentLevel),
      base(other.base),
      subgroup(other.subgroup),
      candidates(other.candidates),
      position(candidates.pos(*other.position)),
      level(other.level),
      done(other.done) {}

SubgroupIterator::SubgroupIterator(const SubgroupIterator& other,
                                   const abelian::FiniteAbelianGroup& A)
    : SubgroupIterator(other) {
  // The bitmaps index elements of the group, so A must equal the group of other; only its address
  // may differ.
  group = &A;
}

SubgroupIterator& SubgroupIterator::operator=(const SubgroupIterator& other) {
  if (this != &other) {
    group = other.group;
    previousLevel = other.previousLevel;
    currentLevel = other.currentLevel;
    base = other.base;
    subgroup = other.subgroup;
    candidates = other.candidates;
    position = candidates.pos(*other.position);
    level = other.level;
    done = other.done;
  }
  return *this;
}

// Leaves position at its end when the candidates run out, which operator++ takes as the signal for
// resetGenerator.
void SubgroupIterator::incrementGenerator() {
  ++position;
  if (!position())
    return;
  const abelian::GrpNbr x = *position;
  const bitmap::BitMap& B = previousLevel[base];
  subgroup = B;
  abelian::generateSubgroup(subgroup, x, *group);
  updateCycGenerator(candidates, *group, B, x);
  currentLevel.insert(subgroup);
}

void SubgroupIterator::resetGenerator() {
  ++base;
  setCycGenerator(candidates, previousLevel, currentLevel, base, *group);
  // A new level can leave every base without candidates (the current level
  // then empty or fully reached); that counts as the end of that level too.
  while (base >= previousLevel.size()) {
    ++level;
    // level grows on each pass, so the loop ends. A group of rank 0 is done at the first
    // increment.
    if (level > group->rank()) {
      done = true;
      return;
    }
    previousLevel.assign(currentLevel.begin(), currentLevel.end());
    currentLevel.clear();
    base = 0;
    setCycGenerator(candidates, previousLevel, currentLevel, base, *group);
  }
  // candidates now holds the 0 and at least one real element, so this call reaches a new
  // candidate.
  position = candidates.begin();
  incrementGenerator();
}

SubgroupIterator& SubgroupIterator::operator++() {
  if (done)
    return *this;
  incrementGenerator();
  if (!position())
    resetGenerator();
  return *this;
}

// ---------------------------------------------------------------------------
// Coverings

namespace {

// The invariant factors of the transposed Cartan matrix, with the adapted
// basis of Z^r left in basis.
std::vector<int> invariantFactors(const lietype::LieType& type,
                                  std::vector<matrix::Vector<int> >& basis) {
  const matrix::Matrix<int> M = type.transpose_Cartan_matrix();
  basis = matrix::standard_basis<int>(type.rank());
  std::vector<int> invf;
  if (!basis.empty())
    smithnormal::smithNormal(invf, basis.begin(), M);
  return invf;
}

abelian::GroupType nontrivialFactors(const std::vector<int>& invf) {
  abelian::GroupType result;
  // Factors of 1 add nothing to the group, and a 0 would not give a finite one; both are dropped.
  // D4, with factors 1, 1, 2, 2, gives 2, 2.
  for (int d : invf)
    if (d > 1)
      result.push_back(static_cast<unsigned long>(d));
  return result;
}

}  // namespace

CoveringIterator::CoveringIterator(const lietype::LieType& lt)
    : type(lt),
      rank(lt.rank()),
      semisimpleRank(lt.semisimple_rank()),
      torusRank(lt.rank() - lt.semisimple_rank()),
      subgroups(A),
      torusParts(0, reps),
      done(false) {
  // The order matters: subgroups refers to A, and torusParts to reps, which depends on the current
  // subgroup.
  A = abelian::FiniteAbelianGroup(nontrivialFactors(invariantFactors(type, adaptedBasis)));
  subgroups = SubgroupIterator(A);
  reps = bitmap::BitMap(A.order());
  abelian::quotReps(reps, subgroups.subgroup, A);
  torusParts = TorusPartIterator(torusRank, reps);
  current = prerootdata::PreRootDatum(type, makeBasis());
}

CoveringIterator::CoveringIterator(const CoveringIterator& other)
    : type(other.type),
      A(other.A),
      rank(other.rank),
      semisimpleRank(other.semisimpleRank),
      torusRank(other.torusRank),
      reps(other.reps),
      subgroups(other.subgroups, A),
      torusParts(0, reps),
      done(other.done),
      adaptedBasis(other.adaptedBasis),
      current(other.current) {
  // Each torus position is found again by its value in this object's reps. The constructor used
  // below sets done to false, so the flag is copied separately.
  std::vector<bitmap::BitMap::iterator> positions;
  for (const bitmap::BitMap::iterator& p : other.torusParts.positions)
    positions.push_back(reps.pos(*p));
  torusParts = TorusPartIterator(torusRank, positions, reps.begin(), reps.end());
  torusParts.done = other.torusParts.done;
}

CoveringIterator& CoveringIterator::operator=(const CoveringIterator& other) {
  if (this != &other) {
    CoveringIterator copy(other);
    type = copy.type;
    A = copy.A;
    rank = copy.rank;
    semisimpleRank = copy.semisimpleRank;
    torusRank = copy.torusRank;
    reps = copy.reps;
    // Bound to this object's A, not to that of copy, which is destroyed at the end of the block;
    // the positions below are moved to reps for the same reason.
    subgroups = SubgroupIterator(copy.subgroups, A);
    std::vector<bitmap::BitMap::iterator> positions;
    for (const bitmap::BitMap::iterator& p : copy.torusParts.positions)
      positions.push_back(reps.pos(*p));
    torusParts = TorusPartIterator(torusRank, positions, reps.begin(), reps.end());
    torusParts.done = copy.torusParts.done;
    done = copy.done;
    adaptedBasis = copy.adaptedBasis;
    current = copy.current;
  }
  return *this;
}

CoveringIterator& CoveringIterator::operator++() {
  if (done)
    return *this;
  // Torus parts run inside the subgroups. Without a torus they are done after one step, so each
  // subgroup gives one covering; two representatives and torus rank 2 give four.
  ++torusParts;
  if (torusParts.done) {
    ++subgroups;
    if (subgroups.done) {
      done = true;
      return *this;
    }
    abelian::quotReps(reps, subgroups.subgroup, A);
    torusParts.reset(reps);
  }
  current = prerootdata::PreRootDatum(type, makeBasis());
  return *this;
}

void CoveringIterator::makeBasis(std::vector<matrix::Vector<int> >& b) const {
  // The adapted basis is read in three stretches: u vectors for the trivial factors, n for the
  // factors of A and t for the torus. Rank 5 with n = 1 and t = 1 leaves u = 3.
  const std::size_t n = A.rank();
  const std::size_t t = torusRank;
  const std::size_t u = rank - n - t;

  std::vector<matrix::Vector<int> > L;
  abelian::basis(L, subgroups.subgroup, A);
  for (matrix::Vector<int>& v : L)
    v.resize(n + t, 0);
  for (std::size_t i = 0; i < t; ++i) {
    // The vector joins torus direction i to the weight of the chosen element of A; the 1 in
    // coordinate n + i keeps it independent of the subgroup's vectors, which are 0 there.
    matrix::Vector<int> v(n + t, 0);
    A.toWeight(v, torusParts.values[i]);
    v[n + i] = 1;
    L.push_back(v);
  }

  b.assign(adaptedBasis.begin(), adaptedBasis.begin() + u);
  if (n + t == 0)
    return;
  const matrix::Matrix<int> M1(L);
  const matrix::Matrix<int> E(adaptedBasis.begin() + u, adaptedBasis.end());
  // The vectors in L are coordinates relative to the columns of E; the product turns them into
  // vectors in the coordinates of the adapted basis itself.
  const matrix::Matrix<int> P = E * M1;
  for (std::size_t j = 0; j < n + t; ++j)
    b.push_back(P.column(j));
}

std::vector<matrix::Vector<int> > CoveringIterator::makeBasis() const {
  std::vector<matrix::Vector<int> > b;
  makeBasis(b);
  return b;
}

}  // namespace testrun
}  // namespace vorel
