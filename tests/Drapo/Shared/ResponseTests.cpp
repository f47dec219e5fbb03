// Player, news, offer and sign-in replies: fixed JSON names, members set by constructors, and
// absent values kept apart from zeros and empty lists.

#include <gtest/gtest.h>

#include "Drapo/Shared/Models/Users/NotUsed/AppsFlyerAttributionParameters.h"
#include "Drapo/Shared/Models/Users/Responses/AccessTokenResponse.h"
#include "Drapo/Shared/Models/Users/Responses/FullUserDetailsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/ShortUserLooksResponse.h"
#include "Drapo/Shared/Models/Users/Responses/SpecialOffersResponse.h"
#include "Platform/Text/Json.h"

using namespace Drapo::Shared::Models;
using namespace Drapo::Shared::Models::Users::Responses;
using namespace Platform;
using namespace Platform::Text;

namespace
{

// Reads sign-in, profile, look and offer replies from short JSON texts and checks their members,
// then writes some of them back to pin names and order. The inputs use declared and camel case
// names and leave members out on purpose, to tell an absent optional from a zero and from an empty
// list. The tests share no state; each builds its own replies.
TEST(Responses, TheTokenReplyFixesItsOwnNames)
{
    auto token = Json::Deserialize<AccessTokenResponse>(
        "{\"access_token\":\"t0k3n\",\"expires_in\":3600,\"token_type\":\"Bearer\",\"scope\":\"game\"}");
    EXPECT_EQ(token.AccessToken, "t0k3n");
    EXPECT_EQ(token.ExpiresIn, 3600);
    // The fixed name replaces the C++ one when reading too: AccessToken matches nothing, so the
    // member stays empty.
    EXPECT_FALSE(
        Json::Deserialize<AccessTokenResponse>("{\"AccessToken\":\"t0k3n\"}").AccessToken.has_value());
    // The same names on both transports.
    EXPECT_EQ(
        Json::Serialize(token, JsonOptions::Hub()),
        "{\"access_token\":\"t0k3n\",\"expires_in\":3600,\"token_type\":\"Bearer\",\"scope\":\"game\"}");
    EXPECT_EQ(Json::Serialize(Users::NotUsed::AppsFlyerAttributionParameters{"f"}, JsonOptions::Hub()),
              "{\"sid\":\"f\"}");
}

TEST(Responses, ConstructorMembersComeFromTheText)
{
    auto details = Json::Deserialize<FullUserDetailsResponse>(
        "{\"name\":\"Ana\",\"profileId\":12,\"level\":4,\"hasSubscription\":true,\"look\":null,"
        "\"registrationDate\":\"2023-01-02T03:04:05+00:00\",\"defaultDressup\":{\"skinToneId\":8}}");
    EXPECT_EQ(details.ProfileId(), 12);
    EXPECT_TRUE(details.HasSubscription());
    EXPECT_EQ(details.Name, "Ana");
    EXPECT_EQ(details.Level, 4);
    // An explicit null, as here, and a member left out, as AverageStars on the next line, both
    // leave the optional empty.
    EXPECT_FALSE(details.Look.has_value());
    EXPECT_FALSE(details.AverageStars.has_value());
    EXPECT_EQ(details.DefaultDressup->SkinToneId, Dressup::Bidirectional::SkinTone::Porcelain);
    // rfind with position 0 gives 0 only if the text starts with this prefix. The two constructor
    // members come first although the input began with name.
    EXPECT_EQ(
        Json::Serialize(details).rfind("{\"ProfileId\":12,\"HasSubscription\":true,\"Name\":\"Ana\",", 0),
        0u);

    auto looks =
        Json::Deserialize<ShortUserLooksResponse>("{\"Looks\":[{\"ChallengeId\":3},{\"Stars\":4.5}]}");
    ASSERT_EQ(looks.Looks().size(), 2u);
    EXPECT_FALSE(looks.Looks()[0].Stars.has_value()); // absent, not zero
    EXPECT_EQ(looks.Looks()[1].Stars, 4.5);
}

TEST(Responses, NewsAndOffersWithoutTheirLists)
{
    // A missing list reads as an empty one here, but the optional ActualSpecialOffers below stays
    // without a value and is written as null.
    EXPECT_TRUE(Json::Deserialize<InformationalPopupsResponse>("{}").Popups.empty());
    auto offers = Json::Deserialize<SpecialOffersResponse>("{\"HoursToWaitBeforeShowAtStart\":1.5}");
    EXPECT_FALSE(offers.ActualSpecialOffers.has_value());
    // 1.5 has an exact float form, so a comparison for equality holds.
    EXPECT_EQ(offers.HoursToWaitBeforeShowAtStart, 1.5f);
    EXPECT_EQ(Json::Serialize(SpecialOffersResponse{}),
              "{\"HoursToWaitBeforeShowAtStart\":0.0,\"ChallengesSteps\":0,\"ActualSpecialOffers\":null}");

    auto popups = Json::Deserialize<InformationalPopupsResponse>(
        "{\"popups\":[{\"id\":5,\"deviceTypes\":2,\"minClientVersionIOS\":\"1.2\",\"pages\":[{\"order\":1}]}]"
        "}");
    const InformationalPopupModel& popup = popups.Popups->at(0);
    // The input's deviceTypes fills DeviceTypes alone; the similarly named DeviceType stays empty.
    EXPECT_FALSE(popup.DeviceType.has_value());
    EXPECT_EQ(popup.DeviceTypes, Common::Bidirectional::DeviceTypes::Android);
    EXPECT_EQ(popup.MinClientVersionIOS, "1.2");
    EXPECT_EQ(popup.Pages->at(0).Order, 1);
}

} // namespace
