// The result's ranking: best first with a tied look before the player's, placeholder names by the
// position in the group (wrapping past the ninth), escaped names, no player's row without a
// profile; the strip's padding and snap; stars on labels and in share texts.

#include "Services/API/RecordingLog.h"
#include "Platform/Engine/RichText.h"
#include "Support/Text/CultureScope.h"
#include "Views/ChallengeResult/ChallengeRanking.h"
#include "Views/ChallengeResult/ResultPlaceVisualData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Drapo::PresentationLayer::Views::ChallengeResult::LookViewModel;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::RelatedUserChallengeResult;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel;
using Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse;
namespace Ranking = Drapo::PresentationLayer::Views::ChallengeResult;

// Builds challenge results in memory and checks the rows ranked from them, then the strip's
// geometry, the star formats and the style chosen for a place. Small builders make the other
// players' results and wrap them with the player's own stars into one response, which the ranking
// turns into rows. The player's row also needs a profile, passed separately. The remaining tests
// call the layout, format and style functions directly with plain numbers.
RelatedUserChallengeResult Other(double stars, std::optional<std::string> name)
{
    RelatedUserChallengeResult related;
    related.Stars = stars;
    if (name)
        related.ProfileName = *name;
    return related;
}

UserChallengeResponse Group(double playerStars, std::vector<RelatedUserChallengeResult> others)
{
    ChallengeModel challenge;
    // The same id goes into the challenge and the result, and the rows are later expected to carry
    // it.
    challenge.Id = 31;
    UserChallengeResultModel result;
    result.ChallengeId = 31;
    result.Stars = playerStars;
    // The place stays 1 whatever the stars are. The first test still expects the player third, so
    // the order comes from the stars and not from this field.
    result.Place = 1;
    result.RelatedUserChallengeResults = std::move(others);
    return UserChallengeResponse(challenge, result, std::nullopt);
}

std::vector<std::string> Names(const std::vector<LookViewModel>& looks)
{
    std::vector<std::string> names;
    for (const auto& look : looks)
        names.push_back(look.Name);
    return names;
}

TEST(ChallengeRankingTest, BestFirstWithATiedLookBeforeThePlayerAndNamesByPosition)
{
    FullUserDetailsResponse profile(5, false);
    profile.Name = std::string();
    // The third other look has no name: it takes the third placeholder, whatever the first two.
    const auto looks = Ranking::RankLooks(
        Group(4.5, {Other(3.0, "Mila"), Other(4.5, "<b>Zoe</b>"), Other(4.0, std::string()), Other(4.5, "Ines")}),
        &profile, nullptr);

    // Zoe and Ines tie with the player at 4.5 and keep the order they were given in, both ahead of
    // the player. The nameless look ranks fourth, yet it takes the placeholder at index 2 because
    // it was third in the group as passed in.
    EXPECT_EQ(Names(looks), (std::vector<std::string>{Platform::Engine::RichText::Escape("<b>Zoe</b>"), "Ines", "",
                                                      Ranking::PlaceholderNames[2], "Mila"}));
    EXPECT_NE(looks[0].Name, "<b>Zoe</b>") << "another player's name is escaped";
    EXPECT_TRUE(looks[2].IsPlayer) << "the player's own row shows the profile's name, even an empty one";
    EXPECT_EQ(looks[2].ProfileId, 5);
    EXPECT_EQ(Ranking::PlayerIndex(looks), 2);
    for (const auto& look : looks)
        EXPECT_EQ(look.ChallengeId, 31);
}

TEST(ChallengeRankingTest, PlaceholderNamesWrapAndAMissingProfileLeavesThePlayerOutWithAWarning)
{
    std::vector<RelatedUserChallengeResult> others;
    // Stars fall from 5.0 to 4.0, so the looks are already best first and each one's rank equals
    // its position in the group.
    for (int i = 0; i < 11; ++i)
        others.push_back(Other(5.0 - i * 0.1, std::nullopt));
    auto [log, logger] = ServiceTests::RecordingLog::Make();

    const auto looks = Ranking::RankLooks(Group(0.1, others), nullptr, logger.get());

    // Eleven rows and not twelve: without a profile the player's 0.1 stars get no row. The
    // assertion also guards the indexing below.
    ASSERT_EQ(looks.size(), 11u);
    // There are nine placeholder names, so position 9 wraps to index 0 and position 10 to index 1.
    EXPECT_EQ(looks[9].Name, Ranking::PlaceholderNames[0]);
    EXPECT_EQ(looks[10].Name, Ranking::PlaceholderNames[1]);
    EXPECT_EQ(log->Of("Warning").size(), 1u);

    FullUserDetailsResponse profile(5, false);
    profile.Name = std::string("Me");
    // With no other results the player's row stands alone, at index 0.
    const auto alone = Ranking::RankLooks(Group(2.0, {}), &profile, nullptr);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(Ranking::PlayerIndex(alone), 0);
}

TEST(ChallengeRankingTest, TheStripCentresThePlayersRowAndStarsKeepTheirFormats)
{
    // Half of a 1080-unit-wide screen less a 300-unit row.
    EXPECT_EQ(Ranking::StripPadding(1080.0f, 300.0f), 240);
    // The offset is half a row plus the padding, 150 + 240 = 390, negative because the strip moves
    // back to bring the row to the centre.
    EXPECT_FLOAT_EQ(Ranking::SnapPosition(300.0f, 0, 20.0f, 240), -390.0f);
    // Row 3 adds the three rows before it and their three gaps of 20: 150 + 900 + 60 + 240 = 1350.
    EXPECT_FLOAT_EQ(Ranking::SnapPosition(300.0f, 3, 20.0f, 240), -(150.0f + 900.0f + 60.0f + 240.0f));

    // German writes a decimal comma, which separates the two formats: the label keeps its point
    // under any culture set here, while the other follows the culture. Both round 3.26 to one
    // decimal.
    Support::ScopedCulture german("de-DE");
    EXPECT_EQ(Ranking::StarsLabel(3.26), "3.3");
    EXPECT_EQ(Ranking::StarsLabel(4.0), "4.0");
    EXPECT_EQ(Ranking::StarsInCulture(3.26), "3,3");
}

TEST(ChallengeRankingTest, APlaceWithoutItsOwnStyleTakesTheDefaultOne)
{
    Ranking::ResultPlaceVisualData data;
    const Platform::Engine::Color gold{1.0f, 0.8f, 0.2f, 1.0f};
    const Platform::Engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    data.styles[1] = {gold, std::nullopt, std::nullopt};
    // Place 7 has no style and there is no default under key 0, so the lookup has to fall back to
    // white.
    EXPECT_EQ(data.GetStyle(7).color, Platform::Engine::Color::White()) << "nothing under key 0 yet";
    data.styles[0] = {grey, std::nullopt, std::nullopt};
    // Adding the default must not override a place that has its own style; only place 7 changes,
    // from white to grey.
    EXPECT_EQ(data.GetStyle(1).color, gold);
    EXPECT_EQ(data.GetStyle(7).color, grey);
}

} // namespace
