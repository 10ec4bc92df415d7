// Text utilities of the reports and dialogues: digit counts for column
// widths, a blank skipper for the choice questions, and the folding of long
// output lines at chosen separators.
#ifndef VOREL_UTILITIES_IOUTILS_H
#define VOREL_UTILITIES_IOUTILS_H

#include <cstddef>
#include <iosfwd>
#include <string>

namespace vorel {
namespace ioutils {

// The number of digits of a written in the given base (at least 2); at
// least 1, so digits(0, 10) = 1 and digits(10, 10) = 2.
unsigned long digits(unsigned long a, unsigned long base);

// Reads and discards characters while the next one is white space in the C
// locale (blank, tab, newline, vertical tab, form feed, carriage return).
// Returns the stream.
std::istream& skipSpaces(std::istream& in);

// Writes line to out folded into pieces of about width characters at most.
// before and after list separators, one per line of the text (for example
// "+\n- "): a piece may end just before a separator of before or just after
// one of after; with no separator in reach the line is cut hard. Every piece
// after the first is preceded by indent spaces (indent < width) and every
// piece but the last is followed by a newline (the last is empty when a
// break falls at the very end). A line of at most width characters is
// written unchanged, without a newline. Returns out.
std::ostream& foldLine(std::ostream& out, const std::string& line, const std::string& before,
                       const std::string& after, std::size_t indent = 4,
                       std::size_t width = 79);

}  // namespace ioutils
}  // namespace vorel

#endif
