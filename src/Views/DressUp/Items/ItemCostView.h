#pragma once

#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/Image.h"
#include "Views/DressUp/Items/ItemCostWithAtlasView.h"

#include <vector>

namespace Drapo::DressUp::Views::Clothes
{

// A price as a currency icon beside plain digits: the icon is `currencies` at the currency's
// display index (none for a currency without one). A discount is not shown.
class ItemCostView final : public ItemCostWithAtlasView
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> currenciesIcon;
    std::vector<Platform::Engine::Sprite> currencies;

    using ItemCostWithAtlasView::UpdateView;
    void UpdateView(Shared::Models::Balance::Currency currency, int price, std::optional<int> discountedPrice) override;
};

} // namespace Drapo::DressUp::Views::Clothes
