#pragma once

// The tweens of one value: through a getter and a setter, from a start (read when the tween
// first moves, or given) to an end (given, or the start plus an amount). This room's detail.

#include "Platform/Engine/Tweens/RotateMode.h"
#include "Platform/Engine/Tweens/TweenCore.h"
#include "Platform/Engine/Tweens/TweenRotation.h"
#include "Platform/Engine/Tweens/TweenValue.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace Platform::Engine::Detail
{

// What a `Tweener<V>` handle sets on its tween, V being the type its start and end are given in.
template <typename V> class ValueTweenCore : public TweenCore
{
public:
    // An explicit start instead of the value the getter gives when the tween starts.
    virtual void SetStartValue(const V& start) = 0;
    // The end is an amount added to the start.
    virtual void SetRelative(bool relative) = 0;

protected:
    using TweenCore::TweenCore;
};

template <typename T> class TweenerCore final : public ValueTweenCore<T>
{
public:
    TweenerCore(std::function<T()> getter, std::function<void(T)> setter, T end, Ticks duration, Ease ease)
        : ValueTweenCore<T>(ease), _getter(std::move(getter)), _setter(std::move(setter)), _endGiven(end)
    {
        this->_duration = duration;
    }

    void SetStartValue(const T& start) override
    {
        _start = start;
        _hasStart = true;
    }
    void SetRelative(bool relative) override { _relative = relative; }

protected:
    void Startup() override
    {
        if (!_hasStart)
            _start = _getter();
        _end = _relative ? TweenValue<T>::Add(_start, _endGiven) : _endGiven;
    }

    void ApplyAt(std::int64_t loop, double share) override
    {
        float t = this->EasedShare(share);
        if (this->Loops() == LoopType::Incremental)
            t += static_cast<float>(loop);
        _setter(TweenValue<T>::Lerp(_start, _end, t));
    }

    void ReleaseValues() override
    {
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _endGiven;
    T _start{};
    T _end{};
    bool _hasStart = false;
    bool _relative = false;
};

// A rotation through Euler angles (see TweenRotation.h for the two modes).
template <typename R>
class RotationTweenerCore final : public ValueTweenCore<typename TweenRotation<R>::Euler>
{
    using Traits = TweenRotation<R>;
    using Euler = typename Traits::Euler;

public:
    RotationTweenerCore(std::function<R()> getter, std::function<void(R)> setter, Euler end, Ticks duration,
                        Ease ease, RotateMode mode)
        : ValueTweenCore<Euler>(ease), _getter(std::move(getter)), _setter(std::move(setter)), _endGiven(end),
          _mode(mode)
    {
        this->_duration = duration;
    }

    void SetStartValue(const Euler& start) override
    {
        _startGiven = start;
        _hasStart = true;
    }
    void SetRelative(bool relative) override { _relative = relative; }

protected:
    void Startup() override
    {
        if (_hasStart)
        {
            _startEuler = _startGiven;
            _startRotation = Traits::FromEuler(_startGiven);
        }
        else
        {
            _startRotation = _getter();
            _startEuler = Traits::ToEuler(_startRotation);
        }
        if (_mode == RotateMode::Fast && !_relative)
        {
            // Each axis the short way round: a change of at most half a turn either way.
            _change = Euler{std::remainder(_endGiven.x - _startEuler.x, 360.0f),
                            std::remainder(_endGiven.y - _startEuler.y, 360.0f),
                            std::remainder(_endGiven.z - _startEuler.z, 360.0f)};
        }
        else
        {
            _change = _endGiven;
        }
        _loopBase = _startRotation;
        _loopBaseIndex = 0;
    }

    void ApplyAt(std::int64_t loop, double share) override
    {
        float eased = this->EasedShare(share);
        bool incremental = this->Loops() == LoopType::Incremental;
        if (_mode == RotateMode::Fast)
        {
            float t = incremental ? eased + static_cast<float>(loop) : eased;
            _setter(Traits::FromEuler(Euler{_startEuler.x + _change.x * t, _startEuler.y + _change.y * t,
                                            _startEuler.z + _change.z * t}));
            return;
        }
        const R& base = incremental ? BaseOfLoop(loop) : _startRotation;
        _setter(Traits::Compose(
            base, Traits::FromEuler(Euler{_change.x * eased, _change.y * eased, _change.z * eased})));
    }

    void ReleaseValues() override
    {
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    // The rotation an incremental local-axis loop starts from: the start turned by the whole
    // change once per loop before it. Kept from frame to frame, so a loop costs one composition.
    const R& BaseOfLoop(std::int64_t loop)
    {
        if (loop < _loopBaseIndex)
        {
            _loopBase = _startRotation;
            _loopBaseIndex = 0;
        }
        if (_loopBaseIndex < loop)
        {
            R step = Traits::FromEuler(_change);
            for (; _loopBaseIndex < loop; ++_loopBaseIndex)
                _loopBase = Traits::Compose(_loopBase, step);
        }
        return _loopBase;
    }

    std::function<R()> _getter;
    std::function<void(R)> _setter;
    Euler _endGiven;
    Euler _startGiven{};
    Euler _startEuler{};
    Euler _change{};
    R _startRotation{};
    R _loopBase{};
    std::int64_t _loopBaseIndex = 0;
    RotateMode _mode;
    bool _hasStart = false;
    bool _relative = false;
};

} // namespace Platform::Engine::Detail
