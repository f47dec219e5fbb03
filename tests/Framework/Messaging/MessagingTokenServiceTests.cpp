/*
 * A relay keeps the last token it was sent, passes each new one to the present subscribers in
 * subscription order and replays a usable one to whoever subscribes later. The tests record calls
 * in a list and compare it whole, so order and repeats count as much as content. Subscriptions end
 * through Dispose, from outside or from within the handler.
 */
#include "Framework/Messaging/MessagingTokenService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Framework::Messaging::MessagingTokenService;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(MessagingTokenRelayTest, ALateSubscriberGetsTheKeptTokenAtOnceAndEarlierOnesAreNotCalledAgain)
{
    MessagingTokenService relay;
    std::vector<std::string> heard;
    auto early = relay.OnTokenReceived([&](const std::string& t, Platform::IDisposable&) { heard.push_back("early " + t); });
    relay.SendToken("tok-1");
    // The replay happens inside this call, before the subscription object is returned.
    auto late = relay.OnTokenReceived([&](const std::string& t, Platform::IDisposable&) { heard.push_back("late " + t); });
    EXPECT_THAT(heard, ElementsAre("early tok-1", "late tok-1"));

    relay.SendToken("tok-2");
    EXPECT_THAT(heard, ElementsAre("early tok-1", "late tok-1", "early tok-2", "late tok-2")) << "subscription order";

    late.Dispose();
    relay.SendToken("tok-3");
    EXPECT_EQ(heard.back(), "early tok-3");
    // Four calls before the dispose and one after: 5, so the disposed subscriber heard nothing.
    EXPECT_EQ(heard.size(), 5u);
    early.Dispose();
}

TEST(MessagingTokenRelayTest, AnEmptyOrBlankTokenReachesPresentSubscribersButIsNotReplayed)
{
    for (const std::string token : {"", "  \t"})
    {
        SCOPED_TRACE("'" + token + "'");
        MessagingTokenService relay;
        // A usable token goes first so that the blank one has something to replace. Had the blank
        // been ignored, the late subscriber would hear tok-1.
        relay.SendToken("tok-1");
        std::vector<std::string> present;
        auto first = relay.OnTokenReceived([&](const std::string& t, Platform::IDisposable&) { present.push_back(t); });
        relay.SendToken(token);
        EXPECT_THAT(present, ElementsAre("tok-1", token));

        std::vector<std::string> late;
        auto second = relay.OnTokenReceived([&](const std::string& t, Platform::IDisposable&) { late.push_back(t); });
        EXPECT_THAT(late, IsEmpty()) << "the kept token is the blank one";
        first.Dispose();
        second.Dispose();
    }
}

TEST(MessagingTokenRelayTest, AHandlerMayUnsubscribeItselfInsideItsCall)
{
    MessagingTokenService relay;
    std::vector<std::string> heard;
    // The boot's shape: hear the first token, then stop; here both on the call at subscription
    // and on a call of a send.
    auto once = relay.OnTokenReceived(
        [&](const std::string& t, Platform::IDisposable& self)
        {
            heard.push_back("once " + t);
            self.Dispose();
        });
    auto always = relay.OnTokenReceived([&](const std::string& t, Platform::IDisposable&) { heard.push_back("always " + t); });
    relay.SendToken("tok-1");
    relay.SendToken("tok-2");
    EXPECT_THAT(heard, ElementsAre("once tok-1", "always tok-1", "always tok-2"));

    heard.clear();
    // The kept token is tok-2, so the handler runs before replayedOnce has been assigned. Only the
    // handle passed as self can end the subscription at that moment.
    auto replayedOnce = relay.OnTokenReceived(
        [&](const std::string& t, Platform::IDisposable& self)
        {
            heard.push_back("replayed " + t);
            self.Dispose();
        });
    relay.SendToken("tok-3");
    EXPECT_THAT(heard, ElementsAre("replayed tok-2", "always tok-3"));
    // Two of these three already ended themselves, so a second Dispose must be harmless.
    once.Dispose();
    always.Dispose();
    replayedOnce.Dispose();
}

} // namespace
