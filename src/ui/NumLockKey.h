#pragma once

#include <memory>

namespace zelj {

// The Num Lock key of the keyboard the program runs on, which the program keeps on (or
// off) so that the number pad types digits while answers are keyed in.
class NumLockKey {
 public:
    virtual ~NumLockKey() = default;
    virtual void Set(bool on) = 0;
};

// The Num Lock key of the X server named by DISPLAY (through the X keyboard extension);
// nullptr when no X server can be reached, as under Wayland or without a screen.
std::unique_ptr<NumLockKey> OpenX11NumLockKey();

}  // namespace zelj
