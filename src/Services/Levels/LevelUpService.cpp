/*
 * Queues reached levels and raises them one at a time to the observers of LevelUp. AddNewLevel
 * only queues; a show call marks the front entry as open and raises it, and RemoveClaimedReward
 * clears the mark, drops the entry and raises the next. An entry therefore stays queued while it
 * is shown, and no other is raised until a claim is reported.
 */
#include "Services/Levels/LevelUpService.h"

#include <algorithm>
#include <cstdlib>

namespace Drapo::ApplicationLayer::Levels
{

using Shared::Models::Rewards::Responses::UserRewardModel;

bool ConnectToSocialProgressOnLevelUpSettings::IsSpecificLevelToShowSocialConnect(
    const AccountProgress::ConnectToSocialProgressOnLevelUpRemoteConfig& settings, int level)
{
    return std::find(settings.Levels.begin(), settings.Levels.end(), level) != settings.Levels.end();
}

bool ConnectToSocialProgressOnLevelUpSettings::IsOnPeriodicLevelToShowSocialConnect(
    const AccountProgress::ConnectToSocialProgressOnLevelUpRemoteConfig& settings, int level)
{
    if (settings.Levels.empty() || settings.LevelStep == 0)
        return false;
    // Widened to 64 bits, so that level - last cannot overflow and a step of INT_MIN still has an
    // absolute value.
    const int64_t last = settings.Levels->back();
    const int64_t step = std::llabs(static_cast<int64_t>(settings.LevelStep));
    // With 5 as the last listed level and a step of 3, levels 8, 11 and 14 match, while 5 itself
    // does not.
    return level > last && (level - last) % step == 0;
}

LevelUpService::LevelUpService(std::shared_ptr<AccountProgress::IAccountProgressSettings> accountProgressSettings,
                               std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService,
                               std::shared_ptr<UserServices::IUserData> userData,
                               std::shared_ptr<Client::IAccountProgress> accountProgress,
                               std::shared_ptr<Platform::ILogger> logger)
    : _accountProgressSettings(std::move(accountProgressSettings)), _tutorialEventsService(std::move(tutorialEventsService)),
      _userData(std::move(userData)), _accountProgress(std::move(accountProgress)), _logger(std::move(logger))
{
}

void LevelUpService::TryAutoLevelUp()
{
    // Suppression is tested here alone; TryShowLevelUp, and with it the show that follows a claim,
    // goes ahead regardless.
    if (!_suppressAutoLevelUp)
        TryShowLevelUp();
}

void LevelUpService::TryShowLevelUp()
{
    if (_currentlyOpenedReward || _history.empty())
        return;
    // Set before raising, so a listener that calls TryShowLevelUp from inside OnNext stops at the
    // guard and does not raise the same level again.
    _currentlyOpenedReward = true;
    // A copy: a listener may remove the level while it is being raised.
    const auto first = _history.front();
    _levelUp.OnNext(UserServices::LevelChange{first.Level, first.Rewards});
}

void LevelUpService::RemoveClaimedReward(int level)
{
    // Cleared first, because the TryShowLevelUp below would otherwise return at its guard.
    _currentlyOpenedReward = false;
    _tutorialEventsService->TrackLevelUpCollect();
    // Must come before the next show, which takes the front entry: with 4 and 5 pending, claiming
    // 4 leaves 5 to be raised.
    std::erase_if(_history, [level](const PendingLevel& entry) { return entry.Level == level; });
    TryShowLevelUp();
    if (ShouldOfferSocialSave())
        _accountProgress->SaveProgressAfterAchievement().Forget();
}

void LevelUpService::AddNewLevel(int level, Platform::Nullable<std::vector<UserRewardModel>> rewards)
{
    // Queued twice, the level would be shown and claimed twice; its first entry stays.
    if (std::any_of(_history.begin(), _history.end(), [level](const PendingLevel& entry) { return entry.Level == level; }))
    {
        _logger->LogWarning(LogTag, "Level " + std::to_string(level) + " is already pending, ignoring");
        return;
    }
    _history.push_back(PendingLevel{level, std::move(rewards)});
}

// On the player's level now, not the level just claimed.
bool LevelUpService::ShouldOfferSocialSave() const
{
    const AccountProgress::ConnectToSocialProgressOnLevelUpRemoteConfig& settings =
        _accountProgressSettings->Configuration().ConnectToSocialProgressOnLevelUp;
    const auto profile = _userData->Profile();
    if (!settings.Enabled || !profile)
        return false;
    // Either rule is enough: with 3 and 5 listed and a step of 10, the offer is made at 3, 5, 15,
    // 25 and so on.
    return ConnectToSocialProgressOnLevelUpSettings::IsSpecificLevelToShowSocialConnect(settings, profile->Level) ||
           ConnectToSocialProgressOnLevelUpSettings::IsOnPeriodicLevelToShowSocialConnect(settings, profile->Level);
}

} // namespace Drapo::ApplicationLayer::Levels
