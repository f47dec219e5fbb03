#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

#include <memory>
#include <string>

namespace Drapo::Challenges::Cards
{

// One open challenge's card on the home screen as its presenter drives it.
class ICardChallengeView
{
public:
    using ChallengePtr = std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>;

    virtual ~ICardChallengeView() = default;

    // A tap on the card, with the challenge it shows.
    virtual Platform::Rx::Observable<ChallengePtr> StyleButtonClicked() const = 0;
    // Raised by every redraw of the card, before the view draws its own parts.
    virtual Platform::Rx::Observable<Platform::Unit> OnModelUpdated() const = 0;
    // The card list asks for the dress-code progress again (a level-up, a saved look).
    virtual Platform::Rx::Observable<Platform::Unit> OnStatusUpdate() const = 0;
    // The challenge shown; null before the first.
    virtual const ChallengePtr& Model() const = 0;
    virtual void UpdateView() = 0;
    // `progress` in percent; 0 hides the progress, 100 also shows the last-step message.
    virtual void UpdateStatus(float progress, const std::string& text) = 0;
    virtual void SetStatusTimeTillExpire(const std::string& text) = 0;
    virtual void LockCard(int level) = 0;
    virtual void UnlockCard(int level) = 0;
};

} // namespace Drapo::Challenges::Cards
