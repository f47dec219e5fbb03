/*
 * Connects the tuck button to its presenter. Awake turns clicks into PressTuck and then builds and
 * starts the presenter, which drives the button through the ITuckView methods. OnDestroy ends both
 * links.
 */
#include "Views/DressUp/TopBar/TuckView.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Image.h"

namespace Drapo::DressUp::Views::TopBar
{

using PresentationLayer::Presenters::DressUp::TopBar::ITuckView;
using PresentationLayer::Presenters::DressUp::TopBar::TuckPresenter;

void TuckView::Awake()
{
    if (auto* button = tuck.Get())
        _click = button->OnClick().AddListener([this] { PressTuck(); });
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<TuckPresenter, ITuckView>(this);
    _presenter->OnStart();
}

void TuckView::OnDestroy()
{
    // Without this a later click could still run the lambda, which holds a bare `this`.
    if (tuck)
        _click.Dispose();
    // Moving the pointer out leaves the member null, so a repeated call ends nothing twice.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void TuckView::ShowTuckButton()
{
    if (auto* button = tuck.Get())
        button->SetInteractable(true);
}

void TuckView::HideTuckButton()
{
    // Only the response to presses changes here; the button's object stays active.
    if (auto* button = tuck.Get())
        button->SetInteractable(false);
}

void TuckView::SetDisplayState(bool tucked)
{
    // Recorded before the button check, so ShowsTucked follows the last call even with no button.
    _showsTucked = tucked;
    auto* button = tuck.Get();
    if (button == nullptr)
        return;
    if (auto* image = button->GetGameObject().GetComponent<Platform::Engine::Image>())
        image->SetSprite(tucked ? tuckSprite : untuckSprite);
}

} // namespace Drapo::DressUp::Views::TopBar
