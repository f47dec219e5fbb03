// Challenges: the status at each boundary of the three dates, the player's entry around its
// challenge, the season value record and the challenge lists.

#include <gtest/gtest.h>

#include "Drapo/Shared/Models/Rewards/Responses/AllChallengesResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/SeasonNameModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/IsoDateTime.h"
#include "Platform/Text/Json.h"
#include "Support/Text/CultureScope.h"

using namespace Drapo::Shared::Models::Rewards::Responses;
using namespace Platform;
using namespace Platform::Text;

namespace
{

// The status follows from the three dates and the moment passed in, so the rows need no clock.
// Each span includes its first moment and excludes its last: Open runs from StartDate up to, but
// not including, VotingDate.
TEST(ChallengeStatus, EachBoundaryBelongsToTheLaterStatus)
{
    ChallengeModel challenge;
    challenge.StartDate = DateTimeOffset(2024, 5, 1, 10, 0, 0, TimeSpan::Zero());
    challenge.VotingDate = DateTimeOffset(2024, 5, 3, 10, 0, 0, TimeSpan::Zero());
    challenge.CompletionDate = DateTimeOffset(2024, 5, 4, 10, 0, 0, TimeSpan::Zero());
    // One tick places a row directly before a boundary, so a comparison that treats equality the
    // wrong way fails.
    const TimeSpan tick(1);
    // With this offset, 11:59:59 is 09:59:59 UTC, one second before voting opens at 10:00, and
    // 12:00:00 is exactly that opening. Comparing clock readings instead of moments would give
    // Voting for both.
    const TimeSpan east(2, 0, 0);
    struct
    {
        DateTimeOffset Now;
        ChallengeStatus Status;
    } rows[] = {
        {challenge.StartDate - tick, ChallengeStatus::Upcoming},
        {challenge.StartDate, ChallengeStatus::Open},
        {challenge.VotingDate - tick, ChallengeStatus::Open},
        {challenge.VotingDate, ChallengeStatus::Voting},
        {challenge.CompletionDate - tick, ChallengeStatus::Voting},
        {challenge.CompletionDate, ChallengeStatus::Finished},
        // The same moments given at another offset.
        {challenge.StartDate.ToOffset(east), ChallengeStatus::Open},
        {DateTimeOffset(2024, 5, 3, 11, 59, 59, east), ChallengeStatus::Open},
        {DateTimeOffset(2024, 5, 3, 12, 0, 0, east), ChallengeStatus::Voting},
    };
    for (const auto& row : rows)
        EXPECT_EQ(challenge.GetStatus(row.Now), row.Status) << ToIsoString(row.Now);

    // Dates out of order: the first test that holds decides.
    challenge.VotingDate = DateTimeOffset(2024, 4, 1, 0, 0, 0, TimeSpan::Zero());
    // Voting now opens a month before the start, yet the status stays Upcoming, so the start date
    // has to be tested ahead of the voting date.
    EXPECT_EQ(challenge.GetStatus(challenge.StartDate - tick), ChallengeStatus::Upcoming);
    // Start and voting date have both passed here; Voting wins and Open can't occur with these
    // dates.
    EXPECT_EQ(challenge.GetStatus(challenge.StartDate), ChallengeStatus::Voting);
    EXPECT_EQ(challenge.GetStatus(challenge.CompletionDate), ChallengeStatus::Finished);
}

TEST(UserChallengeResponse, IsItsChallengeSeenWithThePlayersEntry)
{
    // The text gives the draft flag twice and the identifier twice, with different values, to show
    // which one wins.
    auto entry = Json::Deserialize<UserChallengeResponse>(
        "{\"challenge\":{\"id\":8,\"isDraft\":false},\"result\":{\"place\":0,\"stars\":4.5},"
        "\"seasonName\":{\"id\":2,\"name\":\"Spring\"},\"id\":99,\"isDraft\":true}");
    EXPECT_EQ(entry.Id(), 8);               // the challenge's, not the text's
    EXPECT_TRUE(entry.Challenge()->IsDraft); // the entry's flag, assigned after construction
    ASSERT_TRUE(entry.Result().has_value());
    EXPECT_EQ(entry.Result()->Stars, 4.5);
    EXPECT_EQ(entry.SeasonName, (SeasonNameModel{2, "Spring"}));
    // The setter writes through to the challenge, so the entry, its challenge and the interface
    // view must all report the same flag.
    entry.SetIsDraft(false);
    EXPECT_FALSE(entry.Challenge()->IsDraft);
    EXPECT_FALSE(static_cast<const Drapo::Shared::Models::IDraftable&>(entry).GetIsDraft());
    const std::string written = Json::Serialize(entry);
    EXPECT_NE(written.find(",\"Result\":{"), std::string::npos);
    // The identifier written is 8 although 99 was read, and the flag is the one set last. Both
    // come after SeasonName, at the very end of the object.
    const std::string tail = "\"SeasonName\":{\"Id\":2,\"Name\":\"Spring\"},\"Id\":8,\"IsDraft\":false}";
    EXPECT_EQ(written.substr(written.size() - tail.size()), tail);

    // Without its flag the entry keeps the challenge's; without a result it has none.
    auto plain = Json::Deserialize<UserChallengeResponse>("{\"Challenge\":{\"Id\":3,\"IsDraft\":true}}");
    EXPECT_TRUE(plain.IsDraft());
    EXPECT_FALSE(plain.Result().has_value());

    // A challenge the server left null reads as null and as an empty challenge; it cannot be
    // marked a draft.
    auto lists = Json::Deserialize<AllChallengesResponse>("{\"Actual\":[{\"Challenge\":null,\"IsDraft\":true}]}");
    // This reference points into the list held by lists, so that list must not be resized or
    // destroyed while it is used.
    UserChallengeResponse& empty = lists.Actual.Edit().at(0);
    EXPECT_TRUE(empty.Challenge().IsNull());
    EXPECT_EQ(empty.Id(), 0);
    // The text's true has no challenge to land on and is dropped without failing the read, whereas
    // the explicit call below throws.
    EXPECT_FALSE(empty.IsDraft());
    EXPECT_THROW(empty.SetIsDraft(true), Platform::InvalidOperationException);
    EXPECT_NE(Json::Serialize(empty).find("{\"Challenge\":null,"), std::string::npos);
}

TEST(SeasonNameModel, ValueEqualityAndTextForm)
{
    const SeasonNameModel spring{3, "Spring"};
    EXPECT_EQ(spring, (SeasonNameModel{3, "Spring"}));
    // Equal values must hash alike, or lookups in hashed containers would miss them.
    EXPECT_EQ(std::hash<SeasonNameModel>{}(spring),
              std::hash<SeasonNameModel>{}(SeasonNameModel{3, "Spring"}));
    EXPECT_NE(spring, (SeasonNameModel{3, "spring"}));
    EXPECT_NE(spring, (SeasonNameModel{4, "Spring"}));
    EXPECT_NE(spring, (SeasonNameModel{3, std::nullopt}));
    EXPECT_NE(std::optional<SeasonNameModel>(), spring);
    // The text form includes a number, so the culture is pinned to keep the minus sign of -1 the
    // same on every machine.
    Support::ScopedCulture culture("en-US");
    EXPECT_EQ(spring.ToString(), "SeasonNameModel { Id = 3, Name = Spring }");
    // An absent name prints as nothing, which leaves two spaces before the brace.
    EXPECT_EQ((SeasonNameModel{-1, std::nullopt}).ToString(), "SeasonNameModel { Id = -1, Name =  }");
}

TEST(Challenges, ListsAndNewRecords)
{
    auto all = Json::Deserialize<AllChallengesResponse>("{\"Actual\":[{\"Challenge\":{\"Id\":1}}]}");
    EXPECT_EQ(all.Actual.size(), 1u);
    EXPECT_TRUE(all.Viewed.empty());
    EXPECT_FALSE(all.TutorialChallenge.has_value());

    const std::string fresh = Json::Serialize(ChallengeModel{});
    // Unlike the Viewed list above, which reads as empty when left out, these two lists start out
    // null and are written that way.
    EXPECT_NE(fresh.find("\"Rewards\":null,\"Requirements\":null"), std::string::npos);
    auto withLists =
        Json::Deserialize<ChallengeModel>("{\"Rewards\":[{\"Reward\":{\"Id\":1},\"StarsThreshold\":3.5}],"
                                          "\"Requirements\":[{\"ExpectedCount\":2,"
                                          "\"Filter\":{\"CategoryId\":7}}]}");
    EXPECT_EQ(withLists.Rewards->at(0).StarsThreshold, 3.5);
    EXPECT_TRUE(withLists.Requirements->at(0).Filter->DoesExist());
    // HairFilter was left out of the text, yet it can still be read through and acts as a filter
    // with no part set.
    EXPECT_FALSE(withLists.Requirements->at(0).HairFilter->DoesExist());
}

} // namespace
