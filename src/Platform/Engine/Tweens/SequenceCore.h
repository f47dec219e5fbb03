#pragma once

#include "Platform/Engine/Tweens/TweenCore.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Engine::Detail
{

// A tween of tweens: children placed on its timeline (each with its own delay, ease and finite
// loops), moved by the sequence's own eased time. Moving forward it visits its children in order
// of their start times, moving back in the reverse order, so children that animate one value one
// after another leave it as the last one touched says. A child reads its start values when the
// sequence first reaches it and keeps them, so every loop replays the same motion. Restarting a
// loop first moves every child back to its start (their values included), as playing back would.
class SequenceCore final : public TweenCore
{
public:
    SequenceCore();

    // Adds `child` at `start` ticks on the timeline. A sequence takes children only before it
    // first moves and before it goes into another sequence; a child must be a fresh, finite,
    // top-level tween (all asserted).
    void Insert(Ticks start, std::shared_ptr<TweenCore> child);
    void Append(std::shared_ptr<TweenCore> child) { Insert(_duration, std::move(child)); }
    // At the start of the tween added last.
    void Join(std::shared_ptr<TweenCore> child) { Insert(_lastInsert, std::move(child)); }

protected:
    void Startup() override {}
    void ApplyAt(std::int64_t loop, double share) override;
    void OnKilled() override;
    void ReleaseValues() override { _children.clear(); }

private:
    struct Child
    {
        std::shared_ptr<TweenCore> tween;
        Ticks start = 0;
    };

    // Moves the children from timeline position `from` to `to` (eased ticks).
    void Move(double from, double to);
    double Timeline(double share) const { return static_cast<double>(EasedShare(share)) * _duration; }

    std::vector<Child> _children;
    Ticks _lastInsert = 0;
    std::int64_t _lastLoop = 0;
    double _lastPosition = 0.0;
};

} // namespace Platform::Engine::Detail
