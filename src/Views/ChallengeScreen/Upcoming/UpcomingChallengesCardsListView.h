#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Presenters/ChallengeScreen/Upcoming/IUpcomingChallengeListView.h"
#include "Presenters/ChallengeScreen/Upcoming/UpcomingChallengeListPresenter.h"
#include "Views/ChallengeScreen/Upcoming/UpcomingChallengeCard.h"

#include <memory>
#include <vector>

namespace Drapo::Challenges::Upcoming
{

// The home screen's row of upcoming challenges: every new list replaces the cards (the old ones
// go back to the pool); the row hides while there is none. Main thread only.
class UpcomingChallengesCardsListView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<UpcomingChallengeListPresenter, IUpcomingChallengeListView>,
      public IUpcomingChallengeListView
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> contentHolder;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools);
    using InjectMethod = Platform::DI::Method<&UpcomingChallengesCardsListView::Construct, ::Framework::Core::Views::BaseView>;

    void ShowUpcomingChallenges(std::shared_ptr<const ChallengeList> items) override;

    // The cards shown, in order.
    std::vector<UpcomingChallengeCard*> Cards() const;

private:
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _pools;
    std::vector<Platform::Engine::Ref<UpcomingChallengeCard>> _cards;
};

} // namespace Drapo::Challenges::Upcoming
