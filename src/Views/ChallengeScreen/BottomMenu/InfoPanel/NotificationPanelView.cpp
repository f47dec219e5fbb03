/*
 * Drives the notifiers of `priorityList` from their own status changes: a change in one re-applies
 * show or hide to the whole list, whichever notifier reported it. Empty entries are skipped. Shows
 * and hides are started and left running, except in RunHide, which waits for them before it
 * switches the panel off.
 */
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/NotificationPanelView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Tasks/WhenAll.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

using Platform::Engine::Ref;

void NotificationPanelView::Start()
{
    for (const auto& notifier : priorityList)
    {
        auto* view = notifier.Get();
        if (view == nullptr)
            continue;
        // Ends in OnDestroy: `this` is alive whenever it runs.
        _subscriptions.Add(view->StatusChanged().Subscribe([this](BaseNotifierView*) { OnStatusChanged(); }));
        // Called after subscribing, so a status change raised during initialization already
        // reaches the panel.
        view->Initialize();
    }
}

void NotificationPanelView::OnDestroy()
{
    _subscriptions.Dispose();
}

void NotificationPanelView::OnStatusChanged()
{
    for (const auto& notifier : priorityList)
        if (auto* view = notifier.Get())
        {
            if (view->Active())
                view->Show().Forget();
            else
                view->Hide().Forget();
        }
}

void NotificationPanelView::Show()
{
    GetGameObject().SetActive(true);
    for (const auto& notifier : priorityList)
        if (auto* view = notifier.Get(); view != nullptr && view->Active())
            view->Show().Forget();
}

void NotificationPanelView::Hide()
{
    RunHide(Ref<NotificationPanelView>(*this)).Forget();
}

// Static, with a Ref in place of `this`, since the panel may be destroyed while the hides run; the
// Ref is tested again after the wait.
Platform::Task<> NotificationPanelView::RunHide(Ref<NotificationPanelView> self)
{
    std::vector<Platform::Task<>> hidden;
    for (const auto& notifier : self->priorityList)
        if (auto* view = notifier.Get(); view != nullptr && view->Active())
            hidden.push_back(view->Hide());
    co_await Platform::WhenAll(std::move(hidden));
    if (self)
        self->GetGameObject().SetActive(false);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
