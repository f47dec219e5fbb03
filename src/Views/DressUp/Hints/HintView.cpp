/*
 * Connects one popup to the hint presenter built in `Start` and ended in `OnDestroy`, and passes
 * on only the hints whose type equals `hintType`.
 */
#include "Views/DressUp/Hints/HintView.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Core/Exceptions.h"

namespace Drapo::DressUp::Views
{

using PresentationLayer::Presenters::DressUp::Hint::HintPresenter;
using PresentationLayer::Presenters::DressUp::Hint::IHintView;

void HintView::Start()
{
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<HintPresenter, IHintView>(this);
    _presenter->OnStart();
}

void HintView::OnDestroy()
{
    // Emptied before `End` runs; when `Start` threw or never ran, there is nothing to end.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void HintView::ShowHint(const ApplicationLayer::DressUpServices::Hints::HintMessage& message)
{
    if (message.GetHintType() != hintType)
        return;
    if (auto* popup = simpleMessage.Get())
        popup->Show(message);
}

} // namespace Drapo::DressUp::Views
