// The outfit rules: which items cover the top and the bottom, which never clear shoes or a shared
// sticker location, and a catalogue that lacks some of the names the rules look for.

#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerBase.h"
#include "Drapo/Shared/Services/Implementations/LooksValidatorFactory.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::Shared::Services::FailedLooksValidationRules;
using Drapo::Shared::Services::LooksValidatorCategories;
using Drapo::Shared::Services::Implementations::LooksValidatorFactory;

namespace
{

using Clothes = std::vector<std::shared_ptr<const ShortClothesModel>>;

std::shared_ptr<const CategoryModel> Category(int id, std::string name,
                                              std::vector<std::pair<int, std::string>> subs = {})
{
    auto category = std::make_shared<CategoryModel>();
    category->Id = id;
    category->Name = "display " + name; // the rules must read DefaultName, never the translated name
    category->DefaultName = name;
    for (auto& [subId, subName] : subs)
    {
        SubCategoryModel sub;
        sub.Id = subId;
        sub.CategoryId = id;
        sub.DefaultName = subName;
        category->SubCategories.Edit().push_back(sub);
    }
    return category;
}

// The catalogue's default names; `without` leaves one category out.
LooksValidatorCategories Catalogue(const std::string& without = {})
{
    LooksValidatorCategories categories;
    for (auto category :
         {Category(1, "Shoes"), Category(2, "Dresses"), Category(3, "Jumpsuits"),
          Category(4, "Swim", {{41, "One Pieces"}, {42, "Bottom"}, {43, "Top"}}), Category(5, "Pants"),
          Category(6, "Skirts"), Category(7, "Shorts"),
          Category(8, "Underwear", {{81, "Bottom"}, {82, "Top"}, {83, "Bodysuit"}}), Category(9, "Tops"),
          Category(10, "Sweaters", {{101, "Cardigan"}, {102, "Pullover"}})})
        if (category->DefaultName.Get() != without)
            categories.emplace(category->DefaultName.Get(), category);
    return categories;
}

std::shared_ptr<const ShortClothesModel> Item(int categoryId, int subCategoryId = 0)
{
    auto item = std::make_shared<ShortClothesModel>();
    item->Id = categoryId * 1000 + subCategoryId;
    item->CategoryId = categoryId;
    item->SubCategoryId = subCategoryId;
    return item;
}

const auto Shoes = Item(1);
const auto Dress = Item(2);
const auto Jumpsuit = Item(3);
const auto SwimOnePiece = Item(4, 41);
const auto SwimBottom = Item(4, 42);
const auto SwimTop = Item(4, 43);
const auto Pants = Item(5);
const auto Skirt = Item(6);
const auto UnderwearBottom = Item(8, 81);
const auto UnderwearTop = Item(8, 82);
const auto Bodysuit = Item(8, 83);
const auto Top = Item(9);
const auto Cardigan = Item(10, 101);
const auto Pullover = Item(10, 102);

StickerBase Sticker(int id, int locationId)
{
    return StickerBase{id, locationId, 0, 0};
}

struct ValidationCase
{
    const char* name;
    Clothes clothes;
    std::vector<StickerBase> stickers;
    int expected;
    std::string without = {};
};

class LooksValidation : public testing::TestWithParam<ValidationCase>
{
};

TEST_P(LooksValidation, GivesTheFlagsOfTheOutfit)
{
    const ValidationCase& row = GetParam();
    auto validator = LooksValidatorFactory().CreateValidator(Catalogue(row.without));
    EXPECT_EQ(static_cast<int>(validator->IsLookValid(row.clothes, row.stickers)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LooksValidation,
    testing::Values(
        ValidationCase{"NothingFailsAllThree", {}, {}, 7},
        ValidationCase{"ShoesAndDress", {Shoes, Dress}, {}, 0},
        ValidationCase{"JumpsuitCoversBoth", {Shoes, Jumpsuit}, {}, 0},
        ValidationCase{"SwimOnePieceCoversBoth", {Shoes, SwimOnePiece}, {}, 0},
        // A cardigan alone never covers the top.
        ValidationCase{"CardiganAndSkirt", {Shoes, Cardigan, Skirt}, {}, 4},
        ValidationCase{"OtherSweaterAndPants", {Shoes, Pullover, Pants}, {}, 0},
        ValidationCase{"BodysuitCoversBoth", {Shoes, Bodysuit}, {}, 0},
        // A bodysuit clears top and bottom even when other flags stay.
        ValidationCase{"BodysuitWithoutShoes", {Bodysuit}, {}, 1},
        ValidationCase{"SwimTopLeavesTheBottom", {Shoes, SwimTop}, {}, 2},
        ValidationCase{"SwimPieces", {Shoes, SwimTop, SwimBottom}, {}, 0},
        ValidationCase{"UnderwearPieces", {Shoes, UnderwearTop, UnderwearBottom}, {}, 0},
        ValidationCase{"TopAndPants", {Shoes, Top, Pants}, {}, 0},
        ValidationCase{"TwoStickersAtOneLocation", {Shoes, Dress}, {Sticker(1, 5), Sticker(2, 5)}, 8},
        ValidationCase{"StickersAtTwoLocations", {Shoes, Dress}, {Sticker(1, 5), Sticker(2, 6)}, 0},
        // A whole-body item covers, but never makes up for the shoes.
        ValidationCase{"DressWithoutShoes", {Dress}, {}, 1},
        // Null elements are skipped.
        ValidationCase{"NullElement", {nullptr, Shoes, Dress}, {}, 0},
        // A name the catalogue lacks matches no item, and nothing throws.
        ValidationCase{"CatalogueWithoutSwim", {Shoes, Dress}, {}, 0, "Swim"},
        ValidationCase{"SwimItemWithoutSwim", {Shoes, SwimTop, Pants}, {}, 4, "Swim"},
        ValidationCase{"CatalogueWithoutShoes", {Shoes, Dress}, {}, 1, "Shoes"}),
    [](const testing::TestParamInfo<ValidationCase>& info) { return std::string(info.param.name); });

TEST(LooksValidator, OddSubCategoriesNeverThrow)
{
    // "Sweaters" without a "Cardigan": every sweater covers the top. "Underwear" with two
    // sub-categories of one name: the first is the one, where the category's own lookup throws.
    LooksValidatorCategories categories = Catalogue();
    categories["Sweaters"] = Category(10, "Sweaters", {{102, "Pullover"}});
    categories["Underwear"] = Category(8, "Underwear", {{81, "Bottom"}, {84, "Bottom"}, {82, "Top"}});
    auto validator = LooksValidatorFactory().CreateValidator(categories);

    EXPECT_EQ(validator->IsLookValid(Clothes{Shoes, Item(10, 101), Pants}, {}),
              FailedLooksValidationRules::None);
    EXPECT_EQ(validator->IsLookValid(Clothes{Shoes, Top, UnderwearBottom}, {}),
              FailedLooksValidationRules::None);
    EXPECT_EQ(validator->IsLookValid(Clothes{Shoes, Top, Item(8, 84)}, {}),
              FailedLooksValidationRules::BottomNotCovered);
}

} // namespace
