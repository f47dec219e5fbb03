#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

// One notifier of the info panel: a button that points the player at a matter waiting. The
// notifier decides itself whether it wants to be shown (`Active`, raising `StatusChanged` on each
// change); the panel shows and hides it. `Initialize`, called by the panel when it starts, builds
// and starts the notifier's presenter; the presenter is ended when the view is destroyed, also
// when the notifier never showed. Main thread only.
class BaseNotifierView : public Framework::Core::Views::BaseView
{
public:
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showAnimation;
    Platform::Engine::Ref<Platform::Engine::Button> button;

    void Construct(std::shared_ptr<::Framework::Device::IVibrationService> vibrationService);
    using InjectMethod = Platform::DI::Method<&BaseNotifierView::Construct, BaseView>;

    bool Active() const { return _active; }
    // Raised with the notifier each time `Active` changes.
    Platform::Rx::Observable<BaseNotifierView*> StatusChanged() const { return _statusChanged.AsObservable(); }

    virtual void Initialize() = 0;
    // The tap: a light haptic touch.
    virtual void ClickAction();
    virtual void ActivateNotification();
    virtual void DeactivateNotification();

    // Nothing while not `Active`; otherwise the object on, one frame later the layout of the row
    // rebuilt and the show animation played (unless it plays already, or a hide came meanwhile).
    Platform::Task<> Show();
    // The show animation played backwards, then the object off, unless shown again meanwhile;
    // nothing while the object is off.
    Platform::Task<> Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;

private:
    static Platform::Task<> RunShow(Platform::Engine::Ref<BaseNotifierView> self, int showing);
    static Platform::Task<> RunHide(Platform::Engine::Ref<BaseNotifierView> self, int showing);

    Platform::Rx::Subject<BaseNotifierView*> _statusChanged;
    Platform::Rx::Disposable _clickListener;
    bool _active = false;
    // Counts the shows and hides started: only the latest one switches the object.
    int _showing = 0;
    // While a hide plays the show animation backwards.
    bool _playingBack = false;
};

// Ends a notifier's presenter from its view's destroy step, or its destructor for a view that
// never woke (the engine calls no destroy hook then); a second call does nothing.
template <typename TPresenter> void EndPresenter(std::shared_ptr<TPresenter>& presenter)
{
    if (!presenter)
        return;
    auto ended = std::move(presenter);
    ended->End();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
