// The check of the seven dated sets against the local server's checksums, over the hub: a device
// that holds the server's sets downloads nothing; after the server changed one set, only that set
// is downloaded, and the device then holds exactly the download, dated anew, with the detail lines
// of what differed; a download that fails leaves the merged set and its stored keys as they were.

#include "Cache/CatalogueTestSupport.h"
#include "CatalogueState.h"
#include "Platform/Text/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

using namespace CatalogueTests;
using namespace Drapo::ApplicationLayer::Cache;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::Shared::Models::Users::Responses::InitializationResponse;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace
{

class VerificationTest : public DevServerCatalogueTest
{
protected:
    // The first start on this device: every set arrives with the reply and matches.
    void FirstStart()
    {
        cache->PreInitializeCache();
        Run(cache->Initialize(ReplyOf(*server.Server().Catalogue()), true));
        ASSERT_THAT(GetterCalls(), IsEmpty());
    }

    // The reply of a later start, as the server answers a device whose sets were saved after the
    // catalogue's last change: only the sets changed since carry their records.
    std::shared_ptr<InitializationResponse> LaterReply(DevServer::CatalogueSet changed)
    {
        auto reply = ReplyOf(*server.Server().Catalogue());
        using Set = DevServer::CatalogueSet;
        if (changed != Set::Clothes)
            reply->Clothes.Edit().clear();
        if (changed != Set::Collections)
            reply->Collections.Edit().clear();
        if (changed != Set::Colors)
            reply->Colors.Edit().clear();
        if (changed != Set::Styles)
            reply->Styles.Edit().clear();
        if (changed != Set::Makeups)
            reply->Makeups.Edit().clear();
        if (changed != Set::HairGroups)
            reply->HairGroups.Edit().clear();
        if (changed != Set::Stickers)
            reply->Stickers.Edit().clear();
        return reply;
    }

    template <typename TKey, typename T>
    static std::set<std::string> Texts(const CatalogueMap<TKey, T>& map)
    {
        std::set<std::string> texts;
        for (const auto& [id, item] : map)
            texts.insert(Platform::Text::Json::Serialize(*item));
        return texts;
    }
    template <typename T>
    static std::set<std::string> Texts(const std::vector<T>& items)
    {
        std::set<std::string> texts;
        for (const T& item : items)
            texts.insert(Platform::Text::Json::Serialize(item));
        return texts;
    }

    // The records listed after "first 5 <kind>: " in a detail line.
    static size_t Listed(const std::string& line, const std::string& kind)
    {
        const std::string marker = "first 5 " + kind + ": ";
        const size_t at = line.find(marker);
        if (at == std::string::npos)
            return 0;
        return Platform::Text::Json::Deserialize<std::vector<Platform::Text::JsonValue>>(line.substr(at + marker.size()))
            .size();
    }
};

TEST_F(VerificationTest, ADeviceThatHoldsTheServersSetsDownloadsNothing)
{
    FirstStart();
    const auto lines = CatalogueLines(log);
    for (const char* name : {"ShortClothesModel", "CollectionModel", "ColorModel", "HairGroupModel", "MakeupModel",
                             "StickerModel", "StyleModel"})
        EXPECT_THAT(lines, Contains(std::string(name) + "| Cache Validation Success"));
    EXPECT_EQ(cache->Clothes()->size(), server.Server().Catalogue()->Clothes.Clothes.size());

    // A next start whose sets all still match.
    timeSync->now = timeSync->now.AddHours(1);
    Restart();
    cache->PreInitializeCache();
    Run(cache->Initialize(LaterReply(DevServer::CatalogueSet::Clothes), true));
    EXPECT_THAT(GetterCalls(), IsEmpty());
}

TEST_F(VerificationTest, AfterTheServerChangedTheClothesOnlyTheClothesAreDownloadedAndHeldAsDownloaded)
{
    FirstStart();
    const size_t before = cache->Clothes()->size();
    server.Server().ChangeCatalogue({DevServer::CatalogueSet::Clothes, 7, 2});
    timeSync->now = timeSync->now.AddHours(1);
    Restart();
    cache->PreInitializeCache();
    Support::LogCapture lines;
    Run(cache->Initialize(LaterReply(DevServer::CatalogueSet::Clothes), true));

    EXPECT_THAT(GetterCalls(), ElementsAre("GetCompressedAllClothes=1"));
    const auto current = server.Server().Catalogue();
    EXPECT_EQ(Texts(*cache->Clothes()), Texts(current->Clothes.Clothes.Get()));
    EXPECT_EQ(sets.clothes->SaveTime(), Platform::DateTimeOffset(timeSync->now));

    // The merge kept the seven removed items, so the check failed with them counted.
    const auto logged = CatalogueLines(lines);
    ASSERT_GE(logged.size(), 5u);
    EXPECT_THAT(logged, Contains(StartsWith("ShortClothesModel| Cache Validation Failed\n itemsCount: " +
                                            std::to_string(before) + "\ncalculatedHash: ")));
    EXPECT_THAT(logged, Contains("ShortClothesModel| Downloading All Items"));
    EXPECT_THAT(logged, Contains("ShortClothesModel| All Items downloaded \n"));
    const auto excessive = std::find_if(logged.begin(), logged.end(), [](const std::string& line)
                                        { return line.starts_with("ShortClothesModel| Excessive elements number: "); });
    const auto missing = std::find_if(logged.begin(), logged.end(), [](const std::string& line)
                                      { return line.starts_with("ShortClothesModel| Missing elements number: "); });
    ASSERT_NE(excessive, logged.end());
    ASSERT_NE(missing, logged.end());
    EXPECT_THAT(*excessive, StartsWith("ShortClothesModel| Excessive elements number: 0\nfirst 5 excessive: "));
    EXPECT_EQ(Listed(*excessive, "excessive"), 0u);
    EXPECT_THAT(*missing, StartsWith("ShortClothesModel| Missing elements number: 7\nfirst 5 missing: "));
    EXPECT_EQ(Listed(*missing, "missing"), 5u);
    EXPECT_THAT(*missing, HasSubstr("\"Id\":1000,")) << "the lowest ids are listed";
    // The download matches: no second warning.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) { return line.find("Cache Validation Failed") != std::string::npos; }),
              1);

    // The device keeps the download for the next start.
    Restart();
    cache->PreInitializeCache();
    EXPECT_EQ(Texts(*cache->Clothes()), Texts(current->Clothes.Clothes.Get()));
}

TEST_F(VerificationTest, OnceASmallSetChangedOnlyThatSetIsDownloaded)
{
    FirstStart();
    server.Server().ChangeCatalogue({DevServer::CatalogueSet::Styles, 1, 1});
    Restart();
    cache->PreInitializeCache();
    Run(cache->Initialize(LaterReply(DevServer::CatalogueSet::Styles), true));
    EXPECT_THAT(GetterCalls(), ElementsAre("GetStyles=1"));
    EXPECT_EQ(Texts(*sets.styles->Cache()), Texts(server.Server().Catalogue()->Styles.Items.Get()));
    EXPECT_EQ(cache->GetStyleById(1), nullptr);
}

// The set is emptied only once its download has arrived: a failing getter leaves the merged
// records, and their stored copy and date, as they were; the start fails once every check ended.
TEST_F(VerificationTest, AFailingDownloadLeavesTheMergedSetAndItsStoredKeys)
{
    FirstStart();
    server.Server().ChangeCatalogue({DevServer::CatalogueSet::Clothes, 3, 0});
    server.Server().ChangeCatalogue({DevServer::CatalogueSet::Stickers, 1, 0});
    Switches("GetCompressedAllClothes").FailNext("the clothes are not available");
    timeSync->now = timeSync->now.AddHours(1);
    Restart();
    cache->PreInitializeCache();
    auto reply = LaterReply(DevServer::CatalogueSet::Clothes);
    reply->Stickers = server.Server().Catalogue()->Stickers.Items;
    reply->OwnedClothesIds = {{reply->Clothes[0].Id, false}};
    const auto failure = FailureOf(cache->Initialize(reply, true));

    ASSERT_TRUE(failure);
    EXPECT_THAT(GetterCalls(), ElementsAre("GetCompressedAllClothes=1", "GetStickers=1"));
    const size_t merged = server.Server().Catalogue()->Clothes.Clothes.size() + 3;
    EXPECT_EQ(cache->Clothes()->size(), merged);
    EXPECT_EQ(sets.clothes->SaveTime(), Platform::DateTimeOffset(timeSync->now));
    EXPECT_EQ(storage->LoadString("LastSavedClothesDate"), "\"2024-03-01T13:00:00Z\"");
    ClothesData stored(savingConfigs, storage, timeSync, Platform::DefaultLoggerShared());
    stored.InitializeCache();
    EXPECT_EQ(stored.Cache()->size(), merged);
    // The other check ran to its end: the stickers are the download.
    EXPECT_EQ(Texts(*sets.stickers->Cache()), Texts(server.Server().Catalogue()->Stickers.Items.Get()));
    // The owned items stay empty.
    EXPECT_THAT(clothes->Owned(), IsEmpty());
}

} // namespace
