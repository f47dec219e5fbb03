#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/Bank/ITapResearchButtonView.h"
#include "Presenters/Bank/TapResearchButtonPresenter.h"

#include <string>

namespace Drapo::PresentationLayer::Views::Bank
{

// The survey button: its own object shows while the survey wall is ready; a tap on `button` is
// `OnButtonClick` (bound at start, before the presenter is built, and removed at destruction).
class TapResearchButtonView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<Presenters::Bank::TapResearchButtonPresenter,
                                                             Presenters::Bank::ITapResearchButtonView>,
      public Presenters::Bank::ITapResearchButtonView
{
public:
    std::string analyticsPlacementName;
    Platform::Engine::Ref<Platform::Engine::Button> button;

    Platform::Rx::Observable<Platform::Unit> OnButtonClick() const override { return _clicked.AsObservable(); }
    void SetActive(bool active) override { GetGameObject().SetActive(active); }
    std::string GetAnalyticsPlacementName() const override { return analyticsPlacementName; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Rx::Subject<Platform::Unit> _clicked;
    Platform::Rx::Disposable _click;
};

} // namespace Drapo::PresentationLayer::Views::Bank
