/*
 * Keeps the season statistics block in step with one model object that lives as long as the
 * presenter. The start, a language change and a claimed challenge result all begin the same
 * coroutine, which lets the model fetch its data and then draws from the model's fields. Drawing
 * happens only after a fetch that found a season, so otherwise the view keeps what it last showed.
 */
#include "Presenters/ChallengeScreen/SeasonStats/SeasonStatsPresenter.h"

#include "Framework/Core/Extensions/AsyncEvent.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::SeasonStatsPresenter
{

// `localization` is copied into its member and moved into the model afterwards. Members are
// initialised in declaration order, so `_localization` must stay declared before
// `_seasonStatsModel`, or it would copy an emptied pointer.
SeasonStatsPresenter::SeasonStatsPresenter(
    ISeasonStatsView* view, std::shared_ptr<Shared::IServerStarPass> serverStarPass,
    std::shared_ptr<ApplicationLayer::StarPass::IStarPassService> starPassService,
    std::shared_ptr<Api::Localization::ILocalization> localization,
    std::shared_ptr<Api::Rewards::IChallengeResultsListener> challengeResultsListener,
    std::shared_ptr<Platform::ILogger> logger)
    : BasePresenter(view), _localization(localization), _challengeResultsListener(std::move(challengeResultsListener)),
      _logger(std::move(logger)),
      _seasonStatsModel(std::make_shared<ApplicationLayer::ChallengeScreen::SeasonStats::SeasonStatsModel>(
          std::move(serverStarPass), std::move(starPassService), std::move(localization)))
{
}

void SeasonStatsPresenter::OnStart()
{
    // Both end with the presenter.
    _localization->LanguageHasChanged()
        .Subscribe(
            [this]
            {
                // The refresh is started and left running, and the handler answers a completed
                // task, so the language event does not wait here for the request.
                UpdateSeasonStatsAsync().Forget();
                return Platform::Task<>::CompletedTask();
            })
        .AddTo(*this);
    _challengeResultsListener->ChallengeResultsClaimed()
        .Subscribe([this](const Platform::Unit&) { UpdateSeasonStatsAsync().Forget(); })
        .AddTo(*this);
    UpdateSeasonStatsAsync().Forget();
}

Platform::Task<> SeasonStatsPresenter::UpdateSeasonStatsAsync()
{
    // `Run` ties the wait to the presenter, so the drawing below is not reached once the presenter
    // has ended.
    const bool found = co_await Run(_seasonStatsModel->GetSeasonDataAsync());
    if (!found)
    {
        (_logger ? *_logger : Platform::DefaultLogger())
            .Log(Platform::LogType::Warning, LogTag, "No current season: the season statistics stay as they are");
        co_return;
    }
    UpdateView();
}

void SeasonStatsPresenter::UpdateView()
{
    const auto& model = *_seasonStatsModel;
    View->UpdateSeasonTitle(model.CurrentSeasonTitle);
    // The fullest block is tested first. With 3 stars and no score the second branch is taken;
    // with a score but 0 stars both star branches are passed over and `Looks` alone decides.
    if (model.UserScore && model.Stars > 0)
        View->EnableAllStatsContainer(model.LooksPerSeason, model.StarsPerSeason, model.UserScore);
    else if (model.Stars > 0)
        View->EnableLooksAndStarsContainer(model.LooksPerSeason, model.StarsPerSeason);
    else if (model.Looks)
        View->EnableLooksContainer(model.LooksPerSeason);
    else
        View->EnableNoStatsContainer();
}

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::SeasonStatsPresenter
