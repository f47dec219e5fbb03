#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/ChallengeScreen/CompletedLooks/ICompletedLookCardView.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// The logic of a completed-looks list: the list follows the cards service's completed looks
// (filled at once from the replayed list), a card's tap runs the results flow through the view, one
// flow at a time, and a page of older looks is asked for with the view's progress shown.
//
// A tap while a flow runs is ignored; the guard is let go when the flow ends, also when it failed
// (the failure is logged as "Card click failed"), so that a failed flow does not leave the list
// deaf to taps. A failed page is not caught: it reaches the unobserved-failure handler and the
// progress stays shown until the next list. Main thread only.
class CompletedLookCardPresenter final : public ::Framework::Core::Presenters::BasePresenter<ICompletedLookCardView>
{
public:
    using ResponsePtr = ICompletedLookCardView::ResponsePtr;
    using Inject = Platform::DI::Constructor<
        ICompletedLookCardView*,
        std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService>,
        std::shared_ptr<Platform::ILogger>>;

    CompletedLookCardPresenter(
        ICompletedLookCardView* view,
        std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards,
        std::shared_ptr<Platform::ILogger> logger);

    void OnStart() override;
    void OnDestroy() override {}

    // Fire and forget: opens the look's results unless a flow of this list runs.
    void CardClick(ResponsePtr record);
    // Fire and forget: asks for the next page of older looks.
    void FetchNew();

    bool WaitingForDialog() const { return _waitingForDialog; }

private:
    Platform::Task<> OpenDialog(ResponsePtr record);
    Platform::Task<> FetchPage();

    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> _challengeCardsService;
    std::shared_ptr<Platform::ILogger> _logger;
    bool _waitingForDialog = false;
};

} // namespace Drapo::Challenges::Cards
