#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/DressUp/IDressCodeService.h"
#include "Api/DressUp/ISaveLookService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Core/SchedulerEvent.h"
#include "Framework/Timers/ITimeConvertorService.h"
#include "Platform/DI/Injection.h"
#include "Presenters/ChallengeScreen/Cards/ICardChallengeView.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// The logic of one challenge card, made for each showing of the card (from the pool until it goes
// back): the lock by the player's level, the dress-code progress of the look saved for the
// challenge, and the countdown to the end of the challenge's current status on the server clock,
// at whose end the challenge leaves the open list. Before the tutorial's submit step the card
// shows the tutorial's fixed twelve minutes instead of a countdown. Main thread only.
class CardChallengePresenter final : public ::Framework::Core::Presenters::BasePresenter<ICardChallengeView>
{
public:
    static constexpr int TutorialTimeInSeconds = 720;

    using Inject = Platform::DI::Constructor<
        ICardChallengeView*, std::shared_ptr<::Framework::Timers::ITimeConvertorService>,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync>,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>,
        std::shared_ptr<DressUpServices::IDressCodeService>, std::shared_ptr<ApplicationLayer::Cache::ICacheService>,
        std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>, std::shared_ptr<DressUpServices::ISaveLookService>,
        std::shared_ptr<Api::Localization::ILocalization>,
        std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService>>;

    CardChallengePresenter(
        ICardChallengeView* view, std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertor,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorial,
        std::shared_ptr<DressUpServices::IDressCodeService> dressCode,
        std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache,
        std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
        std::shared_ptr<DressUpServices::ISaveLookService> saveLook,
        std::shared_ptr<Api::Localization::ILocalization> localization,
        std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards);

    // Handles the view's two events and the player's level changes, then draws the card's model.
    void OnStart() override;
    void OnDestroy() override;

    void UpdateModel();
    void UpdateStatus();

private:
    void SubscribeForTimerEnd();
    void HandleTimerEnd();

    std::shared_ptr<::Framework::Timers::ITimeConvertorService> _timeConvertor;
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorial;
    std::shared_ptr<DressUpServices::IDressCodeService> _dressCode;
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cache;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<DressUpServices::ISaveLookService> _saveLook;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> _cards;
    std::unique_ptr<::Framework::Core::SchedulerEvent> _schedulerEvent;
};

} // namespace Drapo::Challenges::Cards
