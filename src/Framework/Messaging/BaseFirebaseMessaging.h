#pragma once

#include "Api/Firebase/IFirebaseMessaging.h"
#include "Api/Firebase/IFirebaseService.h"
#include "Api/Firebase/IFirebaseServicesInitializer.h"
#include "Api/Messaging/IMessagingTokenProvider.h"
#include "Framework/Messaging/IPushNotification.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Core/Logger.h"

#include <memory>

namespace Framework::Messaging
{

// Push messaging over the outside services. `Initialize` (the boot's messaging step, so again
// after every reboot) registers with the services' start-up, waits for that run, then looks once
// per process for the local notification that opened the application. The install attaches the
// token and message handlers once per process, whichever implementer is installed later: a later
// install only takes their calls over and says so, so a push or token is never handled twice.
//
// A token goes to the token relay (never to a log). A push is logged, turned into a message
// (remote when its data says "messageType": "remote") and raised; a listener that throws is
// logged and the others still run. Main thread only.
class BaseFirebaseMessaging : public IPushNotification,
                              public Drapo::Api::Firebase::IFirebaseService,
                              public std::enable_shared_from_this<BaseFirebaseMessaging>
{
public:
    static constexpr const char* LogTag = "Messaging";

    BaseFirebaseMessaging(
        std::shared_ptr<Drapo::Api::Firebase::IFirebaseMessaging> firebaseMessaging,
        std::shared_ptr<Platform::ILogger> logger,
        std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> servicesInitializer,
        std::shared_ptr<Drapo::Api::Messaging::IMessagingTokenProvider> tokenProvider);

    Platform::Disposable OnMessageReceive(MessageHandler handler) override;
    Platform::Task<> Install() override;
    Platform::Task<> Initialize(bool registerRemoteNotifications) override;

    // Forgets what this process has attached and checked (test fixtures).
    static void ResetProcessState();

protected:
    virtual void CheckReceivedLocalNotifications() = 0;
    void RaiseMessageReceive(const Drapo::Api::Messaging::MessageEventArgs& args) const;

    std::shared_ptr<Platform::ILogger> Logger;

private:
    static Platform::Task<> InitializeAsync(std::shared_ptr<BaseFirebaseMessaging> self);
    static Platform::Task<> InstallAsync(std::shared_ptr<BaseFirebaseMessaging> self);
    void HandleTokenReceived(const Drapo::Api::Firebase::FirebaseMessagingTokenReceivedEventArgs& args);
    void HandleMessageReceived(const Drapo::Api::Firebase::FirebaseMessagingMessageReceivedEventArgs& args);

    std::shared_ptr<Drapo::Api::Firebase::IFirebaseMessaging> _firebaseMessaging;
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> _servicesInitializer;
    std::shared_ptr<Drapo::Api::Messaging::IMessagingTokenProvider> _tokenProvider;
    bool _registerRemoteNotifications = false;
    Platform::ListenerList<MessageHandler> _onMessageReceive;
};

} // namespace Framework::Messaging
