/*
 * Turns a currency, a price and an optional discount into rich text for one label, a second label
 * and a strike line. The model overload unpacks its fields into the virtual one, so a subclass
 * changes both by overriding that. Each update takes a new request number, which lets a delayed
 * strike notice that it is out of date.
 */
#include "Views/DressUp/Items/ItemCostWithAtlasView.h"

#include "Framework/ApplicationLayer/Extensions/CurrencyExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Text/EnumTraits.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Text/Formatter.h"

#include <set>

namespace Drapo::DressUp::Views::Clothes
{

namespace
{

// The currency's sprite in the label's atlas, or none (warned about once per currency).
std::optional<int> SpriteIndexOf(Shared::Models::Balance::Currency currency)
{
    try
    {
        return ApplicationLayer::Extensions::CurrencyExtensions::GetIndex(currency);
    }
    catch (const Platform::ArgumentOutOfRangeException&)
    {
        // Shared by all views for the life of the process; `insert` reports true only the first
        // time a currency is added.
        static std::set<Shared::Models::Balance::Currency> warned;
        if (warned.insert(currency).second)
            Platform::DefaultLogger().LogWarning(ItemCostWithAtlasView::LogTag,
                                                 "No sprite for the currency " + Platform::Text::EnumToString(currency) +
                                                     ": its prices are shown without one");
        return std::nullopt;
    }
}

} // namespace

void ItemCostWithAtlasView::UpdateView(const ::Drapo::DressUpServices::ItemCostModel& model)
{
    UpdateView(model.Currency, model.Price, model.DiscountedPrice);
}

void ItemCostWithAtlasView::UpdateView(Shared::Models::Balance::Currency currency, int price,
                                       std::optional<int> discountedPrice)
{
    // The tag is never closed, so it greys the digits that follow it. With sprite index 1, price
    // 1500 and a discount, the default format gives "<sprite index=1 tint=1><color=grey>1,500"
    // where the culture groups with commas.
    const std::string grey = discountedPrice ? RichTextGreyColorTag : "";
    if (auto* label = priceLabel.Get())
    {
        const auto index = SpriteIndexOf(currency);
        label->SetText(index ? Platform::Text::Format(textFormat, *index, grey, price)
                             : grey + Platform::Text::Format("{0:N0}", price));
    }
    if (discountedPrice)
    {
        if (auto* label = discountPriceLabel.Get())
        {
            label->SetText(std::to_string(*discountedPrice));
            label->GetGameObject().SetActive(true);
        }
        if (lineDrawer)
            StrikeAfterFrame(Platform::Engine::Ref<ItemCostWithAtlasView>(*this), ++_strikeRequest).Forget();
    }
    else
    {
        // Outdates a strike still waiting: if a discount took request 5, this makes it 6, and the
        // resumed task leaves the line hidden.
        ++_strikeRequest;
        if (auto* label = discountPriceLabel.Get())
            label->GetGameObject().SetActive(false);
        if (auto* line = lineDrawer.Get())
            line->GetGameObject().SetActive(false);
    }
    // Holds a value only once `SetColor` has run; before that the label's colour is left alone.
    if (_initialColor)
        if (auto* label = priceLabel.Get())
            label->SetColor(*_initialColor);
}

// Static and given a `Ref`, because the view may be destroyed during the wait; it is checked again
// before any member is read.
Platform::Task<> ItemCostWithAtlasView::StrikeAfterFrame(Platform::Engine::Ref<ItemCostWithAtlasView> self,
                                                        unsigned request)
{
    Platform::Task<> frame = Platform::NextFrame();
    co_await frame;
    // A later update (a recycled card redrawn for another item) decides instead.
    if (self && self->_strikeRequest == request)
        if (auto* line = self->lineDrawer.Get())
            line->GetGameObject().SetActive(true);
}

void ItemCostWithAtlasView::SetColor(const Platform::Engine::Color& color)
{
    auto* label = priceLabel.Get();
    if (label == nullptr)
        return;
    // Saved on the first call only, so a second tint before an update can't be mistaken for the
    // label's own colour.
    if (!_initialColor)
        _initialColor = label->Color();
    label->SetColor(color);
}

} // namespace Drapo::DressUp::Views::Clothes
