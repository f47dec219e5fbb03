#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/DressUp/GlamPoints/GlamPointsPresenter.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::GlamPoints
{

// A slider with its "value/maximum" text (both rounded, halves to even); a maximum of 0 hides it.
class ProgressBarView : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Slider> slider;
    Platform::Engine::Ref<Platform::Engine::Label> label;

    void SetUp(float maxValue);
    void SetValue(float value, bool normalized);
    virtual void UpdateText();
};

// The glam-points bar of the dress-up screen; a tap on it may explain the requirement.
class GlamPointsView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<PresentationLayer::DressUp::GlamPoints::GlamPointsPresenter,
                                                             PresentationLayer::DressUp::GlamPoints::IGlamPointsView>,
      public PresentationLayer::DressUp::GlamPoints::IGlamPointsView
{
public:
    Platform::Engine::Ref<ProgressBarView> progressBar;
    // Optional.
    Platform::Engine::Ref<Platform::Engine::Button> button;

    Platform::Rx::Observable<Platform::Unit> OnClick() const override { return _clicked.AsObservable(); }
    void SetGlamRequirement(int requirement) override;
    void UpdateProgress(float progress) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Rx::Subject<Platform::Unit> _clicked;
    Platform::Disposable _click;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::GlamPoints
