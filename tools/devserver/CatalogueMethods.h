#pragma once

#include <memory>

namespace DevServer
{

class OperationTable;
class CatalogueState;

// The catalogue getters of the initialization contract: "GetClothesCategories", "GetSkinTones",
// "GetCollections", "GetColors", "GetStyles", "GetMakeups", "GetHairGroups", "GetStickers" and
// "GetLevels" answer their set with its checksum, "GetAllClothes" the clothes with theirs, and
// "GetCompressedAllClothes" the same inside a compressed value (REST has no route of its own for
// it). Served over the hub and REST alike, from the catalogue as it is at the call; each reply is
// written once per dialect for each state of the catalogue.
void ServeCatalogueOperations(OperationTable& operations, std::shared_ptr<const CatalogueState> catalogue);

} // namespace DevServer
