#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Services/DressUp/Look.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/ClothesPanel/IBaseClothesPanelView.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
{

// Remove all: shown while the look wears a piece of clothing (stickers, tattoos, make-up, hair
// and skin tone do not count); a tap takes every piece of clothing off in one step.
class RemoveAllPresenter final : public ::Framework::Core::Presenters::BasePresenter<IRemoveAllView>
{
public:
    using Inject = Platform::DI::Constructor<IRemoveAllView*, std::shared_ptr<::Drapo::DressUpServices::IDressUpService>>;
    RemoveAllPresenter(IRemoveAllView* view, std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService)
        : BasePresenter(view), _dressUpService(std::move(dressUpService))
    {
    }

    void OnStart() override
    {
        Apply(_dressUpService->CurrentLook());
        _dressUpService->LookModelsUpdated()
            .Subscribe([this](const ::Drapo::DressUpServices::IDressUpService::LookPtr& look) { Apply(look); })
            .AddTo(*this);
    }
    void OnDestroy() override {}

    void Click() { _dressUpService->RemoveAllItems(); }

private:
    void Apply(const ::Drapo::DressUpServices::IDressUpService::LookPtr& look)
    {
        if (!look || look->Count() == 0)
            View->Hide();
        else
            View->Show();
    }

    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::ClothesPanel
