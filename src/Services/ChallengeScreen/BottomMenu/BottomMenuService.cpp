/*
 * Holds the latest menu model and one badge entry per menu state. `SetNotification` changes only
 * entries that an earlier model created, so a badge for an unknown state is not stored.
 */
#include "Services/ChallengeScreen/BottomMenu/BottomMenuService.h"

namespace Drapo::ApplicationLayer::ChallengeScreen::BottomMenu
{

void BottomMenuService::UpdateModel(const BottomMenuModel& model)
{
    _model = model;
    for (const auto state : model.MenuStates)
        _savedNotifications[state] = NotificationModel{false, state};
}

void BottomMenuService::SetNotification(NotificationModel model)
{
    if (auto saved = _savedNotifications.find(model.NotifiedState); saved != _savedNotifications.end())
        saved->second.Active = model.Active;
    // Sent even when no entry matched.
    _notificationChanged.OnNext(Platform::Unit{});
}

} // namespace Drapo::ApplicationLayer::ChallengeScreen::BottomMenu
