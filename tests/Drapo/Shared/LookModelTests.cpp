// Look, closet and submission records: text forms, image payloads, empty lists and the look
// submission inside its compressed wrapper.

#include <gtest/gtest.h>

#include "Drapo/Shared/Models/Common/Requests/UploadImageModel.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnTattooRequest.h"
#include "Drapo/Shared/Models/Looks/NotTransferred/Categories.h"
#include "Drapo/Shared/Models/Looks/NotTransferred/CategoryType.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimHolidayGiftRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/SubmitChallengeLookModel.h"
#include "Drapo/Shared/Models/Rewards/Requests/VotingRequest.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Json.h"
#include "Support/Text/CultureScope.h"

using namespace Drapo::Shared::Models;
using namespace Platform;
using namespace Platform::Text;

namespace
{

// Builds look, voting and upload records in code and compares their text, bytes or JSON with exact
// expected values. Most tests fill a record, convert it, then empty or break it and convert again,
// so that the edge cases sit beside the normal one. The submission test sends a look through the
// compressed wrapper and back, and the last test ties category names to enum values. A change to a
// separator, member order or number shows up here as a failed comparison.
TEST(LookModels, TextForms)
{
    Support::ScopedCulture culture("de-DE"); // numbers of these forms carry no separators in any culture
    EXPECT_EQ((Looks::LookClothes{12, true}).ToString(), "Id: 12, Tuck: True");

    Rewards::Requests::SubmitChallengeLookModel look;
    look.ChallengeId = 3;
    look.MakeupId = 1;
    // Four digits are needed for the culture to matter: German formatting with group separators
    // would give 2.000.
    look.HairId = 2000;
    look.Clothes = {{5, false}, {6, true}};
    look.StickerIds = {3, 4};
    // The two lists are joined differently: clothes by a semicolon and a space, because each item
    // already contains a comma, and sticker ids by a bare comma.
    EXPECT_EQ(look.ToString(),
              "ChallengeId: 3, MakeupId: 1, HairId: 2000, Clothes: Id: 5, Tuck: False; Id: 6, Tuck: True, "
              "StickerIds: 3,4");
    // Edit() gives access to the list for changing it in place. Once both lists are empty their
    // labels remain, with nothing after them.
    look.Clothes.Edit().clear();
    look.StickerIds.Edit().clear();
    EXPECT_EQ(look.ToString(), "ChallengeId: 3, MakeupId: 1, HairId: 2000, Clothes: , StickerIds: ");
}

TEST(LookModels, ImagePayloads)
{
    Common::Requests::UploadImageModel image;
    // Content that was never set is an error, unlike content set to no bytes, which further down
    // gives an empty text and reads back as an empty list.
    EXPECT_THROW(image.GetByteContent(), ArgumentNullException);
    // Six bytes make exactly eight Base64 characters, so no padding appears. The zero byte shows
    // that the data is not cut at a terminator, and the final 0xFF gives the "/" of the standard
    // alphabet.
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x00, 0xFF};
    image.SetContent(png);
    EXPECT_EQ(image.Base64Content, "iVBORwD/");
    EXPECT_EQ(image.GetByteContent(), png);
    image.SetContent({});
    EXPECT_EQ(image.Base64Content, "");
    EXPECT_TRUE(image.GetByteContent().empty());
    // The text member accepts anything; the bad content is noticed only when the bytes are asked
    // for.
    image.Base64Content = "not base64";
    EXPECT_THROW(image.GetByteContent(), FormatException);
}

TEST(LookModels, EmptyListsAndEmptyRecords)
{
    Rewards::Requests::VotingRequest vote;
    // A fixed identifier lets the whole JSON text be compared.
    vote.CorrelationId = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(Json::Serialize(vote),
              "{\"VotingPairs\":[],\"ChallengeId\":0,\"VotingTimes\":0,"
              "\"CorrelationId\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"}");
    // The winner is written as its number, so Second appears as 2 and not as a name.
    vote.VotingPairs = {{7, Rewards::Requests::VotingWinner::Second}};
    EXPECT_NE(
        Json::Serialize(vote, JsonOptions::Hub()).find("\"votingPairs\":[{\"id\":7,\"votingWinner\":2}]"),
        std::string::npos);

    EXPECT_EQ(Json::Serialize(Rewards::Requests::ClaimHolidayGiftRequest{}), "{}");
    // There is nothing to compare in a record without members; the test fails if the unknown
    // member makes the reader throw.
    Json::Deserialize<Rewards::Requests::ClaimHolidayGiftRequest>("{\"unexpected\":1}");

    Dressup::Requests::OwnTattooRequest tattoos;
    tattoos.TattooIds = {4, 5};
    tattoos.ChallengeId = 9;
    std::vector<int> ids;
    std::optional<int> challenge;
    tattoos.Deconstruct(ids, challenge);
    EXPECT_EQ(ids, (std::vector<int>{4, 5}));
    EXPECT_EQ(challenge, 9);
}

TEST(LookModels, SubmissionInsideItsWrapperKeepsDeclaredNames)
{
    Rewards::Requests::SubmitChallengeLookModel look;
    look.ChallengeId = 31;
    look.Clothes = {{5, true}};
    const Compressed<Rewards::Requests::SubmitChallengeLookModel> wrapper(look);
    const std::string hub = Json::Serialize(wrapper, JsonOptions::Hub());
    EXPECT_EQ(hub.rfind("{\"compressedValue\":", 0), 0u);
    const std::string inner = Compressed<>::DecompressJson(*wrapper.CompressedValue());
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the text and leaves the members after the icon open.
    EXPECT_EQ(inner.rfind("{\"ChallengeId\":31,\"MakeupId\":0,\"HairId\":0,\"SkinToneId\":0,"
                          "\"Clothes\":[{\"Id\":5,\"Tuck\":true}],\"StickerIds\":[],\"LookIcon\":null,",
                          0),
              0u)
        << inner;
    auto received = Json::Deserialize<Compressed<Rewards::Requests::SubmitChallengeLookModel>>(hub).Value();
    EXPECT_EQ(received->ChallengeId, 31);
    // The test never sets this identifier, so whatever the look was created with must come back
    // unchanged.
    EXPECT_EQ(received->CorrelationId, look.CorrelationId);
}

TEST(LookModels, CategoryNamesMatchTheirIdentifiers)
{
    using namespace Looks::NotTransferred;
    // Each row ties an enumerator to its name constant and its number. Renaming only one side, or
    // inserting an enumerator that shifts the values after it, fails for the categories listed.
    struct
    {
        CategoryType Type;
        std::string_view Name;
        int Value;
    } rows[] = {
        {CategoryType::Dresses, Categories::Dresses, 1},
        {CategoryType::Tops, Categories::Tops, 3},
        {CategoryType::Shoes, Categories::Shoes, 7},
        {CategoryType::Sweaters, Categories::Sweaters, 9},
        {CategoryType::Swim, Categories::Swim, 15},
        {CategoryType::Underwear, Categories::Underwear, 16},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(EnumToString(row.Type), row.Name);
        EXPECT_EQ(static_cast<int>(row.Type), row.Value);
    }
}

} // namespace
