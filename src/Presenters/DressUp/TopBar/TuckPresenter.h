#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Observable.h"
#include "Services/DressUp/Look.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
{

// The tuck toggle: its press, whether it can be pressed, and which picture it shows.
class ITuckView
{
public:
    virtual ~ITuckView() = default;

    virtual Platform::Rx::Observable<Platform::Unit> OnPressButton() const = 0;
    // Interactable; hiding leaves it visible.
    virtual void ShowTuckButton() = 0;
    virtual void HideTuckButton() = 0;
    virtual void SetDisplayState(bool tucked) = 0;
};

// Tucking the worn top into the bottom: pressable while a tuckable pair is worn, its picture
// following the look's tuck state after every drawn look; a press flips the state.
class TuckPresenter final : public ::Framework::Core::Presenters::BasePresenter<ITuckView>
{
public:
    using Inject = Platform::DI::Constructor<ITuckView*, std::shared_ptr<::Drapo::DressUpServices::IDressUpService>>;
    TuckPresenter(ITuckView* view, std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService)
        : BasePresenter(view), _dressUpService(std::move(dressUpService))
    {
    }

    void OnStart() override
    {
        View->OnPressButton().Subscribe([this](Platform::Unit) { PressButton(); }).AddTo(*this);
        _dressUpService->LookImagesUpdated()
            .Subscribe([this](const ::Drapo::DressUpServices::IDressUpService::LookPtr& look) { UpdateModel(look); })
            .AddTo(*this);
        UpdateModel(_dressUpService->CurrentLook());
    }
    void OnDestroy() override {}

    void UpdateModel(const ::Drapo::DressUpServices::IDressUpService::LookPtr& look)
    {
        if (_dressUpService->TuckAvailable())
            View->ShowTuckButton();
        else
            View->HideTuckButton();
        View->SetDisplayState(look && look->IsTucked());
    }

    void PressButton()
    {
        const auto look = _dressUpService->CurrentLook();
        _dressUpService->SetTuckState(!(look && look->IsTucked()));
    }

private:
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
