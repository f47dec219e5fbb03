/*
 * Registers a JSON handler for each catalogue getter, all reading the one shared CatalogueState. A
 * handler takes the current snapshot, compares its pointer with the one its cached texts were
 * written from, and serializes again only when the two differ. Each getter has its own cache and
 * lock, so writing one large reply does not hold up the others. Registration itself runs every
 * getter once, so the catalogue must be filled before ServeCatalogueOperations is called.
 */
#include "CatalogueMethods.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

#include "CatalogueFixtures.h"
#include "CatalogueState.h"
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

// The reply's text in both dialects, made again only when the catalogue changed: writing 20 000
// items is the server's cost, not the client's.
struct CachedReply
{
    std::mutex mutex;
    // Owning the snapshot, not just noting its address, keeps a later catalogue from being
    // allocated at the same address and passing for this one.
    std::shared_ptr<const CatalogueFixtures> source;
    std::string hub;
    std::string declared;
};

// `type_identity_t` keeps `select` out of template deduction: TResult comes from the operation
// alone, and a plain lambda can then convert to the std::function.
template <typename TResult>
void ServeGetter(OperationTable& operations, const Operation<NoRecord, TResult>& operation,
                 const std::shared_ptr<const CatalogueState>& catalogue,
                 std::type_identity_t<std::function<TResult(const CatalogueFixtures&)>> select)
{
    // Shared because `answer` is copied into the handler; the copies must use one cache, and a
    // mutex cannot be copied.
    auto cached = std::make_shared<CachedReply>();
    auto answer = [catalogue, select = std::move(select), cached](JsonOptions options)
    {
        // A call that read the old snapshot just before a change may write the cache back to it.
        // The next call sees the pointers differ and writes again, so each reply matches the
        // snapshot its own call read.
        std::shared_ptr<const CatalogueFixtures> current = catalogue->Current();
        std::lock_guard lock(cached->mutex);
        if (cached->source != current)
        {
            const TResult reply = select(*current);
            cached->hub = Json::Serialize(reply, JsonOptions::ServerHub());
            cached->declared = Json::Serialize(reply, JsonOptions::Declared());
            // Set last: if `select` or a Serialize throws, the pointers still differ and the next
            // call writes both texts again.
            cached->source = std::move(current);
        }
        // The text is copied out while the lock is still held, as another call may rewrite it
        // right after.
        return options.Names == JsonNames::CamelCase ? cached->hub : cached->declared;
    };
    // The first state's replies are written now, before any client asks.
    answer(JsonOptions::Declared());
    operations.ServeJson(
        operation.Info,
        [answer](OperationCall&, const std::optional<std::string>&, JsonOptions options)
        { return std::optional<std::string>(answer(options)); });
}

} // namespace

void ServeCatalogueOperations(OperationTable& operations, std::shared_ptr<const CatalogueState> catalogue)
{
    namespace Init = Operations::IServerInitialization;
    using C = const CatalogueFixtures&;
    ServeGetter(operations, Init::GetClothesCategories, catalogue, [](C c) { return c.Categories; });
    ServeGetter(operations, Init::GetSkinTones, catalogue, [](C c) { return c.SkinTones; });
    ServeGetter(operations, Init::GetCollections, catalogue, [](C c) { return c.Collections; });
    ServeGetter(operations, Init::GetColors, catalogue, [](C c) { return c.Colors; });
    ServeGetter(operations, Init::GetStyles, catalogue, [](C c) { return c.Styles; });
    ServeGetter(operations, Init::GetMakeups, catalogue, [](C c) { return c.Makeups; });
    ServeGetter(operations, Init::GetHairGroups, catalogue, [](C c) { return c.HairGroups; });
    ServeGetter(operations, Init::GetStickers, catalogue, [](C c) { return c.Stickers; });
    ServeGetter(operations, Init::GetLevels, catalogue, [](C c) { return c.Levels; });
    ServeGetter(operations, Init::GetAllClothes, catalogue, [](C c) { return c.Clothes; });
    ServeGetter(
        operations, Init::GetCompressedAllClothes, catalogue,
        [](C c) { return Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse>(c.Clothes); });
}

} // namespace DevServer
