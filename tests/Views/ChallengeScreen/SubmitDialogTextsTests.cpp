// The submit dialog's texts: the time to the results on the server's clock, the entering reward's
// sprite and amount, the dress-code line with no-break spaces inside the escaped names, the look's
// value with the language's group separators and a bonus with one decimal.

#include "Support/Text/CultureScope.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogTexts.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Drapo::PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialogTexts;
using Drapo::Shared::Models::Balance::Currency;

TEST(SubmitDialogTextsTest, TheResultsComeAMinuteAfterTheCompletionOnTheServersClock)
{
    Drapo::Shared::Models::Rewards::Responses::ChallengeModel challenge;
    // Written at +03:00: 15:00 there is 12:00 UTC.
    challenge.CompletionDate = Platform::DateTimeOffset(Platform::DateTime(2026, 5, 2, 15, 0, 0),
                                                        Platform::TimeSpan::FromHours(3));
    const Platform::DateTime now(2026, 5, 2, 10, 30, 0, Platform::DateTimeKind::Utc);
    EXPECT_DOUBLE_EQ(SubmitDialogTexts::SecondsToResults(challenge, now), 90.0 * 60.0 + 60.0);
}

TEST(SubmitDialogTextsTest, EachTextIsWrittenAsTheDialogShowsIt)
{
    EXPECT_EQ(SubmitDialogTexts::RewardParameter(Currency::Diamond, 50),
              "<color=#FFE03D><size=90%><sprite=1 color=#FFE03DFF></size>50</color>");
    EXPECT_EQ(SubmitDialogTexts::SpriteOf(Currency::Coin), 0);
    EXPECT_EQ(SubmitDialogTexts::SpriteOf(Currency::Key), 2);

    const std::vector<Drapo::DressUpServices::DressCodeCounter> counters{{0, 1, "Summer dress"}, {1, 1, "<b>Hat"}};
    const std::string dot = "  <voffset=0.3em><size=40%><sprite=0 tint></voffset></size>\u00A0";
    EXPECT_EQ(SubmitDialogTexts::DressCodeLine(counters),
              dot + "<#FFFFFF>Summer\u00A0dress</color>" + dot + "<#FFFFFF><\u2060b>Hat</color>");
    EXPECT_EQ(SubmitDialogTexts::DressCodeLine({}), "");

    {
        Support::ScopedCulture english("en-US");
        EXPECT_EQ(SubmitDialogTexts::LookValue(3, "pieces", 1200 + 300 + 0), "3 pieces 1,500");
        EXPECT_EQ(SubmitDialogTexts::BonusValue(2.26), "2.3");
        EXPECT_EQ(SubmitDialogTexts::BonusValue(0), "0.0");
    }
    {
        Support::ScopedCulture german("de-DE");
        EXPECT_EQ(SubmitDialogTexts::LookValue(3, "Teile", 1500), "3 Teile 1.500");
    }
}

} // namespace
