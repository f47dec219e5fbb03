#pragma once

#include <span>
#include <string_view>

namespace Framework::Storage
{

// Every key under which the client keeps a setting on the device, grouped by the kind of value
// stored. The keys are the on-device format: a key, once released, never changes, or its stored
// value is lost. Keys made from a prefix are the prefix directly followed by the variable part
// ("AccessToken:" + the server base address), with no separator.
//
// `Fields()` of each group lists its keys in declaration order, with their field names, for the
// settings dump; prefixes are not keys and are left out of those lists.
struct LocalStorageKeys
{
    struct Field
    {
        std::string_view Name;
        std::string_view Key;
    };

    // Engine integers.
    struct Ints
    {
        static constexpr const char* AppExecutionCount = "AppExecutionCount";
        static constexpr const char* AppsFlyerTrackingStatus = "AttStateKey_siudhs";
        static constexpr const char* AreTermsOfUseShown = "IsTermOfUseShown";
        static constexpr const char* CrossPromoShown = "CrossPromoShowed";
        static constexpr const char* FirstLaunchAppeared = "launch_first_time-eventSendKey";
        static constexpr const char* IsStreakBroken = "StreakIsBroken";
        static constexpr const char* IsVibrationActive = "Vibration";
        static constexpr const char* LaunchCount = "LaunchTimes";
        static constexpr const char* LocalBoostRejectionsCount = "LocalBoostRejectionsCount";
        static constexpr const char* LocalizationConfigVersion = "LocalizationConfig_9uh7sh0djf";
        static constexpr const char* LocalVotingRejectionsCount = "LocalVotingRejectionsCount";
        static constexpr const char* LoggedInSocially = "LoggedInWithSocialAccount";
        static constexpr const char* RateUsVersion = "VersionKey";
        static constexpr const char* RateUsCancelCounter = "CancelCounterKey";
        static constexpr const char* RateUsStartCounter = "StartCounterKey";
        static constexpr const char* RateUsSessionSkipForNextRate = "SessionSkipForNextRateKey";
        static constexpr const char* RateUsAfterPlayerSubmittedLookCount = "AfterPlayerSubmittedLookCountKey";
        static constexpr const char* RateUsAfterPlayerReceivedTensRewardFromChallenge =
            "AfterPlayerReceivedTensRewardFromChallengeKey";
        static constexpr const char* ShouldIgnoreUpdate = "IgnoreDataKey";
        static constexpr const char* SpecialOfferCurrentChallengeStep = "SpecialOffer_ChallengeCount";
        static constexpr const char* TextureCacheForceCleanIndex = "texture_cache";
        static constexpr const char* TutorialStep = "TuttorialStep";
        static constexpr const char* LastRecordedSeasonId = "LastRecordedSeasonId";
        static constexpr const char* ProfileId = "ProfileId";
        static constexpr const char* ShowedOfferCounter = "ShowedOfferCounterKey";
        static constexpr const char* PurchasedOfferCounter = "PurchasedOfferCounterKey";
        static constexpr const char* CacheExpirationHoursKey = "CacheExpirationHours";
        static constexpr const char* GooglePubSubFirstMessageIndex = "GooglePubSub_FirstMessageIndex";
        static constexpr const char* GooglePubSubLastMessageIndex = "GooglePubSub_LastMessageIndex";

        static std::span<const Field> Fields();
    };

    // Engine integers 1 (true) or 0 (false).
    struct Bools
    {
        // Prefix: followed by the server base address in its canonical form; true once the stored
        // access token was copied to the reinstall-proof store.
        static constexpr const char* IsLegacyAccessTokenStoredToReinstallProofStoragePrefix =
            "IsLegacyAccessTokenStoredToReinstallProofStorage:";

        static std::span<const Field> Fields();
    };

    // Engine floats (none yet).
    struct Floats
    {
        static std::span<const Field> Fields();
    };

    // Engine strings.
    struct Strings
    {
        // The decimal text of a date-time's tick count.
        static constexpr const char* DailyBonusClaimDateTime = "TimeToClaimDailyBonus";
        // The decimal text of a time span's tick count.
        static constexpr const char* DailyBonusTimeToAddTimeSpan = "TimeToAddKey";
        // The device identifier kept across runs.
        static constexpr const char* DeviceToken = "DeviceToken_ghjkr7f";
        // JSON date text.
        static constexpr const char* FirstOpenDateTime = "FirstOpen";
        // JSON date text.
        static constexpr const char* SpecialOfferLastShowDateTime = "SpecialOffer_LastShowTime_ojiuom09jmcw";
        // Prefix: followed by the server base address as given.
        static constexpr const char* AccessTokenKeyPrefix = "AccessToken:";
        // Prefix: followed by the message index in decimal; the value is the message's JSON text.
        static constexpr const char* GooglePubSubMessageKeyPrefix = "GooglePubSub_Message_";

        static std::span<const Field> Fields();
    };

    // JSON date text.
    struct Dates
    {
        static constexpr const char* LastSavedCategoriesDate = "LastSavedCategoriesDate";
        static constexpr const char* LastSavedClothesDate = "LastSavedClothesDate";
        static constexpr const char* FirebaseConfigFetchDate = "FirebaseConfigFetchDate";
        static constexpr const char* LastSavedCollectionsDate = "LastSavedCollectionsDate";
        static constexpr const char* LastSavedColorsDate = "LastSavedColorsDate";
        static constexpr const char* LastSavedHairGroupsDate = "LastSavedHairGroupsDate";
        static constexpr const char* LastSavedLevelsDate = "LastSavedLevelsDate";
        static constexpr const char* LastSavedMakeupsDate = "LastSavedMakeupsDate";
        static constexpr const char* LastSavedSkinTonesDate = "LastSavedSkinTonesDate";
        static constexpr const char* LastSavedStickersDate = "LastSavedStickersDate";
        static constexpr const char* LastSavedStylesDate = "LastSavedStylesDate";
        static constexpr const char* LastSavedTattooCollectionsDate = "LastSavedTattooCollectionsDate";

        static std::span<const Field> Fields();
    };

    // JSON object text.
    struct Objects
    {
        static constexpr const char* ApiProviderData = "ApiProviderDataKey";
        static constexpr const char* SavedLooksInfo = "SavedLooks";

        static std::span<const Field> Fields();
    };

    // JSON object text: the catalogue cache's item sets, each saved with its time under `Dates`.
    struct Dictionaries
    {
        static constexpr const char* LastSavedCategories = "LastSavedCategories";
        static constexpr const char* LastSavedClothes = "LastSavedClothes";
        static constexpr const char* LastSavedCollections = "LastSavedCollections";
        static constexpr const char* LastSavedColors = "LastSavedColors";
        static constexpr const char* LastSavedHairGroups = "LastSavedHairGroups";
        static constexpr const char* LastSavedLevels = "LastSavedLevels";
        static constexpr const char* LastSavedMakeups = "LastSavedMakeups";
        static constexpr const char* LastSavedSkinTones = "LastSavedSkinTones";
        static constexpr const char* LastSavedStickers = "LastSavedStickers";
        static constexpr const char* LastSavedStyles = "LastSavedStyles";
        static constexpr const char* LastSavedTattooCollections = "LastSavedTattooCollections";

        static std::span<const Field> Fields();
    };

    // JSON arrays of strings (none yet).
    struct Lists
    {
        static std::span<const Field> Fields();
    };
};

} // namespace Framework::Storage
