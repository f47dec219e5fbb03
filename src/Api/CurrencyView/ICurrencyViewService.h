#pragma once

#include "Api/CurrencyView/CurrencyViewState.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::ApplicationLayer::CurrencyView
{

// The hub through which screens, commands and dialogs tell the currency bar how to show itself;
// the bar's views follow `StateChanged`. Main thread only.
class ICurrencyViewService
{
public:
    virtual ~ICurrencyViewService() = default;

    // Raised with every state asked for, synchronously, inside `StateUpdate`.
    virtual Platform::Rx::Observable<CurrencyViewState> StateChanged() const = 0;
    virtual void StateUpdate(CurrencyViewState state) = 0;
};

} // namespace Drapo::ApplicationLayer::CurrencyView
