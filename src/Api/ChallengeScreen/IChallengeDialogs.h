#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"

#include <map>
#include <memory>

namespace Drapo::ApplicationLayer::ChallengeScreen
{

// The model the challenge result dialog shows (the result screen's own record).
struct ChallengeResultDialogModel;

// A results dialog of the home screen that a profile may be opened over. Its handle reads as
// not showing once the dialog is gone.
class IResultsDialog
{
public:
    virtual ~IResultsDialog() = default;

    virtual bool IsShowing() const = 0;
    // Whether hiding the dialog brings the home screen back (it does unless told otherwise).
    virtual void DontEnableChallengeScreenOnHide() = 0;
    virtual void EnableChallengeScreenOnHide() = 0;
};

class IChallengeResultDialog : public IResultsDialog
{
public:
    // The result shown; null when none is.
    virtual std::shared_ptr<const ChallengeResultDialogModel> Model() const = 0;
};

// The challenge screen's dialogs as the transitions drive them (the dialogs live above them): the
// full-description card, the submit dialog with its animation, the completed-looks and result
// dialogs, and the increased-voting dialog. A failing show is logged and completes; a wait for a
// close completes at the dialog's next hide, at once when it is not showing. Main thread only.
class IChallengeDialogs
{
public:
    using ChallengePtr = std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>;

    virtual ~IChallengeDialogs() = default;

    // Completes when the card has shown.
    virtual Platform::Task<> ShowFullDescriptionCard(ChallengePtr challenge) = 0;
    virtual Platform::Task<> HideFullDescriptionCard() = 0;
    virtual Platform::Task<> ShowSubmitDialog(ChallengePtr challenge) = 0;
    // Starts the submit panel's animation and returns at once.
    virtual void StartSubmitDialogAnimation() = 0;
    virtual Platform::Task<> WaitSubmitDialogClose() = 0;
    virtual Platform::Task<std::shared_ptr<IResultsDialog>> GetCompletedLooksDialog() = 0;
    virtual Platform::Task<std::shared_ptr<IChallengeResultDialog>> GetChallengeResultDialog() = 0;
    virtual Platform::Task<> ShowCompletedLooksDialog() = 0;
    virtual Platform::Task<> ShowChallengeResultDialog(std::shared_ptr<const ChallengeResultDialogModel> model) = 0;
    virtual Platform::Task<> HideCompletedLooksDialog() = 0;
    virtual Platform::Task<> HideChallengeResultDialog() = 0;
    virtual Platform::Task<> HideIncreasedVotingLookDialog() = 0;
};

// The challenge cards that show on the home screen now, by challenge id: the card list's own map,
// which the list hands over each time it is enabled (an empty map until then). A card leaves the
// map when it goes back to its pool; a destroyed card reads as none. Main thread only.
class IChallengeCardsContext
{
public:
    class ICardView
    {
    public:
        virtual ~ICardView() = default;
        virtual void SetInteractive(bool interactive) = 0;
    };
    using ActiveCardMap = std::map<int, Platform::Engine::Ref<ICardView>>;

    virtual ~IChallengeCardsContext() = default;

    virtual std::shared_ptr<ActiveCardMap> ActiveCards() const = 0;
    virtual void SetActiveCards(std::shared_ptr<ActiveCardMap> cards) = 0;

    // The active card of the challenge; null when none shows.
    ICardView* FindActiveCard(int challengeId) const
    {
        const auto cards = ActiveCards();
        if (!cards)
            return nullptr;
        const auto found = cards->find(challengeId);
        return found != cards->end() ? found->second.Get() : nullptr;
    }
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen
