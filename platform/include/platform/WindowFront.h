#pragma once

#include <cstdint>

namespace platform {

// Brings a top-level window (its native handle, as Qt's winId gives it) to the foreground where
// the system offers a call for it. Returns false where it does not, and the toolkit's own
// raising is to be used instead.
bool bringWindowToFront(std::uintptr_t nativeWindow);

}
