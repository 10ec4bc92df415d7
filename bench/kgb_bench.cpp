// Builds the KGB sets of the split real forms of F4, E6, E7 and E8 (simply
// connected) and prints, for each, the number of elements, the time of the
// construction and the peak resident memory of the process after it.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "gkmod/kgb.h"
#include "structure/complexredgp.h"
#include "structure/lietype.h"
#include "structure/prerootdata.h"
#include "structure/realredgp.h"
#include "structure/rootdata.h"
#include "utilities/bitmap.h"
#include "utilities/matrix.h"

using namespace vorel;

namespace {

// The peak resident set size in kB (VmHWM), 0 when unavailable.
unsigned long peakMemory() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, 6, "VmHWM:") == 0)
      return std::strtoul(line.c_str() + 6, nullptr, 10);
  return 0;
}

}  // namespace

int main() {
  const char letters[] = {'F', 'E', 'E', 'E'};
  const std::size_t ranks[] = {4, 6, 7, 8};
  for (std::size_t i = 0; i < 4; ++i) {
    lietype::LieType type;
    type.push_back(lietype::SimpleLieType(letters[i], ranks[i]));
    const lietype::InnerClassType split(1, 's');
    const rootdata::RootDatum rd(
        prerootdata::PreRootDatum(type, matrix::standard_basis<int>(type.rank())));

    const auto start = std::chrono::steady_clock::now();
    complexredgp::ComplexReductiveGroup G(rd, lietype::involution(type, split));
    realredgp::RealReductiveGroup G_R(G, 0);  // the split form is quasisplit
    const auto grouped = std::chrono::steady_clock::now();
    const kgb::KGB kgb(G_R, bitmap::BitMap(G.numCartanClasses()));
    const auto built = std::chrono::steady_clock::now();

    const double groupTime = std::chrono::duration<double>(grouped - start).count();
    const double kgbTime = std::chrono::duration<double>(built - grouped).count();
    std::printf("%c%zu split: %zu elements, group %.3f s, KGB %.3f s, peak memory %lu kB\n",
                letters[i], ranks[i], kgb.size(), groupTime, kgbTime, peakMemory());
  }
  return 0;
}
