/*
 * Declares the list of pooled views as one typed template field per view, and the installer that
 * turns the list into pools. The expected order is to make the installer, call
 * `SetRootSceneTemplates`, change fields if needed, and pass it to the container's `Install`, as
 * `RootScene` does. A pooled view appears in three places: its field here, its assignment in
 * `SetRootSceneTemplates` and its `Register` call in `InstallBindings`. A new view needs all
 * three; without the assignment it is skipped silently, and without the registration its template
 * goes unused.
 */
#pragma once

#include "Framework/ViewPool/PoolService.h"
#include "Platform/DI/Installer.h"
#include "Platform/Engine/Template.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuItemView.h"
#include "Views/Voting/VotingParts.h"
#include "Views/Bank/ExchangeItem.h"
#include "Views/ChallengeResult/ChallengeResultViews.h"
#include "Views/ChallengeScreen/Streaks/StreakPoints.h"
#include "Views/Bank/Purchases/BankPurchaseItem.h"
#include "Views/Bank/SmallCurrencyItemView.h"
#include "Views/Bank/RewardCard/BaseRewardCard.h"
#include "Views/ChallengeScreen/Cards/CardChallengeView.h"
#include "Views/ChallengeScreen/CompletedLooks/CompleteLookCardView.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogRows.h"
#include "Views/ChallengeScreen/Upcoming/UpcomingChallengeCard.h"
#include "Views/DressUp/Bottom/BottomSelectorView.h"
#include "Views/DressUp/Clothes/CategoryMask.h"
#include "Views/DressUp/Clothes/GirlCategoryItem.h"
#include "Views/DressUp/Clothes/GirlStickerItem.h"
#include "Views/DressUp/Clothes/GirlTattooItem.h"
#include "Views/DressUp/Dialogs/Checkout/CheckoutItem.h"
#include "Views/DressUp/DressCode/DressCodeViews.h"
#include "Views/DressUp/Filters/FilterDropdown.h"
#include "Views/DressUp/Filters/FilterDropdownOption.h"
#include "Views/DressUp/ClothesList/ClothesItemView.h"
#include "Views/DressUp/Hair/HairViews.h"
#include "Views/DressUp/MakeUp/MakeUpViews.h"
#include "Views/DressUp/Sticker/StickerViews.h"
#include "Views/DressUp/Tattoos/TattooViews.h"
#include "Views/FloatNotifications/FloatNotificationValueCloseView.h"
#include "Views/Gifts/Dialogs/ChallengeGiftsGridView.h"
#include "Views/Gifts/Dialogs/ProgressSlider.h"
#include "Views/Gifts/GiftView.h"
#include "Views/Gifts/GiftViewWithPath.h"
#include "Views/Levels/LevelThresholdReward.h"
#include "Views/Popup/BlockerPopup.h"
#include "Views/Popup/ChallengeOverNotificationPopup.h"
#include "Views/Popup/FloatPopup.h"
#include "Views/Popup/GameProcessingPopup.h"

#include <memory>

namespace Drapo::CompositionRoot
{

// The root scene's view pools: installing it makes the one pool service of the run over the
// container's instantiator, binds it as `IPoolService` (eager) and registers every pooled view's
// template in its pool, in a fixed order. Pools are keyed by id ("" and "default" are the same
// pool); a pool keeps one template per view type, so a second template of a type needs a pool of
// its own ("FullCard", "CheckoutIAP").
//
// The templates are scene data, set on the fields before the root scene's container is built;
// `SetRootSceneTemplates` sets the ones the game has. A field left unset is not registered.
// Needs a running engine (the pool service makes its hidden root object). Main thread only.
class PoolsInstaller final : public Platform::DI::Installer
{
public:
    // Pool of `fullCardGiftView`. The same id is needed to register the template and to ask for
    // its views, so use this constant rather than writing the text again.
    static constexpr const char* FullCardPoolId = "FullCard";
    // Pool of `checkoutPurchaseItem`, kept apart from the bank's own purchase items.
    static constexpr const char* CheckoutIapPoolId = "CheckoutIAP";

    // Fills the fields with the game's own templates.
    void SetRootSceneTemplates();

    // The pool service made by the last install; null before.
    const std::shared_ptr<PresentationLayer::Views::ViewPool::PoolService>& PoolService() const
    {
        // Returns a reference to the member, valid while the installer lives. Copy the shared
        // pointer to keep the service longer, as the installer may be a short-lived local.
        return _poolService;
    }

    // The fields are public so that a caller can set or replace them one by one. Each starts empty
    // and is read at install time. The type in the angle brackets is part of the pool's key:
    // changing it changes what callers must ask for.
    Platform::Engine::TypedTemplate<PresentationLayer::Views::FloatNotifications::FloatNotificationValueCloseView>
        floatNotificationValueCloseView;
    Platform::Engine::TypedTemplate<Challenges::Cards::CompleteLookCardView> completeLookCard;
    // The four popups have separate types, so they share the default pool without an id.
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Popup::FloatPopup> floatPopup;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Popup::BlockerPopup> blockerPopup;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Popup::GameProcessingPopup> gameProcessingPopup;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Popup::ChallengeOverNotificationPopup>
        challengeOverNotificationPopup;
    // The list itself; the entries shown in it are pooled through `filterDropdownOption`.
    Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Filters::FilterDropdown> filterDropdown;
    // This type lives in `Drapo::DressUp`, while its template factory is under
    // `PresentationLayer`. The leading `::` keeps the two `DressUp` namespaces from being mixed
    // up.
    Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::DressCode::DressCodeItemView> dressCodeItem;
    Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::Clothes::ClothesItemView> clothesItemView;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::MakeUp::MakeUpItem> makeUpItem;
    Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::Clothes::Hair::HairGroupItem> hairGroupItem;
    // Holds a `HairColorItem` template, a card and not a colour value, despite the short name.
    Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::Clothes::Hair::HairColorItem> hairColor;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::Sticker::StickerItem> stickerItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattooItem> tattooItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattooCollectionItem> tattooCollectionItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Filters::FilterDropdownOption>
        filterDropdownOption;
    // Filled from the `Marker` template of the challenge result dialog.
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Gifts::Dialogs::DividingLine> dividingLine;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::ChallengeResult::LookView> lookView;
    // The `GiftView` of the default pool, found without an id.
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Gifts::GiftView> giftView;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Gifts::Dialogs::ChallengeGiftView> challengeGiftView;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Gifts::GiftViewWithPath> giftViewWithPath;
    // Also a `GiftView`, so it must be registered with `FullCardPoolId`. In the default pool it
    // would compete with `giftView` for the one place that type has.
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Gifts::GiftView> fullCardGiftView;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Dialogs::Checkout::CheckoutItem> checkoutItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::ChallengeScreen::Submit::CheckMarkItem> checkMarkItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::ChallengeScreen::Submit::BonusItem> bonusItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Bank::RewardCard::BaseRewardCard> baseRewardCard;
    // The `BankPurchaseItem` of the default pool.
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Bank::Purchases::BankPurchaseItem> bankPurchaseItem;
    // The same type again, so it must be registered with `CheckoutIapPoolId`. Both fields are
    // filled by the same factory call, so in the game's own set the pool, not the template's
    // source, is what sets them apart.
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Bank::Purchases::BankPurchaseItem> checkoutPurchaseItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Bank::ExchangeItem> exchangeItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Bank::SmallCurrencyItemView> smallCurrencyItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Levels::LevelThresholdReward> levelThresholdReward;
    // The plain point; the rewarded one has a type of its own in the next field and so needs no
    // pool id.
    Platform::Engine::TypedTemplate<PresentationLayer::Views::ChallengeScreen::Streaks::StreakPoint> baseStreakPoint;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::ChallengeScreen::Streaks::StreakRewardPoint>
        streakRewardPoint;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::ChallengeScreen::BottomMenu::BottomMenuItemView> bottomMenuItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::Voting::StoryProgressView> storyProgressView;
    // The card of a challenge in the default pool; `upcomingChallengeCard` uses another type, so
    // the two do not clash.
    Platform::Engine::TypedTemplate<Challenges::Cards::CardChallengeView> challengeCard;
    Platform::Engine::TypedTemplate<Challenges::Upcoming::UpcomingChallengeCard> upcomingChallengeCard;
    Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::Bottom::BottomSelectorItemView> bottomSelectorItemView;
    // The mask and the three girl items after it are registered together as the model's items,
    // each under its own type.
    Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::CategoryMask> categoryMask;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::GirlCategoryItem> girlCategoryItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::GirlStickerItem> girlStickerItem;
    Platform::Engine::TypedTemplate<PresentationLayer::Views::DressUp::Views::Clothes::GirlTattooItem> girlTattooItem;

protected:
    // Reached through the container's `Install`, which has to come after the fields are set and
    // before anything asks for `IPoolService`.
    void InstallBindings() override;

private:
    // Shared with the container's binding, so both lead to the same pools.
    std::shared_ptr<PresentationLayer::Views::ViewPool::PoolService> _poolService;
};

} // namespace Drapo::CompositionRoot
