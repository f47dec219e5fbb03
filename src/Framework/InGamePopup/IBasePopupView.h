#pragma once

#include "Framework/InGamePopup/ViewTransitionListener.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Engine
{
class GameObject;
}

namespace Framework::InGamePopup
{

// A popup view inside the popup area: it comes in, and goes out and reports `Closed`.
class IBasePopupView
{
public:
    virtual ~IBasePopupView() = default;
    virtual Platform::Engine::GameObject& GetGameObject() const = 0;
    virtual IViewTransitionListener& Listener() = 0;
    virtual Platform::Rx::Observable<Platform::Unit> Closed() const = 0;
    virtual Platform::Task<> ShowAsync() = 0;
    virtual Platform::Task<> CloseAsync() = 0;
};

// A popup view shown with data.
template <typename TData> class IBasePopupViewWith : public virtual IBasePopupView
{
public:
    virtual Platform::Task<> ShowWithDataAsync(TData data) = 0;
};

} // namespace Framework::InGamePopup
