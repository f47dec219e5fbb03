/*
 * Fills one pack card and keeps its price current. Show stores the pack and sets the picture,
 * marks and price; when the store was not ready at injection, its Ready signal runs ShowPrice
 * again for the pack then stored. Cards are pooled, so Show sets the marks on or off each time and
 * does not rely on what the last pack left.
 */
#include "Views/Bank/Purchases/BankPurchaseItem.h"

#include "Platform/Engine/ColorUtility.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Text/Formatter.h"

namespace Drapo::PresentationLayer::Views::Bank::Purchases
{

using Shared::Models::Balance::Currency;

void BankPurchaseItem::Construct(std::shared_ptr<IBankImageService> bankImageService,
                                 std::shared_ptr<ApplicationLayer::Bank::IStorePriceService> priceService)
{
    _bankImageService = std::move(bankImageService);
    _priceService = std::move(priceService);
    // Drops the subscription of an earlier injection, so a repeated Construct does not leave two.
    _ready.Dispose();
    if (_priceService && !_priceService->IsReady())
        _ready = _priceService->Ready().Subscribe([this](Platform::Unit) { ShowPrice(); });
}

void BankPurchaseItem::Awake()
{
    if (auto* tap = button.Get())
        tap->OnClick()
            .AddListener(
                [this]
                {
                    // Before the first Show there is no pack, and a tap raises nothing.
                    if (_pack)
                        _click.OnNext(*_pack);
                })
            .AddTo(*this);
}

void BankPurchaseItem::OnDestroy()
{
    _ready.Dispose();
}

void BankPurchaseItem::Show(const ApplicationLayer::Bank::BankPurchaseModel& pack)
{
    // Stored first, since ShowPrice at the end reads the price from `_pack`.
    _pack = pack;
    if (auto* label = amount.Get())
        label->SetText(Platform::Text::Format(AmountFormat, pack.Amount));
    if (auto* picture = packImage.Get())
    {
        picture->SetSprite(_bankImageService ? _bankImageService->GetIcon(Currency::Diamond, pack.Amount) : std::nullopt);
        // Without an icon for the amount the image is switched off.
        picture->SetEnabled(picture->Sprite().has_value());
    }
    if (auto* mark = mostPopular.Get())
        mark->SetActive(pack.IsMostPopular);
    const bool discounted = pack.Discount && pack.Discount->Active;
    if (auto* badge = discount.Get())
        badge->SetActive(discounted);
    if (discounted)
    {
        if (auto* label = discountText.Get())
            label->SetText("-" + std::to_string(pack.Discount->PercentNumber) + "%");
        if (auto* background = discountBackground.Get())
            if (const auto color = Platform::Engine::ColorUtility::TryParseHtmlString(pack.Discount->Color.Get()))
                background->SetColor(*color);
    }
    ShowPrice();
}

std::string BankPurchaseItem::PriceText() const
{
    // A pack the store does not sell has no price to show.
    if (!_pack || !_pack->Product)
        return {};
    // A default price of 0.99 gives "US$0.99"; the price service receives it as the fallback.
    const std::string fallback = Platform::Text::Format(FallbackPriceFormat, _pack->Product->DefaultPrice);
    if (!_priceService)
        return fallback;
    return _priceService->GetPrice(_pack->Product->Id, fallback);
}

void BankPurchaseItem::ShowPrice()
{
    // If the store becomes ready before a pack is shown, the text is empty and the tag is hidden.
    const std::string text = PriceText();
    if (auto* label = price.Get())
        label->SetText(Platform::Engine::RichText::Escape(text));
    if (auto* tag = priceTag.Get())
        tag->SetActive(!text.empty());
}

} // namespace Drapo::PresentationLayer::Views::Bank::Purchases
