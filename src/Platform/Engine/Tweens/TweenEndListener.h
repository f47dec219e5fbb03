#pragma once

#include <cstddef>

namespace Platform::Engine
{

// Hears, once, that a tween it was given to has ended: completed, killed or cleared. `slot` is the
// number it was given with; `targetAlive` is false when the animated object was destroyed first
// (the tween then ended without playing out). Called inside the call that ended the tween, before
// the tween's kill callback and its end awaiters. It must not throw. Main thread only.
class TweenEndListener
{
public:
    virtual void TweenEnded(std::size_t slot, bool targetAlive) noexcept = 0;

protected:
    ~TweenEndListener() = default;
};

} // namespace Platform::Engine
