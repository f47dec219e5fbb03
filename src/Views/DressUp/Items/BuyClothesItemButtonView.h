#pragma once

#include "Views/DressUp/Items/BuyItemButtonView.h"

namespace Drapo::DressUp::Views::Clothes::Clothes
{

// The clothes card's buy button: it stays expanded whenever the item is worn, with a check mark
// (side 100, not tappable) for an owned and clean item, the plus (side 90) for one to buy and the
// renew icon (side 90, tappable) for a dirty one; dirty items take their own background colours
// and the renew icon its colour.
class BuyClothesItemButtonView final : public BuyItemButtonView
{
public:
    static constexpr float ExpandedButtonImageSize = 100.0f;
    static constexpr float RegularButtonImageSize = 90.0f;

    Platform::Engine::Color dirtyColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Engine::Color wearingDirtyColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Engine::Color renewIconColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Engine::Color simpleIconColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::optional<Platform::Engine::Sprite> checkmarkSprite;

    void SetModel(std::shared_ptr<const ::Framework::Shop::ShopItem> model, bool itemOwned, bool isWearingNow,
                  bool isDirty) override;

protected:
    void OnDestroy() override;

private:
    void TweenIconSize(float side);
};

} // namespace Drapo::DressUp::Views::Clothes::Clothes
