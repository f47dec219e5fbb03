/*
 * Turns a rise in season stars into one or two fills of a progress card and passes them to the
 * registered listeners. Season, level list and levels map are taken from the star pass service on
 * each call. The list decides which levels the rise starts and ends in, the map gives the stars at
 * which the level before each was reached.
 */
#include "Services/FloatNotifications/StarsProgressNotificationService.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"

#include <algorithm>
#include <utility>

namespace Drapo::ApplicationLayer::FloatNotifications
{

using Shared::Models::Rewards::Responses::StarPassSeasonLevelModel;

StarsProgressNotificationService::StarsProgressNotificationService(
    std::shared_ptr<StarPass::IStarPassService> starPassService)
    : _starPassService(std::move(starPassService))
{
}

Platform::Disposable StarsProgressNotificationService::ShowValueCloseNotification(Listener listener)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!listener)
        throw Platform::ArgumentNullException("Value cannot be null. (Parameter 'listener')");
    return _showValueCloseNotification.Add(std::move(listener));
}

void StarsProgressNotificationService::ShowProgressNotification(float from, float to, ProgressStyle)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Both searches below take the first match, so they count on `SeasonLevels` being in ascending
    // order of `StarsNeeded`.
    const auto season = _starPassService->CurrentSeasonModel();
    if (!season || season->SeasonLevels.IsNull())
        return;
    const std::vector<StarPassSeasonLevelModel>& levels = season->SeasonLevels.Get();
    // The first level `from` has not reached, and the first level that `to` reaches at most.
    const auto first = std::find_if(levels.begin(), levels.end(),
                                    [from](const StarPassSeasonLevelModel& level)
                                    { return static_cast<float>(level.StarsNeeded) > from; });
    // A threshold counts as reached by `from` (strict test above) but still belongs to its own
    // level for `to`. With thresholds 10, 25 and 45, a rise from 10 to 25 finds the second level
    // both times and gives a single fill.
    const auto last = std::find_if(levels.begin(), levels.end(),
                                   [to](const StarPassSeasonLevelModel& level)
                                   { return static_cast<float>(level.StarsNeeded) >= to; });
    const auto levelsMap = _starPassService->LevelsMap();
    // The lambda below dereferences `levelsMap`, so this check has to stay ahead of its first
    // call.
    if (first == levels.end() || !levelsMap)
        return;
    // The stars at which the level before `level` was reached, or `otherwise` without it.
    auto previousNeeded = [&levelsMap](const StarPassSeasonLevelModel& level, float otherwise)
    {
        const auto previous = levelsMap->find(level.Level - 1);
        return previous == levelsMap->end() ? otherwise : static_cast<float>(previous->second.StarsNeeded);
    };

    ProgressNotificationModel model;
    const auto firstNeeded = static_cast<float>(first->StarsNeeded);
    model.FirstUpdate.From = from;
    model.FirstUpdate.To = std::min(to, firstNeeded);
    model.FirstUpdate.NextLevel = static_cast<float>(first->Level) + 1.0f;
    model.FirstUpdate.ProgressStart = previousNeeded(*first, 0.0f);
    model.FirstUpdate.ProgressEnd = firstNeeded;
    // With levels 1, 2, 3 at 10, 25, 45 stars, a rise from 5 to 30 fills 5 to 10 on a bar of 0 to
    // 10, then 25 to 30 on a bar of 25 to 45. A `to` beyond the last level finds no `last`, so the
    // first fill is sent alone.
    if (last != levels.end() && last != first)
    {
        LevelUpdateModel update;
        update.From = update.ProgressStart = previousNeeded(*last, firstNeeded);
        update.To = to;
        update.NextLevel = static_cast<float>(last->Level) + 1.0f;
        update.ProgressEnd = static_cast<float>(last->StarsNeeded);
        model.LastUpdate = update;
    }
    model.Style = ProgressStyle::StarsValue;
    if (!_showValueCloseNotification.Empty())
        _showValueCloseNotification.Raise([&](const Listener& listener) { listener(model); });
}

} // namespace Drapo::ApplicationLayer::FloatNotifications
