#pragma once

#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Platform/Rx/Subject.h"

#include <vector>

namespace Support::Fakes
{

// The currency bar's state: every update is kept in `states` and raised at once.
class FakeCurrencyViewService : public Drapo::ApplicationLayer::CurrencyView::ICurrencyViewService
{
public:
    using CurrencyViewState = Drapo::ApplicationLayer::CurrencyView::CurrencyViewState;

    Platform::Rx::Observable<CurrencyViewState> StateChanged() const override
    {
        return stateChanged.AsObservable();
    }
    void StateUpdate(CurrencyViewState state) override
    {
        states.push_back(state);
        stateChanged.OnNext(state);
    }

    std::vector<CurrencyViewState> states;
    Platform::Rx::Subject<CurrencyViewState> stateChanged;
};

} // namespace Support::Fakes
