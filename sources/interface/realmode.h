// The real mode: active while a real form of the current group is set.
#ifndef VOREL_INTERFACE_REALMODE_H
#define VOREL_INTERFACE_REALMODE_H

namespace vorel {
namespace realmode {

// Selects the real-mode overloads of the registration functions.
struct RealmodeTag {};

}  // namespace realmode
}  // namespace vorel

#endif
