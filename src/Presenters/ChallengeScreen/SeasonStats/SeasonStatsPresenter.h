#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/Rewards/IChallengeResultsListener.h"
#include "Api/Server/IServerStarPass.h"
#include "Api/StarPass/IStarPassService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Presenters/ChallengeScreen/SeasonStats/ISeasonStatsView.h"
#include "Services/ChallengeScreen/SeasonStats/SeasonStatsModel.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::SeasonStatsPresenter
{

// The season statistics block: fetches the running season's numbers and shows the block they
// call for (all stats with a score and a star, looks and stars with a star, looks only with a
// count, else the empty state). Refreshed when it starts, when its view is enabled, on a language
// change and when a challenge's rewards were collected. A refresh that fails (the request, or a
// first update without the running season in the records) leaves the block as it was and goes to
// the unobserved-failure handler; without a running season it logs a warning. Two refreshes may
// overlap: the later to finish decides. Main thread only.
class SeasonStatsPresenter final : public ::Framework::Core::Presenters::BasePresenter<ISeasonStatsView>
{
public:
    static constexpr const char* LogTag = "SeasonStats";

    using Inject = Platform::DI::Constructor<ISeasonStatsView*, std::shared_ptr<Shared::IServerStarPass>,
                                             std::shared_ptr<ApplicationLayer::StarPass::IStarPassService>,
                                             std::shared_ptr<Api::Localization::ILocalization>,
                                             std::shared_ptr<Api::Rewards::IChallengeResultsListener>,
                                             std::shared_ptr<Platform::ILogger>>;

    SeasonStatsPresenter(ISeasonStatsView* view, std::shared_ptr<Shared::IServerStarPass> serverStarPass,
                         std::shared_ptr<ApplicationLayer::StarPass::IStarPassService> starPassService,
                         std::shared_ptr<Api::Localization::ILocalization> localization,
                         std::shared_ptr<Api::Rewards::IChallengeResultsListener> challengeResultsListener,
                         std::shared_ptr<Platform::ILogger> logger);

    void OnStart() override;
    void OnDestroy() override {}

    // Fetches and shows; bound to the presenter's life (an end cancels what is left).
    Platform::Task<> UpdateSeasonStatsAsync();

private:
    void UpdateView();

    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<Api::Rewards::IChallengeResultsListener> _challengeResultsListener;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<ApplicationLayer::ChallengeScreen::SeasonStats::SeasonStatsModel> _seasonStatsModel;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::SeasonStatsPresenter
