/*
 * Checks how the API address and the connection name are chosen at start, changed by an override
 * and joined into full paths, without sending a request. A service starts from a given or local
 * address, and `UpdateModel` then edits its settings in place, so a reference taken earlier shows
 * the new values. The last test uses the settings type alone, including its reading from JSON.
 */
#include <gtest/gtest.h>

#include "Platform/Text/Json.h"
#include "Services/API/ApiProviderService.h"
#include "Support/Engine/EngineTestSupport.h"

namespace
{

using namespace Drapo::ApplicationLayer::API::ApiProvider;

TEST(ApiProviderService, StartsAtTheServerAddressOfTheRunElseTheLocalServer)
{
    ApiProviderService local;
    EXPECT_EQ(local.GetSettings().Route(), ApiProviderService::LocalServerUrl);
    EXPECT_EQ(local.GetSettings().Connection(), "Hubrix");

    ApiProviderService given("http://127.0.0.1:6000/");
    EXPECT_EQ(given.DefaultApiUrl(), "http://127.0.0.1:6000/");
    EXPECT_EQ(given.GetSettings().Route(), "http://127.0.0.1:6000/");
}

TEST(ApiProviderService, AnOverrideReplacesEachPartOnItsOwnAndARouteOnlyWhenThePolicyTakesIt)
{
    struct Case
    {
        const char* name;
        // No value is handed to `UpdateModel` as a null pointer, which must change nothing.
        std::optional<ApiSettings> settings;
        std::string route;
        std::string connection;
        bool warns;
    };
    const std::string start = "https://start.example";
    const Case cases[] = {
        {"nothing", std::nullopt, start, "Hubrix", false},
        {"a connection alone", ApiSettings(std::nullopt, "Rest"), start, "Rest", false},
        {"a route alone, the empty connection ignored", ApiSettings("https://next.example/api/", ""),
         "https://next.example/api/", "Hubrix", false},
        {"both", ApiSettings("http://localhost:5000", "Rest"), "http://localhost:5000", "Rest", false},
        // Plain http to another host is refused: the route stays, the connection still applies.
        {"a refused route", ApiSettings("http://game.example/", "Rest"), start, "Rest", true},
        {"a route that is no address", ApiSettings("game.example", std::nullopt), start, "Hubrix", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the service, so a warning from an earlier case cannot
        // count for this one.
        Support::LogCapture log;
        ApiProviderService service(start);
        const IApiSettings& live = service.GetSettings();
        service.UpdateModel(c.settings ? &*c.settings : nullptr);
        // The one settings object is changed in place.
        EXPECT_EQ(&service.GetSettings(), &live);
        EXPECT_EQ(live.Route(), c.route);
        EXPECT_EQ(live.Connection(), c.connection);
        bool warned = false;
        for (const auto& line : log.Lines())
            warned = warned || (line.type == Platform::LogType::Warning &&
                                line.text.find("the route in force stays") != std::string::npos);
        // Compared in both directions: a refused route must warn, and an accepted or absent one
        // must not.
        EXPECT_EQ(warned, c.warns);
    }
}

TEST(ApiSettings, FullPathsJoinTheRouteAsWrittenWithThePathAsGiven)
{
    EXPECT_EQ(ApiSettings("https://a.example", "Hubrix").GetFullPath("/api/x"), "https://a.example/api/x");
    EXPECT_EQ(ApiSettings("https://a.example/", "Hubrix").GetFullPath("/api/x"), "https://a.example//api/x");
    // Nothing is normalised: the capital letter and the default port stay, and no slash is put in,
    // so "443" and "api" run together as "443api". Callers supply the one slash between route and
    // path.
    EXPECT_EQ(ApiSettings("https://A.example:443", "Hubrix").GetFullPath("api"), "https://A.example:443api");
    // With no route there is nothing to join, so the call throws and does not return a bare path.
    EXPECT_THROW(ApiSettings().GetFullPath("/api"), Platform::InvalidOperationException);

    // The remote "apiLink" value reads by its declared names.
    auto link = Platform::Text::Json::Deserialize<ApiSettings>(R"({"Route":"https://b.example","Connection":"Rest"})");
    EXPECT_EQ(link.Route(), "https://b.example");
    EXPECT_EQ(link.Connection(), "Rest");
}

} // namespace
