#pragma once

#include "Api/AccountProgress/IAccountProgressSettings.h"
#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/Client/IAccountProgress.h"
#include "Api/Levels/ILevelUpService.h"
#include "Api/User/IUserData.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

#include <memory>
#include <utility>
#include <vector>

namespace Drapo::ApplicationLayer::Levels
{

// When a claimed level-up offers saving progress with a social account, from the remote
// "AccountProgress" settings read at every use.
class ConnectToSocialProgressOnLevelUpSettings
{
public:
    // The level is one of the listed ones.
    static bool IsSpecificLevelToShowSocialConnect(
        const AccountProgress::ConnectToSocialProgressOnLevelUpRemoteConfig& settings, int level);
    // The level lies above the last listed one by a whole multiple of the step: a step of 0 never
    // matches, a negative one counts as its absolute value (-1: every level above), and with no
    // listed level there is nothing to count from.
    static bool IsOnPeriodicLevelToShowSocialConnect(
        const AccountProgress::ConnectToSocialProgressOnLevelUpRemoteConfig& settings, int level);
};

class LevelUpService final : public ILevelUpService
{
public:
    using Interfaces = Platform::DI::Interfaces<ILevelUpService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<AccountProgress::IAccountProgressSettings>,
                                             std::shared_ptr<Api::Analytics::ITutorialEventsService>,
                                             std::shared_ptr<UserServices::IUserData>,
                                             std::shared_ptr<Client::IAccountProgress>, std::shared_ptr<Platform::ILogger>>;
    static constexpr const char* LogTag = "LevelUpService";

    LevelUpService(std::shared_ptr<AccountProgress::IAccountProgressSettings> accountProgressSettings,
                   std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService,
                   std::shared_ptr<UserServices::IUserData> userData,
                   std::shared_ptr<Client::IAccountProgress> accountProgress, std::shared_ptr<Platform::ILogger> logger);

    bool SuppressAutoLevelUp() const override { return _suppressAutoLevelUp; }
    void SetSuppressAutoLevelUp(bool value) override { _suppressAutoLevelUp = value; }
    Platform::Rx::Observable<UserServices::LevelChange> LevelUp() const override { return _levelUp.AsObservable(); }
    void TryAutoLevelUp() override;
    void TryShowLevelUp() override;
    void RemoveClaimedReward(int level) override;
    void AddNewLevel(int level,
                     Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::UserRewardModel>> rewards) override;

private:
    bool ShouldOfferSocialSave() const;

    std::shared_ptr<AccountProgress::IAccountProgressSettings> _accountProgressSettings;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEventsService;
    std::shared_ptr<UserServices::IUserData> _userData;
    std::shared_ptr<Client::IAccountProgress> _accountProgress;
    std::shared_ptr<Platform::ILogger> _logger;
    bool _currentlyOpenedReward = false;
    struct PendingLevel
    {
        int Level = 0;
        Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::UserRewardModel>> Rewards;
    };
    // The pending levels in the order they were reached, one entry per level.
    std::vector<PendingLevel> _history;
    bool _suppressAutoLevelUp = false;
    Platform::Rx::Subject<UserServices::LevelChange> _levelUp;
};

} // namespace Drapo::ApplicationLayer::Levels
