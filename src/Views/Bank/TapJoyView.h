#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/Routing/IScreenDialogs.h"
#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Presenters/Bank/ITapJoyView.h"
#include "Presenters/Bank/TapJoyPresenter.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Views::Bank
{

// The offer-wall button: `selectButton`'s object shows while the offer wall is available. A tap
// tracks the click for `place`, vibrates lightly and opens the offer wall behind the waiting
// loader, which goes once the load has ended however it ends (the player stays where they were
// when it fails). The free-gems menu calls `Initialize` each time it is enabled.
class TapJoyView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<Presenters::Bank::TapJoyPresenter, Presenters::Bank::ITapJoyView>,
      public Presenters::Bank::ITapJoyView
{
public:
    std::string place;
    Platform::Engine::Ref<Platform::Engine::Button> selectButton;

    void Construct(std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs> screenDialogs,
                   std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                   std::shared_ptr<Api::Analytics::IGameEventsService> gameEventsService);
    using InjectMethod = Platform::DI::Method<&TapJoyView::Construct, ::Framework::Core::Views::BaseView>;

    void SetActive(bool active) override;
    void Initialize();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    static Platform::Task<> OpenOfferWall(std::shared_ptr<Presenters::Bank::TapJoyPresenter> presenter,
                                          std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs> screenDialogs);

    std::shared_ptr<ApplicationLayer::Routing::IScreenDialogs> _screenDialogs;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEventsService;
    Platform::Rx::Disposable _click;
};

} // namespace Drapo::PresentationLayer::Views::Bank
