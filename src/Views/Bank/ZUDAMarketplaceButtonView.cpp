/*
 * Links a marketplace button to its presenter: a tap and a direct call both go through
 * OnRedirectToMarketplace, which does nothing while there is no presenter.
 */
#include "Views/Bank/ZUDAMarketplaceButtonView.h"

namespace Drapo::PresentationLayer::Views::Bank
{

void ZUDAMarketplaceButtonView::SetActive(bool active)
{
    if (selectButton)
        selectButton->GetGameObject().SetActive(active);
}

void ZUDAMarketplaceButtonView::OnRedirectToMarketplace()
{
    if (Presenter)
        Presenter->RedirectToMarketplace();
}

void ZUDAMarketplaceButtonView::Start()
{
    BaseViewWithPresenter::Start();
    if (selectButton)
        _click = selectButton->OnClick().AddListener([this] { OnRedirectToMarketplace(); });
}

void ZUDAMarketplaceButtonView::OnDestroy()
{
    // The listener holds a bare `this`, so it must go before the view does.
    _click.Dispose();
    BaseViewWithPresenter::OnDestroy();
}

} // namespace Drapo::PresentationLayer::Views::Bank
