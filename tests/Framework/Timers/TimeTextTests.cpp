/*
 * Checks how a number of seconds becomes countdown text, and how stored text becomes a date or a
 * span. The conversions go through one convertor over a fake localization whose language is
 * switched by hand, so the expected strings come from known patterns. The fixture initializes the
 * convertor before a test body and disposes it afterwards. The stored ticks are tested apart from
 * it, through settings opened in a temporary folder.
 */
#include "TimerTestSupport.h"

#include "Framework/Timers/DateTimeSpanExtension.h"
#include "Framework/Timers/TimeConvertorService.h"
#include "Framework/Timers/TimeLocalizationConstants.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Support/Engine/EngineTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

using Framework::Timers::TimeConvertorService;
using Platform::Engine::PlayerPrefs;

class TimeTextTest : public testing::Test
{
protected:
    // Declared before the convertor because members are initialized in declaration order and the
    // convertor is built from this pointer.
    std::shared_ptr<TimerTests::FakeLocalization> localization = std::make_shared<TimerTests::FakeLocalization>();
    TimeConvertorService convertor{localization};

    TimeTextTest() { convertor.Initialize(); }
    // The convertor lets go while the localization still exists. The language test has already
    // disposed it by then, so Dispose has to accept a second call.
    ~TimeTextTest() override { convertor.Dispose(); }
};

TEST_F(TimeTextTest, EachFormWritesTheRemainingTimeAsItsCountdownsShowIt)
{
    struct Case
    {
        const char* name;
        std::function<std::string(TimeConvertorService&)> convert;
        const char* expected;
    };
    // 90061 is one of each unit: 86400 + 3600 + 60 + 1. Cards keep the largest unit that is not
    // zero and cut the rest, so 125 becomes 2 min; they clamp to 0 and 1000000, hence 11 d. Voting
    // leaves out zero minutes but writes zero seconds. The first flag asks for the seconds and the
    // last for the days. Bank starts its clock at the largest field needed and keeps the zeros
    // after it, so 7209 reads 02:00:09 while 45 stays 45.
    const Case cases[] = {
        {"cards, 1 d 1 h 1 min 1 s", [](auto& c) { return c.ConvertTimeForCards(90061); }, "1 d left"},
        {"cards, 1 h", [](auto& c) { return c.ConvertTimeForCards(3600); }, "1 h left"},
        {"cards, 2 min 5 s", [](auto& c) { return c.ConvertTimeForCards(125); }, "2 min left"},
        {"cards, 59 s", [](auto& c) { return c.ConvertTimeForCards(59); }, "59 s left"},
        {"cards, 0", [](auto& c) { return c.ConvertTimeForCards(0); }, "0 s left"},
        {"cards, negative", [](auto& c) { return c.ConvertTimeForCards(-30); }, "0 s left"},
        {"cards, 2e6 clamped to 1e6", [](auto& c) { return c.ConvertTimeForCards(2000000); }, "11 d left"},
        {"inactive cards", [](auto& c) { return c.ConvertTimeForInactiveCards(90061); }, "1 d"},
        {"inactive cards, 0", [](auto& c) { return c.ConvertTimeForInactiveCards(0); }, "0 s"},
        {"voting 3725", [](auto& c) { return c.ConvertTimeForVoting(3725, true, true, true, true); }, "1 h 2 min 5 s"},
        {"voting 3600: no minutes, the seconds at 0",
         [](auto& c) { return c.ConvertTimeForVoting(3600, true, true, true, true); }, "1 h 0 s"},
        {"voting with days", [](auto& c) { return c.ConvertTimeForVoting(90061, true, true, true, true); },
         "1 d 1 h 1 min 1 s"},
        {"voting without days", [](auto& c) { return c.ConvertTimeForVoting(90061, true, true, true, false); },
         "1 h 1 min 1 s"},
        {"voting clamped", [](auto& c) { return c.ConvertTimeForVoting(5e6, true, true, true, true); },
         "11 d 13 h 46 min 40 s"},
        {"voting with nothing asked", [](auto& c) { return c.ConvertTimeForVoting(59, false, true, true, true); }, ""},
        {"bank 307", [](auto& c) { return c.ConvertTimeForBank(307, true, true, true, true); }, "05:07"},
        {"bank 93784", [](auto& c) { return c.ConvertTimeForBank(93784, true, true, true, true); },
         "1 d left, 02:03:04"},
        {"bank 7209 keeps its zero minutes", [](auto& c) { return c.ConvertTimeForBank(7209, true, true, true, true); },
         "02:00:09"},
        {"bank 7200", [](auto& c) { return c.ConvertTimeForBank(7200, true, true, true, true); }, "02:00:00"},
        {"bank 7200 without seconds", [](auto& c) { return c.ConvertTimeForBank(7200, false, true, true, true); },
         "02:00"},
        {"bank 45", [](auto& c) { return c.ConvertTimeForBank(45, true, true, true, true); }, "45"},
        {"bank 1 day", [](auto& c) { return c.ConvertTimeForBank(86400, true, true, true, true); }, "1 d left, 00"},
        {"bank days only", [](auto& c) { return c.ConvertTimeForBank(90061, false, false, false, true); }, "1 d left"},
        {"bank, not clamped", [](auto& c) { return c.ConvertTimeForBank(2000000, false, false, false, true); },
         "23 d left"},
        {"daily reward", [](auto& c) { return c.ConvertTimeForDailyReward(90061, true, true, true); }, "01:01:01"},
        {"daily reward, 0", [](auto& c) { return c.ConvertTimeForDailyReward(0, true, true, true); }, "00:00:00"},
        {"daily reward without seconds", [](auto& c) { return c.ConvertTimeForDailyReward(3725, false, true, true); },
         "01:02"},
        {"streaks drop the day", [](auto& c) { return c.ConvertTimeForStreaks(90061); }, "01:01:01"},
    };
    for (const auto& c : cases)
    {
        // The rows share one assertion, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.convert(convertor), c.expected);
    }
    // The fraction of a second survives: 90.5 s is 90500 ms.
    EXPECT_EQ(convertor.GetTimeForBank(90.5), Platform::TimeSpan::FromMilliseconds(90500));
    EXPECT_EQ(convertor.GetPluralLocalizationTime(3, Framework::Timers::TimeLocalizationConstants::HourPlural), "3 h");
    // A key that is not taken as a plural throws, whereas a plural key whose text the language
    // lacks only gives an empty part, as the next test shows.
    EXPECT_THROW(convertor.GetPluralLocalizationTime(3, Framework::Timers::TimeLocalizationConstants::DayHourTimer),
                 Platform::KeyNotFoundException);
}

TEST_F(TimeTextTest, TheUnitPatternsAreTakenAgainAfterALanguageChangeAndNoMoreAfterDisposal)
{
    EXPECT_EQ(convertor.ConvertTimeForCards(59), "59 s left");
    // Counted after a first conversion, so the check holds whether the patterns are taken at
    // initialization or at first use.
    const int lookups = localization->lookups;
    EXPECT_EQ(convertor.ConvertTimeForCards(58), "58 s left");
    EXPECT_EQ(localization->lookups, lookups) << "the patterns are cached";

    localization->Change("fr");
    EXPECT_EQ(convertor.ConvertTimeForCards(59), "59 s restantes");
    // 61 is 1 min 1 s. The French sheet has no minute plural, so that part is empty and the space
    // joining it to the seconds is left in front.
    EXPECT_EQ(convertor.ConvertTimeForVoting(61, true, true, true, true), " 1 sec") << "a missing pattern is empty";

    // Disposal ends the subscription but keeps the patterns already taken: the text stays French
    // although the language is English again.
    convertor.Dispose();
    localization->Change("en");
    EXPECT_EQ(convertor.ConvertTimeForCards(59), "59 s restantes");
    EXPECT_TRUE(localization->LanguageHasChanged().IsEmpty());
}

TEST(StoredTicksTest, AMissingOrUnreadableTextIsTickZero)
{
    Support::TempFolder data;
    PlayerPrefs::Open(data.Path());
    const Platform::DateTime date(2024, 1, 15, 10, 0, 0);
    struct Case
    {
        // Null means the key is absent, as opposed to an empty text that is stored.
        const char* stored;
        Platform::DateTime date;
        Platform::TimeSpan span;
    };
    // Has to outlive the table, which holds only the pointer from c_str().
    const std::string dateTicks = std::to_string(date.Ticks());
    // Blanks around the number and a single sign are accepted; anything else unreadable gives
    // zero. A negative count is a valid span but not a date. The last row is one tick past the
    // latest date .NET's range allows, so the date falls to zero while the span, a 64-bit count,
    // keeps it. The row of twenty nines does not fit 64 bits and gives zero for both.
    const Case cases[] = {
        {nullptr, Platform::DateTime(0), Platform::TimeSpan::Zero()},
        {dateTicks.c_str(), date, Platform::TimeSpan(date.Ticks())},
        {" 12 ", Platform::DateTime(12), Platform::TimeSpan(12)},
        {"+12", Platform::DateTime(12), Platform::TimeSpan(12)},
        {"-5", Platform::DateTime(0), Platform::TimeSpan(-5)},
        {"+-5", Platform::DateTime(0), Platform::TimeSpan::Zero()},
        {"", Platform::DateTime(0), Platform::TimeSpan::Zero()},
        {"soon", Platform::DateTime(0), Platform::TimeSpan::Zero()},
        {"12x", Platform::DateTime(0), Platform::TimeSpan::Zero()},
        {"99999999999999999999", Platform::DateTime(0), Platform::TimeSpan::Zero()},
        {"3155378976000000000", Platform::DateTime(0), Platform::TimeSpan(3155378976000000000)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        if (c.stored)
            PlayerPrefs::SetString("Ticks", c.stored);
        else
            PlayerPrefs::DeleteKey("Ticks");
        EXPECT_EQ(Framework::Timers::DateTimeSpanExtension::GetDateTimeFromPlayerPrefs("Ticks"), c.date);
        EXPECT_EQ(Framework::Timers::DateTimeSpanExtension::GetTimeSpanFromPlayerPrefs("Ticks"), c.span);
    }
    // Closed while the temporary folder still exists, since the folder goes at the end of the
    // scope.
    PlayerPrefs::Close();
}

} // namespace
