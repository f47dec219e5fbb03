#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/User/IUserStickersService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Presenters/Shop/StickerShopItem.h"
#include "Views/Bank/Rewards/PropsCounter.h"
#include "Views/DressUp/Items/BuyItemButtonView.h"

#include <memory>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
{

// The uses left of a sticker as a small badge: the worn copy is not counted; "0" when none is
// left, "9+" above nine.
class StickerStateComponent final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> countText;

    void Initialize(int count, bool isWearing);

    static std::string Text(int count, bool isWearing);
};

// The sticker card's buy button. Stickers are used up, so the button shows the uses left of an
// owned sticker (the counter without the worn copy, the text with every copy) or offers one more
// copy ("+1") of a sticker the player has none of. It takes taps only while the sticker is worn
// and not owned (or dirty), and a tap buys only a sticker that has no use left.
class BuyStickerItemButtonView final : public ::Drapo::DressUp::Views::Clothes::BuyItemButtonView
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> usageText;
    Platform::Engine::Ref<Bank::Rewards::PropsCounter> counter;
    // Laid out by the template; nothing reads them.
    std::vector<Platform::Engine::Ref<StickerStateComponent>> statesComponents;

    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> userStickers,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&BuyStickerItemButtonView::Construct, ::Drapo::DressUp::Views::Clothes::BuyItemButtonView>;

    void SetModel(std::shared_ptr<const ::Framework::Shop::ShopItem> model, bool itemOwned, bool isWearingNow,
                  bool isDirty) override;
    void OnItemBuyClick() override;

private:
    int UsesLeft(int stickerId) const;

    std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> _userStickers;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<const Presenters::Shop::StickerShopItem> _stickerShop;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
