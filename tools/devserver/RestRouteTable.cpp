/*
 * Maps a verb and exact path to a handler, which the caller looks up and then runs itself.
 */
#include "RestRouteTable.h"

#include "Platform/Core/Assert.h"

namespace DevServer
{

std::optional<std::string> RestRequest::AccessToken() const
{
    auto header = Headers.Get("Authorization");
    // 7 is the length of "Bearer ", so "Bearer x" gives "x" and the scheme with nothing after it
    // gives no token.
    if (!header || header->size() <= 7 || header->compare(0, 7, "Bearer ") != 0)
        return std::nullopt;
    return header->substr(7);
}

bool RestRouteTable::IsRoutePath(std::string_view path)
{
    if (path.starts_with("/api/") || path.starts_with("/connect/"))
        return true;
    for (std::string_view prefix : OutsidePrefixes)
        if (path.starts_with(prefix))
            return true;
    return false;
}

void RestRouteTable::Add(const std::string& method, const std::string& path, Route route)
{
    PLATFORM_ASSERT(IsRoutePath(path), "REST routes live under /api/, /connect/ or a named outside prefix");
    std::lock_guard lock(_mutex);
    // Adding the same verb and path again replaces the earlier route.
    _routes[{method, path}] = std::move(route);
}

void RestRouteTable::AddJson(const std::string& method, const std::string& path, JsonRoute route)
{
    Add(method, path, [route = std::move(route)](const RestRequest& request) { return RestResponse::Json(route(request)); });
}

RestRouteTable::Route RestRouteTable::Find(const std::string& method, const std::string& path) const
{
    std::lock_guard lock(_mutex);
    auto it = _routes.find({method, path});
    // Returns a copy, so the handler runs outside the lock and may use the table itself.
    return it == _routes.end() ? Route() : it->second;
}

} // namespace DevServer
