// The dress-up lists over a real catalogue: the clothes list's owned-first order with its draft,
// date and new keys, the challenge environment, found ids; the tattoo, category, hair, make-up and
// sticker lists with their orders, counts and filters; the item-update bus.

#include "Cache/CatalogueTestSupport.h"
#include "Services/DressUp/ClothesTypesService.h"
#include "Services/DressUp/FilterExtensions.h"
#include "Services/DressUp/HairService.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/DressUp/Items.h"
#include "Services/DressUp/MakeUpService.h"
#include "Services/DressUp/StickersService.h"
#include "Services/DressUp/TattooService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Drapo::ApplicationLayer::DressUpServices;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::DressUpServices::ClothesTypesService;
using Drapo::DressUpServices::Items;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse;
using Drapo::Shared::Models::Users::Responses::InitializationResponse;
using Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos::TattooService;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// A null list and an empty one both come back as an empty vector, so a check on ids alone cannot
// tell them apart; `Published::Shapes` can.
template <typename T>
std::vector<int> Ids(const ItemList<T>& list)
{
    std::vector<int> ids;
    if (list)
        for (const auto& item : *list)
            ids.push_back(item->Id);
    return ids;
}

// Every list an observable published, "null" for a list being rebuilt.
template <typename T>
class Published
{
public:
    // The source may publish during `Subscribe` itself, so the callback can run before this
    // constructor ends. It writes to `lists` through `this`, which means an instance must stay
    // where it was built.
    explicit Published(const Platform::Rx::Observable<ItemList<T>>& source)
        : _handle(source.Subscribe([this](const ItemList<T>& list) { lists.push_back(list); }))
    {
    }
    // Ends the subscription while `lists` still exists, because the callback holds a bare `this`.
    ~Published() { _handle.Dispose(); }

    std::vector<std::string> Shapes() const
    {
        std::vector<std::string> shapes;
        for (const auto& list : lists)
            shapes.push_back(list ? std::to_string(list->size()) : "null");
        return shapes;
    }
    // Gives the ids of the newest publication only. Nothing published, a null list and an empty
    // list all read as no ids.
    std::vector<int> Last() const { return lists.empty() ? std::vector<int>() : Ids(lists.back()); }

    // Must stay declared above `_handle`: members are built in declaration order, and the callback
    // set up with `_handle` may push here straight away. The lists hold pointers, so tests can
    // also compare the records' addresses.
    std::vector<ItemList<T>> lists;

private:
    Platform::Rx::Disposable _handle;
};

template <typename T>
T WithId(int id)
{
    T record;
    record.Id = id;
    return record;
}

// The defaults describe a plain item, neither draft nor new, so each call names only the sorting
// keys its test is about.
ShortClothesModel Clothes(int id, int category, bool draft = false, bool isNew = false)
{
    ShortClothesModel item;
    item.Id = id;
    item.CategoryId = category;
    item.IsDraft = draft;
    item.IsNew = isNew;
    return item;
}

StickerModel Sticker(int id, bool isNew, int location = 1, int category = 1)
{
    StickerModel sticker;
    sticker.Id = id;
    sticker.IsNew = isNew;
    sticker.LocationId = location;
    sticker.CategoryId = category;
    return sticker;
}

class ItemListsTest : public CatalogueTests::CatalogueTest
{
protected:
    // Takes the reply by value, so a test can pass a named object while the cache gets its own
    // shared one. The pre-initialisation comes before the catalogue is loaded, and `Run` drives
    // the initialisation started from the reply.
    void Load(InitializationResponse reply)
    {
        cache->PreInitializeCache();
        Run(cache->Initialize(std::make_shared<InitializationResponse>(std::move(reply)), false));
    }

    // Selects challenge 7, free or not, whose environment offers these contents.
    void Environment(ContentIds contents, bool isFree = false)
    {
        // The contents and the challenge carry the same id, 7, which ties the restriction to the
        // selection. A later call puts its contents in place of the earlier ones, and a list takes
        // them up at its next fetch.
        EnvironmentContentModel model;
        model.Id = 7;
        model.ContentIds = std::move(contents);
        environment->Initialize(std::span<const EnvironmentContentModel>(&model, 1));
        auto challenge = std::make_shared<ChallengeModel>();
        challenge->Id = 7;
        challenge->IsFree = isFree;
        selected->SetSelectedChallenge(challenge);
    }

    void AtLevel(int level)
    {
        FullUserDetailsResponse details(1, false);
        details.Level = level;
        profile->UpdateInfo(details);
    }

    // Only the hour varies, so a larger argument is a later date.
    Platform::DateTimeOffset At(int hour) { return Platform::DateTimeOffset(2024, 3, 1, hour, 0, 0, Platform::TimeSpan()); }
};

// Each item differs from its neighbours in one sorting key, so the expected order shows how the
// keys rank: ownership, then draft, then date or newness.
TEST_F(ItemListsTest, ClothesComeOwnedFirstByDraftAndAcquisitionThenDraftsAndNewOnes)
{
    InitializationResponse reply;
    reply.Clothes = {Clothes(1, 1),       Clothes(2, 1, true), Clothes(3, 1),       Clothes(4, 1, false, true),
                     Clothes(5, 1, true), Clothes(6, 1),       Clothes(7, 1),       Clothes(8, 1),
                     Clothes(9, 2)};
    // Item 9 is owned but belongs to category 2, so it must be missing from both the list and the
    // owned count: 1, 2, 3, 7 and 8 make five.
    reply.OwnedClothesIds = {{1, false}, {2, false}, {3, false}, {7, false}, {8, false}, {9, false}};
    Load(reply);
    clothes->SetOrUpdateAcquisitionDate(*cache->GetClothesById(1), At(1));
    // The draft gets the latest date of all and still ends up behind the undated 7 and 8, which
    // shows that the draft key outranks the date.
    clothes->SetOrUpdateAcquisitionDate(*cache->GetClothesById(2), At(3));
    clothes->SetOrUpdateAcquisitionDate(*cache->GetClothesById(3), At(2));

    Items items(clothes, environment, cache);
    Published<ShortClothesModel> published(items.FilteredItems());
    ClothesFilterModel category;
    category.CategoryId = 1;
    items.Fetch(category);
    EXPECT_THAT(published.Shapes(), ElementsAre("null", "8"));
    // Owned: non-drafts newest first (no date last, in catalogue order), then the owned draft;
    // then the drafts the player lacks, then the new items.
    EXPECT_THAT(published.Last(), ElementsAre(3, 1, 7, 8, 2, 5, 4, 6));
    EXPECT_EQ(items.OwnedCount(), 5);

    // A new subscriber gets the last list at once.
    Published<ShortClothesModel> late(items.FilteredItems());
    EXPECT_THAT(late.Shapes(), ElementsAre("8"));

    // No found ids is the last filter again; found ids keep their order where the keys are equal.
    const std::vector<int> none;
    items.UpdateFilteredItems(none);
    EXPECT_THAT(published.Last(), ElementsAre(3, 1, 7, 8, 2, 5, 4, 6));
    // Items 8 and 7 are both owned, undated and no drafts, so their keys are equal and the given
    // order stands; catalogue order would be 7, 8. Id 999 is in no catalogue entry and 9 fails the
    // category filter kept from the last fetch.
    const std::vector<int> found{8, 999, 9, 7};
    items.UpdateFilteredItems(found);
    EXPECT_THAT(published.Last(), ElementsAre(8, 7)) << "unknown ids and items outside the filter are skipped";
}

// Three fetches over the same catalogue, with only the environment changed in between. Each
// `Fetch({})` is needed because the expected list is the one built after the change.
TEST_F(ItemListsTest, TheEnvironmentRestrictsTheClothesOnlyWithIdsAndAFreeChallengeOwnsThemAll)
{
    InitializationResponse reply;
    reply.Clothes = {Clothes(1, 1), Clothes(2, 1, false, true), Clothes(3, 1)};
    reply.OwnedClothesIds = {{3, false}};
    Load(reply);
    Items items(clothes, environment, cache);
    Published<ShortClothesModel> published(items.FilteredItems());

    ContentIds contents;
    // Sets the optional to an empty list, which is a different state from leaving it unset. Both
    // show all three items: owned 3, then new 2, then plain 1.
    contents.ClothesIds = std::vector<int>();
    Environment(contents);
    items.Fetch({});
    EXPECT_THAT(published.Last(), ElementsAre(3, 2, 1)) << "an empty list restricts nothing";

    contents.ClothesIds = std::vector<int>{1, 3};
    // Item 2 drops out although it is new, and owned 3 still comes before 1.
    Environment(contents);
    items.Fetch({});
    EXPECT_THAT(published.Last(), ElementsAre(3, 1));

    // With everything owned, the new flag of item 2 no longer moves it: all keys are equal and
    // catalogue order 1, 2, 3 returns. The owned count rises from the one recorded id to 3.
    Environment({}, true);
    items.Fetch({});
    EXPECT_THAT(published.Last(), ElementsAre(1, 2, 3));
    EXPECT_EQ(items.OwnedCount(), 3);
}

// At level 3 the collection opening at 1 is available and the one opening at 5 is not. The lock is
// compared before ownership, so owned 22 stays behind 11, which is not owned.
TEST_F(ItemListsTest, TattoosOfALockedCollectionComeLastThenOwnedFirst)
{
    InitializationResponse reply;
    TattooCollectionModel open;
    open.Id = 1;
    open.UnlocksAtLevel = 1;
    TattooCollectionModel locked;
    locked.Id = 2;
    locked.UnlocksAtLevel = 5;
    for (int id : {11, 12})
        open.Tattoos.Edit().push_back(WithId<TattooModel>(id));
    for (int id : {21, 22})
        locked.Tattoos.Edit().push_back(WithId<TattooModel>(id));
    // The locked collection is put first in the catalogue, so the order 12, 11, 22, 21 can only
    // come from sorting.
    reply.TattooCollections = {locked, open};
    reply.OwnedTattooIds = {22, 12};
    Load(reply);
    AtLevel(3);

    TattooService service(tattoos, cache, environment, profile);
    Published<TattooModel> published(service.FilteredModels());
    service.FetchAll();
    EXPECT_THAT(published.Last(), ElementsAre(12, 11, 22, 21));
    // The found ids start with a locked tattoo, yet 11 is published before 21: found tattoos are
    // sorted by the same keys. Id 4242 is unknown and is skipped.
    const std::vector<int> found{21, 4242, 11};
    service.UpdateFilteredModels(found);
    EXPECT_THAT(published.Last(), ElementsAre(11, 21));
    service.UpdateFilteredModels(std::vector<int>());
    EXPECT_THAT(published.Last(), ElementsAre(12, 11, 22, 21));
    EXPECT_THAT(published.Shapes(), ElementsAre("4", "2", "4")) << "no null before a tattoo list";

    ContentIds contents;
    // The environment lists 21 before 11, but its ids only filter; the order still comes from the
    // lock key.
    contents.TattooIds = std::vector<int>{21, 11};
    Environment(contents);
    service.FetchAll();
    EXPECT_THAT(published.Last(), ElementsAre(11, 21));
}

// Nothing is fetched here: the constructor builds the list and a later subscriber receives it.
// Categories 1 and 3 both unlock at level 3 and keep their catalogue order after 2 (level 0) and 4
// (level 1).
TEST_F(ItemListsTest, CategoriesAreListedByUnlockLevelOnceWhenTheServiceIsMade)
{
    InitializationResponse reply;
    // Naming `std::pair` in the first element fixes the element type, so the other braces can
    // leave it out.
    for (auto [id, level] : {std::pair{1, 3}, {2, 0}, {3, 3}, {4, 1}})
    {
        CategoryModel category;
        category.Id = id;
        category.UnlocksAtLevel = level;
        reply.Categories.Edit().push_back(category);
    }
    Load(reply);
    ClothesTypesService types(cache);
    Published<CategoryModel> published(types.AvailableTypes());
    EXPECT_THAT(published.Last(), ElementsAre(2, 4, 1, 3));
}

// Groups are filtered through their variants: a group is listed when the environment offers at
// least one of its colours, and the colour list then shows just the offered ones.
TEST_F(ItemListsTest, HairGroupsFollowTheEnvironmentsHairColours)
{
    InitializationResponse reply;
    for (auto [id, level] : {std::pair{21, 2}, {22, 0}, {23, 0}})
    {
        HairGroupModel group;
        group.Id = id;
        group.UnlocksAtLevel = level;
        for (int color : {1, 2})
        {
            // The id is built from group and colour, so group 21 holds 211 and 212 and an id in an
            // expectation shows its group.
            HairModel variant = WithId<HairModel>(id * 10 + color);
            variant.HairGroupId = id;
            group.HairModels.Edit().push_back(variant);
        }
        reply.HairGroups.Edit().push_back(group);
    }
    Load(reply);
    HairService service(hair, cache, environment);
    Published<HairGroupModel> groups(service.FilteredItems());
    Published<HairModel> colors(service.Colors());
    EXPECT_THAT(groups.Shapes(), ElementsAre("null"));

    ContentIds contents;
    // 212 keeps group 21 and 231 keeps group 23, while no id belongs to group 22, so it
    // disappears. The unknown 999 has no effect.
    contents.HairIds = std::vector<int>{212, 231, 999};
    Environment(contents);
    service.Fetch();
    EXPECT_THAT(groups.Last(), ElementsAre(23, 21));
    EXPECT_EQ(service.OwnedCount(), 1) << "group 23 is owned from level 0, group 21 from level 2";
    service.FetchColors(cache->GetHairGroupModelById(21));
    EXPECT_THAT(colors.Last(), ElementsAre(212));
    // Compares addresses: the colour list points at the variant inside the cached group, not at a
    // copy. Index 1 is 212, the second colour added.
    EXPECT_EQ(colors.lists.back()->front().get(), &cache->GetHairGroupModelById(21)->HairModels[1]);

    contents.HairIds = std::vector<int>();
    Environment(contents);
    service.Fetch();
    EXPECT_THAT(groups.Last(), ElementsAre(22, 23, 21)) << "equal levels keep catalogue order";
    service.FetchColors(cache->GetHairGroupModelById(22));
    EXPECT_THAT(colors.Last(), ElementsAre(221, 222));
    // The first null arrives on subscribing, then each of the two fetches publishes a null
    // followed by its list. `FetchColors` publishes nothing on this observable.
    EXPECT_THAT(groups.Shapes(), ElementsAre("null", "null", "2", "null", "3"));
}

// The one make-up shown, 304, is not owned, yet the count is 3 for the hidden 301, 302 and 303.
// The count therefore cannot be worked out from the published list.
TEST_F(ItemListsTest, MakeUpCountsOwnedMakeUpsTheEnvironmentHides)
{
    InitializationResponse reply;
    for (int id : {301, 302, 303, 304})
        reply.Makeups.Edit().push_back(WithId<MakeupModel>(id));
    reply.OwnedMakeupIds = {301, 302, 303};
    Load(reply);
    MakeUpService service(makeUp, cache, environment);
    Published<MakeupModel> published(service.FilteredItems());
    ContentIds contents;
    contents.MakeupIds = std::vector<int>{304};
    Environment(contents);
    service.Fetch();
    EXPECT_THAT(published.Last(), ElementsAre(304));
    EXPECT_EQ(service.OwnedCount(), 3);
}

// Ownership is compared first and newness second: 4 is both, 3 is owned, 2 is new, and 1 and 5 are
// neither, so these two keep catalogue order.
TEST_F(ItemListsTest, StickersComeOwnedNewOwnedNewAndOther)
{
    InitializationResponse reply;
    reply.Stickers = {Sticker(1, false, 1, 0), Sticker(2, true, 2), Sticker(3, false, 2), Sticker(4, true, 1),
                      Sticker(5, false, 1)};
    // The owned count goes by ids: stickers 3 and 4 give 2, not the 3 that adding up the second
    // numbers would give.
    reply.OwnedStickerIds = {{3, 1}, {4, 2}};
    Load(reply);
    StickersService service(stickers, cache, environment);
    EXPECT_EQ(service.RemoteConfigKey(), "stickersModel");
    EXPECT_EQ(service.UnlockLevel(), 0);
    // The level is 0 until a remote model is applied, and is then read from that model.
    service.UpdateModel(StickersRemoteModel{5});
    EXPECT_EQ(service.UnlockLevel(), 5);

    Published<StickerModel> published(service.FilteredModels());
    service.FetchAll();
    EXPECT_THAT(published.Last(), ElementsAre(4, 3, 2, 1, 5));
    EXPECT_EQ(service.OwnedCount(), 2);
    service.UpdateFilteredModels(std::vector<int>());
    EXPECT_THAT(published.Last(), ElementsAre(4, 3, 2, 1, 5)) << "no found ids shows the whole list";
    // Owned 3 moves ahead of 5 although it was found later, and the unknown 77 is skipped.
    service.UpdateFilteredModels(std::vector<int>{5, 77, 3});
    EXPECT_THAT(published.Last(), ElementsAre(3, 5));

    // A requirement's list ignores the environment; a category of 0 still filters.
    ContentIds contents;
    contents.StickerIds = std::vector<int>{1};
    Environment(contents);
    service.FetchAll();
    EXPECT_THAT(published.Last(), ElementsAre(1));
    StickerFilterModel atTwo;
    atTwo.StickerLocationId = 2;
    // Neither 3 nor 2 is among the environment's ids, yet both are listed. The count follows this
    // narrower list: of the two, only 3 is owned.
    service.Fetch(atTwo);
    EXPECT_THAT(published.Last(), ElementsAre(3, 2));
    EXPECT_EQ(service.OwnedCount(), 1);
    StickerFilterModel categoryZero;
    // The filter value is optional, so 0 is a real category and not the same as no filter. Sticker
    // 1 is the one made with category 0.
    categoryZero.StickerCategoryId = 0;
    service.Fetch(categoryZero);
    EXPECT_THAT(published.Last(), ElementsAre(1));
    // The `FetchAll` under the environment publishes its "1" with no null before it, whereas both
    // `Fetch` calls with a filter publish null first.
    EXPECT_THAT(published.Shapes(), ElementsAre("null", "5", "5", "2", "1", "null", "2", "null", "1"));
}

// Each kind of update has its own stream: tone 3 does not turn up among the item ids, and neither
// does sticker 7. Item 1043 is sent after both handles are disposed, so it is not recorded.
TEST(ItemUpdateNotifierTest, ASkinToneIsAnnouncedAsItsTone)
{
    Drapo::DressUpServices::ItemUpdateNotifier notifier;
    std::vector<SkinTone> tones;
    std::vector<int> items;
    auto toneHandle = notifier.SkinToneChanged().Subscribe([&](SkinTone tone) { tones.push_back(tone); });
    auto itemHandle = notifier.ItemUpdated().Subscribe([&](int id) { items.push_back(id); });
    notifier.ForceUpdateSkinTone(3);
    notifier.ForceUpdateItem(1042);
    notifier.ForceUpdateSticker(7);
    toneHandle.Dispose();
    itemHandle.Dispose();
    notifier.ForceUpdateItem(1043);
    EXPECT_THAT(tones, ElementsAre(SkinTone::Tan));
    EXPECT_THAT(items, ElementsAre(1042));
}

} // namespace
