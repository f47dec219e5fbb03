/*
 * Builds three rewarded-video widgets in code: the bank's pacing button with its caption, the
 * offer card and a plain ad button. Every builder passes a callback that lays out children under
 * the root, adds the view component and then fills the view's public references. The views do
 * their work through those references, so a part that is created but not wired is not driven by
 * its view. Placement names and localization keys come from the constants in the class, which ties
 * the widgets to the same ad partner.
 */
#include "Views/Advertising/AdvertisingTemplates.h"

#include "Services/Localization/LocalizationUIComponent.h"
#include "Views/Bank/BankTemplates.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::Advertising
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using Presenters::Advertising::AdsPlacementInfo;
using Presenters::Advertising::RewardedVideoStateType;

namespace
{

// Channels run from 0 to 1. Pink and Grey also serve as the pacing button's Active and Inactive
// backgrounds, so a change here alters how the two states are told apart.
constexpr Color Pink{0.93f, 0.29f, 0.55f, 1.0f};
constexpr Color Grey{0.62f, 0.62f, 0.66f, 1.0f};
constexpr Color Dark{0.16f, 0.13f, 0.2f, 1.0f};
constexpr Color Yellow{1.0f, 0.84f, 0.0f, 1.0f};
constexpr Color Panel{0.98f, 0.95f, 0.97f, 1.0f};

// Leaves the wording to a localization component on the label's own object, which is given only
// the key. The label is returned for further styling.
Label& Translated(RectTransform& rect, const char* key, float size, Color color = Color::White())
{
    Label& label = Text(rect, size, color);
    label.GetGameObject().AddComponent<::Framework::Localization::LocalizationUIComponent>().key = key;
    return label;
}

} // namespace

TypedTemplate<FreeDiamondsBlock> AdvertisingTemplates::FreeDiamonds()
{
    return TypedTemplate<FreeDiamondsBlock>(Template::WithTransform<RectTransform>(
        "FreeDiamondsBlock",
        [](GameObject& root)
        {
            RectTransform& rect = Place(RectOf(root), {0.5f, 0.5f}, BlockSize, {});
            Fill(rect, Panel);
            RectTransform& caption = Place(Child("FreeDiamondsCaption", rect), {0.5f, 1.0f}, {BlockSize.x, 80.0f}, {});
            Translated(caption, CaptionKey, 48.0f, Dark);

            // The button is 900 - 100 = 800 wide and follows BlockSize.x, while its height of 180
            // is fixed and does not follow BlockSize.y.
            RectTransform& buttonRect =
                Place(Child("FreeDiamondsButton", rect), {0.5f, 0.0f}, {BlockSize.x - 100.0f, 180.0f}, {0.0f, 20.0f});
            Image& background = Fill(buttonRect, Pink, true);
            Button& button = buttonRect.GetGameObject().AddComponent<Button>();
            // The notifier must sit on the button's own object, because that is the object
            // FreeDiamondsBlock switches on and off. On another object it would miss those changes
            // and the caption would not be updated.
            auto& notifier = buttonRect.GetGameObject().AddComponent<ActiveStateNotifier>();

            RectTransform& watch = Stretch(Child("WatchLabel", buttonRect));
            Translated(watch, WatchKey, 52.0f);
            RectTransform& timer = Stretch(Child("Timer", buttonRect));
            // Unlike the watch label, this one gets a Localizer instead of a
            // LocalizationUIComponent: the view reads the localized caption from it and writes
            // caption and time together at each tick.
            Label& timerText = Text(timer, 44.0f, Dark);
            auto& caption2 = timer.GetGameObject().AddComponent< ::Drapo::Common::Installers::Localization::Localizer>();
            caption2.key = NextVideoKey;
            // Timer and watch label fill the same button, so one of them has to start hidden.
            // Until the first state arrives the button looks as it does when Active.
            timer.GetGameObject().SetActive(false);

            // The view lives on the button's object, not on the block's root, so hiding the button
            // also deactivates the object that holds the view.
            auto& view = buttonRect.GetGameObject().AddComponent<RewardedVideoWithDelayView>();
            view.placementInfo = AdsPlacementInfo(Partner, "Bank", BankPlacement);
            view.rewardedVideoButton = Ref<Button>(button);
            // Yellow is used only for the time left: 0.84 * 255 rounds to 214, which makes the
            // colour FFD600 in the label's text.
            view.timerTextSettings = {Ref<Label>(timerText), Yellow};
            view.timerLocalization = Ref< ::Drapo::Common::Installers::Localization::Localizer>(caption2);
            // The two states mirror each other: what one activates the other disables. An object
            // added to one list needs its counterpart in the other, or it stays as the previous
            // state left it.
            RewardedVideoWithDelayView::StateSettingsData active;
            active.stateType = RewardedVideoStateType::Active;
            active.objectsForActivate = {Ref<GameObject>(watch.GetGameObject())};
            active.objectsForDisable = {Ref<GameObject>(timer.GetGameObject())};
            active.backgroundSettings = {{Ref<Image>(background), Pink}};
            RewardedVideoWithDelayView::StateSettingsData inactive;
            inactive.stateType = RewardedVideoStateType::Inactive;
            inactive.objectsForActivate = {Ref<GameObject>(timer.GetGameObject())};
            inactive.objectsForDisable = {Ref<GameObject>(watch.GetGameObject())};
            // Replaces the label's initial dark colour once the button turns grey. The time itself
            // keeps the timer colour, which is written into the text.
            inactive.textSettings = {{Ref<Label>(timerText), Color::White()}};
            inactive.backgroundSettings = {{Ref<Image>(background), Grey}};
            // Disable needs no entry, since the view returns before looking up settings for that
            // state.
            view.settingsData = {active, inactive};

            auto& block = root.AddComponent<FreeDiamondsBlock>();
            block.text = Ref<GameObject>(caption.GetGameObject());
            // The caption depends on the notifiers listed here, so a further button in this block
            // must be added to the list to keep the caption visible.
            block.buttons = {Ref<ActiveStateNotifier>(notifier)};
            block.rewardedVideoView = Ref<RewardedVideoWithDelayView>(view);
        }));
}

TypedTemplate<RewardedVideoWithCardView> AdvertisingTemplates::Card(const char* analyticPlacement)
{
    // The callback captures its own string, so it does not depend on how long the caller's pointer
    // stays valid.
    const std::string place = analyticPlacement;
    return TypedTemplate<RewardedVideoWithCardView>(Template::WithTransform<RectTransform>(
        "RewardedVideoCard",
        [place](GameObject& root)
        {
            RectTransform& rect = Place(RectOf(root), {0.5f, 0.5f}, CardSize, {});
            Fill(rect, Color::White());
            // The text is 600 - 180 = 420 wide, which keeps the right part of the card free for
            // the diamonds item.
            RectTransform& textRect =
                Place(Child("GetText", rect), {0.0f, 1.0f}, {CardSize.x - 180.0f, 100.0f}, {20.0f, -10.0f});
            Label& getText = Text(textRect, 40.0f, Dark, TextAnchor::MiddleLeft);

            RectTransform& itemRect =
                Place(Child("Diamonds", rect), {1.0f, 1.0f}, Bank::BankTemplates::SmallCurrencyItemSize, {-20.0f, -10.0f});
            auto& card = Bank::RewardCard::RewardCardTemplates::Build(itemRect, Bank::BankTemplates::SmallCurrencyItemSize, false);
            auto& item = itemRect.GetGameObject().AddComponent<Bank::SmallCurrencyItemView>();
            // The item view works on the reward card built above, so the card has to exist before
            // this reference is set.
            item.rewardCard = Ref<Bank::RewardCard::BaseRewardCard>(card);

            // The caption is passed empty because the localization component supplies it. That
            // component goes on child 0, so this relies on CaptionedButton making its label the
            // first child.
            Button& watch = CaptionedButton("WatchButton", rect, {0.0f, 0.0f}, {300.0f, 80.0f}, {20.0f, 10.0f}, "", Pink, 34.0f);
            watch.GetGameObject().GetTransform().GetChild(0).GetGameObject().AddComponent<
                ::Framework::Localization::LocalizationUIComponent>().key = WatchKey;
            Button& skip = CaptionedButton("SkipButton", rect, {1.0f, 0.0f}, {200.0f, 80.0f}, {-20.0f, 10.0f}, "Skip", Grey);

            auto& view = root.AddComponent<RewardedVideoWithCardView>();
            // The analytics place varies with the screen that shows the card, while the ad
            // placement stays the same for all of them.
            view.placementInfo = AdsPlacementInfo(Partner, place, ExtraRewardPlacement);
            view.rewardedVideoButton = Ref<Button>(watch);
            view.skipClickButton = Ref<Button>(skip);
            view.smallCurrencyItemView = Ref<Bank::SmallCurrencyItemView>(item);
            view.getText = Ref<Label>(getText);
        }));
}

TypedTemplate<IncentivizedAdsButtonView> AdvertisingTemplates::IncentivizedAdsButton()
{
    return TypedTemplate<IncentivizedAdsButtonView>(Template::WithTransform<RectTransform>(
        "IncentivizedAdsButton",
        [](GameObject& root)
        {
            RectTransform& rect = Place(RectOf(root), {0.5f, 0.5f}, {300.0f, 100.0f}, {});
            Button& button = CaptionedButton("AdsButton", rect, {0.5f, 0.5f}, {300.0f, 100.0f}, {}, "", Pink);
            button.GetGameObject().GetTransform().GetChild(0).GetGameObject().AddComponent<
                ::Framework::Localization::LocalizationUIComponent>().key = WatchKey;
            auto& view = root.AddComponent<IncentivizedAdsButtonView>();
            view.placementInfo = AdsPlacementInfo(Partner, "FreeGems", BankPlacement);
            view.rewardedVideoButton = Ref<Button>(button);
            // The view sits on the root and the button is its child, so hiding the button leaves
            // the view's object active and able to show it again.
            view.adsButton = Ref<GameObject>(button.GetGameObject());
        }));
}

} // namespace Drapo::PresentationLayer::Views::Advertising
