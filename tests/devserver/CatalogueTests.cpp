// The generated catalogue as a client receives it: over the hub in the server's own hub text,
// over REST in the declared names, and inside a compressed value. Whatever the path, the client
// reads every set back with the server's checksums, and an item's offsets by image name.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CatalogueFixtures.h"
#include "CatalogueState.h"
#include "CompressedBodyCache.h"
#include "Api/Partners/PartnerModels.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Services/Implementations/HashValidator.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Text/Json.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/RealTimeServerHub.h"
#include "Support/Net/TestDevServer.h"

using namespace Drapo::Shared::Models;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using DevServer::CatalogueFixtures;
using Drapo::Shared::Services::Implementations::HashValidator;
namespace Json = Platform::Text::Json;

namespace
{

class CatalogueTest : public testing::Test
{
protected:
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    std::unique_ptr<Platform::Net::HubConnection> hub;

    void SetUp() override
    {
        auto options = Support::RealTimeServerHubOptions(server.HubUrl());
        hub = std::make_unique<Platform::Net::HubConnection>(std::move(options));
        Support::Await(loop, hub->StartAsync());
    }

    std::string Invoke(const std::string& method)
    {
        return Support::Await(loop, hub->InvokeAsync(method)).value();
    }

    template <typename T>
    void ExpectSetReadsBack(const std::string& method, const HashedCollection<T>& served)
    {
        SCOPED_TRACE(method);
        auto set = Json::Deserialize<HashedCollection<T>>(Invoke(method));
        EXPECT_EQ(set.Hash, served.Hash);
        EXPECT_EQ(set.Items.size(), served.Items.size());
        EXPECT_TRUE(HashValidator().IsCacheValid(set.Items, set.Hash));
    }
};

TEST_F(CatalogueTest, AnItemSentOverTheHubKeepsTheServersChecksumAndOffsets)
{
    const auto current = server.Server().Catalogue();
    const CatalogueFixtures& catalogue = *current;
    const std::string text = Invoke("GetAllClothes");
    // The server's hub text: camel-cased member names, the offsets' keys as the server wrote them.
    EXPECT_NE(text.find("\"offsets\":{\"offsets\":{\"FullFront\":{"), std::string::npos)
        << text.substr(0, 400);
    EXPECT_EQ(text.find("\"fullFront\""), std::string::npos);

    auto clothes = Json::Deserialize<AllClothesResponse>(text);
    ASSERT_EQ(clothes.Clothes.size(), catalogue.Clothes.Clothes.size());
    EXPECT_EQ(clothes.Hash, catalogue.Clothes.Hash);
    EXPECT_TRUE(HashValidator().IsCacheValid(clothes.Clothes, clothes.Hash));
    for (size_t i = 0; i < clothes.Clothes.size(); ++i)
    {
        const ShortClothesModel& item = clothes.Clothes[i];
        ASSERT_EQ(HashValidator::Hash(item), HashValidator::Hash(catalogue.Clothes.Clothes[i])) << item.Id;
        EXPECT_EQ(item.Offsets->GetOffset(DressupImageType::FullFront),
                  catalogue.Clothes.Clothes[i].Offsets->GetOffset(DressupImageType::FullFront));
    }
    // Names carry letters outside ASCII, and arrive whole.
    EXPECT_NE(clothes.Clothes[0].Name->find("\xC3"), std::string::npos) << clothes.Clothes[0].Name.Get();
}

TEST_F(CatalogueTest, EverySetReadsBackWithItsChecksumOnEveryPath)
{
    const auto current = server.Server().Catalogue();
    const CatalogueFixtures& catalogue = *current;
    ExpectSetReadsBack("GetClothesCategories", catalogue.Categories);
    ExpectSetReadsBack("GetSkinTones", catalogue.SkinTones);
    ExpectSetReadsBack("GetCollections", catalogue.Collections);
    ExpectSetReadsBack("GetColors", catalogue.Colors);
    ExpectSetReadsBack("GetStyles", catalogue.Styles);
    ExpectSetReadsBack("GetMakeups", catalogue.Makeups);
    ExpectSetReadsBack("GetHairGroups", catalogue.HairGroups);
    ExpectSetReadsBack("GetStickers", catalogue.Stickers);
    ExpectSetReadsBack("GetLevels", catalogue.Levels);

    // The look rules find the subcategories they look for by name.
    auto categories = Json::Deserialize<HashedCollection<CategoryModel>>(Invoke("GetClothesCategories"));
    EXPECT_EQ(categories.Items->at(14).DefaultName, "Swim");
    EXPECT_EQ(categories.Items->at(14).GetSubCategory("One Pieces").CategoryId, 15);
    EXPECT_EQ(categories.Items->at(15).GetSubCategory("Bodysuit").CategoryId, 16);

    // Compressed on the hub, with the declared names inside.
    auto compressed = Json::Deserialize<Compressed<AllClothesResponse>>(Invoke("GetCompressedAllClothes"));
    EXPECT_EQ(compressed.Value()->Hash, catalogue.Clothes.Hash);
    EXPECT_NE(Compressed<>::DecompressJson(*compressed.CompressedValue())
                  .find("\"Offsets\":{\"Offsets\":{\"FullFront\""),
              std::string::npos);

    // REST, in the declared names.
    Platform::Net::HttpClient http;
    Platform::Net::HttpRequest request;
    request.Url = server.BaseUrl() + "api/Initialization/Stickers";
    auto response = Support::Await(loop, http.SendAsync(request));
    EXPECT_EQ(response.StatusCode, 200);
    auto stickers = Json::Deserialize<HashedCollection<StickerModel>>(response.Body);
    EXPECT_EQ(stickers.Hash, catalogue.Stickers.Hash);
    EXPECT_EQ(response.Body.rfind("{\"Hash\":\"", 0), 0u);
}

// The test switch edits a dated set as the real catalogue is edited: the getters serve the new
// set with its new checksum and date from then on, and the other sets stay as they were.
TEST_F(CatalogueTest, AChangedSetIsServedWithItsNewChecksumAndDate)
{
    const auto before = server.Server().Catalogue();
    server.Server().ChangeCatalogue({DevServer::CatalogueSet::Clothes, 1, 2});
    server.Server().ChangeCatalogue({DevServer::CatalogueSet::Styles, 0, 1});
    const auto after = server.Server().Catalogue();

    auto clothes = Json::Deserialize<AllClothesResponse>(Invoke("GetAllClothes"));
    EXPECT_EQ(clothes.Clothes.size(), before->Clothes.Clothes.size() - 1);
    EXPECT_EQ(clothes.Hash, after->Clothes.Hash);
    EXPECT_NE(clothes.Hash, before->Clothes.Hash);
    EXPECT_TRUE(HashValidator().IsCacheValid(clothes.Clothes, clothes.Hash));
    // The lowest id left; the next two were renamed.
    EXPECT_TRUE(std::none_of(clothes.Clothes->begin(), clothes.Clothes->end(),
                             [](const ShortClothesModel& item) { return item.Id == 1000; }));
    EXPECT_EQ(std::count_if(clothes.Clothes->begin(), clothes.Clothes->end(),
                            [](const ShortClothesModel& item) { return item.Name->ends_with(" (modifié)"); }),
              2);
    auto compressed = Json::Deserialize<Compressed<AllClothesResponse>>(Invoke("GetCompressedAllClothes"));
    EXPECT_EQ(compressed.Value()->Hash, after->Clothes.Hash);

    auto styles = Json::Deserialize<HashedCollection<StyleModel>>(Invoke("GetStyles"));
    EXPECT_EQ(styles.Items.size(), before->Styles.Items.size());
    EXPECT_EQ(styles.Hash, after->Styles.Hash);
    EXPECT_NE(styles.Hash, before->Styles.Hash);
    EXPECT_EQ(Json::Deserialize<HashedCollection<ColorModel>>(Invoke("GetColors")).Hash, before->Colors.Hash);

    EXPECT_GT(after->Dates.Clothes, before->Dates.Clothes);
    EXPECT_GT(after->Dates.Styles, before->Dates.Styles);
    EXPECT_EQ(after->Dates.Colors, before->Dates.Colors);
    // What was read before stays as it was.
    EXPECT_EQ(before->Clothes.Clothes.size(), 200u);
}

TEST(CatalogueFixtures, AreTheSameOnEveryRunAndScaleWithTheirSetting)
{
    const CatalogueFixtures a = CatalogueFixtures::Generate(500);
    const CatalogueFixtures b = CatalogueFixtures::Generate(500);
    EXPECT_EQ(a.Clothes.Hash, b.Clothes.Hash);
    EXPECT_EQ(a.Categories.Hash, b.Categories.Hash);
    EXPECT_EQ(a.Clothes.Clothes.size(), 500u);
    // Every identifier once, whatever the count.
    for (int count : {1, 7919, 2 * 7919})
    {
        auto clothes = CatalogueFixtures::Generate(count).Clothes.Clothes;
        std::vector<int> ids;
        for (const auto& item : clothes)
            ids.push_back(item.Id);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << count;
    }
}

// The partner offers that go with the brands: the first brand opens its dialog, every other one
// the shop ("Default"), as the client reads them; each item with a shop link has the info
// picture that the dialog shows.
TEST(CatalogueFixtures, StickersAndTattooCollectionsCoverTheListsCases)
{
    const CatalogueFixtures catalogue = CatalogueFixtures::Generate(500);
    const auto& stickers = catalogue.Stickers.Items.Get();
    EXPECT_EQ(std::count_if(stickers.begin(), stickers.end(), [](const auto& sticker) { return sticker.IsHidden; }), 1);
    EXPECT_TRUE(std::any_of(stickers.begin(), stickers.end(), [](const auto& sticker) { return sticker.IsNew; }));
    int lowest = 1000;
    for (const auto& collection : catalogue.TattooCollections)
    {
        lowest = std::min(lowest, collection.UnlocksAtLevel);
        std::set<int> locations;
        for (const auto& tattoo : collection.Tattoos.Get())
            locations.insert(tattoo.LocationId);
        EXPECT_EQ(locations.size() + 1, collection.Tattoos.Get().size()) << "two tattoos of a collection share one location";
        EXPECT_GT(locations.size(), 1u);
    }
    EXPECT_EQ(lowest, 2) << "a new player finds the tattoo entry locked";
}

TEST(CatalogueFixtures, CategoriesHairMakeUpsAndSkinTonesCoverTheBarsAndListsCases)
{
    const CatalogueFixtures catalogue = CatalogueFixtures::Generate(500);
    std::multiset<int> levels;
    for (const auto& category : catalogue.Categories.Items.Get())
        levels.insert(category.UnlocksAtLevel);
    EXPECT_EQ(std::set<int>(levels.begin(), levels.end()), (std::set<int>{1, 3, 5, 8}));
    EXPECT_GT(levels.count(5), 1u) << "some categories unlock at the same level";
    // The challenges' categories are open to a new player; the default look's parts are listed.
    for (const auto& category : catalogue.Categories.Items.Get())
    {
        if (category.Id == 1 || category.Id == 6 || category.Id == 7 || category.Id == 8)
        {
            EXPECT_EQ(category.UnlocksAtLevel, 1) << category.Id;
        }
    }

    int hiddenGroups = 0, hiddenColours = 0, unmatchedDefaults = 0;
    for (const auto& group : catalogue.HairGroups.Items.Get())
    {
        hiddenGroups += group.IsHidden ? 1 : 0;
        const auto& hairs = group.HairModels.Get();
        EXPECT_GT(hairs.size(), 1u);
        hiddenColours += static_cast<int>(std::count_if(hairs.begin(), hairs.end(), [](const auto& h) { return h.IsHidden; }));
        unmatchedDefaults += std::none_of(hairs.begin(), hairs.end(),
                                          [&](const auto& h) { return h.ColorId == group.DefaultColorId; });
    }
    EXPECT_EQ(hiddenGroups, 1);
    EXPECT_EQ(hiddenColours, 1);
    EXPECT_EQ(unmatchedDefaults, 1);
    const auto& makeups = catalogue.Makeups.Items.Get();
    EXPECT_EQ(std::count_if(makeups.begin(), makeups.end(), [](const auto& m) { return m.IsHidden; }), 1);
    std::set<int> makeUpLevels;
    for (const auto& makeup : makeups)
        makeUpLevels.insert(makeup.UnlocksAtLevel);
    EXPECT_GT(makeUpLevels.size(), 2u);
    EXPECT_EQ(catalogue.SkinTones.Items.Get().size(), 9u);

    const auto look = catalogue.DefaultDressup();
    const auto& first = catalogue.HairGroups.Items.Get().front();
    EXPECT_FALSE(first.IsHidden);
    EXPECT_EQ(look.HairId, first.HairModels.Get().front().Id);
    EXPECT_FALSE(first.HairModels.Get().front().IsHidden);
    EXPECT_EQ(look.MakeupId, makeups.front().Id);
    EXPECT_FALSE(makeups.front().IsHidden);
}

TEST(CatalogueFixtures, ThePartnersConfigurationNamesTheFirstBrandAndLinkedItemsHaveTheirInfoPicture)
{
    using Drapo::ApplicationLayer::Partners::PartnerAction;
    const CatalogueFixtures catalogue = CatalogueFixtures::Generate(500);
    const auto config =
        Platform::Text::Json::Deserialize<Drapo::ApplicationLayer::Partners::PartnerConfig>(
            CatalogueFixtures::PartnersConfigJson());
    ASSERT_FALSE(config.Entries.IsNull());
    const auto& entries = config.Entries.Get();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].PartnerName.Get(), catalogue.Brands[0].Name.Get());
    EXPECT_EQ(entries[0].Model->PartnerAction, PartnerAction::Dialog);
    EXPECT_EQ(entries[1].PartnerName.Get(), "Default");
    EXPECT_EQ(entries[1].Model->PartnerAction, PartnerAction::Link);

    int linked = 0;
    for (const auto& item : catalogue.Clothes.Clothes)
        if (item.HasLink)
        {
            ++linked;
            EXPECT_TRUE(Drapo::Shared::Models::Dressup::Bidirectional::HasFlag(
                item.Flags, Drapo::Shared::Models::Dressup::Bidirectional::DressupFlags::HasInfoImage))
                << item.Id;
        }
    EXPECT_GT(linked, 10);
}

// A reply text deflated lately is served again from the kept bodies, byte for byte what a fresh
// deflate writes; any other text is deflated, and the oldest body goes when the room is full.
TEST(CompressedBodyCache, DeflatesEachTextOnce)
{
    DevServer::CompressedBodyCache cache(2);
    const std::string first = "{\"Clothes\":[" + std::string(50'000, ' ') + "]}";
    const std::string second = "{\"Clothes\":[" + std::string(50'000, ' ') + "1]}";
    const std::vector<uint8_t> fresh = Compressed<>::CompressJson(first);
    EXPECT_EQ(cache.Compress(first), fresh);
    EXPECT_EQ(cache.Compress(first), fresh);
    EXPECT_EQ(cache.Compressions(), 1u);
    EXPECT_EQ(Compressed<>::DecompressJson(cache.Compress(second)), second);
    EXPECT_EQ(cache.Compressions(), 2u);
    EXPECT_EQ(cache.Compress(first), fresh);
    EXPECT_EQ(cache.Compressions(), 2u);
    cache.Compress("{}");                 // the third text: `second`, used least lately, goes
    EXPECT_EQ(cache.Compress(first), fresh);
    EXPECT_EQ(cache.Compressions(), 3u);
    cache.Compress(second);
    EXPECT_EQ(cache.Compressions(), 4u);
}

} // namespace
