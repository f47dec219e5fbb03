/*
 * Ties the exit button to its presenter for the life of the object. `Start` builds the presenter
 * and starts it, a tap is passed on as `Exit`, and the presenter drives the caption and visibility
 * through the view interface.
 */
#include "Views/DressUp/TopBar/ExitButtonView.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RichText.h"

namespace Drapo::DressUp::Views::TopBar
{

using PresentationLayer::DressUp::ExitButton::ExitButtonPresenter;
using PresentationLayer::DressUp::ExitButton::IExitButtonView;

void ExitButtonView::Start()
{
    GenericButtonBehaviour::Start();
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    // Stored before `OnStart`, so a tap handled from then on finds it.
    _presenter = PresenterBuilder->Build<ExitButtonPresenter, IExitButtonView>(this);
    _presenter->OnStart();
}

void ExitButtonView::OnDestroy()
{
    GenericButtonBehaviour::OnDestroy();
    // Moving it out empties the field first, so an `Execute` during `End` does nothing.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void ExitButtonView::SetLabel(const std::string& text)
{
    // The name comes from the server.
    if (auto* caption = label.Get())
        caption->SetText(Platform::Engine::RichText::Escape(text));
}

void ExitButtonView::SetActive(bool active)
{
    GetGameObject().SetActive(active);
}

void ExitButtonView::Execute()
{
    if (_presenter)
        _presenter->Exit();
}

} // namespace Drapo::DressUp::Views::TopBar
