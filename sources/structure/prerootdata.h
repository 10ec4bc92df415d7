// Pre-root data: the simple roots in a chosen basis of the character lattice
// and the simple coroots in the dual basis; the input of a root datum.

#ifndef VOREL_STRUCTURE_PREROOTDATA_H
#define VOREL_STRUCTURE_PREROOTDATA_H

#include <cstddef>
#include <utility>
#include <vector>

#include "structure/lietype.h"
#include "utilities/matrix.h"

namespace vorel {
namespace prerootdata {

class PreRootDatum {
  std::vector<matrix::Vector<int> > d_roots;    // simple roots, in the basis b
  std::vector<matrix::Vector<int> > d_coroots;  // simple coroots, in the dual basis
  std::size_t d_rank;                           // rank of the lattice

 public:
  PreRootDatum() : d_rank(0) {}
  // From a Lie type and a basis b of the character lattice: type.rank()
  // vectors in the weight coordinates of the type (a fundamental weight per
  // node of a simple factor, a unit coordinate per torus node), spanning a
  // lattice that contains the root lattice. One simple root and coroot per
  // node of a simple factor, in node order. Throws std::runtime_error
  // "Dependent lattice generators" when b is dependent, and "Inexact integer
  // division" when a simple root is not in the lattice b spans;
  // arithmetic::IntegerOverflow when a root coordinate does not fit in int.
  PreRootDatum(const lietype::LieType& type, const std::vector<matrix::Vector<int> >& b);
  // Directly from simple roots and coroots (each with rank entries).
  PreRootDatum(const std::vector<matrix::Vector<int> >& roots,
               const std::vector<matrix::Vector<int> >& coroots, std::size_t rank)
      : d_roots(roots), d_coroots(coroots), d_rank(rank) {}

  const std::vector<matrix::Vector<int> >& roots() const { return d_roots; }
  const std::vector<matrix::Vector<int> >& coroots() const { return d_coroots; }
  std::size_t rank() const { return d_rank; }
  std::size_t semisimple_rank() const { return d_roots.size(); }

  void swap(PreRootDatum& other) { std::swap(*this, other); }
};

}  // namespace prerootdata
}  // namespace vorel

#endif
