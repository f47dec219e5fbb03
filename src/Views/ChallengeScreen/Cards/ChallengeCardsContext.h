#pragma once

#include "Api/ChallengeScreen/IChallengeDialogs.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// The map of the home screen's live cards, for the router: empty until the card list hands over
// its own. One for the whole run. Main thread only.
class ChallengeCardsContext final : public ApplicationLayer::ChallengeScreen::IChallengeCardsContext
{
public:
    using Inject = Platform::DI::Constructor<>;
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::ChallengeScreen::IChallengeCardsContext>;

    std::shared_ptr<ActiveCardMap> ActiveCards() const override { return _activeCards; }
    void SetActiveCards(std::shared_ptr<ActiveCardMap> cards) override { _activeCards = std::move(cards); }

private:
    std::shared_ptr<ActiveCardMap> _activeCards = std::make_shared<ActiveCardMap>();
};

} // namespace Drapo::Challenges::Cards
