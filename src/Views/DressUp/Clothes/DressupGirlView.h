#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/DressUp/Model/BolvankaPresenter.h"
#include "Presenters/DressUp/Model/IBolvankaView.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

class GirlView;

// The model on the dress-up screen: hands each look its presenter gives it to the model and
// reports how each ended. A look the model cannot draw is logged ("Failed to update look in
// dress-up girl view") and reports nothing; the failure goes on to the handler of unobserved
// failures. Main thread only.
class DressupGirlView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<Presenters::DressUp::BolvankaPresenter,
                                                             Presenters::DressUp::IBolvankaView>,
      public Presenters::DressUp::IBolvankaView
{
public:
    Platform::Engine::Ref<GirlView> girlView;

    void Construct(std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&DressupGirlView::Construct, ::Framework::Core::Views::BaseView>;

    void UpdateLook(DressUpServices::IDressUpService::LookPtr currentLook) override;
    Platform::Rx::Observable<bool> OnLookLoadFinish() const override { return _onLookLoadFinish.AsObservable(); }

private:
    // Runs on after the view is gone only to end its wait: it touches the view through `self`.
    static Platform::Task<> Redraw(Platform::Engine::Ref<DressupGirlView> self, std::shared_ptr<Platform::ILogger> logger,
                                   DressUpServices::IDressUpService::LookPtr look);

    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Rx::Subject<bool> _onLookLoadFinish;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
