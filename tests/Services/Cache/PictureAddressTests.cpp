// The content picture addresses, built from the formats of the start-up reply that the metadata
// services hand over: image type names, per-tone make-up, lower-cased category names, voting
// samples, look addresses; and what a builder answers before its format arrived or for a format
// that does not read.

#include "Cache/CatalogueTestSupport.h"
#include "Services/Cache/ChallengesMetaDataService.h"
#include "Services/Cache/ClothesMetadataService.h"
#include "Services/Cache/LooksMetadataService.h"
#include "Services/Cache/UrlPathUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Drapo::ApplicationLayer::Cache;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::ApplicationLayer::API::UrlPathUtils;
using Drapo::Shared::Models::Users::Responses::InitializationResponse;
using testing::HasSubstr;

namespace
{

// Carries the formats the first test fills, one that cannot be read, and deliberately none for
// tattoo pictures or small look icons, which the second test asks for. Adding either would change
// the warnings that test expects.
InitializationResponse Reply()
{
    InitializationResponse reply;
    DressupMetadata metadata;
    auto& urls = metadata.ImageUrls.Edit();
    urls.ClothesImage = "https://cdn.example/clothes/{0}/{1}.png";
    // One format serves both make-up builders: with a skin, the tone joins the type name in the
    // second place, so type FullFront and skin 3 fill it with "fullfront_3".
    urls.MakeupImage = "https://cdn.example/makeup/{0}/{1}.png";
    urls.HairImage = "https://cdn.example/hair/{0}/{1}.png";
    urls.CategoryActiveImage = "https://cdn.example/categories/{0}_active.png";
    urls.SkinTone = "https://cdn.example/skins/{0}.png";
    urls.Sticker = "https://cdn.example/stickers/{0}.png";
    // D4 pads the number with zeros to four digits, so 12 becomes 0012.
    urls.TattooCollectionIcon = "https://cdn.example/tattoos/collections/{0:D4}.png";
    // Relative, unlike the others: the caller of the partner link builder supplies the address in
    // front of it.
    urls.DefaultShop = "shop/{0}";
    // The second closing brace is intended; it makes the format unreadable for the star pass
    // checks.
    urls.StarPassSeason = "https://cdn.example/season/{0}}.png";
    // All values differ, so a test that reads one coordinate notices when two are swapped.
    metadata.TopUnderwearMetadata = UnderwearMetadata(Coordinates3D(1, 2, 3), Coordinates2D(4, 5));
    reply.DressupMetadata = metadata;
    // The card format comes first and the background format second; swapping them would break both
    // challenge rows.
    reply.ChallengeMetadata.emplace("https://cdn.example/cards/{0}.jpg", "https://cdn.example/backgrounds/{0}.jpg");
    Drapo::Shared::Models::Looks::LooksMetadata looks;
    // No format covers the voting samples. Their expected addresses begin with this base, so its
    // closing slash matters.
    looks.BaseUrl = "https://looks.example/";
    looks.LookIconImageFormat = "https://looks.example/looks/{0}.png";
    looks.UserLookIconImageFormat = "https://looks.example/users/{0}.png";
    reply.LooksMetadata = looks;
    return reply;
}

// The services pass the formats on to the static `UrlPathUtils`, which the tests then ask
// directly.
class PictureAddressTest : public testing::Test
{
protected:
    // The second test begins by asking for addresses before any format arrived, so a format left
    // behind by another test would make it fail.
    ~PictureAddressTest() override { UrlPathUtils::Reset(); }

    // An exception from one service keeps the later ones from being initialized, which is why the
    // test of missing metadata calls its services one by one.
    void Initialize(const InitializationResponse& reply)
    {
        clothesMetadata.Initialize(reply);
        challengesMetadata.Initialize(reply);
        looksMetadata.Initialize(reply);
    }

    // Declared before the services, so it outlives them.
    Support::LogCapture log;
    ClothesMetadataService clothesMetadata;
    ChallengesMetaDataService challengesMetadata;
    LooksMetadataService looksMetadata;
};

TEST_F(PictureAddressTest, EveryBuilderFillsItsFormat)
{
    Initialize(Reply());
    const auto look = Platform::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    CategoryModel category;
    // The capital letter is there to show the lower-casing: the address has "jewelry".
    category.DefaultName = "Jewelry";
    struct Row
    {
        std::string built;
        std::string expected;
    };
    // The builders run while this array is being initialized, so the formats must have arrived
    // before it. The numbers probe the formatting: 1042 gets no digit grouping, -5 keeps its sign,
    // and voting sample 7 is padded to 07 while 12 stays as it is.
    const Row rows[] = {
        {UrlPathUtils::ClothesImageUrl(1042, DressupImageType::Icon), "https://cdn.example/clothes/1042/icon.png"},
        {UrlPathUtils::ClothesImageUrl(7, DressupImageType::SleevesMask), "https://cdn.example/clothes/7/sleevesmask.png"},
        {UrlPathUtils::MakeUpImageUrlWithSkins(305, DressupImageType::FullFront, 3),
         "https://cdn.example/makeup/305/fullfront_3.png"},
        {UrlPathUtils::MakeUpImageUrl(305, DressupImageType::Icon), "https://cdn.example/makeup/305/icon.png"},
        {UrlPathUtils::HairImageUrl(212, DressupImageType::FullBack), "https://cdn.example/hair/212/fullback.png"},
        {UrlPathUtils::ActiveCategoryIconUrl(category), "https://cdn.example/categories/jewelry_active.png"},
        {UrlPathUtils::FormatSkinUrl(8), "https://cdn.example/skins/8.png"},
        {UrlPathUtils::FormatStickerUrl(-5), "https://cdn.example/stickers/-5.png"},
        {UrlPathUtils::FormatTattooCollectionIconUrl(12), "https://cdn.example/tattoos/collections/0012.png"},
        {UrlPathUtils::FormatPartnerLinkUrl("http://127.0.0.1:5000", 1001), "http://127.0.0.1:5000/shop/1001"},
        {UrlPathUtils::GetChallengeCardPath(42), "https://cdn.example/cards/42.jpg"},
        {UrlPathUtils::GetDressUpBgPath(42), "https://cdn.example/backgrounds/42.jpg"},
        {UrlPathUtils::GetVotingGirlPath(7), "https://looks.example/voting/sample_07.png"},
        {UrlPathUtils::GetVotingGirlPath(12), "https://looks.example/voting/sample_12.png"},
        {UrlPathUtils::LookUrl(look), "https://looks.example/looks/0f8fad5b-d9cb-469f-a165-70867728950e.png"},
        {UrlPathUtils::ProfileLookUrl(look).value_or("none"),
         "https://looks.example/users/0f8fad5b-d9cb-469f-a165-70867728950e.png"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run shows every wrong address.
    for (const Row& row : rows)
        EXPECT_EQ(row.built, row.expected);
    // Z is the third value of the position given in `Reply`, which shows that the underwear data
    // came through along with the formats.
    EXPECT_EQ(clothesMetadata.TopUnderwearMetadata().Position()->Z(), 3);
}

// Before the formats arrive, or for a format that does not read, a builder answers the empty text
// and warns once; the profile look has none without look metadata.
TEST_F(PictureAddressTest, WithoutAUsableFormatABuilderAnswersNothingAndWarnsOnce)
{
    const auto look = Platform::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // Answers no value instead of an empty text, and adds no warning to the list checked below.
    EXPECT_EQ(UrlPathUtils::ProfileLookUrl(look), std::nullopt);
    EXPECT_EQ(UrlPathUtils::ClothesImageUrl(1, DressupImageType::Icon), "");
    // Another id but the same builder: the warning is given once per builder, not once per
    // address.
    EXPECT_EQ(UrlPathUtils::ClothesImageUrl(2, DressupImageType::Icon), "");
    EXPECT_EQ(UrlPathUtils::GetChallengeCardPath(1), "");

    // From here the formats are present, so the remaining empty answers come from the single
    // format that is broken or absent.
    Initialize(Reply());
    EXPECT_EQ(UrlPathUtils::StarPassImageUrl(3), "") << "a lone closing brace";
    EXPECT_EQ(UrlPathUtils::StarPassImageUrl(4), "");
    EXPECT_EQ(UrlPathUtils::FormatTattooUrl(5), "") << "a format the reply did not carry";
    // Look metadata has arrived by now, but without a format for the small icon, so the answer is
    // an empty text with a warning.
    EXPECT_EQ(UrlPathUtils::SmallIconLookUrl(look), "");

    std::vector<std::string> warnings;
    for (const auto& line : log.Lines())
        if (line.type == Platform::LogType::Warning)
            warnings.push_back(line.text);
    // Seven failing calls leave five warnings, because the clothes and star pass builders were
    // each asked twice. ElementsAre also checks order and number, so any further warning, even one
    // from `Initialize`, fails the test.
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("ClothesImageUrl"), HasSubstr("GetChallengeCardPath"),
                                               HasSubstr("StarPassImageUrl"), HasSubstr("FormatTattooUrl"),
                                               HasSubstr("SmallIconLookUrl")));

    // A reply without look metadata: the profile look has none again.
    InitializationResponse reply = Reply();
    reply.LooksMetadata.reset();
    // Only the look service gets this reply. It accepts the missing part and drops the metadata it
    // held from the first reply, instead of keeping the old one.
    looksMetadata.Initialize(reply);
    EXPECT_EQ(UrlPathUtils::ProfileLookUrl(look), std::nullopt);
    EXPECT_EQ(looksMetadata.Metadata(), nullptr);
}

// Dress-up and challenge metadata are required, unlike look metadata, whose absence is accepted in
// the test above.
TEST_F(PictureAddressTest, AReplyWithoutDressUpOrChallengeMetadataFailsItsListener)
{
    InitializationResponse reply = Reply();
    reply.DressupMetadata.reset();
    reply.ChallengeMetadata.reset();
    EXPECT_THROW(clothesMetadata.Initialize(reply), Platform::InvalidOperationException);
    EXPECT_THROW(challengesMetadata.Initialize(reply), Platform::InvalidOperationException);
    // After the failed start the two accessors differ: asking for the underwear data throws, while
    // `Metadata` answers null and so can be used to test for presence.
    EXPECT_THROW(clothesMetadata.TopUnderwearMetadata(), Platform::InvalidOperationException);
    EXPECT_EQ(clothesMetadata.Metadata(), nullptr);
}

} // namespace
