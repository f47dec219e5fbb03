#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/DressUp/Cards/FlashSaleTimer.h"
#include "Views/DressUp/Items/BuyClothesItemButtonView.h"
#include "Views/DressUp/Items/BuyItemButtonView.h"
#include "Views/DressUp/Items/ItemCostWithAtlasView.h"
#include "Views/Loading/Loader.h"

#include <functional>
#include <string>
#include <vector>

namespace Drapo::DressUp::Views::Clothes
{

// The parts every item card of the dress-up lists is made of, in code. A card's bottom strip is
// `StripHeight` tall and `CardWidth` wide: the text block ("Labels", the brand over the name and
// the price) on the left, the buy button against the right edge.
class ItemCardTemplates
{
public:
    static constexpr float CardWidth = 460.0f;
    static constexpr float CardHeight = 600.0f;
    static constexpr float StripHeight = 170.0f;

    // What one card is made of; every list's card takes these pieces.
    struct CardParts
    {
        Platform::Engine::GameObject* borderLine = nullptr;
        BuyItemButtonView* buyButton = nullptr;
        ItemCostWithAtlasView* itemCostView = nullptr;
        Platform::Engine::Button* itemButton = nullptr;
        Platform::Engine::GameObject* draftMark = nullptr;
        Platform::Engine::Label* clothesName = nullptr;
        Platform::Engine::Label* brandName = nullptr;
        PresentationLayer::Views::DressUp::Views::Clothes::Clothes::FlashSaleTimer* saleTimer = nullptr;
        Platform::Engine::GameObject* saleLabel = nullptr;
        Platform::Engine::Image* clothesIcon = nullptr;
        PresentationLayer::Views::Loading::Loader* loader = nullptr;
        Platform::Engine::GameObject* line = nullptr;
        std::vector<Platform::Engine::CanvasGroup*> canvasGroup;
    };

    // What makes a card's buy button view on the button's object.
    using AddButtonView = std::function<BuyItemButtonView&(Platform::Engine::GameObject&)>;
    // The general or the clothes button's view.
    static AddButtonView ButtonView(bool clothes);

    // The base card under `root` (CardWidth x CardHeight): the icon with its spinner, the sale
    // mark and countdown, the draft mark, the worn line, the shop section's border, the text
    // block (brand, name, price) and the buy button (the clothes one with `clothesButton`, or the
    // one `addView` makes); the whole card is its tap area.
    static CardParts BuildCard(Platform::Engine::GameObject& root, bool clothesButton);
    static CardParts BuildCard(Platform::Engine::GameObject& root, const AddButtonView& addView);

    // A list's card template: the base card with the card class TCard on its root, wired; then
    // `more` adds the list's own pieces of its card.
    template <typename TCard>
    static Platform::Engine::TypedTemplate<TCard> Card(std::string name, bool clothesButton,
                                                       std::function<void(TCard&, Platform::Engine::RectTransform&)> more = {})
    {
        return Card<TCard>(std::move(name), ButtonView(clothesButton), std::move(more));
    }
    template <typename TCard>
    static Platform::Engine::TypedTemplate<TCard> Card(std::string name, AddButtonView addView,
                                                       std::function<void(TCard&, Platform::Engine::RectTransform&)> more = {})
    {
        return Platform::Engine::TypedTemplate<TCard>(Platform::Engine::Template::WithTransform<Platform::Engine::RectTransform>(
            std::move(name),
            [addView, more](Platform::Engine::GameObject& root)
            {
                const CardParts parts = BuildCard(root, addView);
                auto& card = root.AddComponent<TCard>();
                using Platform::Engine::Ref;
                card.borderLine = Ref<Platform::Engine::GameObject>(*parts.borderLine);
                card.buyButton = Ref<BuyItemButtonView>(*parts.buyButton);
                card.itemCostView = Ref<ItemCostWithAtlasView>(*parts.itemCostView);
                card.itemButton = Ref<Platform::Engine::Button>(*parts.itemButton);
                card.draftMark = Ref<Platform::Engine::GameObject>(*parts.draftMark);
                card.clothesName = Ref<Platform::Engine::Label>(*parts.clothesName);
                card.brandName = Ref<Platform::Engine::Label>(*parts.brandName);
                card.saleTimer = Ref<PresentationLayer::Views::DressUp::Views::Clothes::Clothes::FlashSaleTimer>(*parts.saleTimer);
                card.saleLabel = Ref<Platform::Engine::GameObject>(*parts.saleLabel);
                card.clothesIcon = Ref<Platform::Engine::Image>(*parts.clothesIcon);
                card.loader = Ref<PresentationLayer::Views::Loading::Loader>(*parts.loader);
                card.line = Ref<Platform::Engine::GameObject>(*parts.line);
                for (auto* group : parts.canvasGroup)
                    card.canvasGroup.push_back(Ref<Platform::Engine::CanvasGroup>(*group));
                if (more)
                    more(card, static_cast<Platform::Engine::RectTransform&>(root.GetTransform()));
            }));
    }

    // The price label (its currencies' sprites in the label's atlas, a struck old price and the
    // discounted price beside it) under `parent`.
    static ItemCostWithAtlasView& BuildPrice(Platform::Engine::RectTransform& parent);
    // The buy button at the right edge of `strip`, resizing `labels`: the general or the clothes
    // button.
    static BuyItemButtonView& BuildBuyButton(Platform::Engine::RectTransform& strip,
                                             Platform::Engine::RectTransform& labels, bool clothes);
    // The same with the button's view made by `addView` on the button's object.
    static BuyItemButtonView& BuildBuyButton(Platform::Engine::RectTransform& strip,
                                             Platform::Engine::RectTransform& labels, const AddButtonView& addView);

    // A card's strip alone with its text block and its button ("BuyButton", the general or the
    // clothes one), and a strip with the price label alone ("Price").
    static Platform::Engine::Template BuyButton(bool clothes);
    // A strip named `name` with its text block and the button `addView` makes; `more` then adds
    // the button's own parts.
    static Platform::Engine::Template BuyButton(std::string name, AddButtonView addView,
                                                std::function<void(BuyItemButtonView&, Platform::Engine::RectTransform& labels)> more);
    static Platform::Engine::Template Price();
};

} // namespace Drapo::DressUp::Views::Clothes
