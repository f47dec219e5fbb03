#pragma once

#include <memory>

namespace DevServer
{

class HubMethodTable;
class RestRouteTable;
struct CatalogueFixtures;

// The catalogue getters of the initialization contract, over the hub (under the operations'
// names) and over REST (under their routes): "GetClothesCategories", "GetSkinTones",
// "GetCollections", "GetColors", "GetStyles", "GetMakeups", "GetHairGroups", "GetStickers" and
// "GetLevels" answer their set with its checksum, "GetAllClothes" the clothes with theirs, and
// "GetCompressedAllClothes" the same inside a compressed value (REST has no route of its own for
// it). Hub replies are written as the server writes them there: camel-cased member names, map
// keys as they are; REST replies and compressed payloads with the declared names. The texts are
// made once, at registration.
void RegisterCatalogueMethods(HubMethodTable& methods,
                              RestRouteTable& routes,
                              std::shared_ptr<const CatalogueFixtures> catalogue);

} // namespace DevServer
