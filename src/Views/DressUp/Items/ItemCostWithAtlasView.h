#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Tasks/Task.h"
#include "Services/DressUp/ItemCostModel.h"
#include "Views/Common/LineDrawer.h"

#include <optional>
#include <string>

namespace Drapo::DressUp::Views::Clothes
{

// An item's price with its currency drawn inline from the label's sprite atlas (coins, diamonds,
// keys), thousands grouped as the player's culture groups them. Under a discount the old price is
// greyed and struck through (the strike line a frame later, once the label is laid out) and the
// discounted price stands beside it. A colour set by `SetColor` lasts until the next update. A
// currency without a sprite (none of the three) is written as a plain number, with one warning
// per currency. Main thread only.
class ItemCostWithAtlasView : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* LogTag = "ItemCostWithAtlasView";
    static constexpr const char* RichTextGreyColorTag = "<color=grey>";

    Platform::Engine::Ref<Platform::Engine::Label> priceLabel;
    Platform::Engine::Ref<Platform::Engine::Label> discountPriceLabel;
    Platform::Engine::Ref<PresentationLayer::Views::Common::LineDrawer> lineDrawer;
    std::string textFormat = "<sprite index={0} tint=1>{1}{2:N0}";

    void UpdateView(const ::Drapo::DressUpServices::ItemCostModel& model);
    virtual void UpdateView(Shared::Models::Balance::Currency currency, int price, std::optional<int> discountedPrice);
    void SetColor(const Platform::Engine::Color& color);

private:
    // The strike line is shown a frame after the update that asked for it, unless another update
    // came meanwhile.
    static Platform::Task<> StrikeAfterFrame(Platform::Engine::Ref<ItemCostWithAtlasView> self, unsigned request);

    std::optional<Platform::Engine::Color> _initialColor;
    unsigned _strikeRequest = 0;
};

} // namespace Drapo::DressUp::Views::Clothes
