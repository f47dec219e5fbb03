#pragma once

#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/Checkout/ICheckoutService.h"
#include "Api/Progress/IProgress.h"
#include "Api/Routing/IRouter.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
{

// The send button, with the spinner the submission drives.
class ISubmitView : public ApplicationLayer::IProgress
{
};

// The send button: prices the look; nothing to pay submits it at once (not awaited, its
// progress on the button), anything to pay opens the checkout dialog with the spend, exchange or
// purchase model.
class SubmitPresenter final : public ::Framework::Core::Presenters::BasePresenter<ISubmitView>
{
public:
    using Inject = Platform::DI::Constructor<ISubmitView*, std::shared_ptr<ApplicationLayer::Routing::ISubmitRouter>,
                                             std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter>,
                                             std::shared_ptr<ApplicationLayer::Checkout::ICheckoutService>,
                                             std::shared_ptr<::Framework::Device::IVibrationService>,
                                             std::shared_ptr<Api::Analytics::ITutorialEventsService>>;

    SubmitPresenter(ISubmitView* view, std::shared_ptr<ApplicationLayer::Routing::ISubmitRouter> submitRouter,
                    std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> checkoutRouter,
                    std::shared_ptr<ApplicationLayer::Checkout::ICheckoutService> checkoutService,
                    std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                    std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents);

    void OnStart() override {}
    void OnDestroy() override {}

    void TrySubmit();

private:
    std::shared_ptr<ApplicationLayer::Routing::ISubmitRouter> _submitRouter;
    std::shared_ptr<ApplicationLayer::Routing::ICheckoutRouter> _checkoutRouter;
    std::shared_ptr<ApplicationLayer::Checkout::ICheckoutService> _checkoutService;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEvents;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
