/*
 * Writes typed values through PlayerPrefsStorage and reads the raw keys back through PlayerPrefs,
 * or plants raw text and loads it through the storage, so both the stored format and the round
 * trip are pinned down. Loads answer an empty optional for what is absent or of another type,
 * while text that is not valid JSON throws. The last tests read the log lines kept by the
 * recording handler to check the flush message and the dump. The fixture opens PlayerPrefs on a
 * temporary folder first, so keys start out absent in each test.
 */
#include "Framework/Storage/LocalStorageKeys.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Text/JsonException.h"
#include "Support/FrameworkTestSupport.h"
#include "Support/ScopedSetting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Framework::Storage;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DateTimeOffset;
using Platform::TimeSpan;
using Platform::Engine::PlayerPrefs;
using testing::ElementsAre;

namespace
{

// A small object with a number, a list and an optional text, enough to show how each of them is
// written as JSON.
struct SavedLook
{
    int ChallengeId = 0;
    std::vector<int> Items;
    std::optional<std::string> Title;

    // The order of the fields is the order in the stored text, which a test compares character by
    // character, so moving a line here changes the expected string.
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ChallengeId", &SavedLook::ChallengeId),
            Field("Items", &SavedLook::Items),
            Field("Title", &SavedLook::Title),
        };
    }
};

class PlayerPrefsStorageTest : public testing::Test
{
protected:
    // Fixes the local zone at +02:00, so the text expected for a local date does not depend on the
    // machine that runs the test.
    Support::ScopedLocalTimeZone zone{TimeSpan::FromHours(2)};
    // Its constructor opens PlayerPrefs, and it is declared before the storage, so the preferences
    // stay open for as long as the storage exists.
    Support::DataFolder data;
    std::shared_ptr<Support::RecordingHandler> handler = std::make_shared<Support::RecordingHandler>();
    std::shared_ptr<Platform::Logger> logger = std::make_shared<Platform::Logger>(handler);
    PlayerPrefsStorage storage{logger};
};

TEST_F(PlayerPrefsStorageTest, AbsentIsNotADefaultAndBooleansAreStrictIntegers)
{
    EXPECT_EQ(storage.LoadInt("count"), std::nullopt);
    // Zero is the value a missing integer could be confused with; after this save the load must
    // answer 0 and no longer an empty optional.
    storage.SaveInt("count", 0);
    EXPECT_EQ(storage.LoadInt("count"), 0);

    EXPECT_EQ(storage.LoadBool("flag"), std::nullopt);
    storage.SaveBool("flag", true);
    // Booleans have no type of their own in the preferences: true is kept as the integer 1.
    EXPECT_EQ(PlayerPrefs::TryGetInt("flag"), 1);
    storage.SaveBool("flag", false);
    EXPECT_EQ(storage.LoadBool("flag"), false);
    // Neither 0 nor 1, so the load refuses to turn it into true.
    PlayerPrefs::SetInt("flag", 2);
    EXPECT_EQ(storage.LoadBool("flag"), std::nullopt) << "a stray integer is no boolean";

    EXPECT_EQ(storage.LoadString("name"), std::nullopt);
    storage.SaveString("name", "");
    EXPECT_EQ(storage.LoadString("name"), "") << "an empty text is stored, not absent";
    // The text replaces the integer kept under the same key, and loading an integer then answers
    // empty instead of converting or throwing.
    storage.SaveString("count", "text now");
    EXPECT_EQ(storage.LoadInt("count"), std::nullopt) << "a key read as another type reads as absent";
}

TEST_F(PlayerPrefsStorageTest, DatesOfEveryKindAreStoredAsIsoTextAndReadBackExactly)
{
    struct Case
    {
        DateTime value;
        const char* stored;
    };
    // The kind decides the ending: Z for UTC, the zone's offset for local, nothing for
    // unspecified. A tick is 100 ns, so 1234567 ticks give .1234567, while 500 ms is written as .5
    // because trailing zeros are dropped.
    const Case cases[] = {
        {DateTime(2024, 1, 15, 0, 0, 0, DateTimeKind::Utc).AddTicks(1234567),
         "\"2024-01-15T00:00:00.1234567Z\""},
        {DateTime(2024, 1, 15, 12, 30, 0, DateTimeKind::Local), "\"2024-01-15T12:30:00+02:00\""},
        {DateTime(2024, 1, 15, 12, 30, 0, 500, DateTimeKind::Unspecified), "\"2024-01-15T12:30:00.5\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        storage.Save("date", c.value);
        EXPECT_EQ(PlayerPrefs::TryGetString("date"), c.stored);
        const auto back = storage.LoadValue<DateTime>("date");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Ticks(), c.value.Ticks());
        // Checked apart from the ticks, because dates of different kinds can carry the same tick
        // count.
        EXPECT_EQ(back->Kind(), c.value.Kind());
    }

    // A date-time saved with Save reads back as a date-time with offset (the catalogue cache does).
    storage.Save("saved", DateTime(2024, 1, 15, 10, 0, 0, DateTimeKind::Utc));
    // The Z in the stored text becomes an offset of zero.
    EXPECT_EQ(storage.LoadValue<DateTimeOffset>("saved"),
              DateTimeOffset(DateTime(2024, 1, 15, 10, 0, 0), TimeSpan::Zero()));

    const DateTimeOffset withOffset(DateTime(2024, 1, 15, 10, 0, 0, 1), TimeSpan::FromHours(-5));
    storage.SaveDateTime("offset", withOffset);
    EXPECT_EQ(PlayerPrefs::TryGetString("offset"), "\"2024-01-15T10:00:00.001-05:00\"");
    const auto offsetBack = storage.LoadDateTime("offset");
    ASSERT_TRUE(offsetBack);
    // Offset and UTC ticks are both needed: 10:00 at -05:00 is the same instant as 15:00 UTC, so
    // equal ticks alone would not show that the offset survived.
    EXPECT_EQ(offsetBack->Offset(), withOffset.Offset());
    EXPECT_EQ(offsetBack->UtcTicks(), withOffset.UtcTicks());
    EXPECT_EQ(storage.LoadDateTime("absent"), std::nullopt);
}

TEST_F(PlayerPrefsStorageTest, ObjectsAsJsonAndTheDeleteOnNullForms)
{
    std::optional<SavedLook> look;
    look.emplace().ChallengeId = 7;
    look->Items = {1, 2};
    storage.SaveObjectOrDelete("look", look);
    // The empty title is written as null and not left out.
    EXPECT_EQ(PlayerPrefs::TryGetString("look"), R"({"ChallengeId":7,"Items":[1,2],"Title":null})");
    const auto back = storage.LoadObject<SavedLook>("look");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Items, (std::vector<int>{1, 2}));

    // The pointer form follows the same rule as the optional: a null pointer removes the key saved
    // above and does not write the text null.
    storage.SaveObjectOrDelete("look", std::shared_ptr<SavedLook>());
    EXPECT_FALSE(PlayerPrefs::HasKey("look"));
    EXPECT_EQ(storage.LoadObject<SavedLook>("look"), std::nullopt);
    // The JSON text null is valid but holds no object, so it loads like a missing key and does not
    // throw.
    PlayerPrefs::SetString("look", "null");
    EXPECT_EQ(storage.LoadObject<SavedLook>("look"), std::nullopt);

    storage.SaveIntOrDelete("count", 3);
    EXPECT_EQ(storage.LoadInt("count"), 3);
    storage.SaveIntOrDelete("count", std::nullopt);
    EXPECT_FALSE(PlayerPrefs::HasKey("count"));
    // The type is spelled out because an empty optional literal gives the template nothing to
    // deduce it from. The key never existed, and deleting it is no error.
    storage.SaveOrDelete<int>("other", std::nullopt);
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));

    PlayerPrefs::SetString("broken", "{not json");
    // Unreadable text is kept apart from absence: it throws, so a caller can't mistake damaged
    // data for a first start.
    EXPECT_THROW(storage.LoadObject<SavedLook>("broken"), Platform::Text::JsonException);
    EXPECT_THROW(storage.LoadDateTime("broken"), Platform::Text::JsonException);
    EXPECT_EQ(PlayerPrefs::TryGetString("broken"), "{not json") << "nothing is deleted";
}

TEST_F(PlayerPrefsStorageTest, FlushSavesAndSaysSo)
{
    // The "Log: " in front of the expected text is put there by the recording handler, not by the
    // storage.
    storage.Flush();
    EXPECT_THAT(
        handler->Lines(),
        ElementsAre(
            "Log: PlayerPrefsStorage: PlayerPrefs saved to disk (or at least save process initiated)"));
}

TEST_F(PlayerPrefsStorageTest, AnEmptyDumpIsTheEightHeadings)
{
    storage.DumpToLog();
    // A group without stored keys is still logged, as its heading and a line break, so the number
    // and order of lines do not depend on the data.
    EXPECT_THAT(handler->Lines(),
                ElementsAre("Log: Local storage integers:\n", "Log: Local storage bools:\n",
                            "Log: Local storage floats:\n", "Log: Local storage strings:\n",
                            "Log: Local storage objects:\n", "Log: Local storage dates:\n",
                            "Log: Local storage dictionaries:\n", "Log: Local storage string lists:\n"));
}

TEST_F(PlayerPrefsStorageTest, TheDumpListsStoredKeysInCatalogueOrderWithSummaries)
{
    // Set before AppExecutionCount but listed after it, which shows that the order is the
    // catalogue's and not that of writing. The constant's name and the stored key may differ, so
    // the dump prints both, as in "LaunchCount (LaunchTimes): 4".
    PlayerPrefs::SetInt(LocalStorageKeys::Ints::LaunchCount, 4);
    PlayerPrefs::SetInt(LocalStorageKeys::Ints::AppExecutionCount, 9);
    PlayerPrefs::SetInt(LocalStorageKeys::Ints::TutorialStep, 2); // a key with no user
    PlayerPrefs::SetString(LocalStorageKeys::Strings::DeviceToken, "device");
    // Planted with its JSON quotes, which appear again in the dump: dates are listed as stored.
    PlayerPrefs::SetString(LocalStorageKeys::Dates::LastSavedClothesDate, "\"2024-01-15T10:00:00Z\"");
    PlayerPrefs::SetString(LocalStorageKeys::Objects::SavedLooksInfo, "{\"3\":{}}");
    PlayerPrefs::SetString(LocalStorageKeys::Dictionaries::LastSavedCategories, R"({"1":{},"2":{}})");
    // A stored null is summarised as a dictionary of 0 items, unlike the broken text below, which
    // is an error.
    PlayerPrefs::SetString(LocalStorageKeys::Dictionaries::LastSavedClothes, "null");
    PlayerPrefs::SetString(LocalStorageKeys::Dictionaries::LastSavedColors, "[broken");
    // Keys made from prefixes are not the catalogue's own keys.
    PlayerPrefs::SetString("GooglePubSub_Message_1", "{}");
    // The dump would show this integer in its first group if it walked the stored keys; the exact
    // text expected there rules that out.
    PlayerPrefs::SetInt("IsLegacyAccessTokenStoredToReinstallProofStorage:https://a.example/", 1);

    storage.DumpToLog();
    const auto lines = handler->Lines();
    // Guards the indexes below. The full count here is eleven: eight groups and three lines for
    // the broken dictionary.
    ASSERT_GE(lines.size(), 8u);
    // Rows are joined by line breaks with none after the last, whereas an empty group ends in one.
    EXPECT_EQ(lines[0], "Log: Local storage integers:\n"
                        "AppExecutionCount (AppExecutionCount): 9\n"
                        "LaunchCount (LaunchTimes): 4\n"
                        "TutorialStep (TuttorialStep): 2");
    EXPECT_EQ(lines[1], "Log: Local storage bools:\n");
    EXPECT_EQ(lines[3], "Log: Local storage strings:\nDeviceToken (DeviceToken_ghjkr7f): device");
    EXPECT_EQ(lines[4], "Log: Local storage objects:\nSavedLooksInfo (SavedLooks): {\"3\":{}}");
    EXPECT_EQ(
        lines[5],
        "Log: Local storage dates:\nLastSavedClothesDate (LastSavedClothesDate): \"2024-01-15T10:00:00Z\"");
    // The broken dictionary's error comes first: it is logged while its group's line is made.
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 6, lines.end()),
                ElementsAre("Error: PlayerPrefsStorage: Can't read dictionary key LastSavedColors",
                            testing::StartsWith("Exception: JsonException"),
                            testing::StartsWith("Exception: TraceException: PlayerPrefsStorage: Can't read "
                                                "dictionary key LastSavedColors :: "),
                            "Log: Local storage dictionaries:\n"
                            "LastSavedCategories (LastSavedCategories): Dictionary of 2 items\n"
                            "LastSavedClothes (LastSavedClothes): Dictionary of 0 items\n"
                            "LastSavedColors (LastSavedColors): Can't read dictionary key LastSavedColors",
                            "Log: Local storage string lists:\n"));
}

} // namespace
