#include "gkmod/bruhat.h"

namespace vorel {
namespace bruhat {

BruhatOrder::~BruhatOrder() {}

void BruhatOrder::fillPoset() {
  if (d_poset.size() != 0 || d_hasse.empty())
    return;
  poset::Poset order(d_hasse);
  d_poset.swap(order);
}

}  // namespace bruhat
}  // namespace vorel
