// Folding of long output lines at chosen separators.
#ifndef VOREL_UTILITIES_IOUTILS_H
#define VOREL_UTILITIES_IOUTILS_H

#include <cstddef>
#include <iosfwd>
#include <string>

namespace vorel {
namespace ioutils {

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
