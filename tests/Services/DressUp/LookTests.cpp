// The outfit record: one item per sub-category, copies with their own containers over shared
// records, and what `Clear` and `Remove` leave.

#include "Services/DressUp/Look.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Network::Data::Look;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// The sub-category is the key under which a look stores the item, so two items with the same one
// compete for a single place.
std::shared_ptr<const ShortClothesModel> Clothes(int id, int subCategoryId)
{
    auto item = std::make_shared<ShortClothesModel>();
    item->Id = id;
    item->SubCategoryId = subCategoryId;
    return item;
}

template <typename T> std::shared_ptr<const T> Record(int id)
{
    auto item = std::make_shared<T>();
    item->Id = id;
    return item;
}

// Separate from `Record` because this id is an enumeration, which a plain `int` does not convert
// to.
std::shared_ptr<const SkinToneResponse> Tone(SkinTone id)
{
    auto tone = std::make_shared<SkinToneResponse>();
    tone->Id = id;
    return tone;
}

// A look wearing a little of everything.
Look Dressed()
{
    // The null entry is skipped, so the look starts with clothes 1 and 2 only.
    Look look({Clothes(1, 10), nullptr, Clothes(2, 20)});
    look.Add(Record<StickerModel>(30));
    look.Add(Record<TattooModel>(40));
    look.Add(Record<MakeupModel>(50));
    look.Add(Record<HairModel>(60));
    look.Add(Tone(SkinTone::Olive));
    look.TuckedClothesIds().insert(1);
    return look;
}

// Item 2 replaces item 1 under key 10, so three items leave a count of 2. The key decides: looking
// for 1 under 10 fails once 2 is there, and an unused key gives null.
TEST(Look, OneItemPerSubCategory)
{
    Look look({Clothes(1, 10), Clothes(2, 10), Clothes(3, 20)});
    EXPECT_EQ(look.Count(), 2);
    EXPECT_THAT(look.GetIds(), ElementsAre(2, 3)); // the replacement keeps its sub-category's place
    EXPECT_TRUE(look.Contains(2, 10));
    EXPECT_FALSE(look.Contains(1, 10));
    EXPECT_EQ(look.GetByKey(20)->Id, 3);
    EXPECT_EQ(look.GetByKey(30), nullptr);

    // Removing by another item of the same sub-category still empties it.
    look.Remove(*Clothes(99, 10));
    EXPECT_THAT(look.GetIds(), ElementsAre(3));
    // Adding a null item is ignored and the count stays at 1.
    look.Add(std::shared_ptr<const ShortClothesModel>());
    EXPECT_EQ(look.Count(), 1);
}

// Stickers, tattoos, make-up, hair and skin tone survive. So do the tucked ids: the look still
// reports being tucked although item 1, the one tucked, has been taken off.
TEST(Look, ClearTakesOnlyTheClothesOff)
{
    Look look = Dressed();
    look.Clear();
    EXPECT_EQ(look.Count(), 0);
    EXPECT_THAT(look.GetStickersIds(), ElementsAre(30));
    EXPECT_THAT(look.GetTattooIds(), ElementsAre(40));
    EXPECT_TRUE(look.Wearing(*Record<MakeupModel>(50)));
    EXPECT_TRUE(look.Wearing(*Record<HairModel>(60)));
    EXPECT_TRUE(look.Wearing(*Tone(SkinTone::Olive)));
    EXPECT_TRUE(look.IsTucked());
}

// The source is const and every change goes to the copy, so any container shared between the two
// would show up in the checks on the source. Sharing the records does no harm here, as they are
// held as pointers to const.
TEST(Look, ACopyChangesAloneAndSharesTheRecords)
{
    const Look source = Dressed();
    Look copy(source);
    EXPECT_EQ(copy.Items()[0], source.Items()[0]); // the same record, not a copy of it
    EXPECT_EQ(copy.MakeUp(), source.MakeUp());
    EXPECT_EQ(copy.Stickers()[0], source.Stickers()[0]);

    copy.Add(Clothes(3, 30));
    copy.Remove(*Clothes(1, 10));
    copy.Add(Record<StickerModel>(31));
    // The tattoo passed in is a fresh record, so removal matches on id 40 and not on the address.
    copy.Remove(*Record<TattooModel>(40));
    copy.TuckedClothesIds().clear();
    // A null make-up empties the slot in the copy, while the source keeps its own pointer.
    copy.SetMakeUp(nullptr);

    EXPECT_THAT(source.GetIds(), ElementsAre(1, 2));
    EXPECT_THAT(source.GetStickersIds(), ElementsAre(30));
    EXPECT_THAT(source.GetTattooIds(), ElementsAre(40));
    EXPECT_TRUE(source.IsTucked());
    EXPECT_NE(source.MakeUp(), nullptr);
    EXPECT_THAT(copy.GetIds(), ElementsAre(2, 3));
    EXPECT_THAT(copy.GetStickersIds(), ElementsAre(30, 31));
    EXPECT_THAT(copy.GetTattooIds(), IsEmpty());
    EXPECT_FALSE(copy.IsTucked());
}

// Unlike clothes, stickers have no key that makes a second one replace the first, so the same
// record is held twice until one `Remove` drops both.
TEST(Look, StickersAreAListAndRemoveTakesEveryCopy)
{
    Look look;
    auto sticker = Record<StickerModel>(7);
    look.Add(sticker);
    look.Add(sticker);
    EXPECT_THAT(look.GetStickersIds(), ElementsAre(7, 7));
    look.Remove(*sticker);
    EXPECT_THAT(look.GetStickersIds(), IsEmpty());
    EXPECT_FALSE(look.Wearing(*sticker));
}

// Make-up, hair and skin tone hold one record each: adding hair 9 after 8 leaves only 9. An empty
// slot answers false to any question about wearing.
TEST(Look, SlotsAreWornByIdAndEmptyWearsNothing)
{
    Look look;
    EXPECT_FALSE(look.Wearing(*Record<MakeupModel>(5)));
    EXPECT_FALSE(look.Wearing(*Tone(SkinTone::Fair)));
    look.Add(Record<MakeupModel>(5));
    EXPECT_TRUE(look.Wearing(*Record<MakeupModel>(5))); // another record of the same id
    EXPECT_FALSE(look.Wearing(*Record<MakeupModel>(6)));
    look.Add(Record<HairModel>(8));
    look.Add(Record<HairModel>(9));
    EXPECT_EQ(look.Hair()->Id, 9);
}

} // namespace
