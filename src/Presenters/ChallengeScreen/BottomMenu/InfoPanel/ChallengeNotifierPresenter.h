#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Api/Rewards/IChallengeResultsService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/NotifierViews.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
{

// Counts the completed looks whose results wait to be collected: a calculated result not yet seen,
// or one with a reward still unclaimed. Every completed list is counted again, and the kept ones
// again on each `Viewed` (results seen or claimed since drop out). While the tutorial runs, the
// first kept look is handed to the view as the one its tap opens. Main thread only.
class ChallengeNotifierPresenter final : public ::Framework::Core::Presenters::BasePresenter<IChallengeNotifierView>
{
public:
    using CardsService = ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService;
    using Inject = Platform::DI::Constructor<IChallengeNotifierView*, std::shared_ptr<CardsService>,
                                             std::shared_ptr<Api::Rewards::IChallengeResultsService>,
                                             std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>>;

    ChallengeNotifierPresenter(IChallengeNotifierView* view, std::shared_ptr<CardsService> challengeCardsService,
                               std::shared_ptr<Api::Rewards::IChallengeResultsService> challengeResultsService,
                               std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);

    void OnStart() override;
    void OnDestroy() override {}

    // The look still waits for the player: it has a calculated result that was not seen, or
    // whose rewards are not all claimed.
    static bool WaitsForCollection(const Shared::Models::Rewards::Responses::UserChallengeResponse& response);

private:
    void Count(std::vector<std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse>> responses);

    std::shared_ptr<CardsService> _challengeCardsService;
    std::shared_ptr<Api::Rewards::IChallengeResultsService> _challengeResultsService;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::vector<std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse>> _cachedResponses;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
