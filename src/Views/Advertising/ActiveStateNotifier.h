#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::PresentationLayer::Views::Advertising
{

// Tells whether its object is enabled: true on every enable, false on every disable.
class ActiveStateNotifier : public Platform::Engine::Behaviour
{
public:
    Platform::Rx::Observable<bool> ActiveStateChange() const { return _changed.AsObservable(); }

protected:
    void OnEnable() override { _changed.OnNext(true); }
    void OnDisable() override { _changed.OnNext(false); }

private:
    Platform::Rx::Subject<bool> _changed;
};

} // namespace Drapo::PresentationLayer::Views::Advertising
