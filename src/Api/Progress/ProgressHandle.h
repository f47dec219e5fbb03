#pragma once

#include "Api/Progress/IProgress.h"
#include "Platform/Engine/Ref.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Drapo::ApplicationLayer
{

// A progress indicator handed to a flow that turns it on and off later, held so that the flow
// cannot keep it past its owner: it reads as gone (`Get()` is null, and showing or hiding does
// nothing) once the indicator has ended. A view that is the indicator (a dialog's spinner) is held
// by its engine handle, gone when the view is destroyed (a scene unload, a reboot); an indicator
// kept by shared ownership elsewhere is held weakly. An empty handle is no indicator. Cheap to
// copy; main thread only.
class ProgressHandle
{
public:
    ProgressHandle() = default;
    ProgressHandle(std::nullptr_t) {}
    ProgressHandle(Platform::Engine::Ref<IProgress> view) : _view(std::move(view)) {}
    template <typename T>
    requires std::is_convertible_v<T*, IProgress*> ProgressHandle(const std::shared_ptr<T>& indicator)
        : _shared(std::static_pointer_cast<IProgress>(indicator))
    {
    }

    // The view `view` (an engine object, asserted) as the indicator; none for null.
    static ProgressHandle Of(IProgress* view)
    {
        return view ? ProgressHandle(Platform::Engine::Ref<IProgress>(view)) : ProgressHandle();
    }

    IProgress* Get() const
    {
        if (auto* view = _view.Get())
            return view;
        return _shared.lock().get();
    }
    explicit operator bool() const { return Get() != nullptr; }

    void ShowProgress(float rotatingSpeed) const
    {
        With([rotatingSpeed](IProgress& indicator) { indicator.ShowProgress(rotatingSpeed); });
    }
    void HideProgress() const
    {
        With([](IProgress& indicator) { indicator.HideProgress(); });
    }

private:
    // Calls `call` on the indicator while it is there; a shared one is held for the call.
    template <typename Call> void With(const Call& call) const
    {
        if (auto* view = _view.Get())
            call(*view);
        else if (auto shared = _shared.lock())
            call(*shared);
    }

    Platform::Engine::Ref<IProgress> _view;
    std::weak_ptr<IProgress> _shared;
};

} // namespace Drapo::ApplicationLayer
