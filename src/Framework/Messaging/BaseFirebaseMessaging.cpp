/*
 * Connects the messaging product's callbacks to whichever implementer was installed last.
 * Initialize stores the remote choice, hands the object to the services' start-up as an installer,
 * and after that run checks for an opening notification. Install attaches two handlers that hold
 * no object themselves; they look up the current implementer in the process-wide state at call
 * time. Pushes and local notifications then leave through the same RaiseMessageReceive.
 */
#include "Framework/Messaging/BaseFirebaseMessaging.h"

#include "Framework/Logger/LoggerExtensions.h"

namespace Framework::Messaging
{

using Drapo::Api::Messaging::MessageEventArgs;

namespace
{

// What one process has done once: the handlers given to the messaging product stay attached for
// the rest of the run, so they are given once and call whichever implementer was installed last.
struct ProcessState
{
    bool handlersAttached = false;
    bool launchChecked = false;
    // Weak, so the process state does not keep a replaced or discarded implementer alive. Once it
    // is gone, the attached handlers find nothing and drop the event.
    std::weak_ptr<BaseFirebaseMessaging> installed;
};

ProcessState& Process()
{
    static ProcessState state;
    return state;
}

} // namespace

BaseFirebaseMessaging::BaseFirebaseMessaging(
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseMessaging> firebaseMessaging,
    std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> servicesInitializer,
    std::shared_ptr<Drapo::Api::Messaging::IMessagingTokenProvider> tokenProvider)
    : Logger(std::move(logger)), _firebaseMessaging(std::move(firebaseMessaging)),
      _servicesInitializer(std::move(servicesInitializer)), _tokenProvider(std::move(tokenProvider))
{
}

void BaseFirebaseMessaging::ResetProcessState()
{
    // Assigns into the same static object, so references obtained from Process() stay valid and
    // see the cleared values.
    Process() = ProcessState{};
}

Platform::Disposable BaseFirebaseMessaging::OnMessageReceive(MessageHandler handler)
{
    return _onMessageReceive.Add(std::move(handler));
}

Platform::Task<> BaseFirebaseMessaging::Initialize(bool registerRemoteNotifications)
{
    // Must be stored before the start-up is awaited, because Install reads it to decide whether to
    // attach anything.
    _registerRemoteNotifications = registerRemoteNotifications;
    // The object must already be owned by a shared_ptr, otherwise shared_from_this throws
    // std::bad_weak_ptr; calling this from a constructor would fail that way.
    return InitializeAsync(shared_from_this());
}

// Static with an owning parameter: the coroutine frame holds self, so the object outlives the
// suspension even if its other owners let go meanwhile.
Platform::Task<> BaseFirebaseMessaging::InitializeAsync(std::shared_ptr<BaseFirebaseMessaging> self)
{
    co_await self->_servicesInitializer->AddInstaller(self);
    // The opening notification belongs to the launch, not to a reboot's boot.
    if (Process().launchChecked)
        co_return;
    // Set before the check runs, so a check that throws is not repeated by a later Initialize.
    Process().launchChecked = true;
    self->CheckReceivedLocalNotifications();
}

Platform::Task<> BaseFirebaseMessaging::Install()
{
    // With remote registration off, the install completes at once and leaves the process state
    // untouched.
    if (!_registerRemoteNotifications)
        return Platform::Task<>::CompletedTask();
    return InstallAsync(shared_from_this());
}

Platform::Task<> BaseFirebaseMessaging::InstallAsync(std::shared_ptr<BaseFirebaseMessaging> self)
{
    ProcessState& process = Process();
    // Recorded before the attached test, since this is how a later install takes over the
    // handlers: if A attached them and B installs next, the following push goes to B.
    process.installed = self;
    if (process.handlersAttached)
    {
        self->Logger->Log(LogTag, "Firebase Messaging handlers are attached already");
        co_return;
    }
    // Set before the await, so a second install that arrives while the first is suspended does not
    // attach another pair.
    process.handlersAttached = true;
    co_await self->_firebaseMessaging->Initialize(
        [](const Drapo::Api::Firebase::IFirebaseMessaging&,
           const Drapo::Api::Firebase::FirebaseMessagingTokenReceivedEventArgs& args)
        {
            // Locking yields a shared_ptr that keeps the implementer alive until its handler
            // returns.
            if (auto installed = Process().installed.lock())
                installed->HandleTokenReceived(args);
        },
        [](const Drapo::Api::Firebase::IFirebaseMessaging&,
           const Drapo::Api::Firebase::FirebaseMessagingMessageReceivedEventArgs& args)
        {
            if (auto installed = Process().installed.lock())
                installed->HandleMessageReceived(args);
        });
    self->Logger->Log(LogTag, "Firebase Messaging Initialized");
}

void BaseFirebaseMessaging::HandleTokenReceived(
    const Drapo::Api::Firebase::FirebaseMessagingTokenReceivedEventArgs& args)
{
    _tokenProvider->SendToken(args.Token());
    Logger->Log(LogTag, "Received Registration Token: ");
}

void BaseFirebaseMessaging::HandleMessageReceived(
    const Drapo::Api::Firebase::FirebaseMessagingMessageReceivedEventArgs& args)
{
    const auto& message = args.Message();
    std::string text = "Received a new message\n\n";
    if (const auto& notification = message.Notification())
    {
        text += "title: " + notification->Title() + "\n";
        text += "body: " + notification->Body() + "\n";
        if (notification->Android())
            text += "android channel_id: " + notification->Android()->ChannelId() + "\n";
    }
    if (!message.From().empty())
        text += "from: " + message.From() + "\n";
    if (message.Link())
        text += "link: " + *message.Link() + "\n";
    if (!message.Data().empty())
    {
        text += "data:";
        // Pairs follow one another on a single line: a=1 and b=2 give "data:  a: 1  b: 2".
        for (const auto& [key, value] : message.Data())
            text += "  " + key + ": " + value;
    }
    Logger->Log(LogTag, text);

    MessageEventArgs messageArgs;
    const auto type = message.Data().find("messageType");
    // Compares the exact value: "remote" gives true, while "Remote", another value or a missing
    // key gives false.
    messageArgs.IsRemote = type != message.Data().end() && type->second == "remote";
    // A push that carries data alone leaves NotificationData at its default.
    if (const auto& notification = message.Notification())
        messageArgs.NotificationData = {notification->Title(), notification->Body()};
    messageArgs.Data = message.Data();
    RaiseMessageReceive(messageArgs);
}

void BaseFirebaseMessaging::RaiseMessageReceive(const MessageEventArgs& args) const
{
    if (_onMessageReceive.Empty())
        return;
    // Failures go to the callback one at a time, so this call does not end at the first listener
    // that throws.
    _onMessageReceive.Raise([&args](const MessageHandler& handler) { handler(args); },
                            [this](const std::exception_ptr& failure)
                            {
                                ::Framework::Logger::LoggerExtensions::LogErrorException(
                                    Logger.get(), LogTag, failure,
                                    "Failed to invoke message receive event listener");
                            });
}

} // namespace Framework::Messaging
