#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Framework/InGamePopup/BaseViewTransition.h"
#include "Framework/InGamePopup/IBasePopupView.h"
#include "Framework/InGamePopup/ViewTransitionListener.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/Subject.h"

namespace Framework::InGamePopup
{

// The base of the popup views. Coming in: the listener hears the in transition start, the view's
// transition plays (when it has one), the listener hears it end. Going out: the same for the out
// transition, then `Closed`. `Dispose` ends the transition's tweens, ends `Closed` and destroys
// the view's object; its destruction disposes it too. Main thread only.
class BasePopupView : public Core::Views::BaseView,
                      public virtual IBasePopupView,
                      public Platform::IDisposable
{
public:
    Platform::Engine::Ref<BaseViewTransition> transition;

    Platform::Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    IViewTransitionListener& Listener() override { return _listener; }
    Platform::Rx::Observable<Platform::Unit> Closed() const override { return _closed.AsObservable(); }
    Platform::Task<> ShowAsync() override;
    Platform::Task<> CloseAsync() override;
    void Dispose() override;

protected:
    BasePopupView() = default;

    void OnDestroy() override;

private:
    static Platform::Task<> PlayIn(Platform::Engine::Ref<BasePopupView> self);
    static Platform::Task<> PlayOut(Platform::Engine::Ref<BasePopupView> self);

    Platform::Rx::Subject<Platform::Unit> _closed;
    ViewTransitionListener _listener;
    bool _disposed = false;
};

// A popup view shown with data: `OnProcessData` takes the data, then the view comes in.
template <typename TData> class BasePopupViewWith : public BasePopupView, public IBasePopupViewWith<TData>
{
public:
    Platform::Task<> ShowWithDataAsync(TData data) override
    {
        OnProcessData(data);
        return ShowAsync();
    }

protected:
    BasePopupViewWith() = default;

    virtual void OnProcessData(const TData& data) {}
};

} // namespace Framework::InGamePopup
