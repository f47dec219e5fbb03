#pragma once

#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::ApplicationLayer::CurrencyView
{

// The currency bar's state hub: each state asked for is raised to the listeners at once. No
// current state is kept, so a listener that comes later waits for the next one.
class CurrencyViewService final : public ICurrencyViewService
{
public:
    using Interfaces = Platform::DI::Interfaces<ICurrencyViewService>;

    Platform::Rx::Observable<CurrencyViewState> StateChanged() const override { return _stateChanged.AsObservable(); }
    void StateUpdate(CurrencyViewState state) override { _stateChanged.OnNext(state); }

private:
    Platform::Rx::Subject<CurrencyViewState> _stateChanged;
};

} // namespace Drapo::ApplicationLayer::CurrencyView
