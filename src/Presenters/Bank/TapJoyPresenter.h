#pragma once

#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/Bank/ITapJoyView.h"
#include "Services/Tapjoy/TapjoyService.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::Bank
{

// The offer-wall button: at start an available wall leaves the button as it is; otherwise the
// button hides and is checked again when the offer wall has connected (`TapjoyInitialized`) and
// whenever the free-gems menu asks (`TryToActivateTapjoyButton`). Main thread only.
class TapJoyPresenter final : public ::Framework::Core::Presenters::BasePresenter<ITapJoyView>
{
public:
    using Inject = Platform::DI::Constructor<ITapJoyView*, std::shared_ptr<ApplicationCore::Service::Tapjoy::TapjoyService>>;

    TapJoyPresenter(ITapJoyView* view, std::shared_ptr<ApplicationCore::Service::Tapjoy::TapjoyService> tapjoyService);

    void OnStart() override;
    void OnDestroy() override {}

    void TryToActivateTapjoyButton();
    // Opens the offer wall; its result is dropped. Cancelled when the presenter ends.
    Platform::Task<> ShowOfferWall();

private:
    std::shared_ptr<ApplicationCore::Service::Tapjoy::TapjoyService> _tapjoyService;
};

} // namespace Drapo::PresentationLayer::Presenters::Bank
