// The main mode: active while a complex group with an inner class is set.
#ifndef VOREL_INTERFACE_MAINMODE_H
#define VOREL_INTERFACE_MAINMODE_H

namespace vorel {
namespace mainmode {

// Selects the main-mode overloads of the registration functions.
struct MainmodeTag {};

}  // namespace mainmode
}  // namespace vorel

#endif
