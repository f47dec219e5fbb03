#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/DeepLinks/IDeepLinkService.h"
#include "Api/DressUp/ISaveLookService.h"
#include "Api/Levels/ILevelUpService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/ChallengeScreen/Cards/ICardChallengeListView.h"

#include <memory>
#include <string>

namespace Drapo::Challenges::Cards
{

// The logic of the open-challenge cards: the list follows the cards service's open challenges, a
// tap opens the challenge for dressing (unless one is being opened already), a deep link naming an
// open challenge the player has reached acts as its tap on every list that holds it, and level-ups,
// saved looks and language changes refresh the cards. Main thread only.
class ChallengeCardListPresenter final : public ::Framework::Core::Presenters::BasePresenter<ICardChallengeListView>
{
public:
    static constexpr const char* LogTag = "ChallengeCardListPresenter";

    using ChallengePtr = ICardChallengeListView::ChallengePtr;
    using Inject = Platform::DI::Constructor<
        ICardChallengeListView*,
        std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService>,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>, std::shared_ptr<::Framework::Device::IVibrationService>,
        std::shared_ptr<ApplicationLayer::Levels::ILevelUpService>,
        std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>,
        std::shared_ptr<DressUpServices::ISaveLookService>, std::shared_ptr<Api::DeepLinks::IDeepLinkService>,
        std::shared_ptr<ApplicationLayer::UserServices::IUserProfile>, std::shared_ptr<Api::Analytics::ITutorialEventsService>,
        std::shared_ptr<Api::Localization::ILocalization>, std::shared_ptr<Api::Analytics::IGameEventsService>,
        std::shared_ptr<Platform::ILogger>>;

    ChallengeCardListPresenter(
        ICardChallengeListView* view,
        std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorial,
        std::shared_ptr<::Framework::Device::IVibrationService> vibration,
        std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> levelUps,
        std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
        std::shared_ptr<DressUpServices::ISaveLookService> saveLook, std::shared_ptr<Api::DeepLinks::IDeepLinkService> deepLinks,
        std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
        std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents,
        std::shared_ptr<Api::Localization::ILocalization> localization,
        std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents, std::shared_ptr<Platform::ILogger> logger);

    void OnStart() override;
    void OnDestroy() override;

    // A tap on a card (or a deep link acting as one).
    void OnCardClicked(const ChallengePtr& model);
    // Reloads the challenge lists; fails as the reload does.
    Platform::Task<> Fetch();

private:
    void OnLinkOpen(const std::string& text);
    Platform::Task<> OnLanguageChanged();

    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> _cards;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorial;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibration;
    std::shared_ptr<ApplicationLayer::Levels::ILevelUpService> _levelUps;
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallenge;
    std::shared_ptr<DressUpServices::ISaveLookService> _saveLook;
    std::shared_ptr<Api::DeepLinks::IDeepLinkService> _deepLinks;
    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEvents;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::Challenges::Cards
