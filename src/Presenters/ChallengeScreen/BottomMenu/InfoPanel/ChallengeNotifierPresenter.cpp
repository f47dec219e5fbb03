/*
 * Keeps the looks that wait for collection and tells the view how many there are. Both
 * subscriptions lead to `Count`, which filters its input and replaces the kept list. A completed
 * list brings new entries, while `Viewed` only sends the kept ones through the filter again, so
 * between two lists the count can stay or fall but not rise.
 */
#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/ChallengeNotifierPresenter.h"

#include "Api/ChallengeScreen/CompletedChallengeLooksExtension.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
{

using Shared::Models::Rewards::Responses::UserChallengeResponse;

ChallengeNotifierPresenter::ChallengeNotifierPresenter(
    IChallengeNotifierView* view, std::shared_ptr<CardsService> challengeCardsService,
    std::shared_ptr<Api::Rewards::IChallengeResultsService> challengeResultsService,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
    : BasePresenter(view), _challengeCardsService(std::move(challengeCardsService)),
      _challengeResultsService(std::move(challengeResultsService)), _tutorialService(std::move(tutorialService))
{
}

bool ChallengeNotifierPresenter::WaitsForCollection(const UserChallengeResponse& response)
{
    // The result is tested first, so a response without one, or with one not yet calculated, is
    // false before the extension is asked.
    return response.Result() && response.Result()->ResultsCalculated &&
           !ApplicationLayer::ChallengeScreen::ChallengeCardsService::CompletedChallengeLooksExtension::
               ViewedAndAllRewardsClaimed(response);
}

void ChallengeNotifierPresenter::OnStart()
{
    // Both end with the presenter, which ends before its view.
    _challengeCardsService->CompletedChallenges()
        .Subscribe(
            [this](const std::shared_ptr<const CardsService::CompletedList>& list)
            {
                if (list)
                    Count(*list);
            })
        .AddTo(*this);
    _challengeResultsService->Viewed()
        .Subscribe([this](const Platform::Unit&) { Count(_cachedResponses); })
        .AddTo(*this);
}

// Takes the list by value because the `Viewed` handler passes `_cachedResponses` itself: the moves
// below empty the copy's pointers, not the field's.
void ChallengeNotifierPresenter::Count(std::vector<std::shared_ptr<UserChallengeResponse>> responses)
{
    std::vector<std::shared_ptr<UserChallengeResponse>> kept;
    // Null entries drop out and order is kept. Of five entries, one null and two fully claimed,
    // two remain and the view gets 2.
    for (auto& response : responses)
        if (response && WaitsForCollection(*response))
            kept.push_back(std::move(response));
    _cachedResponses = std::move(kept);
    // A null replaces the look handed over earlier once nothing waits any more.
    if (_tutorialService->Available())
        View->SetTutorialResults(_cachedResponses.empty() ? nullptr : _cachedResponses.front());
    View->UpdateNotifierCount(static_cast<int>(_cachedResponses.size()));
}

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
