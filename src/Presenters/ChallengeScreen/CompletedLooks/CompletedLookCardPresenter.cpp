#include "Presenters/ChallengeScreen/CompletedLooks/CompletedLookCardPresenter.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"

#include <exception>
#include <utility>

namespace Drapo::Challenges::Cards
{

CompletedLookCardPresenter::CompletedLookCardPresenter(
    ICompletedLookCardView* view,
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards,
    std::shared_ptr<Platform::ILogger> logger)
    : BasePresenter(view), _challengeCardsService(std::move(cards)), _logger(std::move(logger))
{
}

void CompletedLookCardPresenter::OnStart()
{
    // Ends with the presenter, which ends with its view (or its showing).
    _challengeCardsService->CompletedChallenges()
        .Subscribe([this](const std::shared_ptr<const ICompletedLookCardView::CompletedList>& looks)
                   { View->SpawnLooks(looks); })
        .AddTo(*this);
}

void CompletedLookCardPresenter::CardClick(ResponsePtr record)
{
    if (_waitingForDialog || HasEnded())
        return;
    _waitingForDialog = true;
    OpenDialog(std::move(record)).Forget();
}

// Every await goes through `Run`: an ended presenter's wait ends as cancelled inside its `End`,
// while the presenter still stands, so `this` is alive wherever the body runs.
Platform::Task<> CompletedLookCardPresenter::OpenDialog(ResponsePtr record)
{
    std::exception_ptr failure;
    try
    {
        Platform::Task<> opened = Run(View->OpenLookDialog(std::move(record)));
        co_await opened;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // The list ended meanwhile; the flow runs on without it.
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    _waitingForDialog = false;
    if (failure)
        Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), failure, "Card click failed");
}

void CompletedLookCardPresenter::FetchNew()
{
    if (HasEnded())
        return;
    FetchPage().Forget();
}

Platform::Task<> CompletedLookCardPresenter::FetchPage()
{
    View->ShowProgress(1.0f);
    Platform::Task<> page = Run(_challengeCardsService->FetchMoreCompletedLooks());
    co_await page;
    View->HideProgress();
}

} // namespace Drapo::Challenges::Cards
