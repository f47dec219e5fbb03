#pragma once

#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Commands
{

// A step of a command chain that sets the currency bar to the state its class fixes, and
// completes at once.
class CurrencyViewStateCommand : public ::Framework::Core::Commands::Command<>
{
protected:
    CurrencyViewStateCommand(std::shared_ptr<CurrencyView::ICurrencyViewService> currencyViewService,
                             CurrencyView::CurrencyViewState state);

    void ExecuteInternal() override;

private:
    std::shared_ptr<CurrencyView::ICurrencyViewService> _currencyViewService;
    CurrencyView::CurrencyViewState _state;
};

// Shows the full bar.
class ShowCurrencyViewStateCommand final : public CurrencyViewStateCommand
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<CurrencyView::ICurrencyViewService>>;

    explicit ShowCurrencyViewStateCommand(
        std::shared_ptr<CurrencyView::ICurrencyViewService> currencyViewService)
        : CurrencyViewStateCommand(std::move(currencyViewService), CurrencyView::CurrencyViewState::Full)
    {
    }
};

// Hides the bar at once (`Hide`, not the animated hide).
class HideCurrencyViewStateCommand final : public CurrencyViewStateCommand
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<CurrencyView::ICurrencyViewService>>;

    explicit HideCurrencyViewStateCommand(
        std::shared_ptr<CurrencyView::ICurrencyViewService> currencyViewService)
        : CurrencyViewStateCommand(std::move(currencyViewService), CurrencyView::CurrencyViewState::Hide)
    {
    }
};

} // namespace Drapo::ApplicationLayer::Commands
