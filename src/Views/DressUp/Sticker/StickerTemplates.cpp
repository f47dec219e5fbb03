#include "Views/DressUp/Sticker/StickerTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/Common/TemplateParts.h"
#include "Views/DressUp/Items/ItemCardTemplates.h"
#include "Views/DressUp/Sticker/StickerButtons.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
{

using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views::Common::TemplateParts;

namespace
{
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color StickerOwned{0.75f, 0.88f, 0.97f, 1.0f};
const Color StickerToBuy{0.45f, 0.7f, 0.9f, 1.0f};
} // namespace

Template StickerTemplates::BuyButton()
{
    return ::Drapo::DressUp::Views::Clothes::ItemCardTemplates::BuyButton(
        "StickerBuyButtonStrip",
        [](GameObject& object) -> ::Drapo::DressUp::Views::Clothes::BuyItemButtonView&
        { return object.AddComponent<BuyStickerItemButtonView>(); },
        [](::Drapo::DressUp::Views::Clothes::BuyItemButtonView& view, RectTransform& labels)
        {
            auto& sticker = static_cast<BuyStickerItemButtonView&>(view);
            sticker.ownedColor = StickerOwned;
            sticker.ownedWearingColor = StickerToBuy;
            RectTransform& usage = Place(Child("Usage", labels), {0.0f, 0.5f}, {400.0f, 60.0f}, {24.0f, -40.0f});
            usage.SetPivot({0.0f, 0.5f});
            Label& text = Text(usage, 34.0f, Ink, TextAnchor::MiddleLeft);
            sticker.usageText = Ref<Label>(text);
            auto& rect = static_cast<RectTransform&>(view.GetGameObject().GetTransform());
            sticker.counter = Ref<Bank::Rewards::PropsCounter>(Bank::RewardCard::RewardCardTemplates::CountBadge(rect, 56.0f));
        });
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
