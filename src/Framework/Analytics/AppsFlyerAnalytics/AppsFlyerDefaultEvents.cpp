/*
 * Translates default-event models into the attribution service's event names and parameter keys.
 * Each model type has its own `GetEvent` overload: one with fields fills a fresh parameter map and
 * passes it through `Event`, one without hands out `_defaultData`. The result is an `EventModel`
 * that carries the name and a shared, read-only map; nothing is sent here.
 */
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerDefaultEvents.h"

#include "Framework/Analytics/DefaultEvents/EventModel.h"

namespace Framework::Analytics::AppsFlyerAnalytics
{

using namespace DefaultEvents::Model;
using Drapo::Api::Analytics::AnalyticsParameters;
using Drapo::Api::Analytics::AnalyticsValue;
using DefaultEvents::EventModel;

namespace
{

// An absent text becomes an empty value rather than a missing key, so the map has the same keys
// whatever the model holds. For a purchase without an order id the map still has seven entries,
// and the attribution sink leaves the null one out when it sends.
AnalyticsValue Text(const std::optional<std::string>& text)
{
    return text ? AnalyticsValue(*text) : AnalyticsValue();
}

// Moves the filled map behind a pointer to const, so the parameters cannot change through the
// event once it is built.
std::shared_ptr<IDefaultEvent> Event(std::string key, AnalyticsParameters data)
{
    return std::make_shared<EventModel>(std::move(key), std::make_shared<const AnalyticsParameters>(std::move(data)));
}

} // namespace

// The shared map exists before the first event is asked for, so the overloads without parameters
// need no null check.
AppsFlyerDefaultEvents::AppsFlyerDefaultEvents() : _defaultData(std::make_shared<const AnalyticsParameters>())
{
    // `FirstDayRetention` has an overload of its own that is not marked `override`, so the base
    // factory learns of the type here. The lambda captures `this` and must not be called after
    // this object is gone.
    Map<FirstDayRetention>([this](const FirstDayRetention& m) { return GetEvent(m); });
}

std::shared_ptr<IDefaultEvent> AppsFlyerDefaultEvents::GetEvent(const LoginModel&)
{
    return std::make_shared<EventModel>("af_login", _defaultData);
}

std::shared_ptr<IDefaultEvent> AppsFlyerDefaultEvents::GetEvent(const OpenApplicationModel&)
{
    return std::make_shared<EventModel>("af_app_opened", _defaultData);
}

std::shared_ptr<IDefaultEvent> AppsFlyerDefaultEvents::GetEvent(const CompleteRegistrationModel& model)
{
    AnalyticsParameters data;
    data.Add("af_registration_method", Text(model.RegistrationMethod));
    return Event("af_complete_registration", std::move(data));
}

std::shared_ptr<IDefaultEvent> AppsFlyerDefaultEvents::GetEvent(const FirstDayRetention&)
{
    return std::make_shared<EventModel>("af_d1_retention", _defaultData);
}

std::shared_ptr<IDefaultEvent> AppsFlyerDefaultEvents::GetEvent(const PurchaseModel& model)
{
    AnalyticsParameters data;
    data.Add("af_revenue", AnalyticsValue(model.Revenue));
    data.Add("af_currency", Text(model.Currency));
    data.Add("af_quantity", AnalyticsValue(model.Quantity));
    data.Add("af_content_id", Text(model.ContentId));
    data.Add("af_order_id", Text(model.OrderId));
    data.Add("af_receipt_id", Text(model.ReceiptId));
    data.Add("af_price", AnalyticsValue(model.Price));
    return Event("af_purchase", std::move(data));
}

std::shared_ptr<IDefaultEvent> AppsFlyerDefaultEvents::GetEvent(const LevelAchievedModel& model)
{
    AnalyticsParameters data;
    data.Add("af_level", AnalyticsValue(model.Level));
    data.Add("af_score", AnalyticsValue(model.Score));
    return Event("af_level_achieved", std::move(data));
}

std::shared_ptr<IDefaultEvent> AppsFlyerDefaultEvents::GetEvent(const ShareModel& model)
{
    AnalyticsParameters data;
    data.Add("af_description", Text(model.Description));
    // This key goes without the "af_" prefix that the other keys here carry.
    data.Add("platform", Text(model.Platform));
    return Event("af_share", std::move(data));
}

std::shared_ptr<IDefaultEvent> AppsFlyerDefaultEvents::GetEvent(const OpenedFromPushNotificationModel&)
{
    return std::make_shared<EventModel>("af_opened_from_push_notification", _defaultData);
}

std::shared_ptr<IDefaultEvent> AppsFlyerDefaultEvents::GetEvent(const RateUsModel& model)
{
    AnalyticsParameters data;
    data.Add("af_rating_value", AnalyticsValue(model.Rating));
    data.Add("af_content_type", Text(model.ContentType));
    // The purchase event fills the same key through `Text`; here the field goes straight into the
    // value, so check the field's type before making the two alike.
    data.Add("af_content_id", AnalyticsValue(model.ContentId));
    data.Add("af_content", Text(model.Content));
    return Event("af_rate", std::move(data));
}

} // namespace Framework::Analytics::AppsFlyerAnalytics
