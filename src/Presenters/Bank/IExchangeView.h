#pragma once

#include "Api/Bank/IBankExchangePacksService.h"

namespace Drapo::PresentationLayer::Presenters::Bank
{

// The bank's list of exchange packs. Main thread only.
class IExchangeView
{
public:
    virtual ~IExchangeView() = default;

    // Shows the packs in order; null shows none and hides the section's heading, as an empty list
    // does.
    virtual void Show(Api::Bank::ExchangePackList items) = 0;
    // The notice that the wallet cannot pay for the pack.
    virtual void ShowOutOfMoneyDialog() = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::Bank
