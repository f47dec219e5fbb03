/*
 * Turns a rise of the closet value into one progress model and passes it to the registered
 * listeners. The level comes from the user profile and the ends of the bar from the level
 * configuration, both read anew on each call. A call made while no listener is registered is
 * dropped, not kept for later.
 */
#include "Services/FloatNotifications/LevelProgressNotificationService.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace Drapo::ApplicationLayer::FloatNotifications
{

LevelProgressNotificationService::LevelProgressNotificationService(
    std::shared_ptr<UserServices::IUserProfile> userProfile,
    std::shared_ptr<Levels::ILevelProgressionConfig> levelProgressionConfig)
    : _userProfile(std::move(userProfile)), _levelProgressionConfig(std::move(levelProgressionConfig))
{
}

Platform::Disposable LevelProgressNotificationService::ShowValueCloseNotification(Listener listener)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!listener)
        throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'listener')");
    return _showValueCloseNotification.Add(std::move(listener));
}

void LevelProgressNotificationService::ShowProgressNotification(float from, float to, ProgressStyle)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    const int level = _userProfile->Level();
    // The last level a number can name approaches itself.
    const int next = level < INT_MAX ? level + 1 : level;
    const auto start = static_cast<float>(_levelProgressionConfig->GetNeededValuePerLevel(level));
    // At INT_MAX both ends are asked for the same level, as `next` equals `level`.
    const auto end = static_cast<float>(_levelProgressionConfig->GetNeededValuePerLevel(next));

    ProgressNotificationModel model;
    model.FirstUpdate.From = from;
    // Held between 0 and the end of the bar: with an end of 500, a `to` of 620 gives 500 and one
    // of -5 gives 0. `From` is passed on as it came.
    model.FirstUpdate.To = std::min(std::max(to, 0.0f), end);
    model.FirstUpdate.NextLevel = static_cast<float>(next);
    model.FirstUpdate.ProgressStart = start;
    model.FirstUpdate.ProgressEnd = end;
    // The style argument is ignored; this service has just the one style.
    model.Style = ProgressStyle::ClosetValue;
    if (!_showValueCloseNotification.Empty())
        _showValueCloseNotification.Raise([&](const Listener& listener) { listener(model); });
}

} // namespace Drapo::ApplicationLayer::FloatNotifications
