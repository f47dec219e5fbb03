/*
 * Offers the four moments of a view's transitions as separate streams. Whoever runs the transition
 * holds the concrete class and calls its four raising methods, each of which pushes one value into
 * its own subject; observers need only the interface, which lets them subscribe but not raise. The
 * values carry no data, only the fact that the moment came.
 */
#pragma once

#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Rx/Subject.h"

namespace Framework::InGamePopup
{

// The moments of a popup view's transitions, in the order they come.
class IViewTransitionListener
{
public:
    virtual ~IViewTransitionListener() = default;
    virtual Platform::Rx::Observable<Platform::Unit> TransitionInStarted() const = 0;
    virtual Platform::Rx::Observable<Platform::Unit> TransitionInCompleted() const = 0;
    virtual Platform::Rx::Observable<Platform::Unit> TransitionOutStarted() const = 0;
    virtual Platform::Rx::Observable<Platform::Unit> TransitionOutCompleted() const = 0;
};

class ViewTransitionListener final : public IViewTransitionListener
{
public:
    Platform::Rx::Observable<Platform::Unit> TransitionInStarted() const override
    {
        return _inStarted.AsObservable();
    }
    Platform::Rx::Observable<Platform::Unit> TransitionInCompleted() const override
    {
        return _inCompleted.AsObservable();
    }
    Platform::Rx::Observable<Platform::Unit> TransitionOutStarted() const override
    {
        return _outStarted.AsObservable();
    }
    Platform::Rx::Observable<Platform::Unit> TransitionOutCompleted() const override
    {
        return _outCompleted.AsObservable();
    }

    // The caller keeps the order: nothing here checks that a start comes before its completion or
    // that a moment is raised once. The streams are not completed here either, so one listener can
    // serve repeated transitions.
    void InStarted() { _inStarted.OnNext({}); }
    void InCompleted() { _inCompleted.OnNext({}); }
    void OutStarted() { _outStarted.OnNext({}); }
    void OutCompleted() { _outCompleted.OnNext({}); }

private:
    Platform::Rx::Subject<Platform::Unit> _inStarted;
    Platform::Rx::Subject<Platform::Unit> _inCompleted;
    Platform::Rx::Subject<Platform::Unit> _outStarted;
    Platform::Rx::Subject<Platform::Unit> _outCompleted;
};

} // namespace Framework::InGamePopup
