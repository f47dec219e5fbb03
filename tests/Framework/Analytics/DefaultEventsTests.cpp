/*
 * Checks how the factory turns each default event model into a named event with its parameters.
 * Models are passed through their common interface, and the resulting event is flattened into one
 * line of text that is compared with the expected row. A second test looks at identity instead of
 * content: which events share a parameter map and which get their own. It also fixes the answer
 * for a model without a mapping, which is null and not an exception.
 */
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerDefaultEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Framework::Analytics::DefaultEvents::Model;
using Drapo::Api::Analytics::AnalyticsValue;
using Framework::Analytics::AppsFlyerAnalytics::AppsFlyerDefaultEvents;

// The event as "name: key=kind:text, ..." so a row shows names, key order, kinds and values.
std::string Describe(const Framework::Analytics::IDefaultEvent& event)
{
    std::string text = event.Key() + ":";
    // Reads the map without a null check, so the caller asserts that the map is there first.
    for (const auto& [key, value] : *event.Data())
    {
        // Null is tested before the kind. Whatever is neither null, int nor float is shown as
        // "text", so a boolean would get that label too.
        const char* kind = value.IsNull() ? "null"
                           : value.GetKind() == AnalyticsValue::Kind::Int32 ? "int"
                           : value.GetKind() == AnalyticsValue::Kind::Float ? "float"
                                                                             : "text";
        // A null value has an empty text, so it shows as "platform=null:" with nothing after the
        // colon.
        text += " " + key + "=" + kind + ":" + value.ToText();
    }
    return text;
}

struct UnknownModel final : Drapo::Api::Analytics::IDefaultEventModel
{
};

TEST(AppsFlyerDefaultEventsTest, EachModelGivesItsNamedEventWithItsKeysInOrder)
{
    AppsFlyerDefaultEvents factory;
    PurchaseModel purchase;
    purchase.Revenue = 4.99f;
    purchase.Currency = "USD";
    purchase.Quantity = 2;
    purchase.ContentId = "gems_100";
    purchase.OrderId = "o-1";
    purchase.ReceiptId = "r-1";
    purchase.Price = 2.5f;
    LevelAchievedModel level;
    level.Level = 7;
    // Zero is a real score and must be sent as "af_score=int:0", not left out as if it were unset.
    level.Score = 0;
    ShareModel share;
    share.Description = "gala look";
    ShareModel shareWithPlatform;
    shareWithPlatform.Platform = "instagram";
    RateUsModel rate;
    rate.Rating = 5;
    rate.ContentType = "store";
    rate.ContentId = 12;
    rate.Content = "great";
    CompleteRegistrationModel registration;
    registration.RegistrationMethod = "google";
    const LoginModel login;
    const OpenApplicationModel open;
    const OpenedFromPushNotificationModel fromPush;
    const FirstDayRetention retention;

    struct Case
    {
        // Only a reference, so the models above are named locals that outlive the table; a
        // temporary in a row would be gone before the loop reads it.
        const Drapo::Api::Analytics::IDefaultEventModel& model;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {login, "af_login:"},
        {open, "af_app_opened:"},
        {fromPush, "af_opened_from_push_notification:"},
        {retention, "af_d1_retention:"},
        {registration, "af_complete_registration: af_registration_method=text:google"},
        {level, "af_level_achieved: af_level=int:7 af_score=int:0"},
        {purchase, "af_purchase: af_revenue=float:4.99 af_currency=text:USD af_quantity=int:2 "
                   "af_content_id=text:gems_100 af_order_id=text:o-1 af_receipt_id=text:r-1 af_price=float:2.5"},
        {rate, "af_rate: af_rating_value=int:5 af_content_type=text:store af_content_id=int:12 af_content=text:great"},
        // "platform" without the prefix, and still there when it is null.
        {share, "af_share: af_description=text:gala look platform=null:"},
        {shareWithPlatform, "af_share: af_description=null: platform=text:instagram"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expected);
        // The static type is the interface in every row, so the factory has to tell the models
        // apart by their runtime type.
        auto event = factory.GetEvent(c.model);
        ASSERT_NE(event, nullptr);
        ASSERT_NE(event->Data(), nullptr);
        EXPECT_EQ(Describe(*event), c.expected);
    }
}

TEST(AppsFlyerDefaultEventsTest, EventsWithoutParametersShareOneEmptyMapAndAnUnknownModelGivesNothing)
{
    AppsFlyerDefaultEvents factory;
    // The model is gone after this line, while the event is still read below, so the event must
    // not depend on it.
    auto first = factory.GetEvent(static_cast<const Drapo::Api::Analytics::IDefaultEventModel&>(LoginModel{}));
    auto second = factory.GetEvent(static_cast<const Drapo::Api::Analytics::IDefaultEventModel&>(LoginModel{}));
    auto retention = factory.GetEvent(static_cast<const Drapo::Api::Analytics::IDefaultEventModel&>(FirstDayRetention{}));
    ASSERT_TRUE(first && second && retention);
    EXPECT_NE(first, second) << "a new event each time";
    // Compares the maps by address and not by content. As all these events point at one map, a
    // change made through one would show in the others.
    EXPECT_EQ(first->Data(), second->Data());
    EXPECT_EQ(first->Data(), retention->Data());
    EXPECT_TRUE(first->Data()->empty());

    LevelAchievedModel level;
    // Both events live until the comparison is done, so the two maps exist side by side and a
    // reused address cannot make them look equal.
    EXPECT_NE(factory.GetEvent(static_cast<const Drapo::Api::Analytics::IDefaultEventModel&>(level))->Data(),
              factory.GetEvent(static_cast<const Drapo::Api::Analytics::IDefaultEventModel&>(level))->Data())
        << "events with parameters get their own map";

    // The sink relies on this null to send nothing for such a model.
    EXPECT_EQ(factory.GetEvent(UnknownModel{}), nullptr);
}

} // namespace
