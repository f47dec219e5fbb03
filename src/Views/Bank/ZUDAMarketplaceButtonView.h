#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Presenters/Bank/IGCOWMarketplaceButtonView.h"
#include "Presenters/Bank/ZUDAMarketplaceButtonPresenter.h"

#include <string>

namespace Drapo::PresentationLayer::Views::Bank
{

// The web-offer marketplace's button: `selectButton`'s object shows while the marketplace allows
// it; a tap (or `OnRedirectToMarketplace`, which a template may bind) opens the marketplace for
// `place`.
class ZUDAMarketplaceButtonView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<Presenters::Bank::ZUDAMarketplaceButtonPresenter,
                                                             Presenters::Bank::IGCOWMarketplaceButtonView>,
      public Presenters::Bank::IGCOWMarketplaceButtonView
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> selectButton;
    std::string place;

    std::string Place() const override { return place; }
    void SetActive(bool active) override;
    void OnRedirectToMarketplace();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Rx::Disposable _click;
};

} // namespace Drapo::PresentationLayer::Views::Bank
