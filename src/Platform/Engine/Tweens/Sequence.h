#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Tweens/SequenceCore.h"
#include "Platform/Engine/Tweens/Tween.h"

#include <memory>

namespace Platform::Engine
{

// A handle to a sequence: tweens laid out on one timeline and played as one tween, with its own
// delay, ease (linear unless given; applied to the timeline as a whole) and loops. The tweens
// added belong to the sequence from then on: they move only with it, and their own controls do
// nothing. Add tweens right after making the sequence: before it first moves and before it goes into
// another sequence (asserted).
class Sequence final : public TweenControls<Sequence>
{
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const Tween& tween)
    {
        if (_core && tween)
            Core().Append(tween._core);
        return *this;
    }
    // Together with the tween added last (at its insertion time).
    Sequence& Join(const Tween& tween)
    {
        if (_core && tween)
            Core().Join(tween._core);
        return *this;
    }
    // At `atSeconds` on the timeline, whatever else is there.
    Sequence& Insert(float atSeconds, const Tween& tween)
    {
        if (_core && tween)
            Core().Insert(Detail::SecondsToTicks(atSeconds), tween._core);
        return *this;
    }

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<Detail::SequenceCore> core) : TweenControls<Sequence>(std::move(core))
    {
    }
    Detail::SequenceCore& Core() const { return static_cast<Detail::SequenceCore&>(*_core); }
};

} // namespace Platform::Engine
