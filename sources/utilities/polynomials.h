// Polynomials in one indeterminate q with unsigned coefficients. The guarded
// operations (safeAdd, safeSubtract) detect coefficient overflow and
// underflow, so that the KLV recursion can never store a wrong result; the
// other operations wrap modulo the coefficient range.
#ifndef VOREL_UTILITIES_POLYNOMIALS_H
#define VOREL_UTILITIES_POLYNOMIALS_H

#include <cstddef>
#include <limits>
#include <vector>

#include "utilities/error.h"

namespace vorel {
namespace polynomials {

typedef std::size_t Degree;

// Coefficients by increasing degree; the zero polynomial has none, otherwise
// the highest is nonzero.
template <typename T>
class Polynomial {
  std::vector<T> d_data;

 public:
  // The zero polynomial.
  Polynomial() {}

  // The monomial q^d.
  explicit Polynomial(Degree d) : d_data(d + 1, T(0)) { d_data[d] = T(1); }

  // The polynomial with these coefficients (highest zeros removed).
  explicit Polynomial(const std::vector<T>& coefficients) : d_data(coefficients) {
    normalize();
  }

  // Coefficient of q^i, for i < size().
  T operator[](Degree i) const { return d_data[i]; }

  // The number of coefficients: 0 for zero, else the degree plus 1.
  std::size_t size() const { return d_data.size(); }
  bool isZero() const { return d_data.empty(); }
  // The degree, for a nonzero polynomial.
  Degree degree() const { return d_data.size() - 1; }
  const std::vector<T>& coefficients() const { return d_data; }

  bool operator==(const Polynomial& r) const { return d_data == r.d_data; }
  bool operator!=(const Polynomial& r) const { return d_data != r.d_data; }

  // p := p + q^d r. Throws error::NumericOverflow when a coefficient would
  // exceed the coefficient range; the higher coefficients already added keep
  // their new values. r may be p itself.
  void safeAdd(const Polynomial& r, Degree d = 0);

  // p := p - q^d r. Throws error::NumericUnderflow, p unchanged, when p has
  // fewer than deg r + d + 1 coefficients, and error::NumericUnderflow when a
  // coefficient would become negative (higher coefficients already changed).
  void safeSubtract(const Polynomial& r, Degree d = 0);

  // p := p - c q^d r, as safeSubtract(r, d); throws error::NumericOverflow
  // first when a product c r_k exceeds the coefficient range.
  void safeSubtract(const Polynomial& r, Degree d, T c);

  // p := the polynomial with the n coefficients c (the highest nonzero, or
  // n = 0), which must not lie in p.
  void assign(const T* c, std::size_t n) { d_data.assign(c, c + n); }

  // safeAdd and safeSubtract for r given by its n coefficients (the highest
  // nonzero, or n = 0), which must not lie in p.
  void safeAdd(const T* r, std::size_t n, Degree d = 0);
  void safeSubtract(const T* r, std::size_t n, Degree d = 0);
  void safeSubtract(const T* r, std::size_t n, Degree d, T c);

  // p := p + r, modulo the coefficient range.
  Polynomial& operator+=(const Polynomial& r);

  // p := r - p, modulo the coefficient range.
  Polynomial& subtract_from(const Polynomial& r);

  // The product, modulo the coefficient range.
  Polynomial operator*(const Polynomial& r) const;

 private:
  void normalize() {
    while (!d_data.empty() && d_data.back() == T(0))
      d_data.pop_back();
  }
};

// The guarded operations on a polynomial held in place as its n
// coefficients at p (the highest nonzero, or n = 0), with room for at least
// rn + d of them; r (rn coefficients, the highest nonzero) must not lie in
// p. n is updated. As Polynomial::safeAdd and safeSubtract: overflow throws
// error::NumericOverflow, a negative coefficient or too few coefficients
// error::NumericUnderflow (higher coefficients may have changed).
template <typename T>
void addInPlace(T* p, std::size_t& n, const T* r, std::size_t rn, Degree d = 0) {
  if (rn == 0)
    return;
  for (; n < rn + d; ++n)
    p[n] = T(0);
  const T max = std::numeric_limits<T>::max();
  p += d;
  for (std::size_t k = rn; k-- > 0;) {
    const T a = r[k];
    if (p[k] > max - a)
      throw error::NumericOverflow();
    p[k] += a;
  }
}

// The subtractions first go through all coefficients without a branch per
// coefficient; on a fault they restore them and repeat the steps one by one
// from the top, so that what is thrown and what has changed are as in that
// order.
template <typename T>
void subtractInPlace(T* p, std::size_t& n, const T* r, std::size_t rn, Degree d = 0) {
  if (rn == 0)
    return;
  if (n < rn + d)
    throw error::NumericUnderflow();
  T* q = p + d;
  T borrow = 0;
  for (std::size_t k = 0; k < rn; ++k) {
    const T v = q[k];
    borrow |= T(v < r[k]);
    q[k] = T(v - r[k]);
  }
  if (borrow != 0) {
    for (std::size_t k = 0; k < rn; ++k)
      q[k] = T(q[k] + r[k]);
    for (std::size_t k = rn; k-- > 0;) {
      if (q[k] < r[k])
        throw error::NumericUnderflow();
      q[k] -= r[k];
    }
  }
  while (n > 0 && p[n - 1] == T(0))
    --n;
}

// p := p - c q^d r in place (the products formed in twice the width).
template <typename T>
void subtractInPlace(T* p, std::size_t& n, const T* r, std::size_t rn, Degree d, T c) {
  if (rn == 0)
    return;
  if (n < rn + d)
    throw error::NumericUnderflow();
  typedef unsigned long long Wide;
  static_assert(sizeof(T) * 2 <= sizeof(Wide), "the products must fit");
  T* q = p + d;
  bool fault = false;
  for (std::size_t k = 0; k < rn; ++k) {
    const Wide s = Wide(c) * r[k];
    const T v = q[k];
    fault |= s > v;
    q[k] = T(v - T(s));
  }
  if (fault) {
    const T max = std::numeric_limits<T>::max();
    for (std::size_t k = 0; k < rn; ++k)
      q[k] = T(q[k] + T(Wide(c) * r[k]));
    for (std::size_t k = rn; k-- > 0;) {
      const T a = r[k];
      if (a != T(0) && c > max / a)
        throw error::NumericOverflow();
      const T s = c * a;
      if (q[k] < s)
        throw error::NumericUnderflow();
      q[k] -= s;
    }
  }
  while (n > 0 && p[n - 1] == T(0))
    --n;
}

// The listing order: zero first, then by degree, then by coefficients
// compared from the top degree down. True when p comes strictly before r.
template <typename T>
bool compare(const Polynomial<T>& p, const Polynomial<T>& r) {
  if (r.isZero())
    return false;
  if (p.isZero())
    return true;
  if (p.degree() != r.degree())
    return p.degree() < r.degree();
  for (Degree i = p.size(); i-- > 0;)
    if (p[i] != r[i])
      return p[i] < r[i];
  return false;
}

template <typename T>
void Polynomial<T>::safeAdd(const Polynomial& r, Degree d) {
  if (r.isZero())
    return;
  const Degree top = r.degree();  // read before a resize, r may be p
  if (d_data.size() < top + d + 1)
    d_data.resize(top + d + 1, T(0));
  const T max = std::numeric_limits<T>::max();
  for (Degree k = top + 1; k-- > 0;) {
    const T a = r.d_data[k];
    if (d_data[k + d] > max - a)
      throw error::NumericOverflow();
    d_data[k + d] += a;
  }
}

template <typename T>
void Polynomial<T>::safeAdd(const T* r, std::size_t n, Degree d) {
  if (n == 0)
    return;
  if (d_data.size() < n + d)
    d_data.resize(n + d, T(0));
  const T max = std::numeric_limits<T>::max();
  T* p = d_data.data() + d;
  for (std::size_t k = n; k-- > 0;) {
    const T a = r[k];
    if (p[k] > max - a)
      throw error::NumericOverflow();
    p[k] += a;
  }
}

template <typename T>
void Polynomial<T>::safeSubtract(const Polynomial& r, Degree d) {
  safeSubtract(r.d_data.data(), r.d_data.size(), d);
}

template <typename T>
void Polynomial<T>::safeSubtract(const T* r, std::size_t n, Degree d) {
  if (n == 0)
    return;
  if (d_data.size() < n + d)
    throw error::NumericUnderflow();
  T* p = d_data.data() + d;
  for (std::size_t k = n; k-- > 0;) {
    const T s = r[k];
    if (p[k] < s)
      throw error::NumericUnderflow();
    p[k] -= s;
  }
  normalize();
}

template <typename T>
void Polynomial<T>::safeSubtract(const Polynomial& r, Degree d, T c) {
  safeSubtract(r.d_data.data(), r.d_data.size(), d, c);
}

template <typename T>
void Polynomial<T>::safeSubtract(const T* r, std::size_t n, Degree d, T c) {
  if (n == 0)
    return;
  if (d_data.size() < n + d)
    throw error::NumericUnderflow();
  const T max = std::numeric_limits<T>::max();
  T* p = d_data.data() + d;
  for (std::size_t k = n; k-- > 0;) {
    const T a = r[k];
    if (a != T(0) && c > max / a)
      throw error::NumericOverflow();
    const T s = c * a;
    if (p[k] < s)
      throw error::NumericUnderflow();
    p[k] -= s;
  }
  normalize();
}

template <typename T>
Polynomial<T>& Polynomial<T>::operator+=(const Polynomial& r) {
  if (d_data.size() < r.d_data.size())
    d_data.resize(r.d_data.size(), T(0));
  for (Degree i = 0; i < r.d_data.size(); ++i)
    d_data[i] += r.d_data[i];
  normalize();
  return *this;
}

template <typename T>
Polynomial<T>& Polynomial<T>::subtract_from(const Polynomial& r) {
  if (d_data.size() < r.d_data.size())
    d_data.resize(r.d_data.size(), T(0));
  for (Degree i = 0; i < d_data.size(); ++i)
    d_data[i] = (i < r.d_data.size() ? r.d_data[i] : T(0)) - d_data[i];
  normalize();
  return *this;
}

template <typename T>
Polynomial<T> Polynomial<T>::operator*(const Polynomial& r) const {
  Polynomial result;
  if (isZero() || r.isZero())
    return result;
  result.d_data.assign(d_data.size() + r.d_data.size() - 1, T(0));
  for (Degree i = 0; i < d_data.size(); ++i)
    for (Degree j = 0; j < r.d_data.size(); ++j)
      result.d_data[i + j] += d_data[i] * r.d_data[j];
  result.normalize();
  return result;
}

}  // namespace polynomials
}  // namespace vorel

#endif
