#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/ChallengeScreen/Upcoming/IUpcomingChallengeListView.h"

#include <memory>

namespace Drapo::Challenges::Upcoming
{

// Shows every list of upcoming challenges the cards service emits, as it comes. Main thread only.
class UpcomingChallengeListPresenter final
    : public ::Framework::Core::Presenters::BasePresenter<IUpcomingChallengeListView>
{
public:
    using Inject = Platform::DI::Constructor<
        IUpcomingChallengeListView*,
        std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService>>;

    UpcomingChallengeListPresenter(
        IUpcomingChallengeListView* view,
        std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> cards)
        : BasePresenter(view), _cards(std::move(cards))
    {
    }

    void OnStart() override
    {
        // Ends with the presenter, which ends with its view.
        _cards->UpcomingChallenges()
            .Subscribe([this](const std::shared_ptr<const IUpcomingChallengeListView::ChallengeList>& items)
                       { View->ShowUpcomingChallenges(items); })
            .AddTo(*this);
    }
    void OnDestroy() override {}

private:
    std::shared_ptr<ApplicationLayer::ChallengeScreen::ChallengeCardsService::IChallengeCardsService> _cards;
};

} // namespace Drapo::Challenges::Upcoming
