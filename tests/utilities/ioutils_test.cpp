/*
 * Compares digit counts, blank skipping and block-wise output with hand-worked values or with what
 * a standard stream writes. Every BlockWriter here lives in an inner scope that closes before its
 * stream is inspected, so whatever the writer still does on destruction is part of the result.
 * FullAfter stands in for a target that runs out of room, to show that a failure reaches the state
 * of the stream.
 */
#include "utilities/ioutils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>

namespace vorel {
namespace {

TEST(Digits, CountsDigitsInABase) {
  const struct {
    unsigned long a, base, digits;
  } cases[] = {
      {0, 10, 1},  {9, 10, 1},  {10, 10, 2}, {999, 10, 3}, {1000, 10, 4},
      {1, 2, 1},   {8, 2, 4},   {255, 16, 2}, {256, 16, 3},
      {18446744073709551615ul, 10, 20},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ioutils::digits(c.a, c.base), c.digits) << c.a << " base " << c.base;
}

TEST(SkipSpaces, StopsAtTheFirstNonBlank) {
  std::istringstream in(" \t\n\v\f\rx y");
  ioutils::skipSpaces(in);
  EXPECT_EQ(in.get(), 'x');
  // The nested call works because skipSpaces returns the stream; the outer call then finds no
  // blank left and must not eat the y.
  ioutils::skipSpaces(ioutils::skipSpaces(in));
  EXPECT_EQ(in.get(), 'y');
  ioutils::skipSpaces(in);
  EXPECT_EQ(in.get(), std::char_traits<char>::eof());
}

TEST(BlockWriter, WritesWhatTheStreamWouldAcrossManyBlocks) {
  // numbers of every length in fields wider and narrower than they are,
  // pieces of text, and one piece longer than a block
  std::mt19937_64 random(7);
  std::ostringstream expected, out;
  {
    ioutils::BlockWriter text(out);
    const unsigned long long edges[] = {0, 9, 10, 4294967295ull, 18446744073709551615ull};
    for (unsigned long long a : edges)
      for (std::size_t width : {0, 1, 2, 6, 25}) {
        expected << std::setw(static_cast<int>(width)) << a << '|';
        text.appendNumber(a, width);
        text.append('|');
      }
    for (int i = 0; i < 100000; ++i) {
      // The shift by 0 to 63 bits spreads the lengths: unshifted values reach 20 digits, a shift
      // by 63 leaves only 0 or 1.
      const unsigned long long a = random() >> (random() % 64);
      const std::size_t width = random() % 12;
      expected << std::setw(static_cast<int>(width)) << a << ": ";
      text.appendNumber(a, width);
      text.append(": ", 2);
      if (i % 1000 == 0) {
        // Lengths run 0, 10, 20 up to 990, so the empty piece is covered at i = 0.
        const std::string piece(i == 50000 ? 3 * ioutils::BlockWriter::BlockSize : i / 100, 'x');
        expected << piece << '\n';
        text.append(piece);
        text.append('\n');
      }
    }
  }
  ASSERT_GT(out.str().size(), 10 * ioutils::BlockWriter::BlockSize);
  EXPECT_EQ(out.str(), expected.str());
}

// A stream buffer that takes a fixed number of characters and then refuses
// all others, as a full disk does.
class FullAfter : public std::streambuf {
  std::streamsize d_room;

 public:
  explicit FullAfter(std::streamsize room) : d_room(room) {}

 protected:
  int overflow(int c) override {
    if (d_room == 0)
      return traits_type::eof();
    --d_room;
    return c;
  }
  // A count below n is how a stream buffer reports a failed bulk write: with room for 5, a request
  // for 8 returns 5 and leaves no room.
  std::streamsize xsputn(const char*, std::streamsize n) override {
    const std::streamsize taken = std::min(n, d_room);
    d_room -= taken;
    return taken;
  }
};

TEST(BlockWriter, AFailedWriteIsLeftInTheStreamState) {
  for (std::streamsize room : {std::streamsize(0), std::streamsize(1000),
                               std::streamsize(ioutils::BlockWriter::BlockSize + 5)}) {
    FullAfter buffer(room);
    std::ostream out(&buffer);
    {
      ioutils::BlockWriter text(out);
      for (int i = 0; i < 100000; ++i)
        text.appendNumber(i, 8);
    }
    EXPECT_TRUE(out.bad()) << room;
  }
  // 100 fields of width 8 are exactly 800 characters, so the last one still fits and nothing is
  // refused.
  FullAfter buffer(800);
  std::ostream out(&buffer);
  {
    ioutils::BlockWriter text(out);
    for (int i = 0; i < 100; ++i)
      text.appendNumber(i, 8);
  }
  EXPECT_TRUE(out.good());
}

}  // namespace
}  // namespace vorel
