#pragma once

#include "Api/Analytics/IUserPropertyService.h"
#include "Framework/Analytics/BaseAnalytics.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Framework::Analytics
{

// A sink that only logs what it gets, for a debug installation (no installer binds it): each
// event with its map as JSON, each default event by its model's name, each property operation by
// the property's name (never its value).
class DebugAnalyticService final : public BaseAnalytics, public Drapo::Api::Analytics::IUserPropertyService
{
public:
    using Interfaces =
        Platform::DI::Interfaces<Drapo::Api::Analytics::IAnalyticService, Drapo::Api::Analytics::IUserPropertyService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::ILogger>>;

    explicit DebugAnalyticService(std::shared_ptr<Platform::ILogger> logger) : _logger(std::move(logger)) {}

    AnalyticProvider Provider() const override { return AnalyticProvider::Debug; }
    Platform::Task<> Initialize() override { return Platform::Task<>::CompletedTask(); }

    void Set(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void SetOnce(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void Append(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void Add(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void Unset(const std::string& property) override;

protected:
    void LogDefaultEventInternal(const Drapo::Api::Analytics::IDefaultEventModel& model) override;
    void LogEventInternal(const std::string& eventName,
                          const Drapo::Api::Analytics::AnalyticsParameters* eventData) override;

private:
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Framework::Analytics
