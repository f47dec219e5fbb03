// Push messages, the reminders scheduled around focus changes and the Android side beneath them.
#include "Framework/Messaging/AndroidFirebaseMessaging.h"
#include "Framework/Messaging/FirebaseMessagingService.h"
#include "Framework/Messaging/MessagingInstaller.h"
#include "Framework/Messaging/MessagingSettingsInstaller.h"
#include "Framework/Messaging/MessagingTokenService.h"
#include "Framework/Messaging/NullPushNotification.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlatformEvent.h"
#include "Platform/Sdk/Android/AndroidBridge.h"
#include "Platform/Sdk/Localization/LanguageSource.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"
#include "Platform/Sdk/Notifications/NotificationCenter.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/FrameworkTestSupport.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Drapo::Api::Firebase::FirebaseMessagingAndroidNotificationParams;
using Drapo::Api::Firebase::FirebaseMessagingMessage;
using Drapo::Api::Firebase::FirebaseMessagingMessageReceivedEventArgs;
using Drapo::Api::Firebase::FirebaseMessagingNotification;
using Drapo::Api::Firebase::FirebaseMessagingTokenReceivedEventArgs;
using Drapo::Api::Messaging::MessageEventArgs;
using Framework::Messaging::AndroidFirebaseMessaging;
using Framework::Messaging::FirebaseMessagingService;
using Framework::Messaging::MessagingSettings;
using Framework::Messaging::ScheduleMessage;
using Platform::Engine::PlatformEvent;
using Platform::Sdk::Notifications::NotificationCenter;
using testing::ElementsAre;
using testing::IsEmpty;

// The messaging product: keeps every pair of handlers it is given; a test delivers to all.
class FakeFirebaseMessaging final : public Drapo::Api::Firebase::IFirebaseMessaging
{
public:
    // Appending rather than replacing lets a test see a double attachment: two calls leave two
    // entries, and each delivery would then be heard twice.
    Platform::Task<> Initialize(TokenReceivedHandler token, MessageReceivedHandler message) override
    {
        tokenHandlers.push_back(std::move(token));
        messageHandlers.push_back(std::move(message));
        return Platform::Task<>::CompletedTask();
    }
    // Handlers are called in attachment order, inside this call, so their effects can be checked
    // as soon as it returns. An exception that leaves a handler leaves Deliver too. Before
    // Initialize there are no handlers and the message goes nowhere.
    void Deliver(FirebaseMessagingMessage message) const
    {
        const FirebaseMessagingMessageReceivedEventArgs args(std::move(message));
        for (const auto& handler : messageHandlers)
            handler(*this, args);
    }
    void DeliverToken(const std::string& token) const
    {
        const FirebaseMessagingTokenReceivedEventArgs args(token);
        for (const auto& handler : tokenHandlers)
            handler(*this, args);
    }

    std::vector<TokenReceivedHandler> tokenHandlers;
    std::vector<MessageReceivedHandler> messageHandlers;
};

// The start-up with a passed check: installs each service as it registers.
class InstallingInitializer final : public Drapo::Api::Firebase::IFirebaseServicesInitializer
{
public:
    bool InitializationFailed() const override { return false; }
    // Install runs within the registration and its task is handed straight back, so a service is
    // attached without waiting for Initialize, which does nothing here.
    Platform::Task<> AddInstaller(std::shared_ptr<Drapo::Api::Firebase::IFirebaseService> service) override
    {
        return service->Install();
    }
    Platform::Task<> Initialize() override { return Platform::Task<>::CompletedTask(); }
};

// Without a second argument this makes a data-only push: no notification block, an empty sender
// and no link.
FirebaseMessagingMessage Push(std::map<std::string, std::string> data,
                              std::optional<FirebaseMessagingNotification> notification = std::nullopt)
{
    return FirebaseMessagingMessage(std::move(notification), "", std::nullopt, std::move(data));
}

// The fire time stays text and is not checked here, so a test can pass one that does not parse and
// meet the failure only when the reminder is scheduled.
ScheduleMessage Reminder(std::string title, std::string body, std::string fireTime, bool repeat)
{
    ScheduleMessage message;
    message.notificationDescriptor = {std::move(title), std::move(body)};
    message.fireTime = std::move(fireTime);
    message.repeat = repeat;
    return message;
}

// Members are built in the order declared and destroyed in reverse, so the data folder and the
// loop are there before the logger and the fakes and outlast them. Keep that order when adding a
// member that depends on another.
class MessagingTest : public testing::Test
{
protected:
    // Each call makes a new implementer over the same shared fakes, so its work can be watched
    // through firebase, tokens and the recorded log.
    std::shared_ptr<AndroidFirebaseMessaging> MakeImplementer()
    {
        return std::make_shared<AndroidFirebaseMessaging>(firebase, logger, initializer, tokens);
    }
    // The service shares the fixture's settings object; tests fill it before they call this.
    std::shared_ptr<FirebaseMessagingService>
    MakeService(std::shared_ptr<Framework::Messaging::IPushNotification> implementer)
    {
        return std::make_shared<FirebaseMessagingService>(settings, std::move(implementer), logger);
    }
    std::vector<std::string> Lines() const { return handler->Lines(); }
    // Compares whole lines, level prefix included, not parts of them. A line with a variable tail
    // has to be matched by its start instead, as some tests do with rfind on the last line.
    std::size_t Count(const std::string& line) const
    {
        const auto lines = Lines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }

    Support::DataFolder data;
    Support::EngineLoop loop;
    std::shared_ptr<Support::RecordingHandler> handler = std::make_shared<Support::RecordingHandler>();
    std::shared_ptr<Platform::Logger> logger = std::make_shared<Platform::Logger>(handler);
    std::shared_ptr<FakeFirebaseMessaging> firebase = std::make_shared<FakeFirebaseMessaging>();
    std::shared_ptr<InstallingInitializer> initializer = std::make_shared<InstallingInitializer>();
    // The same relay is given to the implementer and subscribed to by the token test, which is how
    // a delivered token can be followed from end to end.
    std::shared_ptr<Framework::Messaging::MessagingTokenService> tokens =
        std::make_shared<Framework::Messaging::MessagingTokenService>();
    std::shared_ptr<MessagingSettings> settings = std::make_shared<MessagingSettings>();
};

TEST_F(MessagingTest, PushesAreKeptThenRaisedAndHandledOnceAfterTwoReboots)
{
    auto service = MakeService(MakeImplementer());
    // The first pass is the boot and the other two are reboots within one process. Were the
    // handlers attached on each pass, a single push would be heard three times.
    for (int boot = 0; boot < 3; ++boot)
        ASSERT_TRUE(service->Initialize(false).IsCompletedSuccessfully());
    EXPECT_EQ(firebase->messageHandlers.size(), 1u) << "the handlers are attached once per process";
    EXPECT_EQ(Count("Log: Messaging: Firebase Messaging Initialized"), 1u);

    std::vector<std::string> heard;
    // The listener reads the history size during its own call, so "history 1" on the first push
    // can only appear if the push was stored before it was raised.
    auto subscription = service->OnMessageReceive(
        [&](const MessageEventArgs& args)
        {
            heard.push_back(std::string(args.IsRemote ? "remote" : "local") + " history " +
                            std::to_string(service->MessageHistory().size()));
        });
    firebase->Deliver(FirebaseMessagingMessage(
        FirebaseMessagingNotification("Sale", "Half price",
                                      FirebaseMessagingAndroidNotificationParams("promo")),
        "sender-1", std::string("https://example.com/a"),
        {{"messageType", "remote"}, {"dialog_class", "Shop"}}));
    // Two ways to count as local: a value that differs from "remote" only in case, and no
    // messageType at all.
    firebase->Deliver(Push({{"messageType", "Remote"}}));
    firebase->Deliver(Push({}));
    EXPECT_THAT(heard, ElementsAre("remote history 1", "local history 2", "local history 3"))
        << "each push once, kept before it is raised; only \"remote\" exactly is remote";
    // The data is listed in key order, not in the order given above: dialog_class sorts before
    // messageType.
    EXPECT_EQ(
        Count("Log: Messaging: Received a new message\n\ntitle: Sale\nbody: Half price\nandroid channel_id: "
              "promo\nfrom: sender-1\nlink: https://example.com/a\ndata:  dialog_class: Shop  messageType: "
              "remote"),
        1u);

    const auto& dataOnly = service->MessageHistory()[1].MessageArgs;
    // With no notification block in the push, title and body are absent, not empty strings.
    EXPECT_FALSE(dataOnly.NotificationData.Title);
    EXPECT_FALSE(dataOnly.NotificationData.Body);
    ASSERT_TRUE(dataOnly.Data);
    EXPECT_EQ(dataOnly.Data->at("messageType"), "Remote");
    // Exact equality holds only because the clock does not move between the delivery and this
    // check.
    EXPECT_EQ(service->MessageHistory()[0].ReceiveTime, Platform::Engine::WallClock::Now());

    // The token reaches the relay once and no log line.
    std::vector<std::string> relayed;
    auto tokenSubscription = tokens->OnTokenReceived([&](const std::string& token, Platform::IDisposable&)
                                                     { relayed.push_back(token); });
    firebase->DeliverToken("secret-push-token");
    EXPECT_THAT(relayed, ElementsAre("secret-push-token"));
    // The logged line ends after the colon and space, where the token would have stood.
    EXPECT_EQ(Count("Log: Messaging: Received Registration Token: "), 1u);
    // The count above would not notice the token in some other line, so each recorded line is
    // searched as well.
    for (const auto& line : Lines())
        EXPECT_EQ(line.find("secret-push-token"), std::string::npos) << line;
}

TEST_F(MessagingTest, AThrowingListenerIsLoggedAndAHugePushIsStillKept)
{
    auto service = MakeService(MakeImplementer());
    ASSERT_TRUE(service->Initialize(true).IsCompletedSuccessfully());
    // Deliver has no catch of its own, so an exception that got past the service would end the
    // test at the delivery. The service has to turn it into a log line.
    auto subscription = service->OnMessageReceive(
        [](const MessageEventArgs&) { throw Platform::InvalidOperationException("listener broke"); });
    std::map<std::string, std::string> huge;
    // The keys run from key0 to key4999, all different, with 100 characters each: 500,000
    // characters of values that must be kept without truncation.
    for (int i = 0; i < 5000; ++i)
        huge["key" + std::to_string(i)] = std::string(100, 'x');
    firebase->Deliver(Push(huge));
    ASSERT_EQ(service->MessageHistory().size(), 1u);
    EXPECT_EQ(service->MessageHistory()[0].MessageArgs.Data->size(), 5000u);
    EXPECT_EQ(Count("Error: MessagingController: Failed to handle push receive"), 1u);
}

TEST_F(MessagingTest, RemindersAreScheduledOnceWhenTheApplicationIsLeftAndCancelledOnReturn)
{
    // With localization off, title and body are shown as written instead of being looked up as
    // keys.
    settings->useLocalization = false;
    // The dates are month first. The three entries cover a past time that repeats, a future time
    // that fires once and a future time that repeats.
    settings->notifications = {Reminder("Old", "Long gone", "01/01/2000 08:00:00", true),
                               Reminder("Come back", "Your look waits", "12/31/2099 18:30:00", false),
                               Reminder("Daily", "New challenge", "12/31/2099 09:00:00", true)};
    auto implementer = MakeImplementer();
    auto service = MakeService(implementer);
    ASSERT_TRUE(service->Initialize(true).IsCompletedSuccessfully());
    // Read after Initialize, so the 1 also shows that initialising does not cancel a second time.
    EXPECT_EQ(NotificationCenter::CancelAllCount(), 1) << "construction cancels";

    // No return lies between the two losses, so the second must be recognised as already served.
    // Otherwise the two future reminders would be scheduled twice, giving four.
    loop.Deliver(PlatformEvent::Focus(false));
    loop.Deliver(PlatformEvent::Focus(false));
    auto scheduled = NotificationCenter::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u) << "two losses schedule once; the past one is skipped though it repeats";
    EXPECT_EQ(Count("Log: MessagingController: Ignored push notification with message 'Long gone'"), 1u);
    EXPECT_EQ(Count("Log: MessagingController: Schedule notifications"), 1u);
    EXPECT_EQ(scheduled[0].Channel, "channel_id");
    EXPECT_EQ(scheduled[0].Notification.Title, "Come back");
    EXPECT_EQ(scheduled[0].Notification.Text, "Your look waits");
    EXPECT_EQ(scheduled[0].Notification.FireTime, Platform::DateTime(2099, 12, 31, 18, 30, 0));
    EXPECT_FALSE(scheduled[0].Notification.RepeatInterval);
    // The intent data carries title and body as JSON because opening the reminder rebuilds the
    // message from that text; the launch test further down feeds in this same string.
    EXPECT_EQ(scheduled[0].Notification.IntentData, R"({"Title":"Come back","Body":"Your look waits"})");
    // The repeat flag becomes an interval of one day, while a reminder that fires once has no
    // interval at all.
    EXPECT_EQ(scheduled[1].Notification.RepeatInterval, Platform::TimeSpan::FromDays(1));

    // The return does two things: it cancels what is pending and clears the way for the next loss
    // to schedule again.
    loop.Deliver(PlatformEvent::Focus(true));
    EXPECT_THAT(NotificationCenter::Scheduled(), IsEmpty());
    loop.Deliver(PlatformEvent::Focus(false));
    EXPECT_EQ(NotificationCenter::Scheduled().size(), 2u) << "the next loss schedules again";
    // A quit request also leads to scheduling, but the loss just before it has already done the
    // work, so the count stays 2 and does not become 4.
    loop.Deliver(PlatformEvent::QuitRequest());
    EXPECT_EQ(NotificationCenter::Scheduled().size(), 2u) << "quitting right after a loss adds nothing";
}

TEST_F(MessagingTest, LocalizedTextsAndAFireTimeThatDoesNotParse)
{
    // Replace swaps in this small table for what the source held, and the language is set before
    // the focus loss because the texts are looked up when the reminders are scheduled.
    Platform::Sdk::Localization::LocalizationManager::Sources().front()->ImportCsv(
        "Key,English\nPush/Title,Dress up!\nPush/Body,A new theme is live\n",
        Platform::Sdk::Localization::SpreadsheetUpdateMode::Replace);
    Platform::Sdk::Localization::LocalizationManager::SetCurrentLanguage("English");
    // Both entries use the same keys and differ only in the fire time. The second has the day
    // first and dots, which the month/day/year format does not accept; placed last, it fails after
    // one reminder has already gone through.
    settings->notifications = {Reminder("Push/Title", "Push/Body", "12/31/2099 18:30:00", false),
                               Reminder("Push/Title", "Push/Body", "31.12.2099 18:30", false)};
    auto service = MakeService(MakeImplementer());
    ASSERT_TRUE(service->Initialize(true).IsCompletedSuccessfully());

    loop.Deliver(PlatformEvent::Focus(false));
    auto scheduled = NotificationCenter::Scheduled();
    ASSERT_EQ(scheduled.size(), 1u) << "the entry before the bad one stays scheduled";
    EXPECT_EQ(scheduled[0].Notification.Title, "Dress up!");
    EXPECT_EQ(scheduled[0].Notification.Text, "A new theme is live");
    // Only the first entry gets this line: parsing the second one's time fails before it is
    // reached.
    EXPECT_EQ(Count("Log: MessagingController: Schedule push notification with message 'Push/Body'"), 1u)
        << "the line names the untranslated body";

    // Nothing was cancelled in between, so the reminder of the first loss is still there and the
    // first entry is scheduled once more before the bad one stops the run: 1 + 1 = 2.
    loop.Deliver(PlatformEvent::Focus(false));
    EXPECT_EQ(NotificationCenter::Scheduled().size(), 2u)
        << "the flag stayed clear: the next loss tries from the top";
}

TEST_F(MessagingTest, OpeningFromAReminderRaisesOneLocalMessageOncePerProcess)
{
    // The launch intent stands for a process started by a tap on a reminder, so it has to be in
    // place before the service initialises.
    NotificationCenter::SetLaunchIntent(Platform::Sdk::Notifications::NotificationIntent{
        7,
        "channel_id",
        {"Come back", "Your look waits", Platform::DateTime(2099, 1, 1), std::nullopt,
         R"({"Title":"Come back","Body":"Your look waits"})"}});
    auto service = MakeService(MakeImplementer());
    std::vector<MessageEventArgs> heard;
    // Subscribed before Initialize because the local message is raised during that call; a later
    // listener would find it only in the history.
    auto subscription =
        service->OnMessageReceive([&](const MessageEventArgs& args) { heard.push_back(args); });
    ASSERT_TRUE(service->Initialize(true).IsCompletedSuccessfully());
    ASSERT_TRUE(service->Initialize(true).IsCompletedSuccessfully()) << "a reboot";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].IsRemote);
    EXPECT_EQ(heard[0].NotificationData,
              Drapo::Api::Messaging::LocalNotificationData("Come back", "Your look waits"));
    // A reminder has no data map, which sets it apart from a push that carries an empty one.
    EXPECT_FALSE(heard[0].Data);
    EXPECT_EQ(service->MessageHistory().size(), 1u);
    EXPECT_EQ(Count("Log: Messaging: Receive local notification"), 1u);
    // Still one channel after two initialisations.
    ASSERT_EQ(NotificationCenter::Channels().size(), 1u);
    const auto channel = NotificationCenter::Channels()[0];
    EXPECT_EQ(channel.Name, "Default Channel");
    EXPECT_EQ(channel.Description, "Generic notifications");
    EXPECT_EQ(channel.Level, Platform::Sdk::Notifications::Importance::Default);
}

TEST_F(MessagingTest, ALaunchIntentWhoseDataIsNotJsonRaisesTheEmptyRecord)
{
    // The notification has its own title "t" and body "b", yet neither shows up below: the record
    // is built from the intent data alone. When that cannot be parsed, a message with empty texts
    // is still raised and kept, with an error in the log.
    NotificationCenter::SetLaunchIntent(Platform::Sdk::Notifications::NotificationIntent{
        7, "channel_id", {"t", "b", Platform::DateTime(2099, 1, 1), std::nullopt, "not json"}});
    auto service = MakeService(MakeImplementer());
    ASSERT_TRUE(service->Initialize(true).IsCompletedSuccessfully());
    ASSERT_EQ(service->MessageHistory().size(), 1u);
    EXPECT_EQ(service->MessageHistory()[0].MessageArgs.NotificationData,
              Drapo::Api::Messaging::LocalNotificationData("", ""));
    EXPECT_EQ(Count("Error: Messaging: Unable to parse local notification data"), 1u);
}

TEST_F(MessagingTest, PermissionAndTheSettingsPageGoThroughTheAndroidBridge)
{
    using Platform::Sdk::Android::AndroidRuntime;
    auto implementer = MakeImplementer();
    EXPECT_TRUE(implementer->GetPermission());
    AndroidRuntime::SetNotificationsEnabled(false);
    EXPECT_FALSE(implementer->GetPermission());

    // Asking for permission opens the application's details page in the system settings and shows
    // no prompt of its own.
    implementer->RequestPermission();
    ASSERT_EQ(AndroidRuntime::StartedActivities().size(), 1u);
    const auto intent = AndroidRuntime::StartedActivities()[0];
    EXPECT_EQ(intent.Action(), "android.settings.APPLICATION_DETAILS_SETTINGS");
    // The package URI tells Android whose details page to open.
    EXPECT_EQ(intent.Data().ToString(), std::string("package:") + AndroidRuntime::PackageName);
    EXPECT_THAT(intent.Categories(), ElementsAre("android.intent.category.DEFAULT"));
    EXPECT_EQ(intent.Flags(), 268435456);

    // Notifications are switched back on along with the failure, so the false that follows comes
    // from the failing bridge and not from the switch. A failed check counts as no permission.
    AndroidRuntime::SetFailing(true);
    AndroidRuntime::SetNotificationsEnabled(true);
    EXPECT_FALSE(implementer->GetPermission());
    // rfind with position 0 returns 0 only when the line starts with this text; what follows is
    // the failure's own message.
    EXPECT_EQ(Lines().back().rfind("Log: Messaging: Unable to check notification permission:\n", 0), 0u)
        << Lines().back();
    implementer->RequestPermission();
    EXPECT_EQ(Count("Error: Messaging: Unable to open app settings"), 1u);
    // The one activity is the earlier successful request; the failed one started nothing and threw
    // nothing.
    EXPECT_EQ(AndroidRuntime::StartedActivities().size(), 1u);
}

TEST_F(MessagingTest, InstallersBindOneServiceMadeAtStartAndTheSettingsFile)
{
    Platform::DI::DiContainer container;
    // The fakes are bound as instances first, so the messaging service made at start is wired to
    // them rather than to real ones.
    container.Bind<Drapo::Api::Firebase::IFirebaseMessaging>().FromInstance(firebase);
    container.Bind<Drapo::Api::Firebase::IFirebaseServicesInitializer>().FromInstance(initializer);
    container.Bind<Drapo::Api::Messaging::IMessagingTokenProvider>().FromInstance(tokens);
    container.Bind<Platform::ILogger>().FromInstance(logger);
    container.Install<Framework::Messaging::MessagingSettingsInstaller>();
    container.Install<Framework::Messaging::MessagingInstaller>();
    container.Start();
    // Checked before the first Resolve: the cancel comes from the service's constructor, so a
    // count of 1 proves that starting the container made it, and made it once.
    EXPECT_EQ(NotificationCenter::CancelAllCount(), 1) << "made when the container starts";
    auto service = container.Resolve<Drapo::Api::Messaging::IMessagingService>();
    auto history = container.Resolve<Drapo::Api::Messaging::IMessagingHistory>();
    // Two interfaces of one object may sit at different addresses. Casting to void* yields the
    // address of the whole object, so equality here means one shared service behind both.
    EXPECT_EQ(dynamic_cast<void*>(service.get()), dynamic_cast<void*>(history.get()));
    auto shipped = container.Resolve<MessagingSettings>();
    EXPECT_TRUE(shipped->UseLocalization());
    EXPECT_THAT(shipped->Notifications(), IsEmpty()) << "the shipped asset lists no reminders";
    container.Dispose();

    const auto path = data.Path() / "MessagingSettings.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(path)
        << R"({"useLocalization":false,"notifications":[{"notificationDescriptor":{"title":"T","body":"B"},)"
           R"("fireTime":"12/31/2099 18:30:00","repeat":true}]})";
    auto read = Framework::Messaging::MessagingSettingsInstaller::Load(path, *logger);
    ASSERT_EQ(read->Notifications().size(), 1u);
    EXPECT_FALSE(read->UseLocalization());
    EXPECT_EQ(read->Notifications()[0].FireTime(), Platform::DateTime(2099, 12, 31, 18, 30, 0));
    // The reverse of the parse above: a message built from a DateTime writes it in the same
    // month-first text, so settings survive a round trip.
    EXPECT_EQ(ScheduleMessage({"T", "B"}, Platform::DateTime(2099, 12, 31, 18, 30, 0), true).fireTime,
              "12/31/2099 18:30:00");

    // Opening the file again empties it first, leaving only the broken text. Load answers with
    // settings that hold no reminders and logs an error instead of throwing.
    std::ofstream(path) << "[broken";
    auto broken = Framework::Messaging::MessagingSettingsInstaller::Load(path, *logger);
    EXPECT_THAT(broken->Notifications(), IsEmpty());
    EXPECT_EQ(Lines().back().rfind("Error: MessagingSettings: The messaging settings ", 0), 0u);
}

TEST(NullPushNotificationTest, DoesNothingGrantsPermissionAndRaisesOnlyWhenAsked)
{
    Framework::Messaging::NullPushNotification messaging;
    EXPECT_TRUE(messaging.Initialize(true).IsCompletedSuccessfully());
    EXPECT_TRUE(messaging.GetPermission());
    int heard = 0;
    // Subscribed after Initialize, so the count reflects the explicit invoke alone.
    auto subscription = messaging.OnMessageReceive([&heard](const MessageEventArgs&) { ++heard; });
    messaging.MessageReceiveInvoke({});
    EXPECT_EQ(heard, 1);
}

} // namespace
