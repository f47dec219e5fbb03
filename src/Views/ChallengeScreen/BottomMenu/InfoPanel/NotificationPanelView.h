#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/BaseNotifierView.h"
#include "Views/ChallengeScreen/BottomMenu/NavigationVisibilityComponent.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

// The home screen's strip of notifiers. When it starts it listens to each notifier of
// `priorityList` and initializes it, in list order; on any change of a notifier it shows every
// active one and hides the others, without waiting. Shown and hidden as a whole by the menu's
// visibility (the show/hide contract): shown, it switches itself on and shows its active
// notifiers; hidden, it hides them and switches itself off once they are gone. Main thread only.
class NotificationPanelView : public Platform::Engine::Behaviour, public IShowHideContract
{
public:
    std::vector<Platform::Engine::Ref<BaseNotifierView>> priorityList;

    void Show() override;
    void Hide() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStatusChanged();
    static Platform::Task<> RunHide(Platform::Engine::Ref<NotificationPanelView> self);

    Platform::Rx::CompositeDisposable _subscriptions;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
