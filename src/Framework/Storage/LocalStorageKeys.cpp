/*
 * Builds, for each group of keys, the table that pairs a field's name with the key it holds. The
 * macro turns one field name into both halves of a row, and each `Fields()` returns a view over
 * its own constant table, or an empty view when the group has no complete key. The tables are
 * written by hand beside the declarations in the header: a row whose field was renamed or removed
 * stops compiling, but a newly declared key without a row compiles and is simply missing from the
 * list.
 */
#include "Framework/Storage/LocalStorageKeys.h"

namespace Framework::Storage
{

// The field name comes from the field itself, so that a list never names a field it does not hold.
#define DRAPO_KEY_FIELD(group, field)                                                                        \
    LocalStorageKeys::Field                                                                                  \
    {                                                                                                        \
#field, LocalStorageKeys::group::field                                                               \
    }

// Name and key often differ here: the row for `TutorialStep` becomes {"TutorialStep",
// "TuttorialStep"}, and the second text is the one used on the device. Correcting the spelling of
// a key would cut it off from values already stored.
std::span<const LocalStorageKeys::Field> LocalStorageKeys::Ints::Fields()
{
    // The table must be static because the returned span does not own its rows; a plain local
    // array would be gone when the function returns.
    static constexpr Field fields[] = {
        DRAPO_KEY_FIELD(Ints, AppExecutionCount),
        DRAPO_KEY_FIELD(Ints, AppsFlyerTrackingStatus),
        DRAPO_KEY_FIELD(Ints, AreTermsOfUseShown),
        DRAPO_KEY_FIELD(Ints, CrossPromoShown),
        DRAPO_KEY_FIELD(Ints, FirstLaunchAppeared),
        DRAPO_KEY_FIELD(Ints, IsStreakBroken),
        DRAPO_KEY_FIELD(Ints, IsVibrationActive),
        DRAPO_KEY_FIELD(Ints, LaunchCount),
        DRAPO_KEY_FIELD(Ints, LocalBoostRejectionsCount),
        DRAPO_KEY_FIELD(Ints, LocalizationConfigVersion),
        DRAPO_KEY_FIELD(Ints, LocalVotingRejectionsCount),
        DRAPO_KEY_FIELD(Ints, LoggedInSocially),
        DRAPO_KEY_FIELD(Ints, RateUsVersion),
        DRAPO_KEY_FIELD(Ints, RateUsCancelCounter),
        DRAPO_KEY_FIELD(Ints, RateUsStartCounter),
        DRAPO_KEY_FIELD(Ints, RateUsSessionSkipForNextRate),
        DRAPO_KEY_FIELD(Ints, RateUsAfterPlayerSubmittedLookCount),
        DRAPO_KEY_FIELD(Ints, RateUsAfterPlayerReceivedTensRewardFromChallenge),
        DRAPO_KEY_FIELD(Ints, ShouldIgnoreUpdate),
        DRAPO_KEY_FIELD(Ints, SpecialOfferCurrentChallengeStep),
        DRAPO_KEY_FIELD(Ints, TextureCacheForceCleanIndex),
        DRAPO_KEY_FIELD(Ints, TutorialStep),
        DRAPO_KEY_FIELD(Ints, LastRecordedSeasonId),
        DRAPO_KEY_FIELD(Ints, ProfileId),
        DRAPO_KEY_FIELD(Ints, ShowedOfferCounter),
        DRAPO_KEY_FIELD(Ints, PurchasedOfferCounter),
        DRAPO_KEY_FIELD(Ints, CacheExpirationHoursKey),
        DRAPO_KEY_FIELD(Ints, GooglePubSubFirstMessageIndex),
        DRAPO_KEY_FIELD(Ints, GooglePubSubLastMessageIndex),
    };
    return fields;
}

// The group's one constant is a prefix, which is no key until an address follows it, so the list
// is empty.
std::span<const LocalStorageKeys::Field> LocalStorageKeys::Bools::Fields()
{
    return {};
}

// The group declares no keys.
std::span<const LocalStorageKeys::Field> LocalStorageKeys::Floats::Fields()
{
    return {};
}

// Two constants of the group, `AccessTokenKeyPrefix` and `GooglePubSubMessageKeyPrefix`, have no
// row because they are prefixes.
std::span<const LocalStorageKeys::Field> LocalStorageKeys::Strings::Fields()
{
    static constexpr Field fields[] = {
        DRAPO_KEY_FIELD(Strings, DailyBonusClaimDateTime),
        DRAPO_KEY_FIELD(Strings, DailyBonusTimeToAddTimeSpan),
        DRAPO_KEY_FIELD(Strings, DeviceToken),
        DRAPO_KEY_FIELD(Strings, FirstOpenDateTime),
        DRAPO_KEY_FIELD(Strings, SpecialOfferLastShowDateTime),
    };
    return fields;
}

// Every row but `FirebaseConfigFetchDate` has a partner in `Dictionaries`: `LastSavedColorsDate`,
// for example, goes with `LastSavedColors`. A new item set therefore needs a row in both tables.
std::span<const LocalStorageKeys::Field> LocalStorageKeys::Dates::Fields()
{
    static constexpr Field fields[] = {
        DRAPO_KEY_FIELD(Dates, LastSavedCategoriesDate),
        DRAPO_KEY_FIELD(Dates, LastSavedClothesDate),
        DRAPO_KEY_FIELD(Dates, FirebaseConfigFetchDate),
        DRAPO_KEY_FIELD(Dates, LastSavedCollectionsDate),
        DRAPO_KEY_FIELD(Dates, LastSavedColorsDate),
        DRAPO_KEY_FIELD(Dates, LastSavedHairGroupsDate),
        DRAPO_KEY_FIELD(Dates, LastSavedLevelsDate),
        DRAPO_KEY_FIELD(Dates, LastSavedMakeupsDate),
        DRAPO_KEY_FIELD(Dates, LastSavedSkinTonesDate),
        DRAPO_KEY_FIELD(Dates, LastSavedStickersDate),
        DRAPO_KEY_FIELD(Dates, LastSavedStylesDate),
        DRAPO_KEY_FIELD(Dates, LastSavedTattooCollectionsDate),
    };
    return fields;
}

std::span<const LocalStorageKeys::Field> LocalStorageKeys::Objects::Fields()
{
    static constexpr Field fields[] = {
        DRAPO_KEY_FIELD(Objects, ApiProviderData),
        DRAPO_KEY_FIELD(Objects, SavedLooksInfo),
    };
    return fields;
}

// Each row's date stands under the same name with "Date" added, in the `Dates` table.
std::span<const LocalStorageKeys::Field> LocalStorageKeys::Dictionaries::Fields()
{
    static constexpr Field fields[] = {
        DRAPO_KEY_FIELD(Dictionaries, LastSavedCategories),
        DRAPO_KEY_FIELD(Dictionaries, LastSavedClothes),
        DRAPO_KEY_FIELD(Dictionaries, LastSavedCollections),
        DRAPO_KEY_FIELD(Dictionaries, LastSavedColors),
        DRAPO_KEY_FIELD(Dictionaries, LastSavedHairGroups),
        DRAPO_KEY_FIELD(Dictionaries, LastSavedLevels),
        DRAPO_KEY_FIELD(Dictionaries, LastSavedMakeups),
        DRAPO_KEY_FIELD(Dictionaries, LastSavedSkinTones),
        DRAPO_KEY_FIELD(Dictionaries, LastSavedStickers),
        DRAPO_KEY_FIELD(Dictionaries, LastSavedStyles),
        DRAPO_KEY_FIELD(Dictionaries, LastSavedTattooCollections),
    };
    return fields;
}

std::span<const LocalStorageKeys::Field> LocalStorageKeys::Lists::Fields()
{
    return {};
}

#undef DRAPO_KEY_FIELD

} // namespace Framework::Storage
