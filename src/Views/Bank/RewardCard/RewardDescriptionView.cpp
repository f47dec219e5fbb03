/*
 * Collects a reward's texts, price and count, and puts them on the labels in one step. The
 * expected order is Reset, then the setters, then Build; setters return the view for chaining and
 * change no label. Values stay until replaced or reset, so a second Build shows the same content.
 */
#include "Views/Bank/RewardCard/RewardDescriptionView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Text/Formatter.h"

namespace Drapo::PresentationLayer::Views::Bank::RewardCard
{

namespace
{

void Show(const Platform::Engine::Ref<Platform::Engine::Label>& label, bool shown)
{
    if (auto* text = label.Get())
        text->GetGameObject().SetActive(shown);
}

} // namespace

void RewardDescriptionView::Reset()
{
    _titleText.reset();
    _subtitleText.reset();
    _price = 0;
    _itemCount = 0;
    _isEmpty = false;
}

RewardDescriptionView& RewardDescriptionView::SetTitle(std::string text)
{
    _titleText = std::move(text);
    return *this;
}

RewardDescriptionView& RewardDescriptionView::SetSubtitle(std::string text)
{
    _subtitleText = std::move(text);
    return *this;
}

RewardDescriptionView& RewardDescriptionView::SetPrice(Shared::Models::Balance::Currency currency, int newPrice)
{
    _currency = currency;
    _price = newPrice;
    return *this;
}

RewardDescriptionView& RewardDescriptionView::SetItemCount(int count)
{
    _itemCount = count;
    return *this;
}

void RewardDescriptionView::Build()
{
    // Starts as empty, and each part with content clears it. The test is on content and hide
    // flags, not on labels: a title counts even where the template has no label for it.
    _isEmpty = true;

    const bool showTitle = _titleText.has_value() && !hideTitle;
    Show(title, showTitle);
    if (showTitle)
    {
        _isEmpty = false;
        if (auto* text = title.Get())
            text->SetText(*_titleText);
    }

    const bool showSubtitle = _subtitleText.has_value() && !hideSubTitle;
    Show(subTitle, showSubtitle);
    if (showSubtitle)
    {
        _isEmpty = false;
        if (auto* text = subTitle.Get())
            text->SetText(*_subtitleText);
    }

    const bool showPrice = !hideAmount && _price > 0;
    Show(currencyAmount, showPrice);
    if (showPrice)
    {
        _isEmpty = false;
        if (auto* price = currencyAmount.Get())
            price->SetText(Platform::Text::Format("{0:N0}", _price));
    }

    const bool showCount = !hidePrompt && _itemCount > 0;
    if (auto* badge = counter.Get())
    {
        badge->GetGameObject().SetActive(showCount);
        if (showCount)
            badge->Set(Rewards::PropsCounterFormat::Gift, _itemCount);
    }
    // Outside the badge test, so a count makes the block non-empty without a badge too.
    if (showCount)
        _isEmpty = false;

    // Virtual, so a subclass can choose another inset while the rest of Build stays the same.
    SetLayoutPadding();
}

void RewardDescriptionView::SetLayoutPadding()
{
    SetLeftPadding(_itemCount < 1 ? DefaultPadding : CounterPadding);
}

void RewardDescriptionView::SetLeftPadding(int left)
{
    if (auto* layout = layoutGroup.Get())
    {
        // Read back first so that only the left side changes.
        auto padding = layout->Padding();
        padding.left = left;
        layout->SetPadding(padding);
    }
}

void BundleRewardDescriptionView::SetLayoutPadding()
{
    // With a count of 3 the base class would use 120; here it stays 20.
    SetLeftPadding(DefaultPadding);
}

} // namespace Drapo::PresentationLayer::Views::Bank::RewardCard
