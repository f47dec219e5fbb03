#pragma once

#include "Framework/Analytics/DefaultEvents/DefaultEventFactory.h"

namespace Framework::Analytics::AppsFlyerAnalytics
{

// The attribution service's standard events: fixed names ("af_login", "af_purchase", ...) and
// parameter keys, values kept as numbers or texts in the order of each model's fields. Every
// event without parameters carries the same empty map.
class AppsFlyerDefaultEvents final : public DefaultEventFactory
{
public:
    AppsFlyerDefaultEvents();

    using DefaultEventFactory::GetEvent;
    std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::LoginModel& model) override;
    std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::OpenApplicationModel& model) override;
    std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::CompleteRegistrationModel& model) override;
    std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::PurchaseModel& model) override;
    std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::LevelAchievedModel& model) override;
    std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::ShareModel& model) override;
    std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::OpenedFromPushNotificationModel& model) override;
    std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::RateUsModel& model) override;
    std::shared_ptr<IDefaultEvent> GetEvent(const DefaultEvents::Model::FirstDayRetention& model);

private:
    std::shared_ptr<const Drapo::Api::Analytics::AnalyticsParameters> _defaultData;
};

} // namespace Framework::Analytics::AppsFlyerAnalytics
