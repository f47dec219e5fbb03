// The catalogue items: requirement filters, the subcategory map of a category, skin-tone
// annotations, text forms and the members that must be present.

#include <gtest/gtest.h>

#include <algorithm>

#include "Drapo/Shared/Models/Dressup/Bidirectional/BrandModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ColorModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerBase.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StyleModel.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Json.h"

using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using namespace Platform;
using namespace Platform::Text;

namespace
{

ShortClothesModel Clothes(int id, int brand, int category, int subCategory, std::vector<int> collections)
{
    ShortClothesModel item;
    item.Id = id;
    item.BrandId = brand;
    item.CategoryId = category;
    item.SubCategoryId = subCategory;
    item.CollectionIds = std::move(collections);
    item.ColorId = 30;
    item.StyleId = 40;
    return item;
}

TEST(CatalogueFilters, ClothesMatchEveryPartTheFilterSets)
{
    const ShortClothesModel five = Clothes(5, 1, 2, 3, {1, 3});
    const ShortClothesModel six = Clothes(6, 1, 2, 3, {1, 3});
    const ShortClothesModel bare = Clothes(7, 1, 2, 3, {});
    struct
    {
        const char* Filter;
        const ShortClothesModel* Item;
        bool Matches;
        bool Exists;
    } rows[] = {
        {"{}", &five, true, false},
        // Named items decide alone, whatever the other parts say.
        {"{\"Ids\":[5],\"Brands\":[99]}", &five, true, true},
        {"{\"Ids\":[5]}", &six, false, true},
        // A category of 0 is a value held: it filters, yet does not count as a part.
        {"{\"CategoryId\":0}", &five, false, false},
        {"{\"CategoryId\":2}", &five, true, true},
        // Collections match on any shared value; an item without any never matches.
        {"{\"Collections\":[3]}", &five, true, true},
        {"{\"Collections\":[3]}", &bare, false, true},
        {"{\"Brands\":[1],\"SubCategories\":[3],\"Colors\":[30],\"Styles\":[41]}", &five, false, true},
        {"{\"Brands\":[1],\"SubCategories\":[3],\"Colors\":[30],\"Styles\":[40]}", &five, true, true},
        // Lists that arrived null constrain nothing and do not count.
        {"{\"Ids\":null,\"Brands\":null,\"Collections\":null}", &bare, true, false},
    };
    for (const auto& row : rows)
    {
        auto filter = Json::Deserialize<ClothesFilterModel>(row.Filter);
        EXPECT_EQ(row.Item->SatisfiesFilter(filter), row.Matches) << row.Filter << " item " << row.Item->Id;
        EXPECT_EQ(filter.DoesExist(), row.Exists) << row.Filter;
    }
    // The computed member is written, never read.
    EXPECT_EQ(Json::Serialize(Json::Deserialize<ClothesFilterModel>("{\"Ids\":[1],\"DoesExist\":false}")),
              "{\"Brands\":[],\"CategoryId\":null,\"SubCategories\":[],\"Colors\":[],\"Styles\":[],"
              "\"Collections\":[],"
              "\"Ids\":[1],\"DoesExist\":true}");
}

TEST(CatalogueFilters, HairAndStickers)
{
    HairModel hair;
    hair.HairGroupId = 4;
    hair.ColorId = 9;
    HairFilterModel group;
    group.HairGroupId = 4;
    EXPECT_TRUE(hair.SatisfiesFilter(group)); // every colour of the group
    hair.ColorId = 10;
    EXPECT_TRUE(hair.SatisfiesFilter(group));
    group.HairColorId = 9;
    EXPECT_FALSE(hair.SatisfiesFilter(group));
    EXPECT_TRUE(group.DoesExist());
    EXPECT_FALSE((HairFilterModel{std::optional<int>(0), std::nullopt}.DoesExist()));

    StickerBase sticker{7, 1, 3, 2};
    StickerFilterModel filter;
    filter.Ids = std::vector<int>{7};
    EXPECT_TRUE(sticker.SatisfiesFilter(filter));
    filter.StickerLocationId = 2; // listed identifiers narrow the other parts
    EXPECT_FALSE(sticker.SatisfiesFilter(filter));
    filter.StickerLocationId = 1;
    filter.StickerSubjectId = 3;
    EXPECT_TRUE(sticker.SatisfiesFilter(filter));
    filter.Ids = std::nullopt;
    EXPECT_TRUE(sticker.SatisfiesFilter(filter));
    EXPECT_FALSE((StickerFilterModel{std::nullopt, 0, 0, 0}.DoesExist()));
}

TEST(CategoryModel, KeepsItsFirstSubcategoryMap)
{
    CategoryModel category;
    SubCategoryModel top;
    top.Id = 1;
    top.DefaultName = "Top";
    SubCategoryModel bottom;
    bottom.Id = 2;
    bottom.DefaultName = "Bottom";
    category.SubCategories = {top, bottom};
    EXPECT_EQ(category.GetSubCategory("Bottom").Id, 2);
    EXPECT_THROW(category.GetSubCategory("bottom"), KeyNotFoundException);

    category.SubCategories = {};
    EXPECT_EQ(category.SubCategoriesDict().Count(), 2u); // built once, kept

    CategoryModel twice;
    twice.SubCategories = {top, top};
    EXPECT_THROW(twice.SubCategoriesDict(), ArgumentException);
    EXPECT_THROW(twice.SubCategoriesDict(), ArgumentException); // nothing was kept
    twice.SubCategories = {top};
    EXPECT_EQ(twice.GetSubCategory("Top").Id, 1);

    // The map is the record's own: it is never written.
    EXPECT_EQ(Json::Serialize(category).find("SubCategoriesDict"), std::string::npos);
}

TEST(CatalogueItems, TextFormsOrderAndSkinToneAnnotations)
{
    EXPECT_EQ((ColorModel{1, "Rouge", "#f00", 1, true}).ToString(), "Rouge");
    EXPECT_EQ((StyleModel{1, "Boho", 2}).ToString(), "Boho");
    EXPECT_EQ((CollectionModel{1, "Été"}).ToString(), "Été");
    EXPECT_EQ((BrandModel{1, "Maison", "", ""}).ToString(), "Maison");
    ShortClothesModel dress;
    dress.Name = "Robe";
    EXPECT_EQ(dress.ToString(), "Robe");
    EXPECT_LT(Clothes(2, 0, 0, 0, {}).CompareTo(Clothes(10, 0, 0, 0, {})), 0);

    SkinToneResponse porcelain{SkinTone::Porcelain, "", 0, SkinToneType::Light};
    SkinToneResponse fair{SkinTone::Fair, "", 0, SkinToneType::Light};
    EXPECT_GT(porcelain.CompareTo(fair), 0); // by number, not by display order

    std::vector<SkinTone> tones = {SkinTone::Fair,
                                   SkinTone::Medium,
                                   SkinTone::Tan,
                                   SkinTone::Olive,
                                   SkinTone::Dark,
                                   SkinTone::Espresso,
                                   SkinTone::Vitiligo,
                                   SkinTone::Porcelain,
                                   SkinTone::Ebony};
    std::sort(tones.begin(),
              tones.end(),
              [](SkinTone a, SkinTone b)
              { return GetOrderAttribute(a)->Order < GetOrderAttribute(b)->Order; });
    EXPECT_EQ(tones,
              (std::vector<SkinTone>{SkinTone::Porcelain,
                                     SkinTone::Fair,
                                     SkinTone::Medium,
                                     SkinTone::Tan,
                                     SkinTone::Olive,
                                     SkinTone::Dark,
                                     SkinTone::Espresso,
                                     SkinTone::Ebony,
                                     SkinTone::Vitiligo}));
    EXPECT_EQ(GetSkinToneTypeAttribute(SkinTone::Vitiligo)->Type, SkinToneType::Dark);
    EXPECT_EQ(GetSkinToneTypeAttribute(SkinTone::Ebony)->Type, SkinToneType::Darker);
    EXPECT_FALSE(GetOrderAttribute(static_cast<SkinTone>(42)).has_value());
}

TEST(CatalogueItems, AnItemWithNullOffsetsKeepsThemNull)
{
    auto items = Json::Deserialize<std::vector<ShortClothesModel>>("[{\"Id\":1},{\"Id\":2,\"Offsets\":null}]");
    // Left out or null, the member is null (its default) and reads as offsets without a map entry.
    for (const ShortClothesModel& item : items)
    {
        EXPECT_TRUE(item.Offsets.IsNull());
        EXPECT_TRUE(item.Offsets->Offsets->IsEmpty());
    }
    EXPECT_NE(Json::Serialize(items[1]).find("\"Offsets\":null,"), std::string::npos);

    // Enumeration keys read in either letter case and keep the server's order; a configuration
    // added on the server since is passed over instead of failing the reply.
    auto sub = Json::Deserialize<SubCategoryModel>(
        "{\"layerSetups\":{\"sleeves\":[{\"from\":1,\"to\":2}],\"Shoulders\":[{\"from\":3,\"to\":4}],"
        "\"Front\":[]},\"IgnoreMask\":true}");
    ASSERT_EQ(sub.LayerSetups->Count(), 2u);
    EXPECT_EQ(sub.LayerSetups.begin()->first, DressupMaskConfigurationType::Sleeves);
    EXPECT_EQ(sub.LayerSetups->At(DressupMaskConfigurationType::Sleeves)[0].To, 2);
    EXPECT_TRUE(sub.LayerSetups->ContainsKey(DressupMaskConfigurationType::Front));
    EXPECT_TRUE(sub.IgnoreMask);
}

} // namespace
