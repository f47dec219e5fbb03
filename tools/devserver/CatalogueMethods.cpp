#include "CatalogueMethods.h"

#include <optional>
#include <string>

#include "CatalogueFixtures.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "HubMethodTable.h"
#include "Platform/Text/Json.h"
#include "RestRouteTable.h"

namespace DevServer
{

namespace
{

namespace Json = Platform::Text::Json;
using Platform::Text::JsonOptions;

template <typename T>
void AddGetter(HubMethodTable& methods,
               RestRouteTable& routes,
               const std::string& method,
               const std::string& path,
               const T& reply)
{
    auto hub = std::make_shared<const std::string>(Json::Serialize(reply, JsonOptions::ServerHub()));
    methods.Add(method, [hub](HubCall&) { return std::optional<std::string>(*hub); });
    if (path.empty())
        return;
    auto rest = std::make_shared<const std::string>(Json::Serialize(reply, JsonOptions::Declared()));
    routes.AddJson("GET", path, [rest](const RestRequest&) { return *rest; });
}

} // namespace

void RegisterCatalogueMethods(HubMethodTable& methods,
                              RestRouteTable& routes,
                              std::shared_ptr<const CatalogueFixtures> catalogue)
{
    const CatalogueFixtures& c = *catalogue;
    AddGetter(methods, routes, "GetClothesCategories", "/api/Initialization/ClothesCategories", c.Categories);
    AddGetter(methods, routes, "GetSkinTones", "/api/Initialization/SkinTones", c.SkinTones);
    AddGetter(methods, routes, "GetCollections", "/api/Initialization/Collections", c.Collections);
    AddGetter(methods, routes, "GetColors", "/api/Initialization/Colors", c.Colors);
    AddGetter(methods, routes, "GetStyles", "/api/Initialization/Styles", c.Styles);
    AddGetter(methods, routes, "GetMakeups", "/api/Initialization/Makeups", c.Makeups);
    AddGetter(methods, routes, "GetHairGroups", "/api/Initialization/HairGroups", c.HairGroups);
    AddGetter(methods, routes, "GetStickers", "/api/Initialization/Stickers", c.Stickers);
    AddGetter(methods, routes, "GetLevels", "/api/Initialization/Levels", c.Levels);
    AddGetter(methods, routes, "GetAllClothes", "/api/clothes", c.Clothes);
    AddGetter(
        methods,
        routes,
        "GetCompressedAllClothes",
        "",
        Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse>(
            c.Clothes));
}

} // namespace DevServer
