/*
 * Checks what the Firebase wrappers pass between the game's interfaces and the SDK classes.
 * Analytics goes outward: parameters are collected in order, converted by their kind and read back
 * from the SDK's event list. Messaging comes inward: the SDK is given a token and messages, which
 * reach the handlers when the pending work is drained. The locator is shared static state, so the
 * container set last decides which wrappers it hands out. The settings test compares addresses
 * derived from the server with those named in a JSON file.
 */
#include "Api/Analytics/AnalyticsParameters.h"
#include "Framework/Configs/BuildSettings.h"
#include "Framework/Firebase/FirebaseInstallerExtensions.h"
#include "Framework/Firebase/FirebaseServiceLocator.h"
#include "Framework/Firebase/FirebaseSettings.h"
#include "Framework/Firebase/MobileFirebaseAnalytics.h"
#include "Platform/Core/Guid.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Sdk/Firebase/FirebaseAnalytics.h"
#include "Platform/Sdk/Firebase/FirebaseMessaging.h"
#include "Support/FrameworkTestSupport.h"
#include "Support/MarkerTokens.h"
#include "Support/Tasks/FrameLoop.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Drapo::Api::Firebase;
using Drapo::Api::Analytics::AnalyticsParameters;
using Drapo::Api::Analytics::AnalyticsValue;
using Framework::Firebase::FirebaseServiceLocator;
using Platform::Sdk::Firebase::FirebaseAnalytics;
using Platform::Sdk::Firebase::Parameter;
using testing::ElementsAre;

// Has no member for 9, which the text-form checks below use to reach the case of a value without a
// name.
enum class Prize
{
    Coin = 1,
    Diamond = 2,
};

// The unnamed parameter just selects the overload by type. It has to stand in the enum's own
// namespace, where argument-dependent lookup finds it. Prize::Diamond thus becomes "Diamond",
// while a value missing from the table, such as 9, becomes its number.
constexpr auto EnumMembers(Prize)
{
    return Platform::Text::Enumeration<Prize>({{Prize::Coin, "Coin"}, {Prize::Diamond, "Diamond"}});
}

TEST(FirebaseLocatorTest, TheContainerAndTheLocatorHandOutOneCrashWrapperUntilANewContainerIsSet)
{
    Platform::DI::DiContainer container;
    FirebaseServiceLocator::SetDIContainer(container);
    Framework::Firebase::FirebaseInstallerExtensions::BindFirebase(container);

    // Held until the end of the test. This keeps the first wrapper alive, so the second one cannot
    // get the same address and pass for the same object in the EXPECT_NE below.
    auto first = container.Resolve<ICrashlytics>();
    EXPECT_EQ(first, container.Resolve<ICrashlytics>());
    // Container and locator must agree on the instance, or callers coming through one would not
    // share state with callers coming through the other.
    EXPECT_EQ(first, FirebaseServiceLocator::Instance()->Crashlytics());
    EXPECT_EQ(container.Resolve<IFirebaseAnalytics>(), FirebaseServiceLocator::Instance()->Analytics());
    EXPECT_EQ(container.Resolve<IFirebaseRemoteConfig>(), FirebaseServiceLocator::Instance()->RemoteConfig());

    Platform::DI::DiContainer next;
    FirebaseServiceLocator::SetDIContainer(next);
    Framework::Firebase::FirebaseInstallerExtensions::BindFirebase(next);
    auto second = next.Resolve<ICrashlytics>();
    EXPECT_NE(second, first) << "a new container gets a new locator with new wrappers";
    EXPECT_EQ(second, FirebaseServiceLocator::Instance()->Crashlytics());
}

// Each value kind, as the analytics SDK receives it: 32-bit integers as integers, floats and
// doubles as floating-point numbers, texts as they are, every other kind as its text form, nulls
// left out.
TEST(FirebaseAnalyticsWrapperTest, ConvertsEachParameterByItsKindInItsOrder)
{
    AnalyticsParameters parameters;
    parameters.Add("int", 5);
    parameters.Add("double", 2.5);
    parameters.Add("float", 2.5f);
    parameters.Add("text", "a");
    // The declared type decides, not the size of the number: this 5 arrives as the text "5", while
    // the 32-bit 5 above arrives as an integer.
    parameters.Add("long", int64_t{5});
    parameters.Add("bool", true);
    parameters.Add("none", nullptr);
    parameters.Add("enum", Prize::Diamond);
    // Given in upper case and expected in lower case, so the text is formatted from the parsed
    // value and not copied from the input.
    parameters.Add("guid", Platform::Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    parameters.Add("ints", std::vector<int32_t>{1, 2, 3});
    // The quote inside b"c makes the list's text form show its JSON escaping.
    parameters.Add("texts", std::vector<std::string>{"a", "b\"c"});
    // An optional with a value counts as the value's own kind, here the integer 7; an empty one is
    // treated like a null.
    parameters.Add("nullable", std::optional<int32_t>(7));
    parameters.Add("nullable none", std::optional<int32_t>());
    // 2.5 is exact in both widths, but 0.1f is not: widened to double it is about
    // 0.100000001490116. The expected value is therefore double(0.1f) and not 0.1.
    parameters.Add("small float", 0.1f);

    Framework::Firebase::MobileFirebaseAnalytics wrapper;
    wrapper.LogEvent("look_submitted", parameters);
    wrapper.LogEvent("app_open", {});

    const auto events = FirebaseAnalytics::Events();
    // Stops the test here on a wrong count, because the lines below index both events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "look_submitted");
    // Twelve of the fourteen parameters arrive, in the order they were added; "none" and "nullable
    // none" are missing. The integers are compared as int64_t because that is the type the SDK's
    // parameter holds, even for a 32-bit source.
    EXPECT_THAT(events[0].Parameters,
                ElementsAre(Parameter{"int", int64_t{5}}, Parameter{"double", 2.5}, Parameter{"float", 2.5},
                            Parameter{"text", std::string("a")}, Parameter{"long", std::string("5")},
                            Parameter{"bool", std::string("True")}, Parameter{"enum", std::string("Diamond")},
                            Parameter{"guid", std::string("0f8fad5b-d9cb-469f-a165-70867728950e")},
                            Parameter{"ints", std::string("[1,2,3]")},
                            Parameter{"texts", std::string(R"(["a","b\"c"])")},
                            Parameter{"nullable", int64_t{7}}, Parameter{"small float", double(0.1f)}));
    EXPECT_EQ(events[1].Name, "app_open");
    EXPECT_TRUE(events[1].Parameters.empty());

    // The text forms the sinks that send texts use.
    EXPECT_EQ(AnalyticsValue(0.1f).ToText(), "0.1") << "a float's own shortest digits, not its double's";
    EXPECT_EQ(AnalyticsValue(false).ToText(), "False");
    // A null inside a list is written as null so that the other elements keep their places,
    // whereas an empty value on its own gives an empty text.
    EXPECT_EQ(AnalyticsValue(std::vector<std::optional<int32_t>>{2, std::nullopt}).ToText(), "[2,null]");
    EXPECT_EQ(AnalyticsValue(static_cast<Prize>(9)).ToText(), "9");
    EXPECT_EQ(AnalyticsValue(std::optional<int32_t>()).ToText(), "");
}

TEST(FirebaseAnalyticsWrapperTest, SetReplacesAValueWhereItStandsAndAddRefusesAPresentKey)
{
    AnalyticsParameters parameters;
    parameters.Add("a", 1);
    parameters.Add("b", 2);
    // Changes the kind from integer to text as well as the value; the entry stays in front of "b".
    parameters.Set("a", "one");
    // The refused Add must leave the collection as it was, which the size of 2 confirms.
    EXPECT_THROW(parameters.Add("b", 3), Platform::ArgumentException);
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters.begin()->first, "a");
    EXPECT_EQ(parameters.begin()->second, AnalyticsValue("one"));
}

class FirebaseMessagingWrapperTest : public Support::FrameLoopTest
{
protected:
    std::shared_ptr<IFirebaseMessaging> messaging = FirebaseServiceLocator::Instance()->Messaging();
    std::vector<std::string> tokens;
    std::vector<FirebaseMessagingMessage> messages;
    // Borrowed from the event to compare identity: handlers must be called with the wrapper they
    // were registered on, not with some other sender.
    const IFirebaseMessaging* sender = nullptr;
};

TEST_F(FirebaseMessagingWrapperTest, TheTokenArrivesOnceRegistrationIsOnAndMessagesKeepTheirData)
{
    const std::string token = Support::MarkerToken("push");
    // Set before Initialize, so the token is already there when the handlers are registered, and
    // it still waits for the drain.
    Platform::Sdk::Firebase::FirebaseMessaging::SetToken(token);
    // Both handlers write to fixture members by reference, so the fixture must outlive their
    // calls.
    auto initialized = messaging->Initialize(
        [&](const IFirebaseMessaging& from, const FirebaseMessagingTokenReceivedEventArgs& args)
        {
            sender = &from;
            tokens.push_back(args.Token());
        },
        [&](const IFirebaseMessaging& from, const FirebaseMessagingMessageReceivedEventArgs& args)
        {
            sender = &from;
            messages.push_back(args.Message());
        });
    ASSERT_TRUE(initialized.IsCompletedSuccessfully());
    EXPECT_TRUE(tokens.empty()) << "events come on the main thread's next drain";
    DrainPending();
    EXPECT_THAT(tokens, ElementsAre(token));
    EXPECT_EQ(sender, messaging.get());

    // The places are notification, sender, link and data, as the reads below show. This message
    // carries neither a notification nor a link.
    Platform::Sdk::Firebase::FirebaseMessaging::DeliverMessage(
        {std::nullopt, "sender-1", std::nullopt, {{"messageType", "reward"}, {"dialog_class", "BankDialog"}}});
    Platform::Sdk::Firebase::FirebaseMessaging::DeliverMessage(
        {Platform::Sdk::Firebase::FirebaseNotification{"Title", "Body", {{"channel_id"}}}, "sender-2",
         "https://example.org/open", {}});
    // One drain hands over both messages, in the order they were delivered.
    DrainPending();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_FALSE(messages[0].Notification().has_value()) << "a data-only message";
    EXPECT_EQ(messages[0].From(), "sender-1");
    // The pairs come back sorted by key: "dialog_class" stands first although "messageType" was
    // given first.
    EXPECT_THAT(messages[0].Data(), ElementsAre(testing::Pair("dialog_class", "BankDialog"),
                                                testing::Pair("messageType", "reward")));
    ASSERT_TRUE(messages[1].Notification().has_value());
    EXPECT_EQ(messages[1].Notification()->Title(), "Title");
    ASSERT_TRUE(messages[1].Notification()->Android().has_value());
    EXPECT_EQ(messages[1].Notification()->Android()->ChannelId(), "channel_id");
    EXPECT_EQ(messages[1].Link(), "https://example.org/open");
}

TEST(FirebaseSettingsTest, TheStandInsFollowTheServerAddressUnlessTheSettingsFileNamesTheirs)
{
    const auto defaults = Framework::Firebase::FirebaseSettings::Read({}, "http://127.0.0.1:6001");
    EXPECT_EQ(defaults.RemoteConfigUrl, "http://127.0.0.1:6001/remote-config");
    EXPECT_EQ(defaults.AuthenticationUrl, "http://127.0.0.1:6001/identity/firebase/");
    // Has no value derived from the server address, so it stays empty unless the settings file
    // names it.
    EXPECT_FALSE(defaults.AppleRevokeTokenHost.has_value());

    Support::TempFolder folder;
    const auto path = folder.Path() / "settings.json";
    const std::string secret = Support::MarkerToken("apple-secret");
    // The stream is a temporary, destroyed at the end of this statement. That writes out and
    // closes the file before its permissions change and Load opens it.
    std::ofstream(path) << R"({"Firebase":{"RemoteConfigUrl":"http://127.0.0.1:7000/config"},)"
                        << R"("SignInWithApple":{"RevokeTokenHost":"127.0.0.1:7443","ClientId":"client",)"
                        << R"("ClientSecret":")" << secret << R"("}})";
    // Replaces the file's permissions, leaving group and others no access to a file that holds a
    // client secret.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    auto handler = std::make_shared<Support::RecordingHandler>();
    const auto file = Framework::Configs::BuildSettings::Load(path, std::make_shared<Platform::Logger>(handler));
    // This address ends in a slash and the one above does not, yet both give the same
    // AuthenticationUrl: joining adds no second slash.
    const auto read = Framework::Firebase::FirebaseSettings::Read(file, "http://127.0.0.1:6001/");
    EXPECT_EQ(read.RemoteConfigUrl, "http://127.0.0.1:7000/config");
    // The file has a Firebase section but no such key in it. Defaults are thus filled in key by
    // key, not for a section as a whole.
    EXPECT_EQ(read.AuthenticationUrl, "http://127.0.0.1:6001/identity/firebase/");
    EXPECT_EQ(read.AppleRevokeTokenHost, "127.0.0.1:7443");
    EXPECT_EQ(read.AppleClientSecret, secret);
    EXPECT_TRUE(handler->Lines().empty()) << "values with defaults are read without a line";
}

} // namespace
