/*
 * Passes the button's taps on to the presenter and paints the badge the presenter picks, from
 * Awake, where the presenter is built and started, to OnDestroy, where it is ended.
 */
#include "Views/DressUp/Partners/PartnerButtonView.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Engine/GameObject.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
{

using Presenters::DressUp::Dialogs::IPartnerButton;
using Presenters::DressUp::Dialogs::PartnerButtonPresenter;

void PartnerButtonView::Awake()
{
    // The listener ends with the view, which its button never outlives.
    if (auto* live = button.Get())
        live->OnClick().AddListener([this] { _onClick.OnNext(Platform::Unit{}); }).AddTo(*this);
    if (PresenterBuilder)
    {
        _presenter = PresenterBuilder->Build<PartnerButtonPresenter, IPartnerButton>(this);
        _presenter->OnStart();
    }
}

void PartnerButtonView::OnDestroy()
{
    // Moving the presenter out first leaves the member null while End runs, so a repeated call
    // ends nothing twice.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void PartnerButtonView::SetImage(const std::optional<std::string>& key)
{
    auto* live = button.Get();
    if (live == nullptr)
        return;
    auto* image = live->GetGameObject().GetComponent<Platform::Engine::Image>();
    if (image == nullptr)
        return;
    // The key goes through unresolved: the provider turns none or an unknown one into its default
    // badge.
    const auto sprite = _buttonProvider ? _buttonProvider->GetPartnerIcon(key) : std::nullopt;
    image->SetSprite(sprite);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
