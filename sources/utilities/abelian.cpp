/*
 * Does arithmetic in a product of cyclic groups by passing between an element's number and its
 * digits, and builds cosets, subgroups and representatives on top as bit maps. Addition of numbers
 * splits them into digits, works modulo the matching type entry and joins the result with
 * to_GrpNbr; prod, coset and generateSubgroup rest on it. Digits must already be reduced, because
 * the additions take off the modulus at most once. The only state kept between calls is the cache
 * in cycGenerators. The later functions apply matrices to digits, for endomorphisms and for maps
 * between two groups.
 */
#include "utilities/abelian.h"

#include "utilities/arithmetic.h"
#include "utilities/smithnormal.h"

namespace vorel {
namespace abelian {

namespace {

// (x + y) mod t for x, y < t, without overflow.
unsigned long addMod(unsigned long x, unsigned long y, unsigned long t) {
  // Comparing x with t - y avoids forming a sum that could wrap. For t = 5, x = 3, y = 4 the gap t
  // - y is 1, so the result is 3 - 1 = 2.
  return x < t - y ? x + y : x - (t - y);
}

}  // namespace

FiniteAbelianGroup::FiniteAbelianGroup(const GroupType& type)
    : d_order(1), d_type(type), d_cotype(type.size()) {
  for (unsigned long t : d_type)
    d_order *= t;
  for (std::size_t i = 0; i < d_type.size(); ++i)
    d_cotype[i] = d_type.back() / d_type[i];
}

GrpArr FiniteAbelianGroup::toArray(GrpNbr x) const {
  GrpArr a(d_type.size());
  to_array(a, x, d_type);
  return a;
}

void FiniteAbelianGroup::toWeight(matrix::Vector<int>& w, GrpNbr x) const {
  for (std::size_t i = 0; i < d_type.size(); ++i) {
    w[i] = static_cast<int>(x % d_type[i]);
    x /= d_type[i];
  }
}

void FiniteAbelianGroup::toWeight(matrix::Vector<int>& w, const GrpArr& a) const {
  w.resize(a.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    w[i] = static_cast<int>(a[i]);
}

GrpNbr FiniteAbelianGroup::add(GrpNbr x, GrpNbr y) const {
  GrpArr a = toArray(x);
  // Only x is expanded; the digits of y are peeled off in step with the loop. Adding the plain
  // numbers would carry between factors: for the type (2, 4), 1 + 1 is 0, not 2.
  for (std::size_t i = 0; i < d_type.size(); ++i) {
    a[i] = addMod(a[i], y % d_type[i], d_type[i]);
    y /= d_type[i];
  }
  return to_GrpNbr(a, d_type);
}

GrpArr& FiniteAbelianGroup::add(GrpArr& a, const GrpArr& b) const {
  for (std::size_t i = 0; i < d_type.size(); ++i)
    a[i] = addMod(a[i], b[i], d_type[i]);
  return a;
}

GrpArr& FiniteAbelianGroup::add(GrpArr& a, GrpNbr x) const {
  return add(a, toArray(x));
}

GrpNbr FiniteAbelianGroup::add(GrpNbr x, const GrpArr& b) const {
  GrpArr a = toArray(x);
  return to_GrpNbr(add(a, b), d_type);
}

GrpArr& FiniteAbelianGroup::subtract(GrpArr& a, const GrpArr& b) const {
  // Adding t - b instead of subtracting b keeps the unsigned value from going below 0: with t = 4,
  // 1 - 3 becomes 1 + 1 = 2.
  for (std::size_t i = 0; i < d_type.size(); ++i)
    a[i] = a[i] >= b[i] ? a[i] - b[i] : a[i] + (d_type[i] - b[i]);
  return a;
}

GrpNbr FiniteAbelianGroup::prod(GrpNbr x, unsigned long n) const {
  // Zero must leave here, since the search for the leading bit below would never end without a set
  // bit.
  if (n == 0)
    return 0;
  unsigned long bit = 1ul << 63;
  while ((n & bit) == 0)
    bit >>= 1;
  // Starting from x accounts for the leading bit of n. For n = 5 (binary 101) the result runs x,
  // 2x, 4x, 5x.
  GrpNbr result = x;
  for (bit >>= 1; bit != 0; bit >>= 1) {
    result = add(result, result);
    if (n & bit)
      result = add(result, x);
  }
  return result;
}

unsigned long FiniteAbelianGroup::order(GrpNbr x) const {
  const GrpArr a = toArray(x);
  unsigned long result = 1;
  // Digit a_i has order t_i / gcd(a_i, t_i), which is 1 for a zero digit because the gcd is then
  // t_i. For the type (2, 4) and digits (1, 2) both orders are 2, and so is the lcm.
  for (std::size_t i = 0; i < d_type.size(); ++i)
    result = arithmetic::lcm(result, d_type[i] / arithmetic::unsigned_gcd(a[i], d_type[i]));
  return result;
}

unsigned long FiniteAbelianGroup::order(const bitmap::BitMap& B, GrpNbr x) const {
  unsigned long n = 1;
  // The walk x, 2x, 3x, ... ends at the latest at 0, hence the need for 0 in B.
  for (GrpNbr y = x; !B.isMember(y); y = add(y, x))
    ++n;
  return n;
}

void to_array(GrpArr& a, GrpNbr x, const GroupType& type) {
  for (std::size_t i = 0; i < type.size(); ++i) {
    a[i] = x % type[i];
    x /= type[i];
  }
}

void to_array(GrpArr& a, const matrix::Vector<int>& w, const GroupType& type) {
  for (std::size_t i = 0; i < type.size(); ++i) {
    // The signed copy of t keeps the remainder signed; with an unsigned modulus a negative entry
    // would first be converted to a huge value.
    const long t = static_cast<long>(type[i]);
    const long r = w[i] % t;
    a[i] = static_cast<unsigned long>(r < 0 ? r + t : r);
  }
}

GrpNbr to_GrpNbr(const GrpArr& a, const GroupType& type) {
  GrpNbr x = 0;
  // Horner's scheme from the most significant digit down, the inverse of to_array. For the type
  // (2, 4), digits (1, 3) give 3 * 2 + 1 = 7.
  for (std::size_t i = a.size(); i-- > 0;)
    x = x * type[i] + a[i];
  return x;
}

void coset(bitmap::BitMap& C, const bitmap::BitMap& B, GrpNbr x, const FiniteAbelianGroup& A) {
  // C is emptied before B is read, so the two must be different bit maps.
  C.reset();
  for (bitmap::BitMap::iterator it = B.begin(); it(); ++it)
    C.insert(A.add(*it, x));
}

void generateSubgroup(bitmap::BitMap& B, GrpNbr x, const FiniteAbelianGroup& A) {
  const unsigned long n = A.order(x);
  // The union grows in a copy because each translate is taken from the original B. The loop runs
  // over the order of x in A, not modulo B, so a translate may recur, which leaves the union
  // unchanged.
  bitmap::BitMap result = B;
  bitmap::BitMap translate(B.capacity());
  GrpNbr y = x;
  for (unsigned long i = 1; i < n; ++i, y = A.add(y, x)) {
    coset(translate, B, y, A);
    result |= translate;
  }
  B.swap(result);
}

void quotReps(bitmap::BitMap& Q, const bitmap::BitMap& B, const FiniteAbelianGroup& A) {
  Q.fill();
  for (GrpNbr x = 0; x < A.order(); ++x) {
    // Going upwards, an x still in Q is the least of its coset, as a smaller member would already
    // have removed it. The test y != x below keeps x itself when the loop meets 0 in B.
    if (!Q.isMember(x))
      continue;
    for (bitmap::BitMap::iterator it = B.begin(); it(); ++it) {
      const GrpNbr y = A.add(x, *it);
      if (y != x)
        Q.remove(y);
    }
  }
}

const bitmap::BitMap& cycGenerators(const FiniteAbelianGroup& A) {
  static bool computed = false;  // nothing is cached before the first call
  static FiniteAbelianGroup key;
  static bitmap::BitMap generators;
  // The flag is needed because the default key has the empty type and would match the trivial
  // group before anything was computed.
  if (computed && key.type() == A.type())
    return generators;

  bitmap::BitMap result(A.order());
  result.fill();
  for (GrpNbr b = 1; b < A.order(); ++b) {
    if (!result.isMember(b))
      continue;
    // The other generators of <b> are the multiples i b with i coprime to the order m. Since b
    // rises, a surviving b is the least generator. For the type (4), 1 removes 3, and {0, 1, 2}
    // remains.
    const unsigned long m = A.order(b);
    for (unsigned long i = 2; i < m; ++i)
      if (arithmetic::unsigned_gcd(m, i) == 1)
        result.remove(A.prod(b, i));
  }
  generators.swap(result);
  key = A;
  computed = true;
  return generators;
}

void generators(std::vector<GrpNbr>& list, const bitmap::BitMap& B, const FiniteAbelianGroup&) {
  list.assign(B.begin(), B.end());
}

bool isElementaryAbelian(const GroupType& type) {
  for (unsigned long t : type)
    if (t != 2)
      return false;
  return true;
}

void basis(std::vector<matrix::Vector<int> >& b, const bitmap::BitMap& B,
           const FiniteAbelianGroup& A) {
  const std::size_t n = A.rank();
  std::vector<matrix::Vector<int> > columns;
  // The vectors t_i e_i span the kernel of Z^n -> A; together with lifts of the members of B they
  // generate the wanted lattice, though with many redundant columns.
  for (std::size_t i = 0; i < n; ++i) {
    columns.push_back(matrix::Vector<int>(n, 0));
    columns.back()[i] = static_cast<int>(A.type()[i]);
  }
  for (bitmap::BitMap::iterator it = B.begin(); it(); ++it) {
    columns.push_back(matrix::Vector<int>(n, 0));
    A.toWeight(columns.back(), *it);
  }
  const matrix::Matrix<int> M(columns);
  // The Smith form turns the standard basis into one adapted to that lattice; scaling each vector
  // by its invariant factor then gives a basis of the lattice itself.
  b = matrix::standard_basis<int>(n);
  std::vector<int> invf;
  smithnormal::smithNormal(invf, b.begin(), M);
  for (std::size_t j = 0; j < invf.size(); ++j)
    b[j] *= invf[j];
}

// The remaining operations have no caller in the command set.

unsigned long FiniteAbelianGroup::pairing(const GrpArr& a, const GrpArr& b) const {
  const unsigned long m = annihilator();
  unsigned long result = 0;
  // The cotype puts each term over the common denominator m. For the type (2, 4) and a = b = (1,
  // 1) the sum is 1 * 2 + 1 * 1 = 3, standing for 3/4.
  for (std::size_t i = 0; i < d_type.size(); ++i)
    result = (result + a[i] * b[i] % m * d_cotype[i]) % m;
  return result;
}

unsigned long FiniteAbelianGroup::pairing(const GrpArr& a, const GrpArr& b,
                                          unsigned long n) const {
  return n * pairing(a, b) / annihilator();
}

GrpArr& FiniteAbelianGroup::leftApply(GrpArr& a, const matrix::Matrix<unsigned long>& M) const {
  // Every row reads the whole of a, so the image is collected apart and swapped in at the end.
  GrpArr result(d_type.size(), 0);
  for (std::size_t i = 0; i < d_type.size(); ++i) {
    const unsigned long t = d_type[i];
    for (std::size_t j = 0; j < a.size(); ++j) {
      // Digit j is reduced for its own factor, which may be larger than t, while modProd expects
      // both factors below t.
      unsigned long product = a[j] % t;
      arithmetic::modProd(product, M(i, j) % t, t);
      result[i] = addMod(result[i], product, t);
    }
  }
  a.swap(result);
  return a;
}

GrpNbr FiniteAbelianGroup::leftApply(GrpNbr x, const matrix::Matrix<unsigned long>& M) const {
  GrpArr a = toArray(x);
  return to_GrpNbr(leftApply(a, M), d_type);
}

void toEndomorphism(matrix::Matrix<unsigned long>& E, const matrix::Matrix<int>& M,
                    const FiniteAbelianGroup& A) {
  matrix::Matrix<unsigned long> result(M.numRows(), M.numColumns());
  for (std::size_t i = 0; i < M.numRows(); ++i) {
    const long t = static_cast<long>(A.type()[i]);
    for (std::size_t j = 0; j < M.numColumns(); ++j) {
      const long r = M(i, j) % t;
      result(i, j) = static_cast<unsigned long>(r < 0 ? r + t : r);
    }
  }
  E.swap(result);
}

void transpose(matrix::Matrix<unsigned long>& M, const FiniteAbelianGroup& A) {
  const GroupType& t = A.type();
  matrix::Matrix<unsigned long> result(M.numColumns(), M.numRows());
  for (std::size_t i = 0; i < result.numRows(); ++i)
    for (std::size_t j = 0; j < result.numColumns(); ++j) {
      const unsigned long g = arithmetic::unsigned_gcd(t[i], t[j]);
      // For an endomorphism the inner division is exact. With the type (2, 4), M(1, 0) must be
      // even, and entry (0, 1) becomes M(1, 0) / 2, while entry (1, 0) becomes 2 M(0, 1).
      result(i, j) = (t[i] / g) * (M(j, i) / (t[j] / g));
    }
  M.swap(result);
}

Homomorphism::Homomorphism(const std::vector<GrpArr>& rows, const FiniteAbelianGroup& A,
                           const FiniteAbelianGroup& B)
    : d_source(A.type()),
      d_dest(B.type()),
      d_annihilator(arithmetic::lcm(A.annihilator(), B.annihilator())),
      d_matrix(B.rank(), A.rank()) {
  // Each type entry divides its group's annihilator and so L, which makes these quotients exact.
  for (unsigned long t : d_source)
    d_cosource.push_back(d_annihilator / t);
  for (unsigned long u : d_dest)
    d_codest.push_back(d_annihilator / u);
  for (std::size_t j = 0; j < d_dest.size(); ++j)
    for (std::size_t k = 0; k < d_source.size(); ++k)
      d_matrix(j, k) = rows[j][k];
}

unsigned long Homomorphism::numerator(const GrpArr& a, std::size_t j) const {
  unsigned long sum = 0;
  for (std::size_t k = 0; k < d_source.size(); ++k)
    sum += d_matrix(j, k) * d_cosource[k] * a[k];
  return sum;
}

GrpArr Homomorphism::apply(const GrpArr& a) const {
  GrpArr b(d_dest.size());
  // The numerator counts units of 1/L, and dividing by L / u_j turns it into units of 1/u_j. From
  // Z/2 to Z/4 with matrix entry 1, L is 4 and the digit 1 goes to 2 / 1 = 2.
  for (std::size_t j = 0; j < d_dest.size(); ++j)
    b[j] = numerator(a, j) / d_codest[j] % d_dest[j];
  return b;
}

GrpNbr Homomorphism::apply(GrpNbr x) const {
  GrpArr a(d_source.size());
  to_array(a, x, d_source);
  return to_GrpNbr(apply(a), d_dest);
}

bool Homomorphism::defined(const GrpArr& a) const {
  // From Z/4 to Z/2 with entry 1, L / u_j is 2, so the digit 2 has an image but the digit 1 has
  // none.
  for (std::size_t j = 0; j < d_dest.size(); ++j)
    if (numerator(a, j) % d_codest[j] != 0)
      return false;
  return true;
}

bool Homomorphism::defined(GrpNbr x) const {
  GrpArr a(d_source.size());
  to_array(a, x, d_source);
  return defined(a);
}

}  // namespace abelian
}  // namespace vorel
