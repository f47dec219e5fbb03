#pragma once

#include "Api/Analytics/IUserPropertyService.h"
#include "Api/Firebase/IFirebaseAnalytics.h"
#include "Api/Firebase/IFirebaseService.h"
#include "Api/Firebase/IFirebaseServicesInitializer.h"
#include "Framework/Analytics/BaseAnalytics.h"
#include "Platform/Core/Logger.h"

#include <memory>

namespace Framework::Analytics
{

// The analytics sink of the outside services. Not installed until the services' start-up has
// installed it (`Initialize` registers it there): until then events and property writes are
// dropped without a trace, and an event dropped so is never sent later. Installed, it switches
// collection on and sets the sign-up-method property to "Google", then sends every event and
// property (a property as its text form, null as the empty text). Default events are not its
// business. `SetOnce` works as `Set`; `Append` and `Add` are not supported; `Unset` sets the empty
// text; each of the four says so in a warning under `LogTag`, installed or not. Main thread only.
class FirebaseAnalyticService final : public BaseAnalytics,
                                      public Drapo::Api::Firebase::IFirebaseService,
                                      public Drapo::Api::Analytics::IUserPropertyService,
                                      public std::enable_shared_from_this<FirebaseAnalyticService>
{
public:
    static constexpr const char* LogTag = "FirebaseAnalytic";

    FirebaseAnalyticService(std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics> firebase,
                            std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> initializer,
                            std::shared_ptr<Platform::ILogger> logger);

    AnalyticProvider Provider() const override { return AnalyticProvider::Firebase; }
    Platform::Task<> Initialize() override;
    Platform::Task<> Install() override;
    bool IsInstalled() const { return _isInstalled; }

    void Set(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void SetOnce(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void Append(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void Add(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void Unset(const std::string& property) override;

protected:
    void LogDefaultEventInternal(const Drapo::Api::Analytics::IDefaultEventModel&) override {}
    void LogEventInternal(const std::string& eventName,
                          const Drapo::Api::Analytics::AnalyticsParameters* eventData) override;

private:
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics> _firebase;
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> _initializer;
    std::shared_ptr<Platform::ILogger> _logger;
    bool _isInstalled = false;
};

} // namespace Framework::Analytics
