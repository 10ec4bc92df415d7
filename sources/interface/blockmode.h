// The block mode: active while a real form and a dual real form are both
// set. It owns the dual complex group and the dual real group, and builds
// the block, its KLV support and context, and its W-graph on the first
// command that needs each; each is installed only once it is complete, so
// a failed computation leaves the mode as it was.
#ifndef VOREL_INTERFACE_BLOCKMODE_H
#define VOREL_INTERFACE_BLOCKMODE_H

#include "interface/commands.h"

namespace vorel {
namespace blocks {
class Block;
}
namespace complexredgp {
class ComplexReductiveGroup;
}
namespace kl {
class KLContext;
}
namespace realredgp {
class RealReductiveGroup;
}
namespace wgraph {
class WGraph;
}

namespace blockmode {

// Selects the block-mode overloads of the registration functions.
struct BlockmodeTag {};

// The block mode (prompt "block: "; its entry asks for a dual real form
// among those attached to the most split Cartan class of the current real
// form, its exit releases every object of the mode), built with its table
// on the first call: the real mode's table, then the block-mode commands.
commands::CommandMode& blockMode();

// Adds to the help mode a printer for each block-mode command and inserts its
// one-line tag into `tags`.
void addBlockHelp(commands::CommandMode& helpMode, commands::TagDict& tags);

// The dual complex group, the dual real group and its (internal) real form
// number; the block mode must be active.
const complexredgp::ComplexReductiveGroup& currentDualComplexGroup();
const realredgp::RealReductiveGroup& currentDualRealGroup();
unsigned long currentDualRealForm();

// The block of the current real form and dual real form, built on first
// need (over all Cartan classes) and installed only once complete: when
// the construction throws (std::bad_alloc, say) no block is kept and the
// next call builds it again.
blocks::Block& currentBlock();

// The filled KLV context of the block, computed on first need (the KLV
// support is built and kept on the way). When the computation fails (it
// throws error::MemoryOverflow when memory runs out) nothing is installed
// and the next call tries again.
const kl::KLContext& currentKL();

// The W-graph of the block, built from the KLV context on first need;
// error::MemoryOverflow when memory runs out (nothing is installed then).
const wgraph::WGraph& currentWGraph();

}  // namespace blockmode
}  // namespace vorel

#endif
