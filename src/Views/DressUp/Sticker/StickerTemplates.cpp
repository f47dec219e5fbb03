/*
 * Assembles the sticker button strip, card and list from the shared card and list templates. Those
 * take a factory that adds the buy button and a callback that decorates the result; here the
 * factory adds a BuyStickerItemButtonView, and AddButtonParts then gives it its sticker parts. The
 * list in turn uses the card template for its items.
 */
#include "Views/DressUp/Sticker/StickerTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/Common/TemplateParts.h"
#include "Views/DressUp/Items/ItemCardTemplates.h"
#include "Views/DressUp/Lists/ItemListTemplates.h"
#include "Views/DressUp/Sticker/StickerButtons.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
{

using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views::Common::TemplateParts;
using ::Drapo::DressUp::Views::Clothes::BuyItemButtonView;
using ::Drapo::DressUp::Views::Clothes::ItemCardTemplates;
using ::Drapo::DressUp::Views::Clothes::ItemListTemplates;

namespace
{
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color StickerOwned{0.75f, 0.88f, 0.97f, 1.0f};
const Color StickerToBuy{0.45f, 0.7f, 0.9f, 1.0f};
const Color NewMark{0.2f, 0.62f, 0.45f, 1.0f};

BuyItemButtonView& AddStickerButton(GameObject& object)
{
    return object.AddComponent<BuyStickerItemButtonView>();
}
} // namespace

void StickerTemplates::AddButtonParts(BuyItemButtonView& view, RectTransform& labels, float usageY)
{
    // The cast is unchecked: `view` must come from AddStickerButton, the factory that both
    // BuyButton and Card pass along.
    auto& sticker = static_cast<BuyStickerItemButtonView&>(view);
    sticker.ownedColor = StickerOwned;
    sticker.ownedWearingColor = StickerToBuy;
    RectTransform& usage = Place(Child("Usage", labels), {0.0f, 0.5f}, {400.0f, 60.0f}, {24.0f, usageY});
    // With the pivot on the left edge, the offset of 24 is that edge's inset, so the text spans 24
    // to 424 whatever its length.
    usage.SetPivot({0.0f, 0.5f});
    Label& text = Text(usage, 34.0f, Ink, TextAnchor::MiddleLeft);
    sticker.usageText = Ref<Label>(text);
    // The badge hangs on the button's own rectangle rather than in `labels`, so it belongs to the
    // button and not to the text block.
    auto& rect = static_cast<RectTransform&>(view.GetGameObject().GetTransform());
    sticker.counter = Ref<Bank::Rewards::PropsCounter>(Bank::RewardCard::RewardCardTemplates::CountBadge(rect, 56.0f));
}

Template StickerTemplates::BuyButton()
{
    // Negative is downwards: the uses text sits 40 below the block's middle here, but 52 above it
    // on a full card.
    return ItemCardTemplates::BuyButton("StickerBuyButtonStrip", AddStickerButton,
                                        [](BuyItemButtonView& view, RectTransform& labels) { AddButtonParts(view, labels, -40.0f); });
}

TypedTemplate<StickerItem> StickerTemplates::Card()
{
    return ItemListTemplates::Card<StickerItem>(
        "StickerItem", ItemListTemplates::CardScale, AddStickerButton,
        [](StickerItem& card, RectTransform& rect)
        {
            // The uses text stands where a clothes card shows its brand.
            if (auto* button = card.buyButton.Get())
                if (auto* labels = button->labels.Get())
                    AddButtonParts(*button, *labels, 52.0f);
            RectTransform& mark = Place(Child("NewLabel", rect), {0.0f, 1.0f}, {130.0f, 60.0f}, {16.0f, -16.0f});
            Fill(mark, NewMark);
            Text(Stretch(Child("Text", mark)), 34.0f, Color::White()).SetText("NEW");
            // The mark starts hidden, its text with it as a child; StickerItem::UpdateView
            // switches it by the model's IsNew.
            mark.GetGameObject().SetActive(false);
            card.newLabel = Ref<GameObject>(mark.GetGameObject());
        });
}

TypedTemplate<StickersView> StickerTemplates::List()
{
    // The caption is a starting text: StickersListBase::Localize writes the translated one over it
    // once the header label and the localization are there.
    return ItemListTemplates::List<StickersView, StickerRecyclingListView>(
        "Stickers", Card(), {.caption = "Stickers", .back = ApplicationLayer::UserServices::ViewType::CategorySelect});
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
