#pragma once

#include <memory>

namespace DevServer
{

class OperationTable;
struct CatalogueFixtures;

// The catalogue getters of the initialization contract: "GetClothesCategories", "GetSkinTones",
// "GetCollections", "GetColors", "GetStyles", "GetMakeups", "GetHairGroups", "GetStickers" and
// "GetLevels" answer their set with its checksum, "GetAllClothes" the clothes with theirs, and
// "GetCompressedAllClothes" the same inside a compressed value (REST has no route of its own for
// it). Served over the hub and REST alike; the replies are written once per dialect, at
// registration.
void ServeCatalogueOperations(OperationTable& operations, std::shared_ptr<const CatalogueFixtures> catalogue);

} // namespace DevServer
