#pragma once

#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Tutorial
{

// The tutorial's part of the submit transition, once: the submit step is saved on the server
// (not awaited, so a failed save does not stop the transition; it goes to the unobserved-failure
// handler and is sent again with the next checkpoint), completed on the device, and the full
// currency bar shown again. Nothing when the step is completed already.
class SubmitTutorialCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<ITutorialService>,
                                             std::shared_ptr<CurrencyView::ICurrencyViewService>>;

    SubmitTutorialCommand(std::shared_ptr<ITutorialService> tutorialService,
                          std::shared_ptr<CurrencyView::ICurrencyViewService> currencyViewService);

protected:
    void ExecuteInternal() override;

private:
    std::shared_ptr<ITutorialService> _tutorialService;
    std::shared_ptr<CurrencyView::ICurrencyViewService> _currencyViewService;
};

} // namespace Drapo::ApplicationLayer::Tutorial
