// Every operation over REST against the local server: its verb, route, query and body, and its
// reply read back through the REST client's adaptations.

#include "API/RestTestSupport.h"
#include "Framework/Core/Web/WebRequestException.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Json.h"

#include <map>
#include <set>

namespace ServiceTests
{
namespace
{

namespace Json = Platform::Text::Json;
namespace Operations = DevServer::Operations;
namespace Shared = Drapo::Shared;
using Platform::Text::JsonOptions;

template <typename T> struct IsOptional : std::false_type
{
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <typename T> struct IsCompressed : std::false_type
{
};
template <typename T> struct IsCompressed<Shared::Models::Compressed<T>> : std::true_type
{
    using Plain = T;
};

// A result the server answers: the record as an empty object reads (a compressed one holding
// that).
template <typename T> T Sample()
{
    if constexpr (IsCompressed<T>::value)
        return T(Json::Deserialize<typename IsCompressed<T>::Plain>("{}"));
    else
        return Json::Deserialize<T>("{}");
}

// The record in its declared names; a compressed one as its plain value.
template <typename T> std::string Written(const T& value)
{
    if constexpr (IsCompressed<T>::value)
        return value.Value() ? Json::Serialize(*value.Value()) : std::string("null");
    else if constexpr (IsOptional<T>::value)
        return value ? Written(*value) : std::string("null");
    else
        return Json::Serialize(value);
}

template <typename R> Platform::Task<std::string> ReadBack(Platform::Task<R> call)
{
    if constexpr (std::is_void_v<R>)
    {
        co_await call;
        co_return std::string();
    }
    else
    {
        R value = co_await call;
        co_return Written(value);
    }
}

struct Sent
{
    Platform::Task<std::string> result;
    // The request in its declared names (a compressed look as its plain model); none without one.
    std::optional<std::string> request;
};

struct Row
{
    std::string name;
    const DevServer::OperationInfo* info;
    // The server's reply (declared names) and the result as the client must read it back.
    std::optional<std::string> reply;
    std::string readBack;
    std::function<Sent(Drapo::ApplicationLayer::API::HttpClient& client)> call;
};

template <typename R> std::pair<std::optional<std::string>, std::string> ReplyOf()
{
    if constexpr (std::is_void_v<R>)
        return {std::nullopt, ""};
    else if constexpr (IsOptional<R>::value)
    {
        auto sample = Sample<typename R::value_type>();
        return {Json::Serialize(sample), Written(sample)};
    }
    else
    {
        auto sample = Sample<R>();
        return {Json::Serialize(sample), Written(sample)};
    }
}

template <typename C, typename R, typename Q>
Row Op(std::string name, const DevServer::OperationInfo& info,
       Platform::Task<R> (C::*member)(std::optional<Q>))
{
    auto [reply, readBack] = ReplyOf<R>();
    return {std::move(name), &info, reply, readBack,
            [member](Drapo::ApplicationLayer::API::HttpClient& client)
            {
                std::optional<Q> request;
                std::string written;
                if constexpr (IsCompressed<Q>::value)
                {
                    typename IsCompressed<Q>::Plain plain;
                    written = Json::Serialize(plain);
                    request.emplace(std::move(plain));
                }
                else
                {
                    request.emplace();
                    written = Json::Serialize(*request);
                }
                C& contract = client;
                return Sent{ReadBack<R>((contract.*member)(std::move(request))), written};
            }};
}

template <typename C, typename R>
Row Op(std::string name, const DevServer::OperationInfo& info, Platform::Task<R> (C::*member)())
{
    auto [reply, readBack] = ReplyOf<R>();
    return {std::move(name), &info, reply, readBack,
            [member](Drapo::ApplicationLayer::API::HttpClient& client)
            {
                C& contract = client;
                return Sent{ReadBack<R>((contract.*member)()), std::nullopt};
            }};
}

#define OP(Contract, Name) Op(#Contract "." #Name, Operations::Contract::Name.Info, &Shared::Contract::Name)

// Every operation REST offers, but the token endpoint's (tested on its own).
std::vector<Row> RestOperations()
{
    return {
        OP(IServerAccount, VerifyAccess),
        OP(IServerAccount, IsAccountDeleted),
        OP(IServerAccount, CreateNewAccount),
        OP(IServerAccount, LoadExistingAccountOrCreateNew),
        OP(IServerAccount, IsProgressConnectedToFirebase),
        OP(IServerAccount, LoadProgressFromOrSaveToFirebaseAfterTutorial),
        OP(IServerAccount, SaveProgressToFirebase),
        OP(IServerAccount, DeleteAccount),
        OP(IServerAccount, LoadProgressFromFirebase),
        OP(IServerAccount, GetConnectedSignInProviders),
        OP(IServerAnalytics, CollectEvents),
        OP(IServerAnalytics, CollectInstallationId),
        OP(IServerAuthentication, RegisterUserAnonymously),
        OP(IServerAuthentication, RegisterUserViaFirebase),
        OP(IServerAuthentication, IsUserRegistered),
        OP(IServerAuthentication, LoginViaFirebase),
        OP(IServerBalance, GetBalance),
        OP(IServerBalance, ExchangeCurrency),
        OP(IServerBalance, BuyMerchandise),
        OP(IServerChallenges, GetViewedChallenges),
        OP(IServerChallenges, GetAllChallenges),
        OP(IServerChallenges, SubmitLook),
        OP(IServerChallenges, SubmitCompressedLook),
        OP(IServerChallenges, MarkChallengeViewed),
        OP(IServerCloset, OwnDressup),
        OP(IServerCloset, OwnClothes),
        OP(IServerCloset, OwnHair),
        OP(IServerCloset, OwnMakeup),
        OP(IServerCloset, OwnTattoos),
        OP(IServerCloset, OwnSticker),
        OP(IServerCloset, RenewClothes),
        OP(IServerDailyGifts, GetDailyGift),
        OP(IServerDailyGifts, ClaimDailyGift),
        OP(IServerDailyGifts, ClaimDailyGiftAfterSubscription),
        OP(IServerDoomsday, RegisterAccessTokenValidationFailure),
        OP(IServerHolidayGifts, ClaimHolidayGift),
        OP(IServerInitialization, InitializeClient),
        OP(IServerInitialization, InitializeTutorial),
        OP(IServerInitialization, UpdateLanguage),
        OP(IServerInitialization, GetLooksMetadata),
        OP(IServerInitialization, GetAllClothes),
        OP(IServerInitialization, GetCompressedAllClothes),
        OP(IServerInitialization, GetClothesCategories),
        OP(IServerInitialization, GetSkinTones),
        OP(IServerInitialization, GetCollections),
        OP(IServerInitialization, GetColors),
        OP(IServerInitialization, GetStyles),
        OP(IServerInitialization, GetMakeups),
        OP(IServerInitialization, GetHairGroups),
        OP(IServerInitialization, GetStickers),
        OP(IServerInitialization, GetLevels),
        OP(IServerInitialization, GetLastHardUpdateDateTime),
        OP(IServerIronSource, ExchangeIronSourceRewards),
        OP(IServerNews, GetActualPopups),
        OP(IServerNews, GetPopupMetadata),
        OP(IServerRewards, ClaimChallengeRewards),
        OP(IServerRewards, ClaimLevelRewards),
        OP(IServerRewards, ClaimUserStarPassRewards),
        OP(IServerRewards, ClaimStreakReward),
        OP(IServerStarPass, GetStarPassSeasonsData),
        OP(IServerStarPass, AcceptStarPassSeason),
        OP(IServerStorage, Save),
        OP(IServerStorage, Load),
        OP(IServerStorage, Delete),
        OP(IServerTapJoy, ExchangeTapJoyRewards),
        OP(IServerTime, GetUtcTime),
        OP(IServerUsers, LinkFirebaseCredentials),
        OP(IServerUsers, VerifyFirebaseProvider),
        OP(IServerUsers, UpdatePushToken),
        OP(IServerUsers, UpdateUserName),
        OP(IServerUsers, UpdateUserLook),
        OP(IServerUsers, GetFullUserDetails),
        OP(IServerUsers, SaveOnboardingSteps),
        OP(IServerUsers, GetOnboardingStatus),
        OP(IServerUsers, GetUserLooks),
        OP(IServerUsers, DeleteAccount),
        OP(IServerVoting, GetVotingData),
        OP(IServerVoting, Vote),
        OP(INetwork, GetNetworkInformation),
        OP(IServerZudaExchange, ZudaExchange),
        OP(IServerTapResearchExchange, TapResearchExchange),
    };
}

#undef OP

class RestRouteTest : public RestTest
{
};

// Each operation at its verb and route: the query of its request's fields (default requests
// here), the request as the JSON body, or no body; the reply read back through its adaptation.
TEST_F(RestRouteTest, EveryOperationTravelsAtItsVerbRouteQueryAndBody)
{
    // The query of each default request as it goes on the wire.
    const std::map<std::string, std::string> queries{
        {"IServerAccount.IsAccountDeleted", "accessToken="},
        {"IServerAuthentication.IsUserRegistered", "deviceId="},
        {"IServerBalance.BuyMerchandise", "id=0"},
        {"IServerChallenges.GetViewedChallenges", "take=&skip="},
        {"IServerChallenges.GetAllChallenges", "loadTutorial=False&deviceType=Undefined&deviceTypes=None"},
        {"IServerCloset.OwnClothes", "clothesId=0"},
        {"IServerCloset.OwnHair", "hairId=0"},
        {"IServerCloset.OwnMakeup", "makeupId=0"},
        {"IServerNews.GetActualPopups", "deviceType=Undefined"},
        {"IServerStorage.Load", "deviceId=&key="},
        {"IServerUsers.GetFullUserDetails", ""},
        {"IServerUsers.GetUserLooks", "id=0&take=0&skip=0"},
    };
    // Operations without a request that still send a body.
    const std::map<std::string, std::string> fixedBodies{
        {"IServerHolidayGifts.ClaimHolidayGift", "{}"},
        {"IServerUsers.VerifyFirebaseProvider", "\"\""},
    };
    const std::set<std::string> emptyForms{
        "IServerDailyGifts.ClaimDailyGift", "IServerIronSource.ExchangeIronSourceRewards",
        "IServerTapJoy.ExchangeTapJoyRewards", "IServerZudaExchange.ZudaExchange",
        "IServerTapResearchExchange.TapResearchExchange"};

    auto rows = RestOperations();
    for (const auto& row : rows)
    {
        auto reply = row.reply;
        // The compressed forms travel on the plain form's route, answered by its entry.
        if (row.info == &Operations::IServerChallenges::SubmitCompressedLook.Info ||
            row.info == &Operations::IServerInitialization::GetCompressedAllClothes.Info)
            continue;
        Table().ServeJson(*row.info, [reply](DevServer::OperationCall&, const std::optional<std::string>&,
                                             JsonOptions) { return reply; });
    }

    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto& route = Route(*row.info);
        route.Reset();
        Sent sent = row.call(*rest);
        EXPECT_EQ(Await(sent.result), row.readBack);
        ASSERT_EQ(route.Requests(), 1);
        auto request = *route.LastRequest();
        EXPECT_EQ(request.Method, row.info->RestVerb);
        EXPECT_EQ(request.Path, row.info->RestRoute);
        EXPECT_EQ(request.Headers.Get("Content-Type"),
                  emptyForms.contains(row.name) ? "application/x-www-form-urlencoded" : "application/json");

        if (!row.info->RestQuery.empty())
        {
            EXPECT_EQ(request.Query, queries.at(row.name));
            EXPECT_EQ(request.Body, "");
        }
        else if (fixedBodies.contains(row.name))
            EXPECT_EQ(request.Body, fixedBodies.at(row.name));
        else if (row.info->Request.empty())
            EXPECT_EQ(request.Body, "");
        else
            EXPECT_EQ(request.Body, sent.request.value());
    }
}

// The query examples: flags by name joined by ", " (percent-encoded on the wire), an absent
// value as nothing, and no query for the player's own details.
TEST_F(RestRouteTest, QueriesCarryTheTextFormsOfTheirFieldsPercentEncoded)
{
    namespace Requests = Shared::Models::Rewards::Requests;
    namespace Bidirectional = Shared::Models::Common::Bidirectional;
    Table().ServeJson(Operations::IServerChallenges::GetAllChallenges.Info,
                      [](auto&, const auto&, JsonOptions) { return std::optional<std::string>("{}"); });
    Table().ServeJson(Operations::IServerChallenges::GetViewedChallenges.Info,
                      [](auto&, const auto&, JsonOptions)
                      { return std::optional<std::string>(R"({"Viewed":[]})"); });
    Table().ServeJson(Operations::IServerUsers::GetFullUserDetails.Info,
                      [](auto&, const auto&, JsonOptions) { return std::optional<std::string>("{}"); });

    Requests::AllChallengesRequest all;
    all.LoadTutorial = false;
    all.DeviceType = Shared::Models::Users::Bidirectional::DeviceType::Android;
    all.DeviceTypes = Bidirectional::DeviceTypes::iOS | Bidirectional::DeviceTypes::Android;
    Await(rest->GetAllChallenges(all));
    EXPECT_EQ(Route(Operations::IServerChallenges::GetAllChallenges.Info).LastRequest()->Query,
              "loadTutorial=False&deviceType=Android&deviceTypes=iOS%2C%20Android");

    Requests::ViewedChallengesRequest viewed;
    viewed.Take = 10;
    EXPECT_EQ(Await(rest->GetViewedChallenges(viewed)).Viewed->size(), 0u);
    EXPECT_EQ(Route(Operations::IServerChallenges::GetViewedChallenges.Info).LastRequest()->Query,
              "take=10&skip=");

    Shared::Models::Users::Requests::FullUserDetailsRequest someone;
    someone.ProfileId = 42;
    Await(rest->GetFullUserDetails(someone));
    EXPECT_EQ(Route(Operations::IServerUsers::GetFullUserDetails.Info).LastRequest()->Query, "id=42");
}

// The operations that send nothing, or send something other than their request.
TEST_F(RestRouteTest, OperationsOutsideTheTableShape)
{
    // Not offered over REST: the call itself throws, nothing is sent.
    EXPECT_THROW((void)static_cast<Shared::IServerChallenges&>(*rest).GetLabelColors(),
                 Platform::NotImplementedException);
    EXPECT_THROW((void)rest->UploadLookImage({}, {}), Platform::NotImplementedException);
    // No request and no result.
    EXPECT_FALSE(Await(rest->LoginViaRecoverableFacebook(std::nullopt)).has_value());

    // An absent request: the JSON literal null, or no body for a deletion.
    Table().ServeJson(Operations::IServerDoomsday::RegisterAccessTokenValidationFailure.Info,
                      [](auto&, const auto&, JsonOptions) { return std::nullopt; });
    Table().ServeJson(Operations::IServerStorage::Delete.Info,
                      [](auto&, const auto&, JsonOptions) { return std::nullopt; });
    Await(rest->RegisterAccessTokenValidationFailure(std::nullopt));
    EXPECT_EQ(
        Route(Operations::IServerDoomsday::RegisterAccessTokenValidationFailure.Info).LastRequest()->Body,
        "null");
    Await(rest->Delete(std::nullopt));
    EXPECT_EQ(Route(Operations::IServerStorage::Delete.Info).LastRequest()->Body, "");

    // The token endpoint: the form built from the device id, sent four times; the local server
    // refuses the grant.
    Shared::Models::Users::Requests::AnonymousLoginRequest login;
    login.DeviceId = "device 7";
    auto refused = rest->LoginAnonymously(login);
    auto failure = FailureOf(refused, 500);
    ASSERT_NE(Platform::TryGetException<Framework::Core::Web::WebRequestException>(failure), nullptr);
    auto& token = Route(Operations::IServerAuthentication::LoginAnonymously.Info);
    EXPECT_EQ(token.Requests(), 4);
    EXPECT_EQ(token.LastRequest()->Path, "/connect/token");
    EXPECT_EQ(token.LastRequest()->Body,
              "grant_type=password&username=device%207&password=device%207&scope=api1&"
              "client_id=MobileApp&client_secret=");
    EXPECT_EQ(token.LastRequest()->Headers.Get("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(errorHandle->reloadPopups, 1);
}

} // namespace
} // namespace ServiceTests
