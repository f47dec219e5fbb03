/*
 * Declares a button that is also its presenter's view: taps go out through `Execute`, and the name
 * and visibility come back through the interface.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Presenters/DressUp/ExitButton/ExitButtonPresenter.h"
#include "Views/DressUp/Cards/GenericButtonBehaviour.h"

#include <memory>
#include <string>

namespace Drapo::DressUp::Views::TopBar
{

// The top bar's exit: the challenge's name; a tap returns to the challenge's description.
class ExitButtonView final : public Clothes::GenericButtonBehaviour,
                             public PresentationLayer::DressUp::ExitButton::IExitButtonView
{
public:
    // May stay unset; `SetLabel` then does nothing.
    Platform::Engine::Ref<Platform::Engine::Label> label;

    void SetLabel(const std::string& text) override;
    void SetActive(bool active) override;
    void Execute() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Null until `Start` and again from `OnDestroy`; `Execute` ignores taps while it is null.
    std::shared_ptr<PresentationLayer::DressUp::ExitButton::ExitButtonPresenter> _presenter;
};

} // namespace Drapo::DressUp::Views::TopBar
