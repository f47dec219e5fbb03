/*
 * Draws a price as a separate icon image beside a digit label, replacing the base class's inline
 * sprite text; the base overload taking a model also ends up here through the virtual call.
 */
#include "Views/DressUp/Items/ItemCostView.h"

#include "Framework/ApplicationLayer/Extensions/CurrencyExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"

#include <string>

namespace Drapo::DressUp::Views::Clothes
{

void ItemCostView::UpdateView(Shared::Models::Balance::Currency currency, int price, std::optional<int>)
{
    GetGameObject().SetActive(true);
    if (auto* icon = currenciesIcon.Get())
    {
        // Stays empty for a currency without an index or past the list's end, and is still
        // assigned, so a reused view drops its previous icon.
        std::optional<Platform::Engine::Sprite> sprite;
        try
        {
            const auto index = static_cast<std::size_t>(ApplicationLayer::Extensions::CurrencyExtensions::GetIndex(currency));
            if (index < currencies.size())
                sprite = currencies[index];
        }
        catch (const Platform::ArgumentOutOfRangeException&)
        {
        }
        icon->SetSprite(sprite);
    }
    if (auto* label = priceLabel.Get())
        label->SetText(std::to_string(price));
}

} // namespace Drapo::DressUp::Views::Clothes
