// The binary block, matrix and polynomial files: exact bytes of small
// blocks worked out by hand, round trips (the W-graph read back from the
// files equals the one computed from the KLV context), a table of truncated
// and corrupted files that must end in a clear runtime error, and writers
// that fail on a full device instead of reporting success.

#include "gkmod/filekl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "../support/block_examples.h"
#include "gkmod/blocks.h"
#include "gkmod/kl.h"
#include "gkmod/klsupport.h"
#include "gkmod/wgraph.h"
#include "utilities/error.h"
#include "utilities/filekl_in.h"

namespace vorel {
namespace {

using blocks::Block;
using wgraph::WGraph;
// Holds raw file contents; zero bytes are ordinary characters here and comparisons cover the full
// length.
typedef std::string Bytes;

using examples::Computed;

// The three outputs describing one block, kept in memory so that a test can damage one of them
// before readBack stores them.
struct Files {
  Bytes block, matrix, polynomials;
};

Files writeAll(const Computed& c) {
  std::ostringstream b, m, p;
  filekl::write_block_file(*c.block, b);
  filekl::write_matrix_file(*c.context, m);
  filekl::write_KL_store(c.context->polStore(), p);
  return Files{b.str(), m.str(), p.str()};
}

// Low byte first, whatever the byte order of the machine: 1 becomes the bytes 01 00 00 00.
Bytes u32(std::uint32_t v) {
  Bytes s;
  for (int i = 0; i < 4; ++i)
    s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
Bytes u8(unsigned v) { return Bytes(1, static_cast<char>(v)); }
// A 40-bit offset, again low byte first: the four low bytes, then bits 32 to 39. The value 4 gives
// 04 00 00 00 00.
Bytes offset5(std::uint64_t v) { return u32(static_cast<std::uint32_t>(v)) + u8((v >> 32) & 0xFF); }

// Overwrites in place, so the file keeps its size as long as four bytes remain from pos on.
void setU32(Bytes& s, std::size_t pos, std::uint32_t v) { s.replace(pos, 4, u32(v)); }

// Named after the process, so that test runs side by side never share files.
std::string path(const std::string& name) {
  return ::testing::TempDir() + "filekl_" + std::to_string(getpid()) + "_" + name;
}

// Removes the scratch files when the program ends.
struct ScratchFiles {
  // The list has to match the names passed to store, or scratch files stay behind. Removing a file
  // that was not written merely fails, and the result is ignored.
  ~ScratchFiles() {
    for (const char* name : {"block", "matrix", "pol"})
      std::remove(path(name).c_str());
  }
} scratchFiles;

// Truncation matters because a test may store the same name twice, and a shorter second version
// must not keep the old tail. The stream closes on return, so the bytes are flushed before a
// reader opens the file.
void store(const std::string& name, const Bytes& bytes) {
  std::ofstream f(path(name), std::ios_base::binary | std::ios_base::trunc);
  f << bytes;
}

// The W-graph read from the three files; its statistics go to stats.
WGraph readBack(const Files& files, std::string* stats = nullptr) {
  store("block", files.block);
  store("matrix", files.matrix);
  store("pol", files.polynomials);
  std::ifstream b(path("block"), std::ios_base::binary);
  std::ifstream m(path("matrix"), std::ios_base::binary);
  std::ifstream p(path("pol"), std::ios_base::binary);
  ::testing::internal::CaptureStdout();
  // The capture has to be ended on both ways out, since Google Test allows only one capture of
  // stdout at a time and a later readBack would otherwise abort.
  try {
    WGraph wg = wgraph::wGraph(b, m, p);
    const std::string out = ::testing::internal::GetCapturedStdout();
    if (stats != nullptr)
      *stats = out;
    return wg;
  } catch (...) {
    ::testing::internal::GetCapturedStdout();
    // Passes the original exception on, so that callers can check its type and message.
    throw;
  }
}

void expectSameGraph(const WGraph& a, const WGraph& b) {
  // A size mismatch ends the comparison here, because the loop below indexes both graphs by the
  // size of a. The return is from this helper only; the calling test carries on.
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(a.rank(), b.rank());
  for (std::size_t x = 0; x < a.size(); ++x) {
    EXPECT_EQ(a.descent(x), b.descent(x)) << x;
    EXPECT_EQ(a.edgeList(x), b.edgeList(x)) << x;
    EXPECT_EQ(a.coeffList(x), b.coeffList(x)) << x;
  }
}

// The reference for the round trips: the same graph taken straight from the context, with no file
// involved.
WGraph computedGraph(const Computed& c) {
  WGraph wg(c.block->rank());
  kl::wGraph(wg, *c.context);
  return wg;
}

// In the matrix file the magic number occupies the word that would hold row 0's own number. In the
// polynomial file M polynomials need M + 1 offsets: number 0 runs from byte 0 to 0 and is the zero
// polynomial, number 1 runs from 0 to 4 and holds one coefficient.
TEST(BinaryFiles, SingleElementBlock) {
  Computed c(examples::singleBlock(examples::DS::ImaginaryCompact, 0));
  const Files f = writeAll(c);
  // N = 1, rank 1, L = 0, no length entries, descent mask {s}, one entry
  EXPECT_EQ(f.block, u32(1) + u8(1) + u8(0) + u32(1) + u32(0xFFFFFFFE));
  // magic, n = 1, map word with bit 0, polynomial 1, delta(0) = 1
  EXPECT_EQ(f.matrix, u32(0x06ABDCF0) + u32(1) + u32(1) + u32(1) + u32(1));
  // M = 2, offsets 0, 0, 4, the coefficient 1
  EXPECT_EQ(f.polynomials, u32(2) + offset5(0) + offset5(0) + offset5(4) + u32(1));

  std::string stats;
  const WGraph wg = readBack(f, &stats);
  expectSameGraph(wg, computedGraph(c));
  EXPECT_EQ(stats,
            "All edges found are simple.\n"
            "Total number of (directed) edges in graph is 0.\n");
}

// With L = 1 the length table has one entry, 2, the number of elements of length 0, so element 2
// has length 1. The ascent table gives 2 for elements 0 and 1, and 0xFFFFFFFE for element 2, which
// has the root as a descent.
TEST(BinaryFiles, Sl2SplitBlock) {
  Computed c(examples::sl2SplitBlock());
  const Files f = writeAll(c);
  // two elements of length 0; i1, i1, r1; the Cayley transform 2 of both
  EXPECT_EQ(f.block, u32(3) + u8(1) + u8(1) + u32(2) + u32(0) + u32(0) + u32(1) + u32(2) +
                         u32(2) + u32(0xFFFFFFFE));
  std::string stats;
  expectSameGraph(readBack(f, &stats), computedGraph(c));
  EXPECT_EQ(stats,
            "All edges found are simple.\n"
            "Total number of (directed) edges in graph is 2.\n");
}

struct WeylCase {
  char type;
  std::size_t rank;
};

class RoundTrip : public ::testing::TestWithParam<WeylCase> {};

TEST_P(RoundTrip, GraphFromFilesEqualsGraphFromContext) {
  const weyl::WeylGroup W(examples::cartanMatrix(GetParam().type, GetParam().rank));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  Files f = writeAll(c);
  const WGraph expected = computedGraph(c);
  expectSameGraph(readBack(f), expected);

  // without the magic number the records are scanned one by one
  setU32(f.matrix, 0, 0);
  // Row 0's record begins with its own number, so a 0 in place of the magic number turns the file
  // into an unbroken run of ordinary records. Both ways of locating the rows must give the same
  // graph.
  expectSameGraph(readBack(f), expected);
}

INSTANTIATE_TEST_SUITE_P(Types, RoundTrip,
                         ::testing::Values(WeylCase{'A', 2}, WeylCase{'B', 2}, WeylCase{'A', 3},
                                           WeylCase{'B', 3}));

TEST(BinaryFiles, MultipleEdgeIsReported) {
  // B3 has a mu coefficient 2 (the statistics name its pair)
  const weyl::WeylGroup W(examples::cartanMatrix('B', 3));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  std::string stats;
  readBack(writeAll(c), &stats);
  // The expected multiplicity comes from the context's own mu rows, so the statistics are checked
  // whichever maximum the block has. Comparing find with 0 demands that the message start the
  // output, and leaves the pair named after it open.
  std::size_t maxMu = 1;
  for (blocks::BlockIndex y = 0; y < c.context->size(); ++y)
    for (kl::MuCoeff mu : c.context->muRow(y).second)
      maxMu = std::max<std::size_t>(maxMu, mu);
  if (maxMu == 1)
    EXPECT_EQ(stats.find("All edges found are simple.\n"), 0u);
  else
    EXPECT_EQ(stats.find("Maximal edge multiplicity " + std::to_string(maxMu) + " for ("), 0u);
}

// A row record: y, n, ceil(n / 32) map words, then the polynomial numbers;
// primitive lists of 32 and of 33 elements need one and two words.
TEST(BinaryFiles, RowRecordsUseOneMapWordPer32Elements) {
  // Collects the list lengths met, so that the end of the test can prove that both sides of the
  // word boundary occurred.
  std::set<std::size_t> sizes;
  const std::pair<char, std::size_t> types[] = {{'A', 4}, {'B', 4}, {'D', 4}, {'A', 5}};
  for (const auto& [type, rank] : types) {
    const weyl::WeylGroup W(examples::cartanMatrix(type, rank));
    Computed c(examples::weylBlock(W, examples::weylElements(W)));
    const kl::KLContext& klc = *c.context;
    for (blocks::BlockIndex y = 0; y < klc.size(); ++y) {
      kl::PrimitiveRow list;
      klc.makePrimitiveRow(list, y);
      const std::size_t n = list.size();
      sizes.insert(n);
      const bitmap::BitMap map = klc.primMap(y);
      std::ostringstream out;
      const std::streampos position = filekl::write_KL_row(klc, y, out);
      // The returned position is that of n, just after the four bytes of y. The row table of the
      // matrix file counts from the same place.
      EXPECT_EQ(position, std::streampos(4));
      Bytes expected = u32(y) + u32(static_cast<std::uint32_t>(n));
      // The condition 32 * k < n yields ceil(n / 32) words: for n = 32 only k = 0 passes, for n =
      // 33 also k = 1, whose word can use just bit 0.
      for (std::size_t k = 0; 32 * k < n; ++k) {
        std::uint32_t word = 0;
        // Bit i of word k belongs to list element 32 * k + i. The second bound keeps isMember
        // within the list and leaves the unused high bits of the last word zero.
        for (std::size_t i = 0; i < 32 && 32 * k + i < n; ++i)
          if (map.isMember(32 * k + i))
            word |= std::uint32_t(1) << i;
        expected += u32(word);
      }
      for (kl::KLIndex i : klc.klRow(y))
        expected += u32(i);
      ASSERT_EQ(out.str(), expected) << type << " y=" << y << " n=" << n;
      // Two words for y and n, the map words, then one word for each polynomial number; with n =
      // 33 the map takes 8 bytes.
      ASSERT_EQ(out.str().size(), 8 + 4 * ((n + 31) / 32) + 4 * klc.klRow(y).size());
    }
  }
  // Fails if the chosen types no longer produce a list of exactly 32 or 33 elements, in which case
  // the boundary would go untested.
  EXPECT_EQ(sizes.count(32), 1u);
  EXPECT_EQ(sizes.count(33), 1u);
}

TEST(BinaryFiles, EdgeWeightsAreKeptModulo65536) {
  // every top coefficient of degree 1 or more raised by 65536: the same
  // graph, the full weight in the statistics (B3 has edges from
  // polynomials 1 + q)
  const weyl::WeylGroup W(examples::cartanMatrix('B', 3));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  Files f = writeAll(c);
  const kl::KLStore& klStore = c.context->polStore();
  std::vector<kl::KLPol> polynomials(klStore.begin(), klStore.end());
  // Starts at 2 because numbers 0 and 1 are the polynomials zero and one, which must keep their
  // values.
  for (std::size_t i = 2; i < polynomials.size(); ++i) {
    std::vector<std::uint32_t> coefficients = polynomials[i].coefficients();
    if (coefficients.size() < 2)
      continue;
    // A top coefficient 1 becomes 65537, which is 1 again modulo 65536, so the stored edge weight
    // does not change while the reported one does.
    coefficients.back() += 65536;
    polynomials[i] = kl::KLPol(coefficients);
  }
  std::ostringstream p;
  filekl::write_KL_store(polynomials, p);
  f.polynomials = p.str();
  std::string stats;
  const WGraph wg = readBack(f, &stats);
  expectSameGraph(wg, computedGraph(c));
  EXPECT_EQ(stats.find("Maximal edge multiplicity 65537 for ("), 0u) << stats;
}

TEST(BinaryFiles, DegreeTooLargeFallsBackToThePlainReader) {
  const weyl::WeylGroup W(examples::cartanMatrix('A', 3));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  Files f = writeAll(c);
  const kl::KLStore& klStore = c.context->polStore();
  std::vector<kl::KLPol> polynomials(klStore.begin(), klStore.end());
  // Appended last, so the numbers of the other polynomials, and with them the matrix file, stay
  // valid.
  polynomials.push_back(kl::KLPol(32));  // no row refers to it
  std::ostringstream p;
  filekl::write_KL_store(polynomials, p);
  f.polynomials = p.str();

  ::testing::internal::CaptureStderr();
  // The failure of the cached reader shows only as a message on stderr; the graph must still come
  // out complete.
  const WGraph wg = readBack(f);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Failed to use cached polynomials: Degree found too large (>=32)\n");
  expectSameGraph(wg, computedGraph(c));

  // the plain reader sees the degree
  store("pol", f.polynomials);
  std::ifstream in(path("pol"), std::ios_base::binary);
  // Reads the same file without the cache and thus without its degree limit. The checks below also
  // fix the conventions for the zero polynomial, degree -1 and leading coefficient 0, and that the
  // caller's stream stays open.
  const filekl::polynomial_info info(in);
  EXPECT_EQ(info.degree(static_cast<filekl::KLIndex>(polynomials.size() - 1)), 32);
  EXPECT_EQ(info.leading_coeff(0), 0u);
  EXPECT_EQ(info.leading_coeff(1), 1u);
  EXPECT_EQ(info.degree(0), -1);
  EXPECT_TRUE(in.is_open());
}

TEST(BinaryFiles, ReadersAnswerTheQuestionsOfTheBlock) {
  const weyl::WeylGroup W(examples::cartanMatrix('A', 3));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  const Files f = writeAll(c);
  store("block", f.block);
  store("matrix", f.matrix);
  std::ifstream b(path("block"), std::ios_base::binary);
  std::ifstream m(path("matrix"), std::ios_base::binary);
  filekl::matrix_info mi(b, m);
  store("pol", f.polynomials);
  std::ifstream p(path("pol"), std::ios_base::binary);
  const filekl::cached_pol_info pols(p);
  const std::vector<kl::KLPol> polStore(c.context->polStore().begin(),
                                        c.context->polStore().end());
  for (blocks::BlockIndex y = 0; y < c.block->size(); ++y) {
    EXPECT_EQ(mi.length(y), c.block->length(y));
    EXPECT_EQ(mi.descent_set(y), c.support->descentSet(y));
    // Runs over the whole block and not just over the primitive lists: row 0 lists a single
    // element, yet it is asked about all 24.
    for (blocks::BlockIndex x = 0; x < c.block->size(); ++x) {
      const filekl::KLIndex i = mi.find_pol_nr(x, y);
      // Has to stop the test on failure, as i is used as an index into polStore next.
      ASSERT_LT(i, polStore.size());
      EXPECT_EQ(polStore[i], c.context->klPol(x, y)) << x << "," << y;
      const kl::KLPol& P = polStore[i];
      EXPECT_EQ(pols.degree(i), P.isZero() ? -1 : static_cast<int>(P.degree()));
      EXPECT_EQ(pols.leading_coeff(i), P.isZero() ? 0u : P[P.degree()]);
    }
  }
  // a polynomial number from a corrupted row
  try {
    // The valid numbers end at size() - 1, so this is the first one out of range.
    pols.degree(static_cast<filekl::KLIndex>(polStore.size()));
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Polynomial number out of range");
  }
}

// Truncated and corrupted files: each must end in a runtime error with the
// given message.
struct Corruption {
  // Becomes the last part of the test's name, so it may contain only letters, digits and
  // underscores.
  const char* name;
  // Edits sound files in place; an entry should break one thing only, so that the expected message
  // can be traced to it.
  std::function<void(Files&)> change;
  const char* message;
};

class CorruptedFiles : public ::testing::TestWithParam<Corruption> {};

TEST_P(CorruptedFiles, EndInAClearError) {
  const weyl::WeylGroup W(examples::cartanMatrix('A', 3));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  Files f = writeAll(c);
  // the layout assumed by the table
  ASSERT_EQ(f.block.size(), 6u + 4 * 6 + 4 * 24 + 4 * 24 * 6);
  // The three polynomials are 0, 1 and q + 1. Table entries that patch polynomial offsets count on
  // this, so a different store must stop the test before any change is made.
  ASSERT_EQ(c.context->polStore().size(), 3u);
  GetParam().change(f);
  ::testing::internal::CaptureStderr();
  try {
    // Reading may print a notice on stderr before it fails, so stderr is captured to keep the test
    // log readable, and released on either outcome.
    readBack(f);
    ::testing::internal::GetCapturedStderr();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    ::testing::internal::GetCapturedStderr();
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

// The header takes 4 + 1 + 1 bytes and the length table six words, so the descent masks begin at
// byte 30.
const std::size_t descents = 6 + 4 * 6;   // after the length table of A3
// One mask for each of the 24 elements puts the ascent table at byte 30 + 96 = 126. The block has
// rank 6, three left and three right generators, so element z with root s sits at ascents + 4 * (6
// * z + s).
const std::size_t ascents = descents + 4 * 24;

// The inverse of u32, from the high byte down. The cast to unsigned char is needed because a plain
// char such as 0xFF may be negative, and its sign bits would spill over the higher bytes of v.
std::uint32_t getU32(const Bytes& s, std::size_t pos) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = v << 8 | static_cast<unsigned char>(s[pos + i]);
  return v;
}

// Moves the first good ascent of the block file to an element of the
// length above it plus lengthStep whose descent set contains the root
// exactly when withDescent holds; the reader must refuse the change.
void moveFirstAscent(Files& f, std::size_t lengthStep, bool withDescent) {
  const Bytes& b = f.block;
  const std::uint32_t N = getU32(b, 0), rank = static_cast<unsigned char>(b[4]),
                      L = static_cast<unsigned char>(b[5]);
  // Worked out from the header, so this function serves any block; for A3 the results are 30 and
  // 126, equal to the constants descents and ascents.
  const std::size_t descentAt = 6 + 4 * L, ascentAt = descentAt + 4 * N;
  // Entry l of the table counts the elements of length at most l, so the length of x is the number
  // of entries not above x. With the table {2}, element 1 has length 0 and element 2 has length 1.
  auto length = [&](std::uint32_t x) {
    std::size_t l = 0;
    while (l < L && getU32(b, 6 + 4 * l) <= x)
      ++l;
    return l;
  };
  for (std::uint32_t z = 0; z < N; ++z)
    for (std::uint32_t s = 0; s < rank; ++s) {
      const std::size_t pos = ascentAt + 4 * (std::size_t(z) * rank + s);
      // Values from 0xFFFFFFFE up are markers and not element numbers, so there is no target to
      // move.
      if (getU32(b, pos) >= 0xFFFFFFFE)
        continue;
      // Elements are sorted by length, so candidates lie after z. If none fits, the search goes on
      // with the next root or element.
      for (std::uint32_t v = z + 1; v < N; ++v)
        if (length(v) == length(z) + lengthStep &&
            ((getU32(b, descentAt + 4 * v) >> s & 1) != 0) == withDescent) {
          setU32(f.block, pos, v);
          return;
        }
    }
  // Reached when the block offers no suitable pair; without it the files would stay sound and the
  // test would fail with a less telling message.
  FAIL() << "no such ascent";
}

// Positions follow from the layouts. In the block file the length entries start at byte 6, so 10
// is the second. In the matrix file rows 0 and 1 take 16 bytes each, so 20, 24 and 28 are row 1's
// n, map word and polynomial number, and the last 4 * 24 bytes are the row table. In the
// polynomial file offset i is at 4 + 5 * i, so 4 + 10 is offset 2 and 4 + 15 is offset 3, the end
// of the last polynomial.
INSTANTIATE_TEST_SUITE_P(
    Table, CorruptedFiles,
    ::testing::Values(
        Corruption{"EmptyBlockFile", [](Files& f) { f.block.clear(); }, "Premature end of file"},
        Corruption{"BlockHeaderCut", [](Files& f) { f.block.resize(5); }, "Premature end of file"},
        Corruption{"BlockFileCut", [](Files& f) { f.block.pop_back(); }, "Premature end of file"},
        Corruption{"BlockFileTooLong", [](Files& f) { f.block += 'x'; },
                   "Block file: size does not match its header"},
        Corruption{"HugeBlockSize", [](Files& f) { setU32(f.block, 0, 0xFFFFFFFF); },
                   "Premature end of file"},
        Corruption{"RankAbove16", [](Files& f) { f.block[4] = 17; }, "Block file: rank above 16"},
        Corruption{"LengthEntryAboveSize", [](Files& f) { setU32(f.block, 6, 100); },
                   "Block file: corrupted length table"},
        Corruption{"LengthTableDecreasing", [](Files& f) { setU32(f.block, 10, 0); },
                   "Block file: corrupted length table"},
        Corruption{"DescentAboveRank", [](Files& f) { setU32(f.block, descents, 1u << 6); },
                   "Block file: corrupted descent set"},
        Corruption{"AscentGoingDown", [](Files& f) { setU32(f.block, ascents + 4 * 6, 0); },
                   "Block file: corrupted ascent table"},
        Corruption{"AscentBeyondBlock", [](Files& f) { setU32(f.block, ascents, 24); },
                   "Block file: corrupted ascent table"},
        Corruption{"AscentTwoLengthsUp", [](Files& f) { moveFirstAscent(f, 2, true); },
                   "Block file: corrupted ascent table"},
        Corruption{"AscentToAnElementWithoutItsDescent",
                   [](Files& f) { moveFirstAscent(f, 1, false); },
                   "Block file: corrupted ascent table"},
        Corruption{"EmptyMatrixFile", [](Files& f) { f.matrix.resize(3); },
                   "Premature end of file"},
        Corruption{"MatrixTableCut", [](Files& f) { f.matrix.resize(f.matrix.size() - 4); },
                   "Matrix file: corrupted row table"},
        Corruption{"FirstDeltaWrong",
                   [](Files& f) { setU32(f.matrix, f.matrix.size() - 4 * 24, 2); },
                   "Matrix file: corrupted row table"},
        Corruption{"HugeDelta", [](Files& f) { setU32(f.matrix, f.matrix.size() - 4, 0xFFFFFFFF); },
                   "Matrix file: corrupted row table"},
        Corruption{"RowsCutWithoutMagic",
                   [](Files& f) {
                     // With the magic number gone the rows are scanned, so the cut shows up as an
                     // early end of file. With it in place, MatrixTableCut expects the row table
                     // to be refused instead.
                     setU32(f.matrix, 0, 0);
                     f.matrix.resize(f.matrix.size() / 3);
                   },
                   "Premature end of file"},
        Corruption{"RowNumberWrong",
                   [](Files& f) {
                     setU32(f.matrix, 0, 0);
                     setU32(f.matrix, 16, 7);  // row 0 is y, n = 1, one word, one index
                   },
                   "Alignment problem"},
        Corruption{"HugeRowSizeWithoutMagic",
                   [](Files& f) {
                     // Byte 4 holds n of row 0. The magic number is cleared so that the size is
                     // met while scanning.
                     setU32(f.matrix, 0, 0);
                     setU32(f.matrix, 4, 0x7FFFFFFF);
                   },
                   "Matrix file: corrupted row"},
        // rows 0 and 1 are y, n = 1, one map word, one polynomial number
        Corruption{"RowSizeWrong", [](Files& f) { setU32(f.matrix, 20, 2); },
                   "Matrix file: corrupted row"},
        Corruption{"MapBitBeyondList", [](Files& f) { setU32(f.matrix, 24, 3); },
                   "Matrix file: corrupted row"},
        // P(1, 1) is the polynomial 1
        Corruption{"DiagonalNotTheOne", [](Files& f) { setU32(f.matrix, 28, 2); },
                   "Matrix file: corrupted row"},
        Corruption{"EmptyPolynomialFile", [](Files& f) { f.polynomials.resize(2); },
                   "Premature end of file"},
        Corruption{"HugePolynomialCount", [](Files& f) { setU32(f.polynomials, 0, 0xFFFFFFFF); },
                   "Premature end of file"},
        Corruption{"TooFewPolynomials", [](Files& f) { setU32(f.polynomials, 0, 1); },
                   "Polynomial file: corrupted header"},
        Corruption{"WidthZero", [](Files& f) { f.polynomials.replace(4 + 10, 5, offset5(0)); },
                   "Polynomial file: corrupted offsets"},
        Corruption{"OffsetsDecreasing",
                   [](Files& f) { f.polynomials.replace(4 + 15, 5, offset5(4)); },
                   "Polynomial file: corrupted offsets"},
        Corruption{"PolynomialFileCut", [](Files& f) { f.polynomials.pop_back(); },
                   "Premature end of file"},
        Corruption{"PolynomialFileTooLong", [](Files& f) { f.polynomials += "abcd"; },
                   "Polynomial file: size does not match its header"}),
    [](const ::testing::TestParamInfo<Corruption>& info) { return std::string(info.param.name); });

// Files of different blocks, each sound: the headers tell so before the
// block file is read past its header.
struct Mixture {
  const char* name;
  // A function, not ready-made files, so the blocks are computed when the test runs and not when
  // the table is registered.
  std::function<Files()> files;
  const char* message;
};

class MixedFiles : public ::testing::TestWithParam<Mixture> {};

TEST_P(MixedFiles, AreRefusedAsNotBelongingTogether) {
  ::testing::internal::CaptureStderr();
  try {
    readBack(GetParam().files());
    ::testing::internal::GetCapturedStderr();
    FAIL() << "no error";
  } catch (const filekl::mismatch_error& e) {
    // Nothing may be printed either: the mismatch has to be raised as an exception before any
    // reader falls back with a notice. An exception of another type passes this handler and fails
    // the test.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

// W is a local that lives until the bytes have been written; the result holds plain strings, so
// nothing in it depends on the group.
Files weylFiles(char type, std::size_t rank) {
  const weyl::WeylGroup W(examples::cartanMatrix(type, rank));
  return writeAll(Computed(examples::weylBlock(W, examples::weylElements(W))));
}

Files singleFiles() {
  return writeAll(Computed(examples::singleBlock(examples::DS::ImaginaryCompact, 0)));
}

// The block file of one, the matrix and polynomial files of the other.
Files mixed(const Files& block, const Files& rest) {
  return Files{block.block, rest.matrix, rest.polynomials};
}

INSTANTIATE_TEST_SUITE_P(
    Table, MixedFiles,
    ::testing::Values(
        // |W(A3)| = 24, |W(A2)| = 6
        Mixture{"SmallerMatrixFile", [] { return mixed(weylFiles('A', 3), weylFiles('A', 2)); },
                "the block file has 24 elements, the matrix file 6 rows"},
        Mixture{"LargerMatrixFile", [] { return mixed(weylFiles('A', 2), weylFiles('A', 3)); },
                "the block file has 6 elements, the matrix file 24 rows"},
        // the body of the block file is not read: its damage is not seen
        Mixture{"BeforeTheBlockFileIsRead",
                [] {
                  Files f = mixed(weylFiles('A', 3), weylFiles('B', 2));
                  // Zeroes 288 of the 576 bytes of the ascent table, which makes element 0 its own
                  // ascent. The expected message is still about sizes, so the headers must be
                  // compared before this table is checked.
                  f.block.replace(ascents, 4 * 24 * 3, 4 * 24 * 3, '\0');
                  return f;
                },
                "the block file has 24 elements, the matrix file 8 rows"},
        // the single element's matrix file refers to polynomial 1 only,
        // the polynomial file of A3 holds q + 1 too (3 polynomials)
        Mixture{"MorePolynomialsThanTheMatrixFileNames",
                [] {
                  Files f = singleFiles();
                  // The block and matrix files still agree with each other, one element and one
                  // row, so only the polynomial count can give the mixture away.
                  f.polynomials = weylFiles('A', 3).polynomials;
                  return f;
                },
                "the polynomial file has 3 polynomials, the matrix file can refer to at most 2"}),
    [](const ::testing::TestParamInfo<Mixture>& info) { return std::string(info.param.name); });

TEST(BinaryFiles, ZeroPolynomialListedAsNonzeroIsRefused) {
  const weyl::WeylGroup W(examples::cartanMatrix('A', 3));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  Files f = writeAll(c);
  // the first row y that lists more than P(y, y): its first polynomial
  // number becomes 0 (n of row y is 4 (delta(0) + ... + delta(y)) bytes in)
  const std::size_t N = c.block->size();
  blocks::BlockIndex y = 0;
  // The row table is the last N words of the file. Its first entry is 1, so p starts at byte 4,
  // where row 0 keeps n.
  std::uint64_t p = 4 * std::uint64_t(getU32(f.matrix, f.matrix.size() - 4 * N));
  // Skips rows with a single polynomial number, which is that of P(y, y); the test wants to damage
  // a different one.
  while (c.context->klRow(y).size() < 2) {
    ++y;
    ASSERT_LT(y, N);
    // Entries are distances in words from one row's n to the next. Row 0 has four words, so row 1
    // adds 4 and p becomes 4 * (1 + 4) = 20.
    p += 4 * std::uint64_t(getU32(f.matrix, f.matrix.size() - 4 * N + 4 * y));
  }
  const std::uint32_t n = getU32(f.matrix, p);
  // Past n and its ceil(n / 32) map words lies the first polynomial number: 8 bytes after n for up
  // to 32 elements, 12 bytes for 33.
  setU32(f.matrix, p + 4 + 4 * ((n + 31) / 32), 0);
  store("block", f.block);
  store("matrix", f.matrix);
  std::ifstream b(path("block"), std::ios_base::binary);
  std::ifstream m(path("matrix"), std::ios_base::binary);
  // Built outside the try block, because the row table is still sound and construction has to
  // succeed; the error is expected from the lookup of the damaged row.
  filekl::matrix_info mi(b, m);
  try {
    // Asks for the elements below y in turn until one leads to the changed entry, so the test need
    // not know which element it belongs to.
    for (blocks::BlockIndex x = 0; x < y; ++x)
      mi.find_pol_nr(x, y);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Matrix file: corrupted row");
  }
}

TEST(BinaryFiles, WritersFailOnAFullDevice) {
  const weyl::WeylGroup W(examples::cartanMatrix('A', 2));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  {
    // On Linux, writes to this device fail for lack of space. The A2 block file has only 138
    // bytes, which normally fit in the stream's buffer, so the failure appears only if the writer
    // flushes before it checks the stream.
    std::ofstream full("/dev/full", std::ios_base::binary);
    ASSERT_TRUE(full.is_open());
    EXPECT_THROW(filekl::write_block_file(*c.block, full), error::OutputError);
  }
  {
    // A new stream for each writer, since the error state left by the previous one would make this
    // check pass by itself.
    std::ofstream full("/dev/full", std::ios_base::binary);
    EXPECT_THROW(filekl::write_matrix_file(*c.context, full), error::OutputError);
  }
  {
    std::ofstream full("/dev/full", std::ios_base::binary);
    EXPECT_THROW(filekl::write_KL_store(c.context->polStore(), full), error::OutputError);
  }
  // Never opened, so the first write already fails; this covers a failure that does not depend on
  // flushing.
  std::ofstream closed;
  EXPECT_THROW(filekl::write_block_file(*c.block, closed), error::OutputError);
}

TEST(BinaryFiles, MatrixFileWithoutMagicWhenWritingFails) {
  // a stream that fails once its buffer is full: the magic number must not
  // be there
  const weyl::WeylGroup W(examples::cartanMatrix('A', 3));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  char area[40];
  // setp gives the stream 40 bytes, and the inherited overflow refuses more, so writing breaks off
  // after rows 0 and 1, which take 32 bytes together.
  struct Fixed : std::streambuf {
    Fixed(char* p, std::size_t n) { setp(p, p + n); }
    // Answers only the query for the current position, which tellp needs so that row positions can
    // be recorded; other seeks report failure.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
      if (dir == std::ios_base::cur && off == 0)
        return pptr() - pbase();
      return pos_type(off_type(-1));
    }
  } buffer(area, sizeof area);
  std::ostream out(&buffer);
  EXPECT_THROW(filekl::write_matrix_file(*c.context, out), error::OutputError);
  // The array belongs to the test, so what reached it can be inspected after the exception. A
  // magic number there would announce a row table that was not written.
  EXPECT_NE(Bytes(area, 4), u32(0x06ABDCF0));
}

TEST(BinaryFiles, BlockTooLongIsRefused) {
  // lengths 0 .. 256, each element r2 over the one before it
  blocks::BlockData d;
  // The header stores the greatest length in one byte, so 255 is the largest that fits. Lengths 0
  // to 256 take 257 elements and exceed it by one.
  const std::size_t N = 257;
  d.rank = 1;
  d.xsize = d.ysize = N;
  d.cross.assign(1, std::vector<blocks::BlockIndex>(N));
  d.cayley.assign(1, std::vector<blocks::BlockIndexPair>(N));
  d.status.resize(N);
  for (blocks::BlockIndex z = 0; z < N; ++z) {
    d.x.push_back(z);
    d.y.push_back(z);
    d.length.push_back(z);
    d.cross[0][z] = z;
    d.status[z].set(0, z == 0 ? examples::DS::ImaginaryTypeI : examples::DS::RealTypeII);
    // Element 0 points up to 1 and every other element back to the one before it, with no second
    // partner.
    d.cayley[0][z] = blocks::BlockIndexPair(z == 0 ? 1 : z - 1, blocks::UndefBlock);
  }
  const Block b(d);
  EXPECT_FALSE(filekl::fitsBlockFile(b));
  std::ostringstream out;
  EXPECT_THROW(filekl::write_block_file(b, out), error::OutputError);
  // The refusal has to come before the first byte is written, so that no partial file is left.
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace vorel
