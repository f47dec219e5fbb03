#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Net/HttpHeaders.h"

namespace DevServer
{

// A REST request as a route sees it.
struct RestRequest
{
    std::string Method;
    // Not decoded, without the query.
    std::string Path;
    std::string Query;
    Platform::Net::HttpHeaders Headers;
    std::string Body;

    // The bearer token of the Authorization header, when there is one.
    std::optional<std::string> AccessToken() const;
};

struct RestResponse
{
    int StatusCode = 200;
    std::string ContentType = "application/json; charset=utf-8";
    std::string Body;
    // Further fields ("Location" of a redirect).
    Platform::Net::HttpHeaders Headers;
    // The answer waits this long on the server's loop.
    std::chrono::milliseconds Delay{0};
    // No answer at all: the connection stays open until the client gives up or the server stops.
    bool NoAnswer = false;

    static RestResponse Json(std::string body, int statusCode = 200)
    {
        return {statusCode, "application/json; charset=utf-8", std::move(body), {}};
    }
    static RestResponse Status(int statusCode) { return {statusCode, "text/plain; charset=utf-8", {}, {}}; }
};

// The REST routes of the local server, by verb and exact path: the game server's under "/api/"
// (and its token endpoint "/connect/token"), and the stand-ins for other services under their own
// named prefixes (`OutsidePrefixes`). Each issue adds its routes here:
//
//     routes.AddJson("GET", "/api/time/utc", [](const RestRequest&) { return std::string("\"...\""); });
class RestRouteTable
{
public:
    using Route = std::function<RestResponse(const RestRequest& request)>;
    using JsonRoute = std::function<std::string(const RestRequest& request)>;

    // The stand-ins' own paths: the sign-in and token services ("/identity/"), Sign in with
    // Apple's token revocation ("/auth/") and the analytics publishing service ("/pubsub/"); and
    // the test hooks of a server process ("/test/", TestRoutes.h).
    static constexpr std::string_view OutsidePrefixes[] = {"/identity/", "/auth/", "/pubsub/", "/test/"};

    // Whether a path is one the table may hold: under "/api/", "/connect/" or an outside prefix.
    static bool IsRoutePath(std::string_view path);

    void Add(const std::string& method, const std::string& path, Route route);
    // A route that answers 200 with the JSON text it returns.
    void AddJson(const std::string& method, const std::string& path, JsonRoute route);
    // Null when no route matches.
    Route Find(const std::string& method, const std::string& path) const;

private:
    mutable std::mutex _mutex;
    std::map<std::pair<std::string, std::string>, Route> _routes;
};

} // namespace DevServer
