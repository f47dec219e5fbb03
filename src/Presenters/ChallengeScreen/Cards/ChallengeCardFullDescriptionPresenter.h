#pragma once

#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/Routing/IRouter.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/ChallengeScreen/Cards/IChallengeCardFullDescriptionView.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// The logic of one showing of the full-description card: the currency bar in full while the card
// shows, the dress-up screen in dressing mode once the card is sent away and in full-look mode
// while it drops back in, and the way home from its close button. Main thread only.
class ChallengeCardFullDescriptionPresenter final
    : public ::Framework::Core::Presenters::BasePresenter<IChallengeCardFullDescriptionView>
{
public:
    using Inject = Platform::DI::Constructor<
        IChallengeCardFullDescriptionView*, std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService>,
        std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>,
        std::shared_ptr<ApplicationLayer::Routing::IRouter>>;

    ChallengeCardFullDescriptionPresenter(
        IChallengeCardFullDescriptionView* view,
        std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> currencyViewService,
        std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
        std::shared_ptr<ApplicationLayer::Routing::IRouter> router);

    // The currency bar in full.
    void OnStart() override;
    void OnDestroy() override {}

    // The tutorial's submit step is done.
    bool TutorialComplete() const;
    // Category selection (the dress code when it is incomplete), the bar without tickets.
    void GoToDressUpMode();
    // The whole model in view.
    void GoToShowingMode();
    // Leaves the challenge for the home screen; ends when the router has.
    Platform::Task<> ExitToMenu();

private:
    std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> _currencyViewService;
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<ApplicationLayer::Routing::IRouter> _router;
};

} // namespace Drapo::Challenges::Cards
