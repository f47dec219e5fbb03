#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Model/IBolvankaView.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp
{

// Redraws the model whenever the edited look changes, and once when it starts whatever the
// service raises; tells the service when the model has drawn (or given up) each look, which the
// service turns into its look-images events. Main thread only.
class BolvankaPresenter final : public ::Framework::Core::Presenters::BasePresenter<IBolvankaView>
{
public:
    using Inject = Platform::DI::Constructor<IBolvankaView*, std::shared_ptr<DressUpServices::IDressUpService>>;

    BolvankaPresenter(IBolvankaView* view, std::shared_ptr<DressUpServices::IDressUpService> dressUpService);

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLookModelsUpdated(const DressUpServices::IDressUpService::LookPtr& look);

    std::shared_ptr<DressUpServices::IDressUpService> _dressUpService;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp
