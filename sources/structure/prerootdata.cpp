#include "structure/prerootdata.h"

#include <stdexcept>
#include <utility>

#include "structure/lattice.h"
#include "utilities/smithnormal.h"

namespace vorel {
namespace prerootdata {

PreRootDatum::PreRootDatum(const lietype::LieType& type,
                           const std::vector<matrix::Vector<int> >& b)
    : d_rank(type.rank()) {
  const matrix::Matrix<int> M(b);  // columns: the basis in weight coordinates
  smithnormal::Wide d;
  const smithnormal::WideRows Binv = smithnormal::scaledInverse(M, d);
  if (d == 0)
    throw std::runtime_error("Dependent lattice generators");

  std::size_t k = 0;  // global node number
  for (const lietype::SimpleLieType& factor : type) {
    for (std::size_t m = 0; m < factor.rank(); ++m, ++k) {
      if (factor.type() == 'T')
        continue;
      // the simple root in weight coordinates is row k of the Cartan matrix
      matrix::Vector<int> v(d_rank);
      for (std::size_t i = 0; i < d_rank; ++i)
        v[i] = type.Cartan_entry(k, i);
      d_roots.push_back(lattice::coordinates(Binv, d, v));
      // the coroot pairs with basis vector j as its k-th weight coordinate
      d_coroots.push_back(M.row(k));
    }
  }
}

}  // namespace prerootdata
}  // namespace vorel
