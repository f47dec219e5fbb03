// The start-up replies: defaults of members the reply leaves out, and the language-dependent view
// that both the start-up and the language-change reply give.

#include <gtest/gtest.h>

#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Drapo/Shared/Models/Users/Responses/TutorialInitializationResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UpdateLanguageResponse.h"
#include "Platform/Text/Json.h"

using namespace Drapo::Shared::Models;
using namespace Drapo::Shared::Models::Users::Responses;
using namespace Platform::Text;

namespace
{

// Feeds small JSON replies to the start-up records and checks what a caller finds in members that
// were omitted, sent as null or sent in another language. The first test covers omissions, the
// second reads a start-up reply out of its compressed wrapper and compares it with a
// language-change reply through one shared interface, and the last separates nulls that are
// accepted from nulls that raise an error. Each test builds its own replies.
TEST(StartUp, MembersTheReplyLeavesOutKeepTheirDefaults)
{
    // With one member sent, the checks below see pure defaults, which come in three kinds: lists
    // that are empty, nested records that exist and can be followed with an arrow, and members
    // that have no value until the server sends them.
    auto reply = Json::Deserialize<InitializationResponse>("{\"AllClothesHash\":\"abc\"}");
    EXPECT_TRUE(reply.Clothes.empty());
    EXPECT_TRUE(reply.Challenges->Actual.empty());
    EXPECT_TRUE(reply.Challenges->WaitingForResults.empty());
    EXPECT_TRUE(reply.Challenges->Unclaimed.empty());
    EXPECT_TRUE(reply.Challenges->Viewed.empty());
    EXPECT_FALSE(reply.Challenges->TutorialChallenge.has_value());
    EXPECT_FALSE(reply.HolidayGift.has_value());
    EXPECT_FALSE(reply.FullUserDetails.has_value());
    EXPECT_FALSE(reply.SynchronizationData->Colors.has_value());
    EXPECT_TRUE(reply.InformationalPopupsResponse->Popups.empty());
    EXPECT_FALSE(reply.StarPassData->Seasons.has_value());
    EXPECT_EQ(reply.AllClothesHash, "abc");
    // A reply made without any text has no hash, so the "abc" above can only have come from the
    // JSON.
    EXPECT_FALSE(InitializationResponse{}.AllClothesHash.has_value());

    auto tutorial = Json::Deserialize<TutorialInitializationResponse>(
        "{\"TutorialData\":{\"TutorialChallenge\":{\"Id\":1}},\"ClientServicesInit\":{\"HolidayGift\":[]}}");
    EXPECT_EQ(tutorial.TutorialData->TutorialChallenge->Id, 1);
    EXPECT_FALSE(tutorial.TutorialData->Result.has_value());
    EXPECT_FALSE(tutorial.TutorialData->TutorialContent.has_value());
    // Here the gift list was sent empty, so it is present with no elements; in the reply above it
    // was omitted and has no value at all.
    EXPECT_TRUE(tutorial.ClientServicesInit->HolidayGift->empty());
    EXPECT_FALSE(tutorial.ClientServicesInit->FullUserDetails.has_value());
}

TEST(StartUp, BothRepliesGiveTheLanguageView)
{
    // The record makes the whole trip: it is read from JSON, wrapped, written with the hub's
    // naming and read back as a wrapper, which decodes its payload when the value is first asked
    // for.
    auto compressed = Json::Deserialize<Compressed<InitializationResponse>>(
        Json::Serialize(Compressed<InitializationResponse>(Json::Deserialize<InitializationResponse>(
                            "{\"Colors\":[{\"Id\":4,\"Name\":\"Rouge\"}]}")),
                        JsonOptions::Hub()));
    auto language = Json::Deserialize<UpdateLanguageResponse>(
        "{\"colors\":[{\"id\":4,\"name\":\"Rot\"}],\"specialOffers\":{\"challengesSteps\":3}}");
    // The wrapper keeps the decoded record and hands out the same one at every read, so this
    // reference is good while the wrapper lives and its value is not replaced.
    const IUpdateLanguageResponse& fromStart = *compressed.Value();
    const IUpdateLanguageResponse& fromChange = language;
    EXPECT_EQ(fromStart.GetColors().at(0).Name, "Rouge");
    EXPECT_EQ(fromChange.GetColors().at(0).Name, "Rot");
    EXPECT_EQ(fromChange.GetSpecialOffers().ChallengesSteps, 3);

    // The start-up state takes the new language's texts through the same view.
    InitializationResponse& start = *compressed.Value();
    // The setter is reached through the interface but changes the record the wrapper holds: colour
    // 4 turns from "Rouge" into "Rot" in the record's own list.
    static_cast<IUpdateLanguageResponse&>(start).SetColors(fromChange.GetColors());
    EXPECT_EQ(start.Colors->at(0).Name, "Rot");
}

// Null texts, lists and records anywhere in the reply read (the sample round trips cover every
// member); a null where a value belongs is still an error naming its place, also deep inside.
TEST(StartUp, NullsReadWhereTheReplyMayHoldThemAndFailWithTheirPathElsewhere)
{
    auto reply = Json::Deserialize<InitializationResponse>(
        "{\"Clothes\":[{\"Id\":1,\"Name\":null,\"Offsets\":null}],\"Balance\":null,"
        "\"Challenges\":{\"Actual\":null},"
        "\"StarPassData\":{\"Seasons\":[{\"Name\":null,\"SeasonLevels\":null}]}}");
    EXPECT_TRUE(reply.Clothes->at(0).Name.IsNull());
    EXPECT_TRUE(reply.Balance.IsNull());
    // A null record can still be read through and gives default members, so code that must tell a
    // null balance from a balance of zero coins has to ask IsNull().
    EXPECT_EQ(reply.Balance->Coins, 0);
    // The null affects this list alone; its neighbour, which was left out, is still an empty list.
    EXPECT_TRUE(reply.Challenges->Actual.IsNull());
    EXPECT_TRUE(reply.Challenges->Viewed.empty());

    struct Case
    {
        const char* Json;
        // Members are joined by dots and list positions count from 0 in brackets, so a null price
        // in the second clothes item gives "Clothes[1].Price".
        const char* Path;
    };
    for (const Case& c : {
             Case{"{\"Clothes\":[{\"Id\":1},{\"Id\":2,\"Price\":null}]}", "Clothes[1].Price"},
             Case{"{\"Balance\":{\"Coins\":null}}", "Balance.Coins"},
             Case{"{\"FlashSales\":[{\"StartDate\":null}]}", "FlashSales[0].StartDate"},
             Case{"{\"Clothes\":[{\"IsNew\":null}]}", "Clothes[0].IsNew"},
             Case{"{\"Clothes\":[{\"Currency\":null}]}", "Clothes[0].Currency"},
         })
    {
        SCOPED_TRACE(c.Json);
        try
        {
            Json::Deserialize<InitializationResponse>(c.Json);
            // Without this line a text that was wrongly accepted would pass unnoticed, because the
            // check on the path runs only in the handler.
            ADD_FAILURE() << "read a null value";
        }
        catch (const JsonException& e)
        {
            EXPECT_EQ(e.Path(), c.Path);
        }
    }
}

} // namespace
