// Player requests: empty lists written as arrays, the members the client leaves null, and the
// keys of analytics parameters in each dialect.

#include <gtest/gtest.h>

#include "Drapo/Shared/Models/Users/Requests/InitializationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/SaveOnboardingRequest.h"
#include "Drapo/Shared/Models/Users/Requests/SaveSpecialOffersRequest.h"
#include "Drapo/Shared/Models/Users/Requests/TutorialInitializationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdateUserLookRequest.h"
#include "Platform/Text/Json.h"

using namespace Drapo::Shared::Models;
using namespace Drapo::Shared::Models::Users::Requests;
using namespace Platform;
using namespace Platform::Text;

namespace
{

// Compares the whole JSON text of requests filled by hand with strings spelled out in full, so a
// change of member order, name or default shows at once. Json::Serialize without options uses the
// declared names, JsonOptions::Hub() the camel case ones. The last test runs the other way,
// reading a nested offer and checking its members. One fixed identifier serves the requests that
// carry one, which keeps the expected strings constant.
const Guid Correlation = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");

TEST(Requests, NewRequestsWriteEmptyListsAndLeaveTheirOtherPartsNull)
{
    UpdateUserLookRequest look;
    look.CorrelationId = Correlation;
    // The correlation identifier is written last, after the request's own members. The untouched
    // lists give [] while the untouched Image gives null.
    EXPECT_EQ(
        Json::Serialize(look),
        "{\"HairId\":0,\"MakeupId\":0,\"SkinToneId\":0,\"Clothes\":[],\"Image\":null,\"TattooIds\":[],"
        "\"CorrelationId\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"}");

    SaveOnboardingRequest onboarding;
    onboarding.CorrelationId = Correlation;
    EXPECT_EQ(Json::Serialize(onboarding, JsonOptions::Hub()),
              "{\"onboardingSteps\":[],\"correlationId\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"}");

    TutorialInitializationRequest tutorial;
    tutorial.CorrelationId = Correlation;
    tutorial.Language = Common::Bidirectional::Language::Fr;
    tutorial.DeviceType = Users::Bidirectional::DeviceType::Android;
    // Two separate enums have an entry called Android: DeviceType writes it as 3, DeviceTypes as
    // 2.
    tutorial.DeviceTypes = Common::Bidirectional::DeviceTypes::Android;
    // A nested request left unset is written as null; setting it gives an object, here
    // {"GroupId":3}.
    tutorial.GetSpecialOfferRequest = GetSpecialOfferRequest{3};
    EXPECT_EQ(
        Json::Serialize(tutorial),
        "{\"IsFirstLaunch\":false,\"Language\":3,\"SaveSpecialOffersRequest\":null,\"InstallationData\":null,"
        "\"LudorAnalyticsCollectRequest\":null,\"CollectEventsRequest\":null,\"DeviceType\":3,"
        "\"DeviceTypes\":2,"
        "\"GetSpecialOfferRequest\":{\"GroupId\":3},\"CorrelationId\":\"0f8fad5b-d9cb-469f-a165-"
        "70867728950e\"}");

    InitializationRequest start;
    start.CorrelationId = Correlation;
    // Enums left unset are written as 0, while the unset device identifier, date and nested parts
    // are null.
    EXPECT_EQ(Json::Serialize(start, JsonOptions::Hub()),
              "{\"isFirstLaunch\":false,\"language\":0,\"installationData\":null,"
              "\"ludorAnalyticsCollectRequest\":null,"
              "\"collectEventsRequest\":null,\"actualClothesDate\":null,\"synchronizationData\":null,"
              "\"deviceType\":0,"
              "\"deviceTypes\":0,\"deviceId\":null,\"getSpecialOfferRequest\":null,"
              "\"correlationId\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"}");
}

TEST(Requests, AnalyticsParameterKeysFollowTheDialect)
{
    AnalyticsEventModel event;
    event.Name = "first_launch";
    event.Data.Edit().Set("Level", 7);
    // Camel casing lowers the leading run of capitals but keeps the one that starts the next word,
    // so OSName becomes osName, neither oSName nor osname.
    event.Data.Edit().Set("OSName", "Android");
    event.Data.Edit().Set("already_lower", true);
    EXPECT_EQ(Json::Serialize(event),
              "{\"Name\":\"first_launch\",\"Time\":null,\"Data\":{\"Level\":7,\"OSName\":\"Android\","
              "\"already_lower\":true}}");
    EXPECT_EQ(Json::Serialize(event, JsonOptions::Hub()),
              "{\"name\":\"first_launch\",\"time\":null,\"data\":{\"level\":7,\"osName\":\"Android\","
              "\"already_lower\":true}}");

    LudorAnalyticsCollectRequest facts;
    facts.OSName = "Linux";
    // Only this part of the text is compared; it also fixes that osVersion directly follows osName
    // and is null when unset.
    EXPECT_NE(Json::Serialize(facts, JsonOptions::Hub()).find("\"osName\":\"Linux\",\"osVersion\":null"),
              std::string::npos);
}

TEST(Requests, OneTimeOffersReadThroughTheirConstructor)
{
    // Names are matched without regard to case: specialOffersConfig fills SpecialOffersConfig and
    // SHOWTIMER fills ShowTimer. The duration 1.00:00:00 is one day.
    auto offers = Json::Deserialize<SaveSpecialOffersRequest>(
        "{\"specialOffersConfig\":[{\"name\":\"starter\",\"duration\":\"1.00:00:00\",\"lifetimeSpentFrom\":4."
        "99,"
        "\"oneTimeOffer\":{\"SHOWTIMER\":true,\"relatedOfferName\":\"starter\"}}]}");
    ASSERT_EQ(offers.SpecialOffersConfig.size(), 1u);
    const SpecialOfferConfigModel& rule = offers.SpecialOffersConfig[0];
    EXPECT_EQ(rule.GetDuration(), TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(rule.GetLifetimeSpentFrom()->ToString(), "4.99");
    ASSERT_TRUE(rule.OneTimeOffer.has_value());
    EXPECT_EQ(rule.OneTimeOffer->RelatedOfferName, "starter");
    // Absent from the text, so it reads as 0.
    EXPECT_EQ(rule.OneTimeOffer->SkipBeforeAppear, 0);
    EXPECT_TRUE(rule.OneTimeOffer->ShowTimer);
}

} // namespace
