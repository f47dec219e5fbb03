/*
 * Draws the buy button of a clothes card from three facts: owned, worn and dirty. Worn decides
 * whether the icon shows and how wide the text block is, dirty decides the colours and the renew
 * icon, and owned picks between check mark and plus. Two tweens run side by side, the base class's
 * width tween and the icon size tween here, each stopped through its own transform.
 */
#include "Views/DressUp/Items/BuyClothesItemButtonView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Tweens.h"

namespace Drapo::DressUp::Views::Clothes::Clothes
{

void BuyClothesItemButtonView::SetModel(std::shared_ptr<const ::Framework::Shop::ShopItem> model, bool itemOwned,
                                        bool isWearingNow, bool isDirty)
{
    _shopItem = std::move(model);
    const bool ownedAndClean = itemOwned && !isDirty;
    // Worn, owned and dirty stays tappable so it can be renewed; worn, owned and clean does not.
    SetTappable(isWearingNow && !ownedAndClean);
    if (auto* icon = buttonImage.Get())
        icon->GetGameObject().SetActive(isWearingNow);
    StopWidthTween();
    if (isWearingNow)
    {
        if (auto* icon = buttonImage.Get())
            icon->SetSprite(isDirty ? renewIcon : (itemOwned ? checkmarkSprite : plusSprite));
        TweenIconSize(ownedAndClean ? ExpandedButtonImageSize : RegularButtonImageSize);
    }
    if (auto* label = levelLabel.Get())
        label->SetText("");
    if (auto* button = buyButton.Get())
        button->SetEnabled(true);
    // Worn gives 136.75 whether owned or not; not worn gives 18 when owned and 0 otherwise.
    TweenWidth(isWearingNow ? ExpandedSize : (itemOwned ? CompactSize : 0.0f), 0.4f);
    SetLabelsWidth(isWearingNow ? CompactLabelSize : ExpandedLabelSize);
    if (auto* image = back.Get())
        image->SetColor(isDirty ? (isWearingNow ? wearingDirtyColor : dirtyColor) : ownedColor);
    if (auto* icon = buttonImage.Get())
        icon->SetColor(isDirty ? renewIconColor : simpleIconColor);
}

void BuyClothesItemButtonView::OnDestroy()
{
    // The base class stops only the width tween, so the icon's own is stopped here.
    if (auto* icon = buttonImage.Get())
        Platform::Engine::Tweens::Kill(&icon->GetRectTransform());
    BuyItemButtonView::OnDestroy();
}

void BuyClothesItemButtonView::TweenIconSize(float side)
{
    auto* icon = buttonImage.Get();
    if (icon == nullptr)
        return;
    auto& transform = icon->GetRectTransform();
    Platform::Engine::Tweens::Kill(&transform);
    // The lambdas hold a `Ref`, so a step after the icon is gone writes nothing.
    Platform::Engine::Ref<Platform::Engine::RectTransform> target(transform);
    Platform::Engine::Tweens::To<Platform::Engine::Vector2>(
        [target] { return target ? target->SizeDelta() : Platform::Engine::Vector2{}; },
        [target](Platform::Engine::Vector2 value)
        {
            if (auto* live = target.Get())
                live->SetSizeDelta(value);
        },
        Platform::Engine::Vector2{side, side}, 0.4f)
        .SetTarget(&transform);
}

} // namespace Drapo::DressUp::Views::Clothes::Clothes
