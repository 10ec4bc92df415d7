// Time and memory of the KLV computation. A name "E6" stands for the block
// of the complex group of that type given directly (its Weyl group acted on
// from both sides; the KLV polynomials are the Kazhdan-Lusztig polynomials
// of W); "E7/s" for the block of the quasisplit real form and dual real form
// of the simply connected group of that type and inner class, built from its
// KGB sets ("B8/s" is the big block of split B8). Default: D6 E6 F4/s B6/s
// E7/s. Prints the block size, the number of stored primitive pairs, the
// number of distinct polynomials, the seconds of the block construction and
// of KLContext::fill, the bytes of the stored rows and polynomial
// coefficients, and the peak resident size.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <memory>

#include "gkmod/blocks.h"
#include "gkmod/kl.h"
#include "gkmod/klsupport.h"
#include "structure/complexredgp.h"
#include "structure/lietype.h"
#include "structure/prerootdata.h"
#include "structure/rootdata.h"
#include "structure/weyl.h"
#include "utilities/matrix.h"

namespace {

using namespace vorel;
typedef descents::DescentStatus DS;

// Bourbaki numbering from 0; E with the branch at node 3 (node 1 attached).
matrix::Matrix<int> cartanMatrix(char type, std::size_t n) {
  matrix::Matrix<int> C(n, n, 0);
  for (std::size_t i = 0; i < n; ++i)
    C(i, i) = 2;
  auto link = [&C](std::size_t a, std::size_t b) { C(a, b) = C(b, a) = -1; };
  if (type == 'E') {
    link(0, 2);
    link(2, 3);
    link(1, 3);
    for (std::size_t i = 3; i + 1 < n; ++i)
      link(i, i + 1);
    return C;
  }
  for (std::size_t i = 0; i + 1 < n; ++i)
    link(i, i + 1);
  if (type == 'B')
    C(n - 2, n - 1) = -2;
  if (type == 'C')
    C(n - 1, n - 2) = -2;
  if (type == 'F')
    C(1, 2) = -2;
  if (type == 'G')
    C(0, 1) = -3;
  if (type == 'D') {
    C(n - 2, n - 1) = C(n - 1, n - 2) = 0;
    link(n - 3, n - 1);
  }
  return C;
}

blocks::BlockData weylBlock(const weyl::WeylGroup& W) {
  const unsigned long order = W.order().toUlong();
  std::vector<weyl::WeylElt> elements;
  elements.reserve(order);
  for (unsigned long a = 0; a < order; ++a)
    elements.push_back(W.toWeylElt(a));
  std::stable_sort(elements.begin(), elements.end(),
                   [&W](const weyl::WeylElt& u, const weyl::WeylElt& v) {
                     return W.length(u) < W.length(v);
                   });
  std::vector<blocks::BlockIndex> number(order);
  for (blocks::BlockIndex z = 0; z < order; ++z)
    number[W.toUlong(elements[z])] = z;

  const std::size_t n = W.rank();
  blocks::BlockData d;
  d.rank = 2 * n;
  d.xsize = d.ysize = order;
  d.cross.assign(2 * n, std::vector<blocks::BlockIndex>(order));
  d.cayley.assign(2 * n, std::vector<blocks::BlockIndexPair>(
                             order, blocks::BlockIndexPair(blocks::UndefBlock, blocks::UndefBlock)));
  d.status.resize(order);
  for (blocks::BlockIndex z = 0; z < order; ++z) {
    d.x.push_back(z);
    d.y.push_back(z);
    d.length.push_back(W.length(elements[z]));
    for (std::size_t s = 0; s < n; ++s) {
      weyl::WeylElt left = elements[z];
      const int l = W.leftMult(left, static_cast<weyl::Generator>(s));
      d.cross[s][z] = number[W.toUlong(left)];
      d.status[z].set(s, l < 0 ? DS::ComplexDescent : DS::ComplexAscent);
      weyl::WeylElt right = elements[z];
      const int r = W.mult(right, static_cast<weyl::Generator>(s));
      d.cross[n + s][z] = number[W.toUlong(right)];
      d.status[z].set(n + s, r < 0 ? DS::ComplexDescent : DS::ComplexAscent);
    }
  }
  return d;
}

// The simply connected complex group of a simple type with an inner class.
std::unique_ptr<complexredgp::ComplexReductiveGroup> group(char type, std::size_t rank,
                                                            char innerClass) {
  lietype::LieType lt;
  lt.push_back(lietype::SimpleLieType(type, rank));
  lietype::InnerClassType ic;
  ic.push_back(innerClass);
  const rootdata::RootDatum rd(prerootdata::PreRootDatum(lt, matrix::standard_basis<int>(rank)));
  return std::unique_ptr<complexredgp::ComplexReductiveGroup>(
      new complexredgp::ComplexReductiveGroup(rd, lietype::involution(lt, ic)));
}

void run(const std::string& name) {
  const char type = name[0];
  const std::size_t rank = std::strtoul(name.c_str() + 1, nullptr, 10);
  const std::size_t slash = name.find('/');
  std::unique_ptr<weyl::WeylGroup> W;
  std::unique_ptr<complexredgp::ComplexReductiveGroup> G;
  std::unique_ptr<blocks::Block> blockPointer;
  const auto begin = std::chrono::steady_clock::now();
  if (slash == std::string::npos) {
    W.reset(new weyl::WeylGroup(cartanMatrix(type, rank)));
    blockPointer.reset(new blocks::Block(weylBlock(*W)));
  } else {
    G = group(type, rank, name[slash + 1]);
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
              "  data %7.1f MB  peak %7.1f MB\n",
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
