/*
 * Offers a stream of currency-bar states and accepts state updates, but keeps the two apart: an
 * update is reported and then dropped.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/CurrencyView/ICurrencyViewService.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the currency bar's state until it is built: no state change is raised.
class CurrencyViewServicePlaceholder final : public Placeholder,
    public ApplicationLayer::CurrencyView::ICurrencyViewService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::CurrencyView::ICurrencyViewService>;

    explicit CurrencyViewServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("ICurrencyViewService", std::move(loggerProvider))
    {
    }

    Platform::Rx::Observable<ApplicationLayer::CurrencyView::CurrencyViewState> StateChanged() const override
    {
        Called("StateChanged");
        // Subscribing works, yet no value follows, because nothing here calls OnNext on the
        // subject.
        return _stateChanged.AsObservable();
    }
    // The given state is neither stored nor passed on to the subscribers of StateChanged.
    void StateUpdate(ApplicationLayer::CurrencyView::CurrencyViewState) override { Called("StateUpdate"); }

private:
    Platform::Rx::Subject<ApplicationLayer::CurrencyView::CurrencyViewState> _stateChanged;
};

} // namespace Drapo::CompositionRoot::Placeholders
