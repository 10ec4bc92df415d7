// Time and memory of the KLV computation. A name "E6" stands for the block
// of the complex group of that type given directly (its Weyl group acted on
// from both sides; the KLV polynomials are the Kazhdan-Lusztig polynomials
// of W); "E7/s" for the block of the quasisplit real form and dual real form
// of the simply connected group of that type and inner class, built from its
// KGB sets ("B8/s" is the big block of split B8). Default: D6 E6 F4/s B6/s
// E7/s. Prints the block size, the number of stored primitive pairs, the
// number of distinct polynomials, the seconds of the block construction and
// of KLContext::fill, the floor of the block (what its result needs: 8 bytes
// per stored primitive pair, 4 per coefficient of each distinct polynomial)
// and the peak resident size, both in MiB.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gkmod/blocks.h"
#include "gkmod/kl.h"
#include "gkmod/klsupport.h"
#include "structure/complexredgp.h"
#include "structure/weyl.h"
#include "../tests/support/block_examples.h"
#include "../tests/support/groups.h"

namespace {

using namespace vorel;

void run(const std::string& name) {
  const char type = name[0];
  const std::size_t rank = std::strtoul(name.c_str() + 1, nullptr, 10);
  const std::size_t slash = name.find('/');
  std::unique_ptr<weyl::WeylGroup> W;
  std::unique_ptr<complexredgp::ComplexReductiveGroup> G;
  std::unique_ptr<blocks::Block> blockPointer;
  const auto begin = std::chrono::steady_clock::now();
  if (slash == std::string::npos) {
    W.reset(new weyl::WeylGroup(examples::cartanMatrix(type, rank)));
    blockPointer.reset(new blocks::Block(examples::weylBlock(*W, examples::weylElements(*W))));
  } else {
    G = testsupport::group(name.substr(0, slash), name.substr(slash + 1));
    blockPointer.reset(new blocks::Block(*G, 0, 0, true));
  }
  blocks::Block& block = *blockPointer;
  const auto built = std::chrono::steady_clock::now();
  klsupport::KLSupport support(block);
  kl::KLContext klc(support);

  const auto start = std::chrono::steady_clock::now();
  klc.fill();
  const auto stop = std::chrono::steady_clock::now();

  std::size_t pairs = 0;
  for (blocks::BlockIndex y = 0; y < klc.size(); ++y)
    pairs += klc.primitiveRow(y).size();
  const std::size_t coefficients = klc.polStore().coefficientCount();
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%-6s size %8zu  pairs %10zu  polynomials %8zu  block %6.3f s  fill %8.3f s"
              "  data %9.3f MB  peak %7.1f MB\n",
              name.c_str(), block.size(), pairs, klc.polStore().size(),
              std::chrono::duration<double>(built - begin).count(),
              std::chrono::duration<double>(stop - start).count(),
              (8.0 * pairs + 4.0 * coefficients) / (1 << 20), usage.ru_maxrss / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> names(argv + 1, argv + argc);
  if (names.empty())
    names = {"D6", "E6", "F4/s", "B6/s", "E7/s"};
  for (const std::string& name : names)
    run(name);
}
