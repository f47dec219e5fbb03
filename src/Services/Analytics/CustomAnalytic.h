#pragma once

#include "Api/Server/IServerAnalytics.h"
#include "Framework/Analytics/BaseAnalytics.h"
#include "Platform/DI/Injection.h"
#include "Platform/Text/JsonValue.h"

#include <memory>

namespace Drapo::ApplicationLayer::Analytics
{

// The analytics sink that delivers an event to the game server: one collect request per event,
// sent at once and not awaited, so the caller neither waits for it nor learns its outcome (a
// failed call goes to the unobserved-failure handler and the event is lost). No batching, no
// retry; default events never reach the server. It is not registered with the dispatcher: only
// callers that hold it reach it. Main thread only.
class CustomAnalytic final : public ::Framework::Analytics::BaseAnalytics
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Shared::IServerAnalytics>>;

    explicit CustomAnalytic(std::shared_ptr<Shared::IServerAnalytics> server);

    AnalyticProvider Provider() const override { return AnalyticProvider::CustomAnalytic; }
    // Nothing to prepare: completed at once.
    Platform::Task<> Initialize() override;

    // The event's parameters as the request's data: numbers as numbers (an enumeration as its
    // number), texts and GUIDs as strings, arrays, null.
    static Platform::Text::JsonObject ToData(const Api::Analytics::AnalyticsParameters& parameters);

protected:
    void LogDefaultEventInternal(const Api::Analytics::IDefaultEventModel& model) override;
    void LogEventInternal(const std::string& eventName,
                          const Api::Analytics::AnalyticsParameters* eventData) override;

private:
    std::shared_ptr<Shared::IServerAnalytics> _server;
};

} // namespace Drapo::ApplicationLayer::Analytics
