/*
 * Passes the state fixed at construction to the currency view service when the command runs; the
 * derived classes differ only in the state they hand over.
 */
#include "Services/Commands/CurrencyViewStateCommand.h"

#include <utility>

namespace Drapo::ApplicationLayer::Commands
{

CurrencyViewStateCommand::CurrencyViewStateCommand(
    std::shared_ptr<CurrencyView::ICurrencyViewService> currencyViewService,
    CurrencyView::CurrencyViewState state)
    : _currencyViewService(std::move(currencyViewService)), _state(state)
{
}

void CurrencyViewStateCommand::ExecuteInternal()
{
    _currencyViewService->StateUpdate(_state);
}

} // namespace Drapo::ApplicationLayer::Commands
