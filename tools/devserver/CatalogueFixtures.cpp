/*
 * Builds a complete dress-up catalogue from loop counters, with no clock or random source of its
 * own, so identifiers, names and prices repeat for the same clothes count. Generate fills plain
 * vectors first, then hashes each one and moves it into the catalogue. Order matters in places:
 * clothes are spread over the categories made at the start, and their brand, colour, style and
 * collection numbers must stay within the lists built beside them. The default outfit is read back
 * from the first entries of the finished sets.
 */
#include "CatalogueFixtures.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Drapo/Shared/Models/Looks/NotTransferred/Categories.h"
#include "Drapo/Shared/Services/Implementations/HashValidator.h"
#include "ProbeSheet.h"

namespace DevServer
{

using namespace Drapo::Shared::Models;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::Shared::Models::Looks::NotTransferred::Categories;
using Drapo::Shared::Services::Implementations::HashValidator;

namespace
{

struct CategorySpec
{
    // A view that owns no text, so the constant it refers to must outlive the list.
    std::string_view DefaultName;
    const char* DisplayName;
    std::vector<std::pair<const char*, const char*>> SubCategories; // default name, display name
};

// The clothes categories under their fixed identifiers (1 to 16) and names, with the
// subcategories that the look rules look for by name.
std::vector<CategorySpec> CategorySpecs()
{
    // Position decides the identifier: the first entry becomes category 1, Shoes 7 and Underwear
    // 16. Inserting or reordering an entry shifts the category and subcategory identifiers after
    // it, and their unlock levels too, so a new one belongs at the end.
    return {
        {Categories::Dresses, "Robes", {{"Mini", "Mini-robes"}, {"Maxi", "Robes longues"}}},
        {Categories::Jumpsuits, "Combinaisons", {{"Jumpsuit", "Combinaisons"}}},
        {Categories::Tops, "Hauts", {{"T-Shirt", "T-shirts"}, {"Blouse", "Blouses brodées"}}},
        {Categories::Pants, "Pantalons", {{"Jeans", "Jeans"}, {"Trousers", "Pantalons à pinces"}}},
        {Categories::Shorts, "Shorts", {{"Shorts", "Shorts"}}},
        {Categories::Skirts, "Jupes", {{"Mini", "Mini-jupes"}, {"Midi", "Jupes plissées"}}},
        {Categories::Shoes, "Chaussures", {{"Heels", "Escarpins"}, {"Sneakers", "Baskets"}}},
        {Categories::Bags, "Sacs", {{"Handbag", "Sacs à main"}}},
        {Categories::Sweaters, "Pulls", {{"Sweater", "Pulls"}, {"Cardigan", "Gilets"}}},
        {Categories::Jackets, "Vestes", {{"Jacket", "Vestes"}}},
        {Categories::Overcoats, "Manteaux", {{"Coat", "Manteaux"}}},
        {Categories::Accessories, "Accessoires", {{"Hat", "Chapeaux"}, {"Belt", "Ceintures"}}},
        {Categories::Legwear, "Collants", {{"Tights", "Collants"}}},
        {Categories::Jewelry, "Bijoux", {{"Necklace", "Colliers"}, {"Earrings", "Boucles d'oreilles"}}},
        {Categories::Swim,
         "Maillots de bain",
         {{"One Pieces", "Une pièce"}, {"Top", "Hauts"}, {"Bottom", "Bas"}}},
        {Categories::Underwear,
         "Sous-vêtements",
         {{"Top", "Soutiens-gorge"}, {"Bottom", "Culottes"}, {"Bodysuit", "Bodys"}}},
    };
}

// Gives each listed image a position derived from the seed and keyed by the image's enum name.
// Seed 250 gives 50 plus the enum's value for the first number and 1750 % 600 = 550 for the
// second. It serves only clothes whose subcategory has no layout.
DressupOffsets Offsets(std::initializer_list<DressupImageType> images, int seed)
{
    DressupOffsets::OffsetMap map;
    for (DressupImageType image : images)
        map.Set(Platform::Text::EnumToString(image),
                {seed % 200 + static_cast<int>(image), (seed * 7) % 600});
    return DressupOffsets(std::move(map));
}

template <typename T>
HashedCollection<T> Hashed(std::vector<T> items)
{
    HashedCollection<T> set;
    // The hash must be taken before the move on the next step, or it would describe a vector
    // already emptied.
    set.Hash = HashValidator().CalculateHash(items);
    set.Items = std::move(items);
    return set;
}

std::vector<CategoryModel> MakeCategories()
{
    std::vector<CategoryModel> categories;
    int id = 0;
    for (const CategorySpec& spec : CategorySpecs())
    {
        CategoryModel category;
        // Numbers run from 1 without gaps, and the clothes loop relies on this when it finds a
        // category at index id - 1.
        category.Id = ++id;
        category.Name = spec.DisplayName;
        category.DefaultName = std::string(spec.DefaultName);
        category.OrderId = id;
        // Unlocked at levels 1, 3, 5 and 8: the bar shows a new player the last ones with their
        // badges (the challenges' categories are open from the start).
        category.UnlocksAtLevel = id <= 9 ? 1 : id <= 11 ? 3 : id <= 14 ? 5 : 8;
        int index = 0;
        for (const auto& [defaultName, displayName] : spec.SubCategories)
        {
            SubCategoryModel sub;
            // The category number followed by one digit: the second subcategory of category 15 is
            // 152. This stays unique only while a category has at most nine subcategories.
            sub.Id = category.Id * 10 + ++index;
            sub.CategoryId = category.Id;
            sub.OrderId = index;
            sub.Name = displayName;
            sub.DefaultName = defaultName;
            // Where the model draws its items, and what their masks cut (the probe sheet).
            if (const auto* layout = ProbeSheet::LayoutOf(sub.Id))
                ProbeSheet::Apply(*layout, sub);
            category.SubCategories.Edit().push_back(std::move(sub));
        }
        categories.push_back(std::move(category));
    }
    return categories;
}

std::vector<SkinToneResponse> MakeSkinTones()
{
    // The order counts: the first tone, Fair, is the one the default outfit wears. Each tone
    // listed must carry a type attribute, since the loop below dereferences it unchecked.
    const std::pair<SkinTone, const char*> tones[] = {
        {SkinTone::Fair, "Clair"},
        {SkinTone::Medium, "Médium"},
        {SkinTone::Tan, "Hâlé"},
        {SkinTone::Olive, "Olive"},
        {SkinTone::Dark, "Foncé"},
        {SkinTone::Espresso, "Espresso"},
        {SkinTone::Vitiligo, "Vitiligo"},
        {SkinTone::Porcelain, "Porcelaine"},
        {SkinTone::Ebony, "Ébène"},
    };
    std::vector<SkinToneResponse> result;
    for (const auto& [tone, name] : tones)
        result.push_back({tone, name, 1, GetSkinToneTypeAttribute(tone)->Type});
    return result;
}

// Names and codes pair up by index, and the colour loop reads twelve of each, so both arrays must
// change together with that loop's bound.
const char* const ColorNames[] = {"Noir",
                                  "Blanc",
                                  "Rouge",
                                  "Bleu marine",
                                  "Vert émeraude",
                                  "Jaune",
                                  "Rose poudré",
                                  "Violet",
                                  "Beige",
                                  "Gris",
                                  "Orange brûlé",
                                  "Doré"};
const char* const ColorCodes[] = {"#000000",
                                  "#FFFFFF",
                                  "#C0392B",
                                  "#1F2A44",
                                  "#2ECC71",
                                  "#F1C40F",
                                  "#F5B7B1",
                                  "#8E44AD",
                                  "#D7CCC8",
                                  "#95A5A6",
                                  "#D35400",
                                  "#D4AF37"};
// Ten words, the bound that the "% 10" indexes and the "i - 1" loops up to 10 depend on. They put
// accented and non-Latin letters into the generated names.
const char* const Words[] = {
    "Été", "Blümchen", "Ñandú", "Çiçek", "Łąka", "Ålesund", "Øresund", "Straße", "Cœur", "Пион"};

} // namespace

// Two entries share the same texts and differ in their action: one opens a dialog, the fallback
// "Default" a link. The first is named from the first word, which gives exactly the name of brand
// 1 in the generated catalogue, so changing either pattern breaks that match.
std::string CatalogueFixtures::PartnersConfigJson()
{
    // Ends with a comma because the action field is always appended right after it.
    const std::string texts = R"("PartnerDescriptionKey":"Partners/Description","PartnerButtonKey":"Partners/Button",)"
                              R"("PartnerHeaderFormatKey":"Partners/Header","PartnerImageKey":"Default",)";
    return std::string(R"({"Entries":[{"PartnerName":"Maison )") + Words[0] + R"(","Model":{)" + texts +
           R"("PartnerAction":"Dialog"}},{"PartnerName":"Default","Model":{)" + texts +
           R"("PartnerAction":"Link"}}]})";
}

CatalogueFixtures CatalogueFixtures::Generate(int clothesCount)
{
    // Zero and negative counts become one, which also keeps the remainder operations by this count
    // below from dividing by zero.
    clothesCount = std::max(1, clothesCount);
    CatalogueFixtures catalogue;
    const std::vector<CategoryModel> categories = MakeCategories();

    // The year cycles through five values: collection 1 gets 2021, collection 4 gets 2024 and
    // collection 5 is back at 2020.
    std::vector<CollectionModel> collections;
    for (int i = 1; i <= 10; ++i)
        collections.push_back(
            {i, std::string("Collection ") + Words[i - 1] + " " + std::to_string(2020 + i % 5)});
    // The fourth value counts down from 12 to 1 while the identifiers count up, so sorting by one
    // reverses the other. The last flag is false for colour 12 alone.
    std::vector<ColorModel> colors;
    for (int i = 1; i <= 12; ++i)
        colors.push_back({i, ColorNames[i - 1], ColorCodes[i - 1], 13 - i, i != 12});
    std::vector<StyleModel> styles;
    const char* const styleNames[] = {
        "Bohème", "Chic", "Décontracté", "Rétro", "Sportif", "Soirée", "Grunge", "Preppy"};
    for (int i = 1; i <= 8; ++i)
        styles.push_back({i, styleNames[i - 1], i});

    std::vector<MakeupModel> makeups;
    for (int i = 1; i <= 12; ++i)
    {
        MakeupModel makeup;
        makeup.Id = 300 + i;
        makeup.Name = std::string("Maquillage ") + Words[i % 10];
        // Integer division: the first two need level 0, the third level 1 and the twelfth level 4.
        makeup.UnlocksAtLevel = i / 3;
        makeup.Price = 20 * i;
        // Alternates between the enum's values 1 and 0, starting with 1.
        makeup.Currency = static_cast<Balance::Currency>(i % 2);
        makeup.Offsets = ProbeSheet::MakeUpOffsets();
        makeup.Version = 1;
        // The last one is offered only to a player who owns it.
        makeup.IsHidden = i == 12;
        makeups.push_back(std::move(makeup));
    }

    std::vector<HairGroupModel> hairGroups;
    for (int group = 1; group <= 8; ++group)
    {
        HairGroupModel hair;
        // Groups are 21 to 28. Each hair below appends its colour digit, so group 21 holds hairs
        // 211 to 214.
        hair.Id = 20 + group;
        hair.Name = std::string("Coiffure ") + Words[group % 10];
        hair.UnlocksAtLevel = group / 2;
        // The seventh style's default colour is none of its hairs (its card shows no icon); the
        // last style is never listed.
        hair.DefaultColorId = group == 7 ? 9 : 1 + group % 4;
        hair.IsHidden = group == 8;
        hair.Offsets = ProbeSheet::HairOffsets(hair.Id);
        hair.Flags = ProbeSheet::HairFlags(hair.Id);
        for (int color = 1; color <= 4; ++color)
        {
            HairModel variant;
            variant.Id = hair.Id * 10 + color;
            variant.HairGroupId = hair.Id;
            variant.ColorId = color;
            // The first colour of each style is free; the others cost 60, 90 and 120.
            variant.Price = color == 1 ? 0 : 30 * color;
            variant.Currency = Balance::Currency::Coin;
            variant.Version = 1;
            // One colour offered only to a player who owns it.
            variant.IsHidden = group == 2 && color == 4;
            hair.HairModels.Edit().push_back(variant);
        }
        hairGroups.push_back(std::move(hair));
    }

    std::vector<StickerModel> stickers;
    const char* const locations[] = {"Fond", "Gauche devant", "Droite devant", "Main gauche", "Main droite"};
    for (int i = 1; i <= 20; ++i)
    {
        StickerModel sticker;
        sticker.Id = 700 + i;
        // The number and the location's name further down both come from i % 5, so they must
        // change together: sticker 5 has location 1, "Fond".
        sticker.LocationId = 1 + i % 5;
        sticker.SubjectId = 1 + i % 4;
        sticker.CategoryId = 1 + i % 3;
        sticker.Currency = Balance::Currency::Key;
        sticker.Price = 1 + i % 3;
        sticker.Version = 1;
        sticker.Location = locations[i % 5];
        sticker.Name = std::string("Autocollant ") + Words[i % 10];
        sticker.Category = i % 3 == 0 ? "Fleurs" : "Cœurs";
        sticker.Subject = "Thème " + std::to_string(1 + i % 4);
        sticker.SubjectOrderId = 1 + i % 4;
        sticker.Order = i;
        sticker.Offsets = ProbeSheet::StickerOffsets(sticker.LocationId);
        // Marks the last three, 18 to 20.
        sticker.IsNew = i > 17;
        // One sticker the lists offer only to a player who has uses of it.
        sticker.IsHidden = i == 1;
        stickers.push_back(std::move(sticker));
    }

    std::vector<Rewards::Responses::LevelModel> levels;
    for (int level = 1; level <= 30; ++level)
    {
        // The threshold grows with the square of the levels passed: 0 for level 1, 50 for level 2,
        // 200 for level 3 and 42050 for level 30.
        Rewards::Responses::LevelModel model{level, (level - 1) * (level - 1) * 50, {}};
        Rewards::Responses::LevelRewardModel coins;
        coins.Id = level * 10;
        coins.RewardId = level * 10;
        coins.Reward.Edit().Id = level * 10;
        coins.Reward.Edit().Currency = Balance::Currency::Coin;
        coins.Reward.Edit().CurrencyAmount = 100 * level;
        model.LevelRewards.Edit().push_back(coins);
        if (level % 5 == 0)
        {
            // Every fifth level carries a second reward. Its identifier is one above the coins'
            // (51 beside 50 at level 5), which cannot meet the next level's 60.
            Rewards::Responses::LevelRewardModel hair;
            hair.Id = level * 10 + 1;
            hair.RewardId = level * 10 + 1;
            hair.Reward.Edit().Id = level * 10 + 1;
            hair.Reward.Edit().HairId = 211 + level / 5;
            model.LevelRewards.Edit().push_back(hair);
        }
        levels.push_back(std::move(model));
    }

    // Clothes spread over every subcategory; identifiers out of order, as a catalogue that
    // grew and was edited.
    std::vector<std::pair<int, int>> subCategories; // category, subcategory
    // Flattens the tree into 28 pairs, so the clothes loop can deal items out in turn. The first
    // 28 items get one subcategory each; a smaller count leaves the later subcategories without
    // clothes.
    for (const CategoryModel& category : categories)
        for (const SubCategoryModel& sub : category.SubCategories)
            subCategories.emplace_back(category.Id, sub.Id);
    // A prime stride that does not divide the count walks every identifier once.
    const int stride = clothesCount % 7919 == 0 ? 7907 : 7919;
    std::vector<ShortClothesModel> clothes;
    clothes.reserve(static_cast<size_t>(clothesCount));
    for (int i = 0; i < clothesCount; ++i)
    {
        const auto [categoryId, subCategoryId] = subCategories[static_cast<size_t>(i) % subCategories.size()];
        ShortClothesModel item;
        // With five items the stride acts as 4, giving 1000, 1004, 1003, 1002, 1001. The product
        // is widened to 64 bits because it would overflow an int after about 271,000 items.
        item.Id = 1000 + static_cast<int>((static_cast<int64_t>(i) * stride) % clothesCount);
        // The number in the name follows the creation order, not the identifier, so it differs
        // from one item to the next even where category and word repeat.
        item.Name = std::string(categories[static_cast<size_t>(categoryId - 1)].Name) + " " + Words[i % 10] +
                    " n°" + std::to_string(i + 1);
        item.Price = 10 * (1 + i % 40);
        item.Currency = static_cast<Balance::Currency>(i % 3);
        // The pictures of its subcategory's layout (the probe sheet), with an icon and an info picture.
        const ProbeSheet::SubCategoryLayout* layout = ProbeSheet::LayoutOf(subCategoryId);
        // The flags here and the offsets below test the same layout pointer. They must keep doing
        // so, so that in the fallback each of the three flagged pictures also has a position.
        item.Flags = layout ? ProbeSheet::FlagsOf(*layout)
                            : DressupFlags::HasFullFrontImage | DressupFlags::HasIconImage | DressupFlags::HasInfoImage;
        // The divisors here and below equal the sizes of the lists they point into: 10 brands, 12
        // colours, 10 collections and 8 styles. Raising one without growing its list would make
        // clothes refer to entries that do not exist.
        item.BrandId = 1 + i % 10;
        item.ColorId = 1 + i % 12;
        item.CollectionIds = {1 + i % 10};
        // Every third item belongs to two collections: item 3 gets 4 and then 2.
        if (i % 3 == 0)
            item.CollectionIds.Edit().push_back(1 + (i / 3) % 10);
        item.StyleId = 1 + i % 8;
        item.HasLink = i % 7 == 0;
        item.Offsets = layout ? ProbeSheet::OffsetsOf(*layout)
                              : Offsets({DressupImageType::FullFront, DressupImageType::Icon, DressupImageType::Info}, i);
        // Index 0 matches, so the first item is hidden in a catalogue of any size, and then every
        // 97th after it.
        item.IsHidden = i % 97 == 0;
        item.Version = 1 + i % 3;
        item.CategoryId = categoryId;
        item.SubCategoryId = subCategoryId;
        item.IsNew = i % 11 == 0;
        clothes.push_back(std::move(item));
    }

    // The shop addresses use the reserved "example" top-level domain, so they lead to no real
    // site.
    for (int i = 1; i <= 10; ++i)
        catalogue.Brands.push_back({i,
                                    std::string("Maison ") + Words[i - 1],
                                    "Créations " + std::to_string(i),
                                    "https://brand" + std::to_string(i) + ".example/shop"});
    catalogue.TattooLocations = ProbeSheet::TattooLocations();
    for (int i = 1; i <= 3; ++i)
    {
        TattooCollectionModel collection;
        collection.Id = i;
        // Unlocked from level 2 on: a new player sees the tattoo entry locked.
        collection.UnlocksAtLevel = i + 1;
        collection.Version = 1;
        collection.Name = std::string("Tatouages ") + Words[i];
        for (int t = 1; t <= 4; ++t)
        {
            TattooModel tattoo;
            // Collection and position each take a digit: the third tattoo of collection 2 is 923.
            tattoo.Id = 900 + i * 10 + t;
            tattoo.Name = std::string("Motif ") + Words[(i + t) % 10];
            tattoo.ColorId = 1;
            tattoo.Price = 15 * t;
            tattoo.Currency = Balance::Currency::Coin;
            tattoo.OffsetsJson = ProbeSheet::TattooOffsets();
            tattoo.Version = 1;
            // The last one shares the first one's location: wearing it takes the other off.
            tattoo.LocationId = t == 4 ? 1 : t;
            collection.Tattoos.Edit().push_back(std::move(tattoo));
        }
        catalogue.TattooCollections.push_back(std::move(collection));
    }

    // The categories are constant and get copied here, while the local lists after them are moved
    // and must not be read again.
    catalogue.Categories = Hashed(categories);
    catalogue.SkinTones = Hashed(MakeSkinTones());
    catalogue.Collections = Hashed(std::move(collections));
    catalogue.Colors = Hashed(std::move(colors));
    catalogue.Styles = Hashed(std::move(styles));
    catalogue.Makeups = Hashed(std::move(makeups));
    catalogue.HairGroups = Hashed(std::move(hairGroups));
    catalogue.Stickers = Hashed(std::move(stickers));
    catalogue.Levels = Hashed(std::move(levels));
    // Clothes sit in a type of their own whose list has another name, so the helper does not fit.
    // The same order applies: hash first, then move.
    catalogue.Clothes.Hash = HashValidator().CalculateHash(clothes);
    catalogue.Clothes.Clothes = std::move(clothes);
    // Every set last changed at one fixed moment, so that a client that saved after it is sent
    // nothing new.
    const Platform::DateTimeOffset changed(2024, 1, 1, 0, 0, 0, Platform::TimeSpan());
    catalogue.Dates = {changed, changed, changed, changed, changed, changed, changed};
    return catalogue;
}

// Picks the first entry of each set, and leaves a field at its default when the set is empty. For
// a generated catalogue that is the Fair tone, hair 211 and makeup 301.
Drapo::Shared::Models::Dressup::Bidirectional::UserDefaultDressupResponse CatalogueFixtures::DefaultDressup() const
{
    Drapo::Shared::Models::Dressup::Bidirectional::UserDefaultDressupResponse dressup;
    if (const auto& tones = SkinTones.Items.Get(); !tones.empty())
        dressup.SkinToneId = tones.front().Id;
    // Both levels are checked, since a group may exist without hairs. This takes the group's first
    // hair, the free one, and not its default colour, which for the first group is colour 2.
    if (const auto& groups = HairGroups.Items.Get(); !groups.empty() && !groups.front().HairModels.Get().empty())
        dressup.HairId = groups.front().HairModels.Get().front().Id;
    if (const auto& makeups = Makeups.Items.Get(); !makeups.empty())
        dressup.MakeupId = makeups.front().Id;
    return dressup;
}

} // namespace DevServer
