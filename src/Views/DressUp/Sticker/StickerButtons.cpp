/*
 * Turns a sticker's owned count into the texts, colours and width of its buy button, and into the
 * text of a small badge. SetModel runs the base class first and then adjusts its result for
 * stickers, keeping the shop item that OnItemBuyClick checks later. The button's counts come
 * through UsesLeft.
 */
#include "Views/DressUp/Sticker/StickerButtons.h"

#include "Platform/Engine/RichText.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
{

std::string StickerStateComponent::Text(int count, bool isWearing)
{
    // The worn copy comes off before the limits apply: 10 copies give "9" while one is worn and
    // "9+" otherwise, and a single worn copy gives "0".
    const int left = isWearing ? count - 1 : count;
    if (left < 1)
        return "0";
    if (left > 9)
        return "9+";
    return std::to_string(left);
}

void StickerStateComponent::Initialize(int count, bool isWearing)
{
    if (auto* text = countText.Get())
        text->SetText(Text(count, isWearing));
}

void BuyStickerItemButtonView::Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> userStickers,
                                         std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _userStickers = std::move(userStickers);
    _localization = std::move(localization);
}

int BuyStickerItemButtonView::UsesLeft(int stickerId) const
{
    // A missing service and a sticker without a count both read as 0, which lets a click go on to
    // the purchase.
    if (!_userStickers)
        return 0;
    return _userStickers->TryGetOwnedCount(stickerId).value_or(0);
}

void BuyStickerItemButtonView::SetModel(std::shared_ptr<const ::Framework::Shop::ShopItem> model, bool itemOwned,
                                        bool isWearingNow, bool isDirty)
{
    BuyItemButtonView::SetModel(model, itemOwned, isWearingNow, isDirty);
    auto sticker = std::dynamic_pointer_cast<const Presenters::Shop::StickerShopItem>(model);
    // Another kind of item keeps the base class's look. `_stickerShop` then still holds the former
    // sticker, which the comparison in OnItemBuyClick rules out.
    if (!sticker)
        return;
    const bool tappable = isWearingNow && (!itemOwned || isDirty);
    if (auto* button = buyButton.Get())
        button->SetEnabled(tappable);
    SetTappable(tappable);
    if (auto* image = buttonImage.Get())
        image->GetGameObject().SetActive(isWearingNow);
    StopWidthTween();
    if (auto* label = levelLabel.Get())
        label->SetText("");
    // Button and labels share the strip, so a wide button goes with compact labels; a sticker
    // neither owned nor worn gets width 0 and the expanded labels.
    const bool wide = itemOwned || isWearingNow;
    TweenWidth(wide ? ExpandedSize : 0.0f, 0.4f);
    SetLabelsWidth(wide ? CompactLabelSize : ExpandedLabelSize);

    _stickerShop = std::move(sticker);
    const int count = UsesLeft(_stickerShop->StickerModel()->Id);
    // `ownedWearingColor` paints a sticker that is not owned, whether worn or not.
    if (auto* image = back.Get())
        image->SetColor(itemOwned ? ownedColor : ownedWearingColor);
    if (auto* badge = counter.Get())
    {
        // With 3 copies owned and one worn, the badge gets 2 while the usage text below says 3.
        if (itemOwned)
            badge->Set(Bank::Rewards::PropsCounterFormat::Display, isWearingNow ? count - 1 : count);
        else
            badge->Set(Bank::Rewards::PropsCounterFormat::Buy, 1);
    }
    if (auto* text = usageText.Get(); text != nullptr && _localization)
    {
        const std::string usage =
            itemOwned ? _localization->GetLocalizationWithDefaultParams("UI/UsesLeft", {std::to_string(count)})
                      : _localization->GetLocalizationWithDefaultParams("UI/UseItems", {"+1"});
        text->SetText(Platform::Engine::RichText::Escape(usage));
    }
}

void BuyStickerItemButtonView::OnItemBuyClick()
{
    // The count is asked for again at the click, as it may have changed since SetModel.
    if (_stickerShop && _stickerShop == ShopItem() && UsesLeft(_stickerShop->StickerModel()->Id) >= 1)
        return;
    BuyItemButtonView::OnItemBuyClick();
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
