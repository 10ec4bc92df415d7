/*
 * Writes a block as text, one line per element, in columns whose widths are measured once per
 * listing. The two full listings share a single loop and differ just in how the involution is
 * written at the end. The third listing filters the elements first and shows the descent statuses
 * twice, the second time restricted to the involution support. An empty block returns the stream
 * untouched before any width is computed, because the widths read the last element.
 */
#include "io/block_io.h"

#include <iomanip>
#include <ostream>

#include "gkmod/blocks.h"
#include "utilities/ioutils.h"
#include "io/prettyprint.h"

namespace vorel {
namespace block_io {

namespace {

// Column widths of a non-empty block.
struct Widths {
  unsigned long element, x, y, length, cartan;

  // Needs a non-empty block, because size() - 1 would wrap to a huge index at zero. Indices start
  // at 0, so a block of 100 elements has 99 as its largest index and needs 2 digits. Length and
  // Cartan class are measured at the last element alone, so these columns line up as long as no
  // earlier element has a longer number there.
  explicit Widths(const blocks::Block& block) {
    const std::size_t last = block.size() - 1;
    element = ioutils::digits(last, 10);
    x = ioutils::digits(block.xsize() - 1, 10);
    y = ioutils::digits(block.ysize() - 1, 10);
    length = ioutils::digits(block.length(last), 10);
    cartan = ioutils::digits(block.Cartan(last), 10);
  }
};

void printIndex(std::ostream& strm, blocks::BlockIndex z, unsigned long width) {
  if (z == blocks::UndefBlock)
    strm << std::setw(width) << "*";
  else
    strm << std::setw(width) << z;
}

// Bits 0 to rank - 1 are set, so rank 3 gives binary 111. With this mask printDescent stars no
// root.
bitset::BitSet<16> fullMask(std::size_t rank) {
  bitset::BitSet<16> mask;
  for (std::size_t s = 0; s < rank; ++s)
    mask.set(s);
  return mask;
}

// Fields 1 to 3: the element, its KGB pair, its length and Cartan class.
void printHead(std::ostream& strm, const blocks::Block& block, blocks::BlockIndex z,
               const Widths& w) {
  // The 2 added to the length and Cartan widths serves as the gap between the columns, as setw
  // pads on the left by default.
  strm << std::setw(w.element) << z << "(" << std::setw(w.x) << block.x(z) << ","
       << std::setw(w.y) << block.y(z) << "):" << std::setw(w.length + 2) << block.length(z)
       << std::setw(w.cartan + 2) << block.Cartan(z) << "  ";
}

enum InvolutionForm { ReducedWord, ReductionWord };

std::ostream& printFull(std::ostream& strm, const blocks::Block& block, InvolutionForm form) {
  if (block.size() == 0)
    return strm;
  const Widths w(block);
  const std::size_t rank = block.rank();
  const bitset::BitSet<16> mask = fullMask(rank);
  for (blocks::BlockIndex z = 0; z < block.size(); ++z) {
    printHead(strm, block, z, w);
    printDescent(strm, block.descent(z), rank, mask);
    for (std::size_t s = 0; s < rank; ++s)
      printIndex(strm, block.cross(s, z), w.element + 2);
    strm << "   ";
    for (std::size_t s = 0; s < rank; ++s) {
      const blocks::BlockIndexPair& p = block.cayley(s, z);
      strm << "(";
      printIndex(strm, p.first, w.element);
      strm << ",";
      printIndex(strm, p.second, w.element);
      strm << ")  ";
    }
    strm << " ";
    if (form == ReducedWord)
      prettyprint::printWeylElt(strm, block.involution(z),
                                block.twistedWeylGroup()->weylGroup());
    else
      prettyprint::printInvolution(strm, block.involution(z), *block.twistedWeylGroup());
    strm << "\n";
  }
  return strm;
}

}  // namespace

std::ostream& printBlock(std::ostream& strm, const blocks::Block& block) {
  return printFull(strm, block, ReducedWord);
}

std::ostream& printBlockD(std::ostream& strm, const blocks::Block& block) {
  return printFull(strm, block, ReductionWord);
}

std::ostream& printBlockU(std::ostream& strm, const blocks::Block& block) {
  if (block.size() == 0)
    return strm;
  const Widths w(block);
  const std::size_t rank = block.rank();
  const bitset::BitSet<16> mask = fullMask(rank);
  for (blocks::BlockIndex z = 0; z < block.size(); ++z) {
    const bitset::BitSet<16> support = block.involutionSupport(z);
    // An empty support leaves this true, so such an element is listed.
    bool allDescents = true;
    for (std::size_t s = 0; s < rank; ++s)
      if (support.test(s) && !block.isDescent(s, z))
        allDescents = false;
    if (!allDescents)
      continue;
    printHead(strm, block, z, w);
    printDescent(strm, block.descent(z), rank, mask);
    strm << "  ";
    printDescent(strm, block.descent(z), rank, support);
    strm << "  ";
    prettyprint::printInvolution(strm, block.involution(z), *block.twistedWeylGroup());
    strm << "\n";
  }
  return strm;
}

std::ostream& printDescent(std::ostream& strm, const descents::DescentStatus& status,
                           std::size_t rank, bitset::BitSet<16> mask) {
  strm << "[";
  for (std::size_t s = 0; s < rank; ++s) {
    // A masked root takes two characters like the codes, which keeps the columns aligned: rank 3
    // with roots 0 and 2 in the mask may give [C+,* ,rn].
    if (s > 0)
      strm << ",";
    if (mask.test(s))
      strm << descents::DescentStatus::code(status[s]);
    else
      strm << "* ";
  }
  return strm << "]";
}

}  // namespace block_io
}  // namespace vorel
