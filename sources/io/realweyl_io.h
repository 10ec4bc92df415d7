// Reports on the structure of real Weyl groups and block stabilizers: a
// title, one line per factor, an empty line, then the generators of each
// nontrivial factor as reduced words, one per line.
#ifndef VOREL_IO_REALWEYL_IO_H
#define VOREL_IO_REALWEYL_IO_H

#include <iosfwd>

namespace vorel {
namespace realweyl {
class RealWeyl;
class RealWeylGenerators;
}

namespace realweyl_io {

// The real Weyl group W^C.((A.W_ic) x W^R). Returns the stream.
std::ostream& printRealWeyl(std::ostream& strm, const realweyl::RealWeyl& rw,
                            const realweyl::RealWeylGenerators& gens);

// The block stabilizer W^C.((A_i.W_ic) x (A_r.W_rc)). Returns the stream.
std::ostream& printBlockStabilizer(std::ostream& strm, const realweyl::RealWeyl& rw,
                                   const realweyl::RealWeylGenerators& gens);

// The dual real Weyl group W^C.(W^I x (A.W_rc)). Returns the stream.
std::ostream& printDualRealWeyl(std::ostream& strm, const realweyl::RealWeyl& rw,
                                const realweyl::RealWeylGenerators& gens);

}  // namespace realweyl_io
}  // namespace vorel

#endif
