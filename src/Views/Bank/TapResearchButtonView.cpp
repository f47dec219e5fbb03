/*
 * Passes button taps on to the `_clicked` stream, which the presenter can watch through
 * `OnButtonClick`.
 */
#include "Views/Bank/TapResearchButtonView.h"

namespace Drapo::PresentationLayer::Views::Bank
{

void TapResearchButtonView::Start()
{
    if (button)
        _click = button->OnClick().AddListener([this] { _clicked.OnNext(Platform::Unit{}); });
    BaseViewWithPresenter::Start();
}

void TapResearchButtonView::OnDestroy()
{
    // Ends the listener, which captures `this`, while the view is still whole.
    _click.Dispose();
    BaseViewWithPresenter::OnDestroy();
}

} // namespace Drapo::PresentationLayer::Views::Bank
