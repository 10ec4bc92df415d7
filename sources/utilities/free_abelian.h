// Formal finite integer combinations of the elements of an ordered set
// (Free_Abelian), and the same with a shift by a monoid element
// (Monoid_Ring): sums of standard modules with multiplicities, characters as
// combinations of weights.
#ifndef VOREL_UTILITIES_FREE_ABELIAN_H
#define VOREL_UTILITIES_FREE_ABELIAN_H

#include <functional>
#include <iterator>
#include <map>

namespace vorel {
namespace free_abelian {

// The terms (element, coefficient) in the order of Compare; no coefficient
// is 0, and the zero element has no terms. Coefficient arithmetic is signed
// 64-bit without overflow detection.
template <typename T, typename Compare = std::less<T> >
class Free_Abelian : public std::map<T, long long, Compare> {
  typedef std::map<T, long long, Compare> base;

 public:
  Free_Abelian() : base() {}
  explicit Free_Abelian(Compare c) : base(c) {}

  // this := this + m p. Returns this element. p may be this element.
  Free_Abelian& add_multiple(const Free_Abelian& p, long long m) {
    if (m == 0 || p.empty())
      return *this;
    if (&p == this) {
      const Free_Abelian copy(p);
      return add_multiple(copy, m);
    }
    typename base::iterator hint = this->begin();
    for (const auto& term : p)
      hint = addTerm(hint, term.first, m * term.second);
    return *this;
  }

 protected:
  // Adds c to the coefficient of x, erasing the term when it becomes 0.
  // Returns the position just after x, the hint for a larger next key.
  typename base::iterator addTerm(typename base::iterator hint, const T& x, long long c) {
    typename base::iterator it = this->emplace_hint(hint, x, 0);
    it->second += c;
    if (it->second == 0)
      return this->erase(it);
    return std::next(it);
  }
};

// A Free_Abelian over a monoid T written additively (for weights, entrywise
// addition through T::operator+=).
template <typename T, typename Compare = std::less<T> >
class Monoid_Ring : public Free_Abelian<T, Compare> {
  typedef Free_Abelian<T, Compare> base;

 public:
  Monoid_Ring() : base() {}
  explicit Monoid_Ring(Compare c) : base(c) {}

  using base::add_multiple;

  // this := this + m (p shifted by s): each term x of p contributes to the
  // term x + s. Returns this element. p may be this element.
  Monoid_Ring& add_multiple(const Monoid_Ring& p, long long m, const T& s) {
    if (m == 0 || p.empty())
      return *this;
    if (&p == this) {
      const Monoid_Ring copy(p);
      return add_multiple(copy, m, s);
    }
    auto hint = this->begin();
    for (const auto& term : p) {
      T shifted = term.first;
      shifted += s;
      hint = this->addTerm(hint, shifted, m * term.second);
    }
    return *this;
  }
};

}  // namespace free_abelian
}  // namespace vorel

#endif
