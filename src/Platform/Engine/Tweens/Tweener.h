#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Tweens/Tween.h"
#include "Platform/Engine/Tweens/TweenerCore.h"

#include <memory>

namespace Platform::Engine
{

// A handle to a tween of one value, given in V (a rotation tween's V is its Euler angles).
template <typename V> class Tweener final : public TweenControls<Tweener<V>>
{
public:
    Tweener() = default;

    // Starts from `start` instead of the value the getter gives when the tween starts; the start
    // is shown when the tween first moves, after its delay.
    Tweener& From(const V& start)
    {
        if (this->_core)
            Value().SetStartValue(start);
        return *this;
    }
    // The end given is an amount: the tween goes from its start to the start plus that amount.
    Tweener& SetRelative(bool relative = true)
    {
        if (this->_core)
            Value().SetRelative(relative);
        return *this;
    }

private:
    friend class Tweens;
    explicit Tweener(std::shared_ptr<Detail::ValueTweenCore<V>> core)
        : TweenControls<Tweener<V>>(std::move(core))
    {
    }
    Detail::ValueTweenCore<V>& Value() const { return static_cast<Detail::ValueTweenCore<V>&>(*this->_core); }
};

} // namespace Platform::Engine
