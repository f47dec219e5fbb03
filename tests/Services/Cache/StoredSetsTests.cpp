// The stored catalogue sets: what the saving switch decides at start and at each merge, merges
// that add or overwrite and never remove, the stored form (skin tones keyed by name), and a stored
// copy that does not read, which is dropped instead of failing every start.

#include "Cache/CatalogueTestSupport.h"
#include "Platform/Engine/Application.h"
#include "Platform/Text/Json.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using namespace CatalogueTests;
using namespace Drapo::ApplicationLayer::Cache;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

using StyleMap = CatalogueMap<int, StyleModel>;

// Fills only Id and Name. OrderId keeps its default, which is why the stored texts below contain
// "OrderId":0.
std::shared_ptr<const StyleModel> Style(int id, const char* name)
{
    auto style = std::make_shared<StyleModel>();
    style->Id = id;
    style->Name = name;
    return style;
}

// Renders each entry as "id:name" in the map's own iteration order, so an ElementsAre check on the
// result covers order as well as content.
std::vector<std::string> Names(const StyleMap& map)
{
    std::vector<std::string> names;
    for (const auto& [id, style] : map)
        names.push_back(std::to_string(id) + ":" + style->Name.Get());
    return names;
}

class StoredSetsTest : public CatalogueTest
{
protected:
    void SwitchStyles(bool on)
    {
        // The other switches stay on, so what a test sees comes from the styles switch alone. The
        // model goes into the configs that the existing sets already use, so no set has to be
        // rebuilt.
        CacheSavingModel model = AllSwitches(true);
        model.EnableStylesCache = on;
        savingConfigs->UpdateModel(model);
    }
    bool Stored(const char* key) { return storage->LoadString(key).has_value(); }

    // The keys are spelled out here, so a renamed key fails these tests instead of silently
    // orphaning the copies stored under the old name.
    static constexpr const char* ContentKey = "LastSavedStyles";
    static constexpr const char* DateKey = "LastSavedStylesDate";
};

TEST_F(StoredSetsTest, WithTheSwitchOffAStartDeletesBothKeysAndAMergeWritesNothing)
{
    sets.styles->MergeData(StyleMap{{1, Style(1, "Chic")}});
    // Without both keys in place first, the deletion checks below would pass on an empty storage.
    ASSERT_TRUE(Stored(ContentKey) && Stored(DateKey));

    SwitchStyles(false);
    sets.styles->InitializeCache();
    EXPECT_FALSE(Stored(ContentKey));
    EXPECT_FALSE(Stored(DateKey));
    EXPECT_TRUE(sets.styles->Cache()->empty());
    EXPECT_FALSE(sets.styles->SaveTime());

    // The switch governs storage only: with it off, a merge still fills the map and dates it by
    // the current time, an hour after the first merge.
    timeSync->now = timeSync->now.AddHours(1);
    sets.styles->MergeData(StyleMap{{2, Style(2, "Rétro")}});
    EXPECT_THAT(Names(*sets.styles->Cache()), ElementsAre("2:Rétro"));
    EXPECT_EQ(sets.styles->SaveTime(), Platform::DateTimeOffset(timeSync->now));
    EXPECT_FALSE(Stored(ContentKey));
    EXPECT_FALSE(Stored(DateKey));
}

TEST_F(StoredSetsTest, AMergeOverwritesInPlaceKeepsWhatItLacksAndStoresTheWholeSet)
{
    sets.styles->MergeData(StyleMap{{1, Style(1, "Chic")}, {2, Style(2, "Rétro")}});
    const auto before = sets.styles->Cache();
    // Style 3 is new, 2 is overwritten and 1 is absent from the merge. Although 3 is passed before
    // 2, the result reads 1, 2, 3, because 2 keeps its place and 3 goes to the end.
    sets.styles->MergeData(StyleMap{{3, Style(3, "Grunge")}, {2, Style(2, "Retro")}});
    EXPECT_EQ(sets.styles->Cache(), before) << "a merge changes the set's map in place";
    EXPECT_THAT(Names(*before), ElementsAre("1:Chic", "2:Retro", "3:Grunge"));
    // The stored text holds all three records, not just the two merged ones, with the ids as
    // string keys.
    EXPECT_EQ(storage->LoadString(ContentKey),
              R"({"1":{"Id":1,"Name":"Chic","OrderId":0},"2":{"Id":2,"Name":"Retro","OrderId":0},)"
              R"("3":{"Id":3,"Name":"Grunge","OrderId":0}})");
    // The date is stored as a JSON string, so its quotes are part of the stored text.
    EXPECT_EQ(storage->LoadString(DateKey), "\"2024-03-01T12:00:00Z\"");

    // The next start reads the same set and time back.
    StylesData next(savingConfigs, storage, timeSync, Platform::DefaultLoggerShared());
    // A second set over the same storage plays the next start: whatever it holds after this call
    // was read from the two keys.
    next.InitializeCache();
    EXPECT_THAT(Names(*next.Cache()), ElementsAre("1:Chic", "2:Retro", "3:Grunge"));
    EXPECT_EQ(next.SaveTime(), Platform::DateTimeOffset(timeSync->now));

    // A clear starts a new map: a holder of the old one keeps it as it was.
    next.ClearData();
    EXPECT_FALSE(Stored(ContentKey) || Stored(DateKey));
    EXPECT_TRUE(next.Cache()->empty());
    EXPECT_EQ(before->size(), 3u);
}

TEST_F(StoredSetsTest, AnEmptyMergeRenewsTheTimeAndRewritesBothKeys)
{
    sets.styles->MergeData(StyleMap{{1, Style(1, "Chic")}});
    // Both keys are removed behind the set's back, so if they are there afterwards, the empty
    // merge wrote them. Style 1 is still in memory and therefore returns in the content.
    storage->Delete(ContentKey);
    storage->Delete(DateKey);
    timeSync->now = timeSync->now.AddDays(2);
    sets.styles->MergeData(StyleMap{});
    EXPECT_EQ(sets.styles->SaveTime(), Platform::DateTimeOffset(timeSync->now));
    EXPECT_EQ(storage->LoadString(ContentKey), R"({"1":{"Id":1,"Name":"Chic","OrderId":0}})");
    EXPECT_EQ(storage->LoadString(DateKey), "\"2024-03-03T12:00:00Z\"");
}

TEST_F(StoredSetsTest, SkinTonesAreStoredUnderTheirNamesAndReadBackAsTheSameTones)
{
    CatalogueMap<SkinTone, SkinToneResponse> tones;
    tones.Set(SkinTone::Porcelain, std::make_shared<SkinToneResponse>(SkinToneResponse{SkinTone::Porcelain, "Porcelaine"}));
    tones.Set(SkinTone::Fair, std::make_shared<SkinToneResponse>(SkinToneResponse{SkinTone::Fair, "Clair"}));
    sets.skinTones->MergeData(tones);
    // The map key is the tone's name while the record's Id stays a number, here 8 for Porcelain.
    // Only the beginning is compared, which leaves the record's remaining members open.
    EXPECT_THAT(storage->LoadString("LastSavedSkinTones").value_or(""),
                testing::StartsWith(R"({"Porcelain":{"Id":8,"Name":"Porcelaine")"));

    SkinTonesData next(savingConfigs, storage, timeSync, Platform::DefaultLoggerShared());
    next.InitializeCache();
    std::vector<SkinTone> read;
    for (const auto& [tone, record] : *next.Cache())
    {
        // The key was read from a name and the Id from a number, so this catches a name that maps
        // to the wrong tone.
        EXPECT_EQ(record->Id, tone);
        read.push_back(tone);
    }
    EXPECT_THAT(read, ElementsAre(SkinTone::Porcelain, SkinTone::Fair));
}

// A stored copy or date that does not read is dropped with a warning naming its key, so the set
// is rebuilt from the server rather than failing every start.
TEST_F(StoredSetsTest, AStoredSetOrDateThatDoesNotReadIsDroppedWithAWarningNamingItsKey)
{
    // One stored pair: the first three rows break the content and keep a good date, the last does
    // the reverse. The key is the one the warning must name.
    struct Row
    {
        const char* what;
        const char* content;
        const char* date;
        const char* key;
    };
    const Row rows[] = {
        {"content not JSON", "{\"1\":{\"Id\":1", "\"2024-03-01T12:00:00Z\"", ContentKey},
        {"content of another shape", "[1,2]", "\"2024-03-01T12:00:00Z\"", ContentKey},
        {"a null record", "{\"1\":null}", "\"2024-03-01T12:00:00Z\"", ContentKey},
        {"date not a date", R"({"1":{"Id":1,"Name":"Chic","OrderId":0}})", "\"yesterday\"", DateKey},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Both keys are written again for each row, since the previous row's start dropped them.
        storage->SaveString(ContentKey, row.content);
        storage->SaveString(DateKey, row.date);
        // A capture per row keeps the count of one line free of earlier rows' warnings.
        Support::LogCapture capture;
        sets.styles->InitializeCache();
        EXPECT_TRUE(sets.styles->Cache()->empty());
        EXPECT_FALSE(sets.styles->SaveTime());
        // One unreadable half drops both keys: in the last row the content is fine, yet it goes
        // along with its bad date.
        EXPECT_FALSE(Stored(ContentKey) || Stored(DateKey));
        const auto lines = CatalogueLines(capture);
        ASSERT_EQ(lines.size(), 1u);
        // The quotes matter: LastSavedStyles is a prefix of LastSavedStylesDate, so the bare key
        // would also match a warning about the date.
        EXPECT_THAT(lines[0], HasSubstr(std::string("\"") + row.key + "\""));
        EXPECT_EQ(CatalogueLineTypes(capture)[0], Platform::LogType::Warning);
    }
}

TEST_F(StoredSetsTest, BeforeAnySavingModelNothingIsWrittenOrTrusted)
{
    // These configs never receive a model, unlike the fixture's own, and that must count as
    // switched off.
    auto noModel = std::make_shared<CacheSavingConfigs>();
    EXPECT_EQ(noModel->RemoteConfigKey(), "serverCacheSaving");
    StylesData styles(noModel, storage, timeSync, Platform::DefaultLoggerShared());
    EXPECT_FALSE(styles.SavingActive());
    // This copy is well formed, so only the absent model can be the reason it is not loaded.
    storage->SaveString(ContentKey, R"({"1":{"Id":1,"Name":"Chic","OrderId":0}})");
    styles.InitializeCache();
    EXPECT_TRUE(styles.Cache()->empty());
    styles.MergeData(StyleMap{{1, Style(1, "Chic")}});
    EXPECT_FALSE(Stored(ContentKey));
}

TEST_F(StoredSetsTest, TheFallbackConfigurationKeepsEverySet)
{
    // Maps the single member of the configuration that this test compares.
    struct Fallback
    {
        CacheSavingModel serverCacheSaving;
        static constexpr auto JsonMembers()
        {
            using namespace Platform::Text::Json;
            return Members{Field("serverCacheSaving", &Fallback::serverCacheSaving)};
        }
    };
    std::ifstream file(Platform::Engine::Application::StreamingAssetsPath() + "/Configs/Android.FallbackConfig.json");
    // Stops here when the file is not found, rather than going on to parse an empty text.
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    const auto fallback = Platform::Text::Json::Deserialize<Fallback>(text.str());
    // Comparing the serialized forms checks all serialized switches at once and prints both texts
    // when one differs.
    EXPECT_EQ(Platform::Text::Json::Serialize(fallback.serverCacheSaving),
              Platform::Text::Json::Serialize(AllSwitches(true)));
}

} // namespace
