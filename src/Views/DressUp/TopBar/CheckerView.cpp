/*
 * Connects the submit button to its presenter: OnStart builds it, taps and the filled ring are
 * passed on to it, and OnFinish ends it.
 */
#include "Views/DressUp/TopBar/CheckerView.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Core/Exceptions.h"

namespace Drapo::DressUp::Views::TopBar
{

using PresentationLayer::Presenters::DressUp::TopBar::CheckerPresenter;
using PresentationLayer::Presenters::DressUp::TopBar::ICheckerView;

void CheckerView::OnStart()
{
    // Injection has to come before OnStart, which cannot build a presenter without the builder.
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<CheckerPresenter, ICheckerView>(this);
    _presenter->OnStart();
}

void CheckerView::OnCheckClick()
{
    if (_presenter)
        _presenter->TrySubmit();
}

void CheckerView::OnFinish()
{
    // The member is emptied before End runs, so calls that reach the view meanwhile find no
    // presenter and a second OnFinish does nothing.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

std::function<void()> CheckerView::ProgressFilledCallback()
{
    // Through the view: the sequence may outlive the presenter (it is killed with the view).
    return [this]
    {
        if (_presenter)
            _presenter->ProgressFilledCallback();
    };
}

} // namespace Drapo::DressUp::Views::TopBar
