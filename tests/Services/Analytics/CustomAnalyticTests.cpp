// The server sink against the local server over REST: one collect request per event, sent
// without awaiting; the filter; default events never sent; a failed call lost without reaching
// the caller.

#include "API/RestTestSupport.h"
#include "AccountStore.h"
#include "AnalyticsOperations.h"
#include "Framework/Analytics/DefaultEvents/DefaultEventModels.h"
#include "Platform/Engine/WallClock.h"
#include "Services/Analytics/CustomAnalytic.h"
#include "Support/Tasks/ScopedUnobservedFailureHandler.h"

#include <gtest/gtest.h>
#include <set>

namespace AnalyticsTests
{
namespace
{

using Drapo::Api::Analytics::AnalyticProvider;
using Drapo::Api::Analytics::AnalyticsParameters;
using Drapo::Api::Analytics::FilteringType;
using Drapo::ApplicationLayer::Analytics::CustomAnalytic;
using Platform::Text::JsonValue;

class CustomAnalyticTest : public ServiceTests::RestTest
{
protected:
    CustomAnalyticTest()
    {
        const auto now = Platform::DateTimeOffset(Platform::Engine::WallClock::UtcNow());
        auto [id, token] = server.Server().Accounts().Run(
            [&](DevServer::AccountStore::Transaction& t)
            {
                int account = t.CreateAccount({}, {}, now);
                return std::pair(account, t.IssueAccessToken(account, now));
            });
        player = id;
        Await(rest->SetAccessToken(token));
    }
    // The handler counts into this fixture: a failure that the base's end still drains must not
    // reach it once it is gone.
    ~CustomAnalyticTest() override { Platform::SetUnobservedExceptionHandler(nullptr); }

    std::vector<DevServer::CollectedEvent> Collected() { return server.Server().Analytics().Of(player); }

    bool PumpUntilCollected(size_t count)
    {
        return Support::PumpUntil(
            loop, [&] { return Collected().size() >= count; }, 16);
    }

    int player = 0;
    int unobserved = 0;
    // Put back in this fixture's destructor, before the base's teardown drains the loop: a failure
    // that surfaces then reaches the default handler, not this destroyed fixture.
    Support::ScopedUnobservedFailureHandler unobservedHandler{[this](const std::exception_ptr&)
                                                              { ++unobserved; }};
    CustomAnalytic sink{rest};
};

TEST_F(CustomAnalyticTest, EachEventIsOneRequestWithItsNameTimeAndData)
{
    AnalyticsParameters first;
    first.Set("level", 7);
    first.Set("stage_time", int64_t{5'000'000'000});
    first.Set("starpass_value", 12.2);
    first.Set("tutorial_state",
              Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps::TutorialSubmitLook);
    first.Set("clothes_id", std::vector<int32_t>{1, 2});
    first.Set("clothes_currency", std::vector<std::string>{"coin"});
    first.Set("sticker_amount", std::vector<std::optional<int32_t>>{3, std::nullopt});
    first.Set("profile_id", nullptr);
    first.Set("is_enabled", true);

    const auto before = Platform::DateTimeOffset(Platform::Engine::WallClock::Now());
    sink.LogEvent("first_event", &first, FilteringType::None, {});
    sink.LogEvent("second_event", nullptr, FilteringType::None, {});
    ASSERT_TRUE(PumpUntilCollected(2));

    EXPECT_EQ(Route(DevServer::Operations::IServerAnalytics::CollectEvents.Info).Requests(), 2);
    // Two requests in flight at once may arrive in either order.
    auto events = Collected();
    ASSERT_EQ(events.size(), 2u);
    if (*events[0].Name != "first_event")
        std::swap(events[0], events[1]);
    EXPECT_EQ(*events[0].Name, "first_event");
    EXPECT_EQ(*events[1].Name, "second_event");
    ASSERT_TRUE(events[0].Time.has_value());
    EXPECT_GE(events[0].Time->UtcDateTime(), before.UtcDateTime());
    EXPECT_EQ(JsonValue(*events[0].Data).ToJson(),
              R"({"level":7,"stage_time":5000000000,"starpass_value":12.2,"tutorial_state":9,)"
              R"("clothes_id":[1,2],"clothes_currency":["coin"],"sticker_amount":[3,null],"profile_id":null,)"
              R"("is_enabled":true})");
    EXPECT_TRUE(events[1].Data.IsNull());
    EXPECT_EQ(unobserved, 0);
}

// Only the filter decides; default events never go.
TEST_F(CustomAnalyticTest, TheFilterAndDefaultEventsDecideWhatIsSent)
{
    AnalyticsParameters parameters;
    sink.LogEvent("excluded", &parameters, FilteringType::ExcludeServices,
                  {AnalyticProvider::CustomAnalytic});
    sink.LogEvent("not_included", &parameters, FilteringType::IncludeServices, {AnalyticProvider::Firebase});
    sink.LogDefaultEvent(Framework::Analytics::DefaultEvents::Model::OpenApplicationModel(),
                         FilteringType::None, {});
    sink.LogEvent("others_excluded", &parameters, FilteringType::ExcludeServices,
                  {AnalyticProvider::AppsFlyer});
    sink.LogEvent("included", &parameters, FilteringType::IncludeServices,
                  {AnalyticProvider::CustomAnalytic});
    ASSERT_TRUE(PumpUntilCollected(2));
    Support::PumpFrames(loop, 5);

    auto events = Collected();
    ASSERT_EQ(events.size(), 2u);
    std::set<std::string> names = {*events[0].Name, *events[1].Name};
    EXPECT_EQ(names, (std::set<std::string>{"others_excluded", "included"}));
    EXPECT_EQ(sink.Provider(), AnalyticProvider::CustomAnalytic);
    EXPECT_TRUE(sink.Initialize().IsCompleted());
}

// The caller returns before the request ends; a failed call reaches the unobserved-failure
// handler and the next event goes as usual.
TEST_F(CustomAnalyticTest, AFailedCallIsLostWithoutReachingTheCaller)
{
    Route(DevServer::Operations::IServerAnalytics::CollectEvents.Info).AnswerNext(500, 1, "collect refused");
    AnalyticsParameters parameters;
    EXPECT_NO_THROW(sink.LogEvent("lost", &parameters, FilteringType::None, {}));
    EXPECT_TRUE(Support::PumpUntil(
        loop, [&] { return unobserved == 1; }, 16));

    sink.LogEvent("kept", &parameters, FilteringType::None, {});
    ASSERT_TRUE(PumpUntilCollected(1));
    auto events = Collected();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(*events[0].Name, "kept");
}

} // namespace
} // namespace AnalyticsTests
