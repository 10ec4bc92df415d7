// Builds the KGB sets of the split real forms of F4, E6, E7 and E8 (simply
// connected), or of those named as arguments ("E7"), and prints, for each,
// the number of elements, the time of the construction and the peak
// resident memory of the process after it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

int main(int argc, char** argv) {
  std::vector<std::string> names(argv + 1, argv + argc);
  if (names.empty())
    names = {"F4", "E6", "E7", "E8"};
  for (const std::string& name : names) {
    const char letter = name[0];
    const std::size_t rank = std::strtoul(name.c_str() + 1, nullptr, 10);
    lietype::LieType type;
    type.push_back(lietype::SimpleLieType(letter, rank));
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
                letter, rank, kgb.size(), groupTime, kgbTime, peakMemory());
  }
  return 0;
}
