/*
 * Judges an outfit by resolving fixed default names to places in the category tree, then testing
 * each item's category and sub-category ids against them. The check starts from the pessimistic
 * flags for top and bottom and clears them as covering items turn up, while shoes and stickers add
 * theirs. Names are looked up anew on each call, and the places only borrow the records that the
 * validator's map keeps alive.
 */
#include "Drapo/Shared/Services/Implementations/LooksValidator.h"

#include <set>
#include <string_view>
#include <utility>

namespace Drapo::Shared::Services::Implementations
{

namespace
{

using Models::Dressup::Bidirectional::CategoryModel;
using Models::Dressup::Bidirectional::IClothes;
using Models::Dressup::Bidirectional::StickerBase;
using Models::Dressup::Bidirectional::SubCategoryModel;
using Rules = FailedLooksValidationRules;

// A place in the catalogue's tree: a category, optionally narrowed to one of its sub-categories.
// A place whose category or sub-category the catalogue lacks holds no item.
struct Place
{
    const CategoryModel* Category = nullptr;
    const SubCategoryModel* SubCategory = nullptr;
    // Separates a whole category from one narrowed to a sub-category that was not found: both have
    // a null SubCategory, but the first holds every item of the category and the second none.
    bool WantsSubCategory = false;

    bool Holds(const IClothes& item) const
    {
        // The category must match even for a narrowed place; a matching sub-category id alone is
        // not enough.
        if (Category == nullptr || item.GetCategoryId() != Category->Id)
            return false;
        if (!WantsSubCategory)
            return true;
        return SubCategory != nullptr && item.GetSubCategoryId() == SubCategory->Id;
    }
};

// The first sub-category of that default name. A plain walk instead of the category's own
// lookup: that one throws for a missing name, and for two sub-categories of one name.
const SubCategoryModel* FindSubCategory(const CategoryModel* category, std::string_view name)
{
    if (category == nullptr)
        return nullptr;
    for (const SubCategoryModel& subCategory : category->SubCategories.Get())
        if (std::string_view(subCategory.DefaultName) == name)
            return &subCategory;
    return nullptr;
}

// Whether two stickers sit at one body location.
bool StickersShareLocation(std::span<const StickerBase> stickers)
{
    // Insertion fails on the first repeat: locations 3, 5, 3 stop at the third sticker.
    std::set<int> locations;
    for (const StickerBase& sticker : stickers)
        if (!locations.insert(sticker.LocationId).second)
            return true;
    return false;
}

} // namespace

LooksValidator::LooksValidator(LooksValidatorCategories categories) : _categories(std::move(categories)) {}

FailedLooksValidationRules LooksValidator::IsLookValid(std::span<const IClothes* const> clothes,
                                                       std::span<const StickerBase> stickers) const
{
    auto category = [this](std::string_view name) -> const CategoryModel*
    {
        auto found = _categories.find(name);
        // A null record in the map gives the same result as a missing name.
        return found == _categories.end() ? nullptr : found->second.get();
    };
    auto whole = [&](std::string_view name) { return Place{category(name)}; };
    auto part = [&](std::string_view name, std::string_view subName)
    {
        const CategoryModel* of = category(name);
        return Place{of, FindSubCategory(of, subName), true};
    };

    const Place shoes = whole("Shoes");
    const Place wholeBody[] = {whole("Dresses"), whole("Jumpsuits"), part("Swim", "One Pieces")};
    const Place bottoms[] = {whole("Pants"), whole("Skirts"), whole("Shorts"), part("Swim", "Bottom"),
                             part("Underwear", "Bottom")};
    const Place tops[] = {whole("Tops"), part("Swim", "Top"), part("Underwear", "Top")};
    const Place sweaters = whole("Sweaters");
    const Place cardigans = part("Sweaters", "Cardigan");
    const Place bodysuit = part("Underwear", "Bodysuit");

    auto any = [&](auto&& isOfClass)
    {
        for (const IClothes* item : clothes)
            if (item != nullptr && isOfClass(*item))
                return true;
        return false;
    };
    auto inAny = [](std::span<const Place> places, const IClothes& item)
    {
        for (const Place& place : places)
            if (place.Holds(item))
                return true;
        return false;
    };

    // Both start set, so an empty outfit without stickers ends as 2 + 4 + 1 = 7.
    Rules flags = Rules::BottomNotCovered | Rules::TopNotCovered;
    if (!any([&](const IClothes& item) { return shoes.Holds(item); }))
        flags |= Rules::ShoesMissing;
    if (StickersShareLocation(stickers))
        flags |= Rules::SameLocationSticker;

    // Everything but the two coverage flags, 15 without 6 = 9. A dress without shoes has 7 here,
    // and 7 & 9 leaves 1, ShoesMissing. Shoe and sticker faults must be in the flags before this
    // mask is applied, since it keeps them through the early returns.
    const Rules covered = ~(Rules::BottomNotCovered | Rules::TopNotCovered);
    if (any([&](const IClothes& item) { return inAny(wholeBody, item); }))
        return flags & covered;
    // Bottom and top clear independently: pants with only a cardigan leave TopNotCovered.
    if (any([&](const IClothes& item) { return inAny(bottoms, item); }))
        flags &= ~Rules::BottomNotCovered;
    // A cardigan alone never covers the top; any other sweater does.
    if (any([&](const IClothes& item)
            { return inAny(tops, item) || (sweaters.Holds(item) && !cardigans.Holds(item)); }))
        flags &= ~Rules::TopNotCovered;
    if (flags == Rules::None)
        return Rules::None;
    // Tested after the separate pieces, because it clears both coverage flags whatever they found;
    // shoe and sticker faults still stand.
    if (any([&](const IClothes& item) { return bodysuit.Holds(item); }))
        return flags & covered;
    return flags;
}

} // namespace Drapo::Shared::Services::Implementations
