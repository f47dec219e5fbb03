/*
 * Holds the client's text keys as compile-time constants, each made of a group name, a slash and
 * an entry name. Fixed keys are written out in full; keys that depend on a language, a clothes
 * category or another name are joined at run time by the static functions at the end, which return
 * a new string. Nothing here looks a text up, so callers get only the key. The
 * OriginalLanguageTitle constants are the exception, being finished texts. Neither the class nor
 * its nested classes hold state, so no object is needed and calls may come in any order.
 */
#pragma once

#include "Drapo/Shared/Models/Common/Bidirectional/Language.h"

#include <string>
#include <string_view>

namespace Drapo::ApplicationLayer
{

// The keys under which the screens look up their texts in the localization sheet, and the
// builders of keys made from names. The keys are the contract between the client and the sheet:
// they are used exactly as they stand, misspellings included.
class LocalizationConstants
{
public:
    // Keys beginning "Clothes/".
    static constexpr const char* ClothesTattoo = "Clothes/Tattoo";
    // The constant is plural and its key singular. Names and keys differ in many entries below, so
    // a search for the users of a key has to start from the literal and then follow the constant.
    static constexpr const char* ClothesStickers = "Clothes/Sticker";

    // Keys beginning "DialogPopups/".
    static constexpr const char* StreaksMilestoneFormat = "DialogPopups/Streak_MilestoneFormat";
    static constexpr const char* StreakResetRefuse = "DialogPopups/Streak_ResetRefuse";
    static constexpr const char* StreakRepairFor = "DialogPopups/Streak_RepairFor";
    // Streak keys begin with either "Streak_" or "Streaks_", and the constant's name does not tell
    // which: StreaksMilestoneFormat stands for "Streak_MilestoneFormat", this one for
    // "Streaks_Challenges". One letter makes a different key, so copy the literal and do not
    // derive it.
    static constexpr const char* StreaksChallenges = "DialogPopups/Streaks_Challenges";
    // This key and the next four contain spaces, and the last three of them end in an exclamation
    // mark. These characters belong to the key and must survive any trimming or tidying. The keys
    // read like finished English texts but are still keys, so new wording belongs in the sheet.
    static constexpr const char* DialogPopupsGreatTitle = "DialogPopups/Great look";
    static constexpr const char* DialogPopupsAwesomeTitle = "DialogPopups/Awesome stuff";
    static constexpr const char* DialogPopupsNice = "DialogPopups/Nice design!";
    static constexpr const char* DialogPopupsCool = "DialogPopups/Cool look!";
    static constexpr const char* DialogPopupsGood = "DialogPopups/Good job!";
    // The key carries the part "DailyGift_", which the constant's name leaves out. Check it before
    // using the constant in another dialog, because both places would then share one text.
    static constexpr const char* DialogWellDone = "DialogPopups/DailyGift_WellDone";
    static constexpr const char* DialogWithBoost = "DialogPopups/WithBoost";
    static constexpr const char* DialogBoosted = "DialogPopups/Boosted";
    static constexpr const char* ChallengeResultChallengeName = "DialogPopups/ChallengeResult_ChallengeName";
    static constexpr const char* DialogSubmitDialogSendLook = "DialogPopups/SubmitDialogSendLook";
    static constexpr const char* DialogChallengeIsOver = "DialogPopups/ChallengeOver_ChallengeIsOver";
    static constexpr const char* DialogChallengeWasNotSubmitted =
        "DialogPopups/ChallengeOver_ChallengeWasNotSubmitted";
    static constexpr const char* StarPassTimerFormat = "DialogPopups/StarPass_TimerFormat";
    // The name speaks of a timeout format while the key ends in "WellcomeLabel". The double l is
    // part of the key; changing it here alone would ask the sheet for a different entry.
    static constexpr const char* SeasonChangeTimeoutFormat = "DialogPopups/SeasonChange_WellcomeLabel";

    // Keys beginning "UI/".
    static constexpr const char* UISpecialOfferButton = "UI/SpecialOfferButton";
    // Constant names mix the spellings "Ui" and "UI", and C++ tells them apart, so UIRetry is not
    // a name in this class although UiRetry is. The keys of this group are uniform and begin with
    // "UI/".
    static constexpr const char* UiOfflineStatus = "UI/OfflineStatus";
    static constexpr const char* UiCheckInternetConnection = "UI/CheckInternetConnection";
    static constexpr const char* UiRetry = "UI/Retry";
    static constexpr const char* UIWearing = "UI/Wearing";
    static constexpr const char* GlamHintTitleKey = "UI/GlamHintTitle";
    static constexpr const char* GlamHintLabelKey = "UI/GlamHintLabel";
    static constexpr const char* CannotGlamTitleKey = "UI/CannotGlamTitle";
    static constexpr const char* CannotGlamLabelKey = "UI/CannotGlamLabel";
    // The name says NotEnough and the key says No; the message constant below likewise ends in
    // "Label" in its key. A key guessed from this name, "UI/NotEnoughGlamPointsTitle", would be a
    // different one.
    static constexpr const char* NotEnoughGlamPointsTitleKey = "UI/NoGlamPointsTitle";
    static constexpr const char* NotEnoughGlamPointsMessageKey = "UI/NoGlamPointsLabel";
    static constexpr const char* IncompleteLookTitleKey = "UI/IncompleteLookTitle";
    static constexpr const char* IncompleteLookMessageKey = "UI/IncompleteLookMessage";
    static constexpr const char* WrongDressCodeTitleKey = "UI/WrongDressCodeTitle";
    static constexpr const char* WrongDressCodeMessageKey = "UI/WrongDressCodeMessage";
    static constexpr const char* UIUnlockNewFeatureHeader = "UI/UnlockNewFeatureHeader";
    static constexpr const char* UIUnlockNewFeatureButtonLabel = "UI/UnlockNewFeatureButtonLabel";
    static constexpr const char* UIUnlockNewFeatureMessage = "UI/UnlockNewFeatureMessage";
    static constexpr const char* UILockedLevelHeader = "UI/LockedLevelHeader";
    // The key stops at "Button", while UIUnlockNewFeatureButtonLabel above keeps "ButtonLabel" in
    // its key as well. The two sets of header, button and message therefore cannot be built from
    // one pattern.
    static constexpr const char* UILockedLevelButtonLabel = "UI/LockedLevelButton";
    static constexpr const char* UILockedLevelMessage = "UI/LockedLevelMessage";
    static constexpr const char* UITermsOfServiceHeader = "UI/TermsOfServiceHeader";
    static constexpr const char* UITermsOfServiceMessage = "UI/TermsOfServiceMessage";
    static constexpr const char* UITermsOfServiceButton = "UI/TermsOfServiceButton";
    // Both the name and the key say "PrivatePolicy", so a search of this class for "PrivacyPolicy"
    // does not find this entry.
    static constexpr const char* UIPrivatePolicyButton = "UI/PrivatePolicyButton";
    static constexpr const char* UIConnectionIssue = "UI/ConnectionIssue";
    static constexpr const char* UINoNetworkMessage = "UI/NoNetworkMessage";
    static constexpr const char* UIRefresh = "UI/Refresh";
    static constexpr const char* UIOutOfMoney = "UI/OutOfMoney";
    static constexpr const char* UIVisitShopMessage = "UI/VisitShopMessage";
    static constexpr const char* UIShop = "UI/Shop";
    // A separate key from CommonOk ("Common/Ok"), which two of the account popups below also use.
    // A new text for one leaves the buttons that use the other as they were.
    static constexpr const char* UIOk = "UI/Ok";
    static constexpr const char* UIClose = "UI/Close";
    static constexpr const char* UIGetFreeGems = "UI/GetFreeGems";
    static constexpr const char* UIHomeStatsLooks = "UI/HomeStats_Looks";
    static constexpr const char* UIHomeStatsStars = "UI/HomeStats_Stars";
    static constexpr const char* UIYourPrivacyMatters = "UI/YourPrivacyMatters";
    static constexpr const char* UIYourPrivacyMattersMessage = "UI/YourPrivacyMattersMessage";
    static constexpr const char* UIVersion = "UI/Version";
    static constexpr const char* UIOn = "UI/On";
    static constexpr const char* UIOff = "UI/Off";
    static constexpr const char* UIFacebookAccount = "UI/FacebookAccount";
    static constexpr const char* UILogIn = "UI/LogIn";
    static constexpr const char* UIRenew = "UI/Renew";
    static constexpr const char* UIBuy = "UI/Buy";
    static constexpr const char* UIBuyCash = "UI/BuyCash";
    static constexpr const char* UIBuyDiamonds = "UI/BuyDiamonds";
    static constexpr const char* UIBuyTickets = "UI/BuyTickets";
    static constexpr const char* UISave = "UI/Save";
    static constexpr const char* UIDresscode = "UI/Dresscode";
    static constexpr const char* UIDresscodeProgress = "UI/DresscodeProgress";
    static constexpr const char* UIProduct = "UI/Product";
    // This name and the next have no UI prefix, although their keys are in the "UI/" group. The
    // literal decides the group, not the constant's name.
    static constexpr const char* UseItems = "UI/UseItems";
    static constexpr const char* UsesLeft = "UI/UsesLeft";
    static constexpr const char* UIRateUsTitle = "UI/RateUsTitle";
    static constexpr const char* UIRateUsMessage = "UI/RateUsMessage";
    static constexpr const char* UILater = "UI/Later";
    static constexpr const char* UINoThanks = "UI/NoThanks";
    static constexpr const char* UIRateNow = "UI/RateNow";
    static constexpr const char* UIFollowInstagramButton = "UI/FollowInstagramButton";
    static constexpr const char* UIJoinFacebookButton = "UI/JoinFacebookButton";
    static constexpr const char* UIContactSupportButton = "UI/ContactSupportButton";
    static constexpr const char* UIBackButton = "UI/BackButton";
    static constexpr const char* UIFAQButton = "UI/FAQButton";
    static constexpr const char* UIVibrationToggle = "UI/VibrationToggle";
    static constexpr const char* UIClaim = "UI/Claim";
    static constexpr const char* UISubmitResultDialogMessage = "UI/SubmitResultDialogMessage";
    // The Spend and Purchase entries run in parallel with an items hint, a keys hint, a title and
    // a message each. Only the Spend set has a currency format as well, so code that switches
    // between the sets must handle that entry on its own.
    static constexpr const char* UISpendItemsHint = "UI/SpendItemsHint";
    static constexpr const char* UISpendKeysHint = "UI/SpendKeysHint";
    static constexpr const char* UISpendTitle = "UI/SpendTitle";
    static constexpr const char* UISpendMessage = "UI/SpendMessage";
    static constexpr const char* UISpendCurrencyFormat = "UI/SpendCurrencyFormat";
    static constexpr const char* UIPurchaseItemsHint = "UI/PurchaseItemsHint";
    static constexpr const char* UIPurchaseKeysHint = "UI/PurchaseKeysHint";
    static constexpr const char* UIPurchaseTitle = "UI/PurchaseTitle";
    static constexpr const char* UIPurchaseMessage = "UI/PurchaseMessage";
    // The key is plain "UI/RateUs", without "Button", and stands beside "UI/RateUsTitle" and
    // "UI/RateUsMessage" as a third, independent entry.
    static constexpr const char* UIRateUsButton = "UI/RateUs";
    static constexpr const char* UIConfirmPurchase = "UI/ConfirmPurchase";
    static constexpr const char* UIExchangeMessage = "UI/ExchangeMessage";
    static constexpr const char* UIConfirm = "UI/Confirm";
    // Not the same entry as CommonCancel, whose key lies in the "Commom/" group.
    static constexpr const char* UICancel = "UI/Cancel";
    static constexpr const char* UIDaily = "UI/Daily";
    // The five splash keys count from 0 and put an underscore before the number, while the five
    // compliment keys further down count from 1 without one. For a counter value of 0 the matching
    // keys are "UI/SplashDialog_0" and "UI/Compliment1"; for 4 they are "UI/SplashDialog_4" and
    // "UI/Compliment5".
    static constexpr const char* UiSplashDialog0 = "UI/SplashDialog_0";
    static constexpr const char* UiSplashDialog1 = "UI/SplashDialog_1";
    static constexpr const char* UiSplashDialog2 = "UI/SplashDialog_2";
    static constexpr const char* UiSplashDialog3 = "UI/SplashDialog_3";
    static constexpr const char* UiSplashDialog4 = "UI/SplashDialog_4";
    static constexpr const char* UICompletedLooksScore1 = "UI/CompletedLooksScore1";
    static constexpr const char* UICompletedLooksScore2 = "UI/CompletedLooksScore2";
    // Despite the word Bank in the name, the key is in the "UI/" group, so work on the "Bank/"
    // entries alone passes it by.
    static constexpr const char* UIBankComeBackIn = "UI/ComeBackIn";
    static constexpr const char* UILeaveChallengePopupTitle = "UI/LeaveChallengePopupTitle";
    static constexpr const char* UILeave = "UI/Leave";
    static constexpr const char* UIStartOver = "UI/StartOver";
    static constexpr const char* UIKeepPlaying = "UI/KeepPlaying";
    // The prefix appears twice in this key and the next, once as the group and once in the entry
    // name: "UI/UIIronSource...". The two TapJoy keys that follow do not repeat it, so the second
    // "UI" must not be dropped as a slip of the pen or added to the others.
    static constexpr const char* UIIronSourceGiftDialogHeader = "UI/UIIronSourceGiftDialogHeader";
    static constexpr const char* UIIronSourceGiftDialogBody = "UI/UIIronSourceGiftDialogBody";
    static constexpr const char* UITapJoyExchangeHeader = "UI/TapJoyExchangeHeader";
    static constexpr const char* UITapJoyExchangeBody = "UI/TapJoyExchangeBody";
    static constexpr const char* UiLiveIn = "UI/LiveIn";
    static constexpr const char* UiLevel = "UI/Level";
    // The key mentions a streak notifier, which the constant's name does not, so a search for
    // "Streak" finds this entry only through its literal.
    static constexpr const char* BottomNotifierTimerFormat = "UI/BottomMenu_StreakNotifierFormat";
    // Both streak dialog keys contain "Plural", a word the constants leave out. The class defines
    // no singular counterpart, so a caller that needs to tell one from many finds no second key
    // here.
    static constexpr const char* UIStreakDialogDescription = "UI/StreakDialogPluralDescription";
    static constexpr const char* UIStreakDialogNextReward = "UI/StreakDialogPluralNextReward";
    static constexpr const char* UIStreakTimer = "UI/StreakTimer";
    // The numbers run from 1 to 5 without gaps. A sixth compliment needs a constant here, an entry
    // in the sheet and a wider range wherever a caller picks among them.
    static constexpr const char* UICompliment1 = "UI/Compliment1";
    static constexpr const char* UICompliment2 = "UI/Compliment2";
    static constexpr const char* UICompliment3 = "UI/Compliment3";
    static constexpr const char* UICompliment4 = "UI/Compliment4";
    static constexpr const char* UICompliment5 = "UI/Compliment5";
    // Stands for the season bonuses title and is unrelated by key to SeasonChangeTimeoutFormat,
    // which is in the "DialogPopups/" group.
    static constexpr const char* SeasonTitle = "UI/SeasonBonusesTitle";

    // Keys beginning "Login/".
    static constexpr const char* LoginDeleteAccount = "Login/Delete_DeleteButton";
    static constexpr const char* LoginNoIdentityTokenAvailable = "Login/NoIdentityTokenAvailable";
    static constexpr const char* LoginNoNonceAvailable = "Login/NoNonceAvailable";
    // "Autorization" is spelled this way in both name and key. Renaming the constant touches only
    // code, whereas changing the key requires the sheet to change along with it.
    static constexpr const char* LoginNoAutorizationCodeAvailable = "Login/NoAutorizationCodeAvailable";
    static constexpr const char* LoginFailedSignApple = "Login/FailedSignWithApple";
    // The three native entries have their own title, subtitle and button keys. Their button,
    // "Login/Delete_NativeDeleteButton", is separate from LoginDeleteAccount, whose key is
    // "Login/Delete_DeleteButton", so the two can carry different texts.
    static constexpr const char* DeleteAccountNativeTitle = "Login/Delete_NativeTitle";
    static constexpr const char* DeleteAccountNativeSubtitle = "Login/Delete_NativeSubtitle";
    static constexpr const char* DeleteAccountNativeDeleteBtn = "Login/Delete_NativeDeleteButton";
    static constexpr const char* LoginNewShare = "Login/NewShare";

    // Keys beginning "Bank/".
    static constexpr const char* UIGCOWMarketplaceHeader = "Bank/ZUDARewardHeader";
    // The constant says GCOW and the key says ZUDA, as with the header above. These two lines are
    // where the names meet, so searching for one word alone misses the uses of the other.
    static constexpr const char* UIGCOWMarketplaceBody = "Bank/ZUDARewardBody";
    static constexpr const char* UITapResearchHeader = "Bank/TapResearchRewardHeader";
    static constexpr const char* UITapResearchBody = "Bank/TapResearchRewardHeader";
    // Separate from CommonLeft, whose key is "Common/Left"; the two can be translated differently.
    static constexpr const char* BankLeft = "Bank/Left";
    // Coin is singular in this key, while gems and items are plural in the next two. Building the
    // key from a currency name would fail for "Coins": "Bank/PassCoinsFormat" is not defined here.
    static constexpr const char* BankPassCoinFormat = "Bank/PassCoinFormat";
    static constexpr const char* BankPassGemsFormat = "Bank/PassGemsFormat";
    static constexpr const char* BankPassItemsFormat = "Bank/PassItemsFormat";

    // Keys beginning "Common/".
    static constexpr const char* CommonNext = "Common/Next";
    static constexpr const char* CommonNo = "Common/No";
    static constexpr const char* CommonCollect = "Common/Collect";
    static constexpr const char* CommonBack = "Common/Back";
    static constexpr const char* CommonHome = "Common/Home";
    static constexpr const char* CommonOk = "Common/Ok";
    static constexpr const char* CommonLooks = "Common/Looks";
    // The plural key is formed from "Look", not from "Looks": adding "Plural" to the key of
    // CommonLooks gives "Common/LooksPlural", a different key. The pieces pair below is regular,
    // "Common/PieceLook" and "Common/PieceLookPlural".
    static constexpr const char* CommonLooksPlural = "Common/LookPlural";
    static constexpr const char* CommonUserLooks = "Common/UserLooks";
    static constexpr const char* CommonPiecesLook = "Common/PieceLook";
    static constexpr const char* CommonPiecesLookPlural = "Common/PieceLookPlural";
    static constexpr const char* CommonIn = "Common/In";
    static constexpr const char* CommonSeconds = "Common/Seconds";
    static constexpr const char* CommonOf = "Common/Of";
    static constexpr const char* CommonErrorTitle = "Common/ErrorTitle";
    static constexpr const char* CommonErrorBody = "Common/ErrorBody";
    static constexpr const char* CommonLanguage = "Common/Language";
    // These six fixed keys name languages by their full English names. GetLocalizedLanguageName
    // reaches other entries for the same purpose: for English it builds "Language/En", not
    // "Common/English". A change to a language's displayed name may therefore concern both groups.
    static constexpr const char* CommonLanguageEnglish = "Common/English";
    static constexpr const char* CommonLanguagePortuguese = "Common/Portuguese";
    static constexpr const char* CommonLanguageFrench = "Common/French";
    static constexpr const char* CommonLanguageItalian = "Common/Italian";
    static constexpr const char* CommonLanguageGerman = "Common/German";
    static constexpr const char* CommonLanguageSpanish = "Common/Spanish";
    static constexpr const char* CommonReward = "Common/Reward";
    static constexpr const char* CommonUnlocksAt = "Common/UnlocksAt";
    // Plural and singular are separate keys, three of each. GetCurrencyLocalizedName can produce
    // the same keys from a name, for example "Gems" gives "Common/Gems", the text of CommonGems.
    // Anyone renaming a key here must also look at the names passed to that function.
    static constexpr const char* CommonCoins = "Common/Coins";
    static constexpr const char* CommonGems = "Common/Gems";
    static constexpr const char* CommonKeys = "Common/Keys";
    static constexpr const char* CommonCoin = "Common/Coin";
    static constexpr const char* CommonGem = "Common/Gem";
    static constexpr const char* CommonKey = "Common/Key";
    // Spelled "Tapjoy" here but "TapJoy" in the exchange keys of the "UI/" group. Keep each as it
    // stands, since the two spellings are different strings.
    static constexpr const char* Tapjoy = "Common/Tapjoy";
    static constexpr const char* IronSource = "Common/IronSource";
    static constexpr const char* CommonAnd = "Common/And";
    static constexpr const char* CommonLeft = "Common/Left";
    static constexpr const char* CommonBackToExit = "Common/BackToExit";

    // Keys beginning "Commom/".
    static constexpr const char* CommonCancel = "Commom/Cancel";

    // Keys beginning "Gameplay/".
    static constexpr const char* GameplayChallengeProgress = "Gameplay/ChallengeProgress";
    // A different entry from UiLevel, whose key is "UI/Level", though both end in the same word.
    static constexpr const char* GameplayLevel = "Gameplay/Level";
    static constexpr const char* GameplayValue = "Gameplay/Value";
    static constexpr const char* GameplayChallengePlace = "Gameplay/ChallengePlace";
    // The score texts are numbered 1 to 3 and the game texts below only 1 to 2, so a caller that
    // picks one by number needs a separate upper bound for each set.
    static constexpr const char* GameplayShareScore1 = "Gameplay/ShareScore1";
    static constexpr const char* GameplayShareScore2 = "Gameplay/ShareScore2";
    static constexpr const char* GameplayShareScore3 = "Gameplay/ShareScore3";
    static constexpr const char* GameplayShareGame1 = "Gameplay/ShareGame1";
    static constexpr const char* GameplayShareGame2 = "Gameplay/ShareGame2";
    static constexpr const char* GameplayShareAnother = "Gameplay/ShareAnother";
    static constexpr const char* GameplayCheckLater = "Gameplay/CheckLater";
    // The name says the score will update, while the key ends in "ScoreWiilBeAvailable". The
    // double i belongs to the key.
    static constexpr const char* GameplayChallengeScoreWillUpdate = "Gameplay/ChallengeScoreWiilBeAvailable";
    static constexpr const char* GameplayLookInVoting = "Gameplay/LookInVoting";
    static constexpr const char* GameplayLookValuePieces = "Gameplay/LookValue_Pieces";

    // Keys beginning "Time/".
    static constexpr const char* TimeSecondShort = "Time/SecondShort";

    // Texts (a language's own name, shown untranslated).
    static constexpr const char* OriginalLanguageTitleEnglish = "English";
    // These are texts to show, not keys, and have no group or slash. The letters outside ASCII
    // depend on the encoding used by the compiler: in UTF-8 "Español" has seven letters but eight
    // bytes, so its byte length is not its letter count. The route through the sheet is
    // GetOriginalLanguageName, which gives "Language/En_Original" for English.
    static constexpr const char* OriginalLanguageTitleSpanish = "Español";
    static constexpr const char* OriginalLanguageTitleFrench = "Français";
    static constexpr const char* OriginalLanguageTitlePortuguese = "Português";
    static constexpr const char* OriginalLanguageTitleGerman = "Deutsch";
    static constexpr const char* OriginalLanguageTitleItalian = "Italiano";

    // Keys beginning "Tutorial/".
    static constexpr const char* StartTutorialTitle = "Tutorial/StartTutorialTitle";
    static constexpr const char* StartTutorialBody = "Tutorial/StartTutorialBody";
    // Like the start entries above, this title has a matching body under its own key; the two are
    // looked up separately and must be changed as a pair.
    static constexpr const char* CollectResultsTitle = "Tutorial/CollectResultsTitle";
    static constexpr const char* CollectResultsBody = "Tutorial/CollectResultsBody";

    // Serves only as a scope for the texts about saved and restored account progress. Its keys
    // begin with "Login/SaveProgr_", apart from the two popup buttons that use "Common/Ok".
    class AccountProgress
    {
    public:
        // The key is built on "SetRestoreNotFound", while LoadErrorTitle below uses
        // "ErrNotLoaded". Title and message of the load error therefore do not share a stem, and
        // one key cannot be derived from the other.
        static constexpr const char* LoadErrorMessage = "Login/SaveProgr_SetRestoreNotFoundDesc";
        static constexpr const char* AccountAlreadyExist = "Login/SaveProgr_ErrNotSavedDesc";
        static constexpr const char* AccountError = "Login/SaveProgr_ErrAccHL";
        static constexpr const char* VerificationError = "Login/SaveProgr_ErrAccDesc";
        static constexpr const char* SaveErrorTitle = "Login/SaveProgr_ErrNotSavedHL";
        static constexpr const char* LoadErrorTitle = "Login/SaveProgr_ErrNotLoadedHL";
        // ProgressSavedPopup below repeats this key and the next as its title and message. The
        // literals are written out twice, so a renamed key must be changed in both places.
        static constexpr const char* SavedTitle = "Login/SaveProgr_ProgIsSavedHL";
        static constexpr const char* SavedDescription = "Login/SaveProgr_ProgIsSavedDesc";

        // The only one of the three popups with a button text of its own,
        // "Login/SaveProgr_LoadedOk"; the other two use the general Ok.
        class LoadSuccessAndRebootPopup
        {
        public:
            static constexpr const char* Title = "Login/SaveProgr_SetRestoreLoadedHL";
            static constexpr const char* Message = "Login/SaveProgr_SetRestoreLoadedDesc";
            static constexpr const char* OkRestart = "Login/SaveProgr_LoadedOk";
        };

        // Bundles the saved title and description with a button text, so a caller can take
        // everything for the popup from one scope.
        class ProgressSavedPopup
        {
        public:
            static constexpr const char* Title = "Login/SaveProgr_ProgIsSavedHL";
            static constexpr const char* Message = "Login/SaveProgr_ProgIsSavedDesc";
            // Repeats the literal of CommonOk without referring to it. The key stands in three
            // places, the third being AccountConnectedPopup, and they must be kept equal by hand.
            static constexpr const char* Ok = "Common/Ok";
        };

        // Follows the same pattern as the other two popups: the title key ends in "HL", the
        // message key in "Desc", and both share one stem, here "AccConn".
        class AccountConnectedPopup
        {
        public:
            static constexpr const char* Title = "Login/SaveProgr_AccConnHL";
            static constexpr const char* Message = "Login/SaveProgr_AccConnDesc";
            static constexpr const char* Ok = "Common/Ok";
        };
    };

    // A scope for the flash sale texts, whose keys lie in the "Gameplay/" group and begin with
    // "Flash_".
    class FlashSale
    {
    public:
        static constexpr const char* Sale = "Gameplay/Flash_Sale";
        // The name resembles a phrase, while the key describes a place: "Flash_HomeHL" here and
        // "Flash_HomeDesc" next. Rewording the text in the sheet leaves the key valid, even if the
        // constant's name no longer fits.
        static constexpr const char* JustBetweenUs = "Gameplay/Flash_HomeHL";
        static constexpr const char* WeAreRunning = "Gameplay/Flash_HomeDesc";
    };

    // "En" for English (the value 1, also named Default), else the language member's name.
    static std::string LangKey(Shared::Models::Common::Bidirectional::Language language);
    // "Language/" + LangKey: the language's name in the current language.
    static std::string GetLocalizedLanguageName(Shared::Models::Common::Bidirectional::Language language);
    // "Language/" + LangKey + "_Original": the language's name in itself.
    static std::string GetOriginalLanguageName(Shared::Models::Common::Bidirectional::Language language);
    // "Clothes/" + the category name.
    static std::string GetClothesLocalizedName(std::string_view categoryName);
    // "Common/" + the name.
    static std::string GetCurrencyLocalizedName(std::string_view name);
    // "Login/" + the name.
    static std::string GetLoginLocalizedName(std::string_view name);
};

} // namespace Drapo::ApplicationLayer
