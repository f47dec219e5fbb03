/*
 * Fills the installer's template fields from the view template factories, then hands those that
 * are set to a new pool service. The two steps are separate: `SetRootSceneTemplates` touches the
 * fields alone, and `InstallBindings` reads them once, when the container installs this object. A
 * field changed after that has no effect on the pools. The view type of each field, together with
 * a pool id, decides where its template is filed, so the types declared in the header matter as
 * much as the order of the calls here.
 */
#include "CompositionRoot/PoolsInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Instantiator.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuTemplates.h"
#include "Views/ChallengeScreen/Streaks/StreakTemplates.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogTemplates.h"
#include "Views/ChallengeResult/ChallengeResultTemplates.h"
#include "Views/Bank/BankTemplates.h"
#include "Views/Bank/Purchases/PurchaseTemplates.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/ChallengeScreen/ChallengeScreenTemplates.h"
#include "Views/DressUp/Bottom/BottomBarTemplates.h"
#include "Views/DressUp/Clothes/ModelTemplates.h"
#include "Views/DressUp/Dialogs/Checkout/CheckoutDialogTemplates.h"
#include "Views/DressUp/DressCode/DressCodeTemplates.h"
#include "Views/DressUp/Filters/FilterTemplates.h"
#include "Views/DressUp/ClothesList/ClothesListTemplates.h"
#include "Views/DressUp/Lists/SelectorListsTemplates.h"
#include "Views/DressUp/Sticker/StickerTemplates.h"
#include "Views/DressUp/Tattoos/TattooTemplates.h"
#include "Views/FloatNotifications/FloatNotificationTemplates.h"
#include "Views/Gifts/Dialogs/ChallengeResultDialogTemplates.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksTemplates.h"
#include "Views/Gifts/GiftTemplates.h"
#include "Views/Levels/LevelDialogTemplates.h"
#include "Views/Popup/PopupTemplates.h"
#include "Views/Voting/VotingTemplates.h"

#include <string_view>

namespace Drapo::CompositionRoot
{

namespace
{

using ApplicationLayer::ViewPool::IPoolService;

// `TView` is deduced from the field, so the field's declared type picks the view type the template
// is bound under. For example, `giftView` and `fullCardGiftView` both give `GiftView`, and the id
// alone tells them apart. The ids passed here are constants that last for the whole program, so
// the `string_view` does not dangle.
template <typename TView>
void Register(IPoolService& pools, const Platform::Engine::TypedTemplate<TView>& view,
              std::string_view id = IPoolService::DefaultPoolId)
{
    // An empty template is skipped without an error, so a field forgotten in
    // `SetRootSceneTemplates` shows up later as a view missing from its pool, not as a failure
    // here.
    if (view)
        pools.Bind(view, id);
}

} // namespace

// Assigns every template field, overwriting what was there. To replace one of the game's
// templates, set the field after this call and before the install.
void PoolsInstaller::SetRootSceneTemplates()
{
    using PresentationLayer::Views::Popup::PopupTemplates;
    floatNotificationValueCloseView =
        PresentationLayer::Views::FloatNotifications::FloatNotificationTemplates::ValueCloseView();
    floatPopup = PopupTemplates::Float();
    blockerPopup = PopupTemplates::Blocker();
    gameProcessingPopup = PopupTemplates::GameProcessing();
    challengeOverNotificationPopup = PopupTemplates::ChallengeOver();
    filterDropdown = PresentationLayer::Views::DressUp::Filters::FilterTemplates::Dropdown();
    filterDropdownOption = PresentationLayer::Views::DressUp::Filters::FilterTemplates::Option();
    dressCodeItem = PresentationLayer::Views::DressUp::Views::DressCode::DressCodeTemplates::Item();
    // The leading `::` starts the lookup at the global namespace. There is a `DressUp` under
    // `Drapo` and another under `PresentationLayer::Views`, and the card comes from the first.
    clothesItemView = ::Drapo::DressUp::Views::Clothes::ClothesListTemplates::Card();
    using ::Drapo::DressUp::Views::Clothes::SelectorListsTemplates;
    makeUpItem = SelectorListsTemplates::MakeUpCard();
    hairGroupItem = SelectorListsTemplates::HairGroupCard();
    hairColor = SelectorListsTemplates::HairColorCard();
    stickerItem = PresentationLayer::Views::DressUp::Views::Clothes::Sticker::StickerTemplates::Card();
    tattooItem = PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattooTemplates::TattooCard();
    tattooCollectionItem = PresentationLayer::Views::DressUp::Views::Clothes::Tattoos::TattooTemplates::CollectionCard();
    // The dividing line is made by the factory's `Marker`; the names differ, but the field's type,
    // `DividingLine`, is what the pool goes by.
    dividingLine = PresentationLayer::Views::Gifts::Dialogs::ChallengeResultDialogTemplates::Marker();
    lookView = PresentationLayer::Views::ChallengeResult::ChallengeResultTemplates::Look();
    // Has the same view type as `fullCardGiftView` below, which is why that one is registered in a
    // pool of its own. `giftViewWithPath` has a different type and can share the default pool.
    giftView = PresentationLayer::Views::Gifts::GiftTemplates::Gift();
    challengeGiftView = PresentationLayer::Views::Gifts::Dialogs::ChallengeResultDialogTemplates::ChallengeGift();
    giftViewWithPath = PresentationLayer::Views::Gifts::GiftTemplates::GiftWithPath();
    fullCardGiftView = PresentationLayer::Views::Gifts::GiftTemplates::FullCardGift();
    checkoutItem = PresentationLayer::Views::DressUp::Dialogs::Checkout::CheckoutDialogTemplates::Item();
    checkMarkItem = PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialogTemplates::CheckMark();
    bonusItem = PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialogTemplates::Bonus();
    baseRewardCard = PresentationLayer::Views::Bank::RewardCard::RewardCardTemplates::Card();
    bankPurchaseItem = PresentationLayer::Views::Bank::Purchases::PurchaseTemplates::Item();
    // The same factory call as for `bankPurchaseItem`, made a second time so that the checkout has
    // a field of its own. Either one can then be changed without touching the other.
    checkoutPurchaseItem = PresentationLayer::Views::Bank::Purchases::PurchaseTemplates::Item();
    exchangeItem = PresentationLayer::Views::Bank::BankTemplates::ExchangeItemView();
    smallCurrencyItem = PresentationLayer::Views::Bank::BankTemplates::SmallCurrencyItem();
    levelThresholdReward = PresentationLayer::Views::Levels::LevelDialogTemplates::ThresholdReward();
    baseStreakPoint = PresentationLayer::Views::ChallengeScreen::Streaks::StreakTemplates::Point();
    streakRewardPoint = PresentationLayer::Views::ChallengeScreen::Streaks::StreakTemplates::RewardPoint();
    bottomMenuItem = PresentationLayer::Views::ChallengeScreen::BottomMenu::BottomMenuTemplates::Item();
    storyProgressView = PresentationLayer::Views::Voting::VotingTemplates::StoryProgress();
    // This factory also makes `upcomingChallengeCard`. The two cards have different view types, so
    // both fit in the default pool.
    challengeCard = PresentationLayer::Views::ChallengeScreen::ChallengeScreenTemplates::Card();
    completeLookCard = Challenges::Cards::CompletedLooksTemplates::Card();
    upcomingChallengeCard = PresentationLayer::Views::ChallengeScreen::ChallengeScreenTemplates::UpcomingCard();
    using PresentationLayer::Views::DressUp::Views::Clothes::ModelTemplates;
    categoryMask = ModelTemplates::Mask();
    girlCategoryItem = ModelTemplates::CategoryItem();
    girlStickerItem = ModelTemplates::StickerItem();
    girlTattooItem = ModelTemplates::TattooItem();
    bottomSelectorItemView = ::Drapo::DressUp::Views::Bottom::BottomBarTemplates::CategoryButton();
}

void PoolsInstaller::InstallBindings()
{
    // The pool service gets an instantiator over the container being installed, which ties the
    // pooled views to the root container. A second install makes a new service and replaces the
    // pointer held here.
    _poolService = std::make_shared<PresentationLayer::Views::ViewPool::PoolService>(
        Platform::Engine::Instantiator(Container()));
    // Binds the very object kept in `_poolService`, so whoever resolves `IPoolService` gets the
    // pools filled below. `RootScene` installs from a local `PoolsInstaller` that is gone soon
    // after, so the service cannot depend on this member to stay alive.
    Container().Bind<IPoolService>().FromInstance(_poolService).NonLazy();

    IPoolService& pools = *_poolService;
    // NOTE: the order below is the order of the registrations. A view that is not built yet keeps
    // its place as a comment (field, view type, pool when not "default"); its own work registers
    // it there.
    //
    // Single views:
    Register(pools, floatNotificationValueCloseView);
    Register(pools, completeLookCard);
    Register(pools, dividingLine);
    Register(pools, lookView);
    Register(pools, giftView);
    Register(pools, challengeGiftView);
    Register(pools, giftViewWithPath);
    // `GiftView` is already taken in the default pool by `giftView`, so this template goes under
    // "FullCard". Code that wants the full card must ask for it with that id.
    Register(pools, fullCardGiftView, FullCardPoolId);
    Register(pools, floatPopup);
    Register(pools, blockerPopup);
    Register(pools, gameProcessingPopup);
    Register(pools, challengeOverNotificationPopup);
    Register(pools, checkoutItem);
    Register(pools, storyProgressView);
    Register(pools, challengeCard);
    //   languageToggleElement LanguageToggleElement, settingTextElement SettingTextElement,
    Register(pools, checkMarkItem);
    Register(pools, bonusItem);
    Register(pools, bottomSelectorItemView);
    //   settingsAccountProgressButton AccountProgressButtonView.
    // Model items:
    Register(pools, categoryMask);
    // The model's items share the default pool with the mask because each has a view type of its
    // own.
    Register(pools, girlCategoryItem);
    Register(pools, girlStickerItem);
    Register(pools, girlTattooItem);
    // Bank:
    Register(pools, bankPurchaseItem);
    // Second template of `BankPurchaseItem`: the bank's item holds the default pool, and the
    // checkout's is found under "CheckoutIAP".
    Register(pools, checkoutPurchaseItem, CheckoutIapPoolId);
    //   specialOfferView SpecialOfferView, bundleOfferView BundleSmallOfferView,
    //   smallOfferView SpecialSmallOfferView, bundleOfferReward BundleOfferReward,
    Register(pools, baseRewardCard);
    Register(pools, exchangeItem);
    Register(pools, smallCurrencyItem);
    // Upcoming challenges:
    Register(pools, upcomingChallengeCard);
    // Level thresholds:
    Register(pools, levelThresholdReward);
    // Dress-up:
    Register(pools, dressCodeItem);
    Register(pools, clothesItemView);
    Register(pools, makeUpItem);
    // Hair groups and hair colours are different view types, so neither needs an id.
    Register(pools, hairGroupItem);
    Register(pools, hairColor);
    Register(pools, stickerItem);
    Register(pools, tattooItem);
    Register(pools, tattooCollectionItem);
    // Information pages: infoPage InfoPageView. Social pages: socialView SocialView.
    // Cross-promotion: promoView CrossPromoIcon. Bottom menu: bottomMenuItem BottomMenuItemView.
    // Streaks:
    Register(pools, baseStreakPoint);
    // `StreakRewardPoint` is a type apart from `StreakPoint`, so the default pool holds both.
    Register(pools, streakRewardPoint);
    // The bottom menu:
    Register(pools, bottomMenuItem);
    // Filter drop-down:
    Register(pools, filterDropdown);
    // The drop-down and its options are pooled separately, under their own types.
    Register(pools, filterDropdownOption);
    // Season pass: starPassReward StarPassReward, starPassLevelView StarPassLevelView,
    //   seasonChangeReward SeasonChangeReward.
}

} // namespace Drapo::CompositionRoot
