/*
 * Declares the tutorial event sender as an injectable implementation of its interface. Callers use
 * the Track methods, which hide event names and parameter keys; those go through the two public
 * record methods, which differ only in whether attribution is left out. The base class supplies
 * the basic parameters, and the tutorial service decides at each call whether anything is sent.
 */
#pragma once

#include "Api/Analytics/IAnalyticService.h"
#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Platform/DI/Injection.h"
#include "Services/Analytics/GameEventsBase.h"

#include <memory>

namespace Drapo::ApplicationLayer::Analytics::Tutorial
{

// The tutorial's analytics events (Api/Analytics/ITutorialEventsService.h): each reads whether
// the tutorial is still available at the call and sends nothing once it is not. Stateless.
class TutorialEventsService final : public GameEventsBase, public Api::Analytics::ITutorialEventsService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Analytics::ITutorialEventsService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>,
                                             std::shared_ptr<Api::Analytics::IAnalyticService>,
                                             std::shared_ptr<Api::Analytics::IEventParametersService>,
                                             std::shared_ptr<Cache::ICacheService>>;

    // The shoes and dresses categories of the dress code.
    static constexpr int ShoesCategory = 7;
    // Category numbers are compared with these two values only; a requirement in any other
    // category produces no event.
    static constexpr int DressesCategory = 1;

    // The first two services are kept by this class, the last two are handed to GameEventsBase.
    TutorialEventsService(std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                          std::shared_ptr<Api::Analytics::IAnalyticService> analyticService,
                          std::shared_ptr<Api::Analytics::IEventParametersService> eventParametersService,
                          std::shared_ptr<Cache::ICacheService> cacheService);

    // The flag goes out as the parameter is_enabled, as it does for the other methods that take
    // it. This event also reaches attribution.
    void TrackMainScreenOpen(bool isDialogScreenEnabled) override;
    void TrackMainScreenTutorialChallengeClick(bool isDialogScreenEnabled) override;
    void TrackTutorialChallengeReqOpen() override;
    void TrackTutorialDressUpScreenOpen() override;
    void TrackTutorialChooseHairClick() override;
    // Sends an event for shoes only. The model may be null, which sends nothing; it is read during
    // the call and not kept.
    void TrackDressCodeCategoryClick(
        const Shared::Models::Rewards::Responses::ChallengeRequirementModel* model) override;
    // Sends an event for shoes or dresses, each under its own name; a null model sends nothing.
    void TrackDressCodeCategoryOpen(
        const Shared::Models::Rewards::Responses::ChallengeRequirementModel* model) override;
    void TrackTutorialLookClickOk() override;
    void TrackTutorialLookCompletedScreenOpen() override;
    void TrackTutorialLookCompletedScreenClickOk() override;
    void TrackTutorialRewardScreenOpen() override;
    void TrackTutorialRewardScreenClickCollect() override;
    void TrackTutorialVotingResultsScreenOpen() override;
    void TrackTutorialVotingResultsPlaceOpen() override;
    void TrackTutorialVotingResultsRewardOpen() override;
    // The rewards are turned into event parameters by the base class.
    void
    TrackVotingResultsRewardCollect(const Platform::Nullable<std::vector<RewardModel>>& rewards) override;
    void TrackTutorialVotingResultsClose() override;
    // Reaches every sink, attribution included.
    void TrackLevelUpCollect() override;
    void TrackTutorialStartButtonClick(bool isDialogScreenEnabled) override;
    void TrackTutorialCardChallengeOpen(bool isDialogScreenEnabled) override;
    void TrackTutorialClothesReminderClick() override;
    void TrackTutorialLookReadyOk() override;
    void TrackTutorialResultsReadyScreenOpen() override;
    // For shoes this sends two events, the click and then the list opening; for any other number
    // it sends none.
    void TrackCategoryClick(int clothesType) override;
    void TrackTutorialHairListOpen() override;
    void TrackTutorialChooseHairScreenOpen() override;
    void TrackTutorialChooseShoesScreenOpen() override;

    // While the tutorial is available: the tutorial's basic set with the event's own parameters
    // merged after it (a key the basic set holds keeps its basic value), to every sink but
    // attribution.
    void RecordEvent(const std::string& eventName, const AnalyticsParameters* additionalParams = nullptr);
    // The same, to every sink.
    void RecordEventWithoutFiltering(const std::string& eventName,
                                     const AnalyticsParameters* additionalParams = nullptr);

private:
    // Does the work of both variants above; filtered set to true leaves attribution out. A null
    // additionalParams means the basic set alone.
    void Record(const std::string& eventName, const AnalyticsParameters* additionalParams, bool filtered);

    // Only asked whether the tutorial is available, once per event.
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Api::Analytics::IAnalyticService> _analyticService;
};

} // namespace Drapo::ApplicationLayer::Analytics::Tutorial
