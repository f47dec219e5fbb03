#include "CatalogueMethods.h"

#include <optional>
#include <string>

#include "CatalogueFixtures.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "OperationTable.h"
#include "Operations.h"
#include "Platform/Text/Json.h"

namespace DevServer
{

namespace
{

namespace Json = Platform::Text::Json;
using Platform::Text::JsonNames;
using Platform::Text::JsonOptions;

// The reply's text in both dialects is made once, here: the catalogue never changes while the
// server runs, and writing 20 000 items is the server's cost, not the client's.
template <typename TResult>
void ServeGetter(OperationTable& operations, const Operation<NoRecord, TResult>& operation, const TResult& reply)
{
    auto hub = std::make_shared<const std::string>(Json::Serialize(reply, JsonOptions::ServerHub()));
    auto declared = std::make_shared<const std::string>(Json::Serialize(reply, JsonOptions::Declared()));
    operations.ServeJson(
        operation.Info,
        [hub, declared](OperationCall&, const std::optional<std::string>&, JsonOptions options)
        { return std::optional<std::string>(options.Names == JsonNames::CamelCase ? *hub : *declared); });
}

} // namespace

void ServeCatalogueOperations(OperationTable& operations, std::shared_ptr<const CatalogueFixtures> catalogue)
{
    namespace Init = Operations::IServerInitialization;
    const CatalogueFixtures& c = *catalogue;
    ServeGetter(operations, Init::GetClothesCategories, c.Categories);
    ServeGetter(operations, Init::GetSkinTones, c.SkinTones);
    ServeGetter(operations, Init::GetCollections, c.Collections);
    ServeGetter(operations, Init::GetColors, c.Colors);
    ServeGetter(operations, Init::GetStyles, c.Styles);
    ServeGetter(operations, Init::GetMakeups, c.Makeups);
    ServeGetter(operations, Init::GetHairGroups, c.HairGroups);
    ServeGetter(operations, Init::GetStickers, c.Stickers);
    ServeGetter(operations, Init::GetLevels, c.Levels);
    ServeGetter(operations, Init::GetAllClothes, c.Clothes);
    ServeGetter(operations, Init::GetCompressedAllClothes,
                Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse>(
                    c.Clothes));
}

} // namespace DevServer
