// Catalogue checksums against golden texts. Every expected JSON text below was written by hand
// from the field tables (declared member order and names, nulls, map key forms, number forms),
// and every expected checksum is the SHA-256 of that text as the command line computes it
// (printf '%s' '<text>' | sha256sum); none was produced by this code.
//
// Escape forms of the server's writer in its default mode, which the checksums depend on:
//   - the double quote and the backslash as \" and \\;
//   - backspace, tab, line feed, form feed and carriage return as \b \t \n \f \r, any other
//     control character below U+0020 as \u00XX with lower-case hexadecimal digits (U+0001 is
//     \u0001);
//   - U+0085, U+2028 and U+2029 as \u0085, \u2028 and \u2029;
//   - every other character as it is, in UTF-8: letters outside ASCII (é, œ, Cyrillic), DEL, the
//     slash, the apostrophe, <, > and &.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Drapo/Shared/Extensions/DIExtensions.h"
#include "Drapo/Shared/Extensions/SHA1HashExtensions.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ColorModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StyleModel.h"
#include "Drapo/Shared/Models/HashedCollection.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelModel.h"
#include "Drapo/Shared/Services/Implementations/HashValidator.h"
#include "Platform/Text/Json.h"

using namespace Drapo::Shared;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::Shared::Services::Implementations::HashValidator;
using Platform::Text::JsonOptions;
namespace Json = Platform::Text::Json;

namespace
{

// The SHA-256 of no bytes at all. An empty set and an empty identifier list both end here, because
// nothing is joined before the last hash.
const char* const EmptyTextHash = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// Fills the map in the order of the list. That order is written to the JSON and so decides the
// checksum. Each inner pair becomes Key and Value: {"Icon", {-5, 0}} is written as
// "Icon":{"Key":-5,"Value":0}.
DressupOffsets Offsets(std::initializer_list<std::pair<std::string, std::pair<int, int>>> entries)
{
    DressupOffsets::OffsetMap map;
    for (const auto& [key, pivot] : entries)
        map.Set(key, pivot);
    // Even with no entries this gives a present, empty map. Only construction from nullopt gives a
    // null one.
    return DressupOffsets(std::move(map));
}

// The fullest of the three clothes, with most members moved off their defaults. Any change here
// must be made in SkirtText as well, and SkirtHash and ClothesSetHash computed again.
ShortClothesModel Skirt()
{
    ShortClothesModel item;
    item.Id = 1042;
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the final e would be read as part of \xA9.
    item.Name = "Jupe pliss\xC3\xA9"
                "e \"\xC3\x89t\xC3\xA9\"";
    item.Price = 250;
    item.Currency = Models::Balance::Currency::Coin;
    // Written as the sum of the bits: 1 for the full front, 8 for the icon and 32 for the mask
    // give 41.
    item.Flags = DressupFlags::HasFullFrontImage | DressupFlags::HasIconImage | DressupFlags::HasMask;
    item.BrandId = 7;
    item.ColorId = 3;
    // Not in ascending order on purpose: the list is written as it stands, as [12,4].
    item.CollectionIds = {12, 4};
    item.StyleId = 2;
    item.HasLink = true;
    item.Offsets = Offsets({{"Icon", {-5, 0}}, {"FullFront", {120, 340}}}); // the server's order, not sorted
    item.Version = 3;
    item.CategoryId = 6;
    item.SubCategoryId = 61;
    item.IsNew = true;
    return item;
}

// IsHidden and IsDraft are never set in Skirt and still appear as false: members with default
// values are written, not left out. The inner quotes of the name carry a backslash, while the
// accented letters stay as they are.
const char* const SkirtText =
    R"({"Id":1042,"Name":"Jupe plissée \"Été\"","Price":250,"Currency":1,"Flags":41,"BrandId":7,"ColorId":3,)"
    R"("CollectionIds":[12,4],"StyleId":2,"HasLink":true,"Offsets":{"Offsets":{"Icon":{"Key":-5,"Value":0},)"
    R"("FullFront":{"Key":120,"Value":340}}},"IsHidden":false,"Version":3,"CategoryId":6,"SubCategoryId":61,)"
    R"("IsDraft":false,"IsNew":true})";
// Belongs to the exact bytes of SkirtText. One changed character, space or member position gives
// another checksum.
const char* const SkirtHash = "0bad22a91eaccdc126164a9341ad76878d30d720fb1d769a2a831fc97a592c65";

// Mostly defaults: the unset numbers are written as 0, the unset flags as false and the unset list
// as []. It also serves as the base for the null rows further down.
ShortClothesModel TShirt()
{
    ShortClothesModel item;
    item.Id = 7;
    item.Name = "T-shirt";
    item.Flags = DressupFlags::HasFullFrontImage;
    item.Offsets = DressupOffsets(); // an empty map, not a null member
    item.CategoryId = 3;
    item.SubCategoryId = 31;
    return item;
}

// The checksum of the text with an empty CollectionIds list. The same item with a null list has
// another one, which the null test relies on.
const char* const TShirtHash = "13e1140f885cacc4fe221150170771adc5f5ba150cd0ea7d2f5a6c4b1db8ee68";

// Covers what the other two clothes leave out: the second currency, a hidden draft, and offsets
// whose map is null.
ShortClothesModel Boots()
{
    ShortClothesModel item;
    item.Id = 300;
    item.Name = "Bottes";
    item.Price = 90;
    // Written as 2, where Coin is 1 and the default is 0.
    item.Currency = Models::Balance::Currency::Key;
    item.BrandId = 1;
    item.ColorId = 8;
    item.CollectionIds = {4};
    item.StyleId = 1;
    item.Offsets = DressupOffsets(std::nullopt); // a map that arrived null
    item.IsHidden = true;
    item.Version = 1;
    item.CategoryId = 7;
    item.SubCategoryId = 70;
    item.IsDraft = true;
    return item;
}

const char* const BootsHash = "af2e4df417c6d1c36b9479a5b52f9d81933cccbff9a5e0a22e7b882be1fad0ef";
// The clothes set: the checksums of T-shirt (7), boots (300) and skirt (1042), joined in that order.
const char* const ClothesSetHash = "964e380933327d22d5de2b4ca19eb9cac4dfb2845c4d4dc4e5807063b37c8122";

// A category with one nested subcategory, which brings in null numbers, a nested coordinate and a
// map of ranges. The subcategory's CategoryId repeats the category's own 6.
CategoryModel Skirts()
{
    SubCategoryModel mini;
    mini.Id = 61;
    mini.CategoryId = 6;
    mini.OrderId = 1;
    // A real tab character, which has to come out as the two characters \t.
    mini.Name = "Mini\tskirts";
    mini.DefaultName = "Mini";
    mini.ConflictingSubCategoryIds = {62};
    // Each Edit call works on the same object: the golden text holds 40, 5 and 38 together. The
    // layer indexes not set here are written as null, not as 0.
    mini.Positioning.Edit().FrontLayerIndex = 40;
    mini.Positioning.Edit().BackLayerIndex = 5;
    mini.Positioning.Edit().TuckFrontLayerIndex = 38;
    mini.Positioning.Edit().Position = Coordinates2D(12, -30);
    mini.RemoveBottomUnderwear = true;
    // Sleeves goes in before Front and is written first. Each pair is one range, so {1, 2} becomes
    // {"From":1,"To":2}.
    mini.LayerSetups.Edit().Set(DressupMaskConfigurationType::Sleeves, {{1, 2}, {30, 31}});
    mini.LayerSetups.Edit().Set(DressupMaskConfigurationType::Front, {{10, 20}});

    CategoryModel category;
    category.Id = 6;
    category.Name = "\xD0\xAE\xD0\xB1\xD0\xBA\xD0\xB8"; // "Юбки"
    category.DefaultName = "Skirts";
    category.OrderId = 4;
    category.SubCategories = {mini};
    return category;
}

// A group with two nested hair models. The first leaves its price at 0 and is a draft; the second
// has a price and the other currency, so the two nested texts differ.
HairGroupModel Bob()
{
    HairModel light;
    light.Id = 211;
    light.HairGroupId = 21;
    light.ColorId = 3;
    light.Currency = Models::Balance::Currency::Coin;
    light.Version = 4;
    light.IsDraft = true;
    HairModel dark;
    dark.Id = 212;
    dark.HairGroupId = 21;
    dark.ColorId = 5;
    dark.Price = 80;
    dark.Currency = Models::Balance::Currency::Key;
    dark.Version = 4;

    HairGroupModel group;
    group.Id = 21;
    group.Name = "Carr\xC3\xA9";
    group.UnlocksAtLevel = 2;
    group.DefaultColorId = 3;
    // A horizontal offset of 0 is still written, as "Key":0.
    group.Offsets = Offsets({{"FullFront", {0, 15}}});
    group.HairModels = {light, dark};
    // The bits 1 and 8 add up to the 9 in the expected text. For this type Flags is written near
    // the end, after the hair models.
    group.Flags = DressupFlags::HasFullFrontImage | DressupFlags::HasIconImage;
    return group;
}

// Leaves the currency unset, which is written as 0, and gives an empty offsets map, written as
// {"Offsets":{}}.
MakeupModel Smoky()
{
    MakeupModel makeup;
    makeup.Id = 301;
    makeup.Name = "Smoky";
    makeup.UnlocksAtLevel = 5;
    makeup.Price = 40;
    makeup.Offsets = DressupOffsets();
    makeup.IsHidden = true;
    makeup.Version = 1;
    return makeup;
}

// The sticker carries both the identifiers and the names of its location, subject and category.
// They are separate members, and all of them count towards the checksum.
StickerModel Heart()
{
    StickerModel sticker;
    sticker.Id = 77;
    sticker.LocationId = 2;
    sticker.SubjectId = 4;
    sticker.CategoryId = 1;
    sticker.Currency = Models::Balance::Currency::Coin;
    sticker.Price = 15;
    sticker.Version = 1;
    sticker.Location = "Main gauche";
    sticker.Name = "C\xC5\x93ur";
    sticker.Category = "Amour";
    sticker.Subject = "F\xC3\xAAte\x01";
    sticker.SubjectOrderId = 3;
    sticker.Order = 10;
    // The offsets object is present and only its map is null, hence {"Offsets":null} in the text.
    sticker.Offsets = DressupOffsets(std::nullopt);
    return sticker;
}

// One record of every catalogue kind: its text and its checksum.
template <typename T>
void ExpectGolden(const T& record, const char* text, const char* hash)
{
    // The text names the record, so a failure shows which of the calls it belongs to.
    SCOPED_TRACE(text);
    // Compared before the checksum: a wrong text shows where it differs, while a wrong checksum
    // shows only that something does.
    EXPECT_EQ(Json::Serialize(record), text);
    // Hash takes the record itself here and must come to the checksum of the text just compared.
    EXPECT_EQ(HashValidator::Hash(record), hash);
    // The server's text read back gives the server's checksum again.
    EXPECT_EQ(HashValidator::Hash(Json::Deserialize<T>(text)), hash);
    // A set of the one record: the checksum of its checksum's text.
    EXPECT_EQ(HashValidator().CalculateHash(std::vector<T>{record}), HashValidator::Hash(std::string(hash)));
}

// Runs each catalogue kind through ExpectGolden. The records together cover the escapes, null and
// empty maps, nested lists and enumerations written as numbers.
TEST(CatalogueHash, ItemChecksumsEqualTheServers)
{
    ExpectGolden(Skirt(), SkirtText, SkirtHash);
    ExpectGolden(
        TShirt(),
        R"({"Id":7,"Name":"T-shirt","Price":0,"Currency":0,"Flags":1,"BrandId":0,"ColorId":0,)"
        R"("CollectionIds":[],"StyleId":0,"HasLink":false,"Offsets":{"Offsets":{}},"IsHidden":false,)"
        R"("Version":0,"CategoryId":3,"SubCategoryId":31,"IsDraft":false,"IsNew":false})",
        TShirtHash);
    // The offsets read {"Offsets":null} here and {"Offsets":{}} for the T-shirt above. The two are
    // different texts, so a map that arrived null must not turn into an empty one.
    ExpectGolden(
        Boots(),
        R"({"Id":300,"Name":"Bottes","Price":90,"Currency":2,"Flags":0,"BrandId":1,"ColorId":8,)"
        R"("CollectionIds":[4],"StyleId":1,"HasLink":false,"Offsets":{"Offsets":null},"IsHidden":true,)"
        R"("Version":1,"CategoryId":7,"SubCategoryId":70,"IsDraft":true,"IsNew":false})",
        BootsHash);
    // The one record with depth: its subcategory is written in place with all its members, in
    // their declared order.
    ExpectGolden(
        Skirts(),
        R"({"Id":6,"Name":"Юбки","DefaultName":"Skirts","OrderId":4,"UnlocksAtLevel":0,"SubCategories":[)"
        R"({"Id":61,"CategoryId":6,"OrderId":1,"Name":"Mini\tskirts","DefaultName":"Mini",)"
        R"("ConflictingSubCategoryIds":[62],"Positioning":{"FrontLayerIndex":40,"BackLayerIndex":5,)"
        R"("SleevesLayerIndex":null,"SleevesBackLayerIndex":null,"TuckFrontLayerIndex":38,)"
        R"("TuckBackLayerIndex":null,"MidLayerIndex":null,"Position":{"X":12,"Y":-30}},)"
        R"("RemoveTopUnderwear":false,"RemoveBottomUnderwear":true,"IgnoreMask":false,)"
        R"("LayerSetups":{"Sleeves":[{"From":1,"To":2},{"From":30,"To":31}],"Front":[{"From":10,"To":20}]}}]})",
        "f2619b1b2a0ae204241d058dfca2b8de0d29617bc633e253617569a6e95a2be4");
    // Both enumerations are written as numbers: Porcelain as 8 and Light as 1.
    ExpectGolden(SkinToneResponse{SkinTone::Porcelain, "Porcelaine", 2, SkinToneType::Light},
                 R"({"Id":8,"Name":"Porcelaine","Version":2,"Type":1})",
                 "3e7e750846a0d3bc5e3b1a7b62649e0473349e6b81d3b49e32b3ce90859b00fa");
    ExpectGolden(CollectionModel{12,
                                 "Printemps/\xC3\x89t\xC3\xA9\xE2\x80\xA8"
                                 "2024"},
                 R"({"Id":12,"Name":"Printemps/Été\u20282024"})",
                 "0bcced823d4524c92794f993860205e3e4238ae07faf8d7c6ac973f1f80c66ed");
    // The name holds one backslash. The expected text is a raw string, so the two seen there are
    // the escaped form itself.
    ExpectGolden(ColorModel{3, "Bleu \\ marine", "#1F2A44", 9, true},
                 R"({"Id":3,"Name":"Bleu \\ marine","Code":"#1F2A44","OrderId":9,"IsForClothes":true})",
                 "e775802758fbe0df91acd02b3b3b505d16a6f02b084740da37979b83537cda10");
    // Angle brackets, the ampersand and the apostrophe must pass unescaped; a writer that escapes
    // for HTML would change the checksum.
    ExpectGolden(StyleModel{2, "Boho <chic> & 'r\xC3\xA9tro'", 5},
                 R"({"Id":2,"Name":"Boho <chic> & 'rétro'","OrderId":5})",
                 "f4fc98b86d9d987ecd72b000815a9a7ccc9a9d4a7991ece9aa233fc83413126b");
    ExpectGolden(
        Smoky(),
        R"({"Id":301,"Name":"Smoky","UnlocksAtLevel":5,"Price":40,"Currency":0,"Offsets":{"Offsets":{}},)"
        R"("IsHidden":true,"Version":1,"IsDraft":false})",
        "fced86550b40fb76e76191017dffe55cb4fdaa2391b10d9a4cc5454a3e2a5fa2");
    // The hair models are written inside the group, so a change to one of them changes the group's
    // checksum.
    ExpectGolden(
        Bob(),
        R"({"Id":21,"Name":"Carré","UnlocksAtLevel":2,"DefaultColorId":3,)"
        R"("Offsets":{"Offsets":{"FullFront":{"Key":0,"Value":15}}},"HairModels":[)"
        R"({"Id":211,"HairGroupId":21,"ColorId":3,"Price":0,"Currency":1,"IsHidden":false,"Version":4,)"
        R"("IsDraft":true},{"Id":212,"HairGroupId":21,"ColorId":5,"Price":80,"Currency":2,"IsHidden":false,)"
        R"("Version":4,"IsDraft":false}],"Flags":9,"IsHidden":false,"IsDraft":false})",
        "1490e8a3fd346f7ca019037446400f95405499a702bbf8bc9ce9c593c637ce65");
    // Brings together a letter outside ASCII, a control character and a null map in one record.
    ExpectGolden(
        Heart(),
        R"({"Id":77,"LocationId":2,"SubjectId":4,"CategoryId":1,"Currency":1,"Price":15,"Version":1,)"
        R"("Location":"Main gauche","IsHidden":false,"Name":"Cœur","Category":"Amour","Subject":"Fête\u0001",)"
        R"("SubjectOrderId":3,"Order":10,"Offsets":{"Offsets":null},"IsDraft":false,"IsNew":false})",
        "0165fd15e7b189db528df2d99f702b6e9bfc71ae3309f54f068cf2ed1b60664b");
}

// A member of a reference kind that the server leaves null, one member of one record of every
// catalogue kind in turn: the record reads, keeps the null, writes it back as null and so gives
// the server's checksum. Texts written by hand, checksums by sha256sum, as above.
struct NullRow
{
    // Serves both as the input and as the expected output, so it must have exactly the form the
    // writer gives.
    const char* Text;
    // The SHA-256 of Text, in lower-case hexadecimal digits.
    const char* Hash;
};

// T must have a default constructor, and the rows must differ from what that constructor gives
// only where Text says so. A row that cannot be read ends the call, so the rows after it are not
// run.
template <typename T>
void ExpectNullsKept(std::initializer_list<NullRow> rows)
{
    for (const NullRow& row : rows)
    {
        SCOPED_TRACE(row.Text);
        // Declared before the assertion, because a variable declared inside the macro's statement
        // would not be there for the checks below.
        T record;
        ASSERT_NO_THROW(record = Json::Deserialize<T>(row.Text));
        // The text must come back byte for byte. A null that turned into "", [] or {} would show
        // here.
        EXPECT_EQ(Json::Serialize(record), row.Text);
        EXPECT_EQ(HashValidator::Hash(record), row.Hash);
        // The way through the set must keep the null as well. For one record the joined text is
        // its checksum alone, which is then hashed again.
        EXPECT_EQ(HashValidator().CalculateHash(std::vector<T>{record}), HashValidator::Hash(std::string(row.Hash)));
    }
}

// Each block takes one type and sets one member to null per row, so a failure points at a single
// member. The last part shows how a null list behaves once it has been read.
TEST(CatalogueHash, NullMembersReadStayNullAndKeepTheServersChecksums)
{
    // The rows null the name, the list and the offsets in turn. In the last one the member itself
    // is null, unlike the boots, where the offsets are present and only the map inside is null.
    ExpectNullsKept<ShortClothesModel>({
        {R"({"Id":7,"Name":null,"Price":0,"Currency":0,"Flags":1,"BrandId":0,"ColorId":0,"CollectionIds":[],)"
         R"("StyleId":0,"HasLink":false,"Offsets":{"Offsets":{}},"IsHidden":false,"Version":0,)"
         R"("CategoryId":3,"SubCategoryId":31,"IsDraft":false,"IsNew":false})",
         "feea8bc2509656186ced8cec84794d9673a2a01666365c974be58618e5698658"},
        {R"({"Id":7,"Name":"T-shirt","Price":0,"Currency":0,"Flags":1,"BrandId":0,"ColorId":0,)"
         R"("CollectionIds":null,"StyleId":0,"HasLink":false,"Offsets":{"Offsets":{}},"IsHidden":false,)"
         R"("Version":0,"CategoryId":3,"SubCategoryId":31,"IsDraft":false,"IsNew":false})",
         "0f6de74d6a28287ef8c82ac572df2857cae6b5759e4fa246a7f8c6f6cd0ee2c5"},
        {R"({"Id":7,"Name":"T-shirt","Price":0,"Currency":0,"Flags":1,"BrandId":0,"ColorId":0,)"
         R"("CollectionIds":[],"StyleId":0,"HasLink":false,"Offsets":null,"IsHidden":false,"Version":0,)"
         R"("CategoryId":3,"SubCategoryId":31,"IsDraft":false,"IsNew":false})",
         "23ccbc1c0958722d074ae19309f97e632da7a34d830886d65465a95edb62d9db"},
    });
    // The null moves inwards row by row: first the category's own members, then those of the
    // subcategory, then the positioning as a whole and the position inside it, and last the layer
    // setups.
    ExpectNullsKept<CategoryModel>({
        {R"({"Id":6,"Name":null,"DefaultName":"Skirts","OrderId":4,"UnlocksAtLevel":0,)"
         R"("SubCategories":[{"Id":61,"CategoryId":6,"OrderId":1,"Name":"Mini","DefaultName":"Mini",)"
         R"("ConflictingSubCategoryIds":[62],"Positioning":{"FrontLayerIndex":40,"BackLayerIndex":null,)"
         R"("SleevesLayerIndex":null,"SleevesBackLayerIndex":null,"TuckFrontLayerIndex":null,)"
         R"("TuckBackLayerIndex":null,"MidLayerIndex":null,"Position":{"X":12,"Y":-30}},)"
         R"("RemoveTopUnderwear":false,"RemoveBottomUnderwear":true,"IgnoreMask":false,)"
         R"("LayerSetups":{"Front":[{"From":10,"To":20}]}}]})",
         "703c15cd31ded6a19374096ef5caf7097736da2648793d22ce0655da70227caa"},
        {R"({"Id":6,"Name":"Jupes","DefaultName":null,"OrderId":4,"UnlocksAtLevel":0,)"
         R"("SubCategories":[{"Id":61,"CategoryId":6,"OrderId":1,"Name":"Mini","DefaultName":"Mini",)"
         R"("ConflictingSubCategoryIds":[62],"Positioning":{"FrontLayerIndex":40,"BackLayerIndex":null,)"
         R"("SleevesLayerIndex":null,"SleevesBackLayerIndex":null,"TuckFrontLayerIndex":null,)"
         R"("TuckBackLayerIndex":null,"MidLayerIndex":null,"Position":{"X":12,"Y":-30}},)"
         R"("RemoveTopUnderwear":false,"RemoveBottomUnderwear":true,"IgnoreMask":false,)"
         R"("LayerSetups":{"Front":[{"From":10,"To":20}]}}]})",
         "48b5b95315f1ee88c1cdc5975e0e22639066f2b9c189069fec915eaa4fcec8c3"},
        {R"({"Id":6,"Name":"Jupes","DefaultName":"Skirts","OrderId":4,"UnlocksAtLevel":0,)"
         R"("SubCategories":null})",
         "60c0a0ec02afc3ed1a511235b192732ff7f6b612d19c55e685edaf5eee1e9dba"},
        {R"({"Id":6,"Name":"Jupes","DefaultName":"Skirts","OrderId":4,"UnlocksAtLevel":0,)"
         R"("SubCategories":[{"Id":61,"CategoryId":6,"OrderId":1,"Name":null,"DefaultName":"Mini",)"
         R"("ConflictingSubCategoryIds":[62],"Positioning":{"FrontLayerIndex":40,"BackLayerIndex":null,)"
         R"("SleevesLayerIndex":null,"SleevesBackLayerIndex":null,"TuckFrontLayerIndex":null,)"
         R"("TuckBackLayerIndex":null,"MidLayerIndex":null,"Position":{"X":12,"Y":-30}},)"
         R"("RemoveTopUnderwear":false,"RemoveBottomUnderwear":true,"IgnoreMask":false,)"
         R"("LayerSetups":{"Front":[{"From":10,"To":20}]}}]})",
         "a1f27050173e94326c8eb7b38eddbcf4c47a5c88f1245d5bee3b6d240c3be7fa"},
        {R"({"Id":6,"Name":"Jupes","DefaultName":"Skirts","OrderId":4,"UnlocksAtLevel":0,)"
         R"("SubCategories":[{"Id":61,"CategoryId":6,"OrderId":1,"Name":"Mini","DefaultName":null,)"
         R"("ConflictingSubCategoryIds":[62],"Positioning":{"FrontLayerIndex":40,"BackLayerIndex":null,)"
         R"("SleevesLayerIndex":null,"SleevesBackLayerIndex":null,"TuckFrontLayerIndex":null,)"
         R"("TuckBackLayerIndex":null,"MidLayerIndex":null,"Position":{"X":12,"Y":-30}},)"
         R"("RemoveTopUnderwear":false,"RemoveBottomUnderwear":true,"IgnoreMask":false,)"
         R"("LayerSetups":{"Front":[{"From":10,"To":20}]}}]})",
         "548e31c710b3e36082165b7127d9640ecb9f67823d755b612b62473089d60836"},
        {R"({"Id":6,"Name":"Jupes","DefaultName":"Skirts","OrderId":4,"UnlocksAtLevel":0,)"
         R"("SubCategories":[{"Id":61,"CategoryId":6,"OrderId":1,"Name":"Mini","DefaultName":"Mini",)"
         R"("ConflictingSubCategoryIds":null,"Positioning":{"FrontLayerIndex":40,"BackLayerIndex":null,)"
         R"("SleevesLayerIndex":null,"SleevesBackLayerIndex":null,"TuckFrontLayerIndex":null,)"
         R"("TuckBackLayerIndex":null,"MidLayerIndex":null,"Position":{"X":12,"Y":-30}},)"
         R"("RemoveTopUnderwear":false,"RemoveBottomUnderwear":true,"IgnoreMask":false,)"
         R"("LayerSetups":{"Front":[{"From":10,"To":20}]}}]})",
         "c38972c12b76a518f4ad0c17f5688375532a7d7607d9982cfa117ecfd4fbc74b"},
        {R"({"Id":6,"Name":"Jupes","DefaultName":"Skirts","OrderId":4,"UnlocksAtLevel":0,)"
         R"("SubCategories":[{"Id":61,"CategoryId":6,"OrderId":1,"Name":"Mini","DefaultName":"Mini",)"
         R"("ConflictingSubCategoryIds":[62],"Positioning":null,"RemoveTopUnderwear":false,)"
         R"("RemoveBottomUnderwear":true,"IgnoreMask":false,"LayerSetups":{"Front":[{"From":10,"To":20}]}}]})",
         "3e05415b0775b0365b80f4b2ba0200d1490b163ea5d19b4297886a61734b1c06"},
        {R"({"Id":6,"Name":"Jupes","DefaultName":"Skirts","OrderId":4,"UnlocksAtLevel":0,)"
         R"("SubCategories":[{"Id":61,"CategoryId":6,"OrderId":1,"Name":"Mini","DefaultName":"Mini",)"
         R"("ConflictingSubCategoryIds":[62],"Positioning":{"FrontLayerIndex":40,"BackLayerIndex":null,)"
         R"("SleevesLayerIndex":null,"SleevesBackLayerIndex":null,"TuckFrontLayerIndex":null,)"
         R"("TuckBackLayerIndex":null,"MidLayerIndex":null,"Position":null},"RemoveTopUnderwear":false,)"
         R"("RemoveBottomUnderwear":true,"IgnoreMask":false,"LayerSetups":{"Front":[{"From":10,"To":20}]}}]})",
         "a270c0a7ad5270637d66899c0f077c335b699232913c94f9e65dfd15a88a3d7e"},
        {R"({"Id":6,"Name":"Jupes","DefaultName":"Skirts","OrderId":4,"UnlocksAtLevel":0,)"
         R"("SubCategories":[{"Id":61,"CategoryId":6,"OrderId":1,"Name":"Mini","DefaultName":"Mini",)"
         R"("ConflictingSubCategoryIds":[62],"Positioning":{"FrontLayerIndex":40,"BackLayerIndex":null,)"
         R"("SleevesLayerIndex":null,"SleevesBackLayerIndex":null,"TuckFrontLayerIndex":null,)"
         R"("TuckBackLayerIndex":null,"MidLayerIndex":null,"Position":{"X":12,"Y":-30}},)"
         R"("RemoveTopUnderwear":false,"RemoveBottomUnderwear":true,"IgnoreMask":false,"LayerSetups":null}]})",
         "d38d01ebe01753e0c11a95657406c5254b8ea04aaa6967fecf51ed108ee792e5"},
    });
    // The name is the only member that can be null here; the enumerations and the version are
    // plain numbers.
    ExpectNullsKept<SkinToneResponse>({
        {R"({"Id":8,"Name":null,"Version":2,"Type":1})",
         "25ad8632298d1210b10f6adf814821b51b06af8b7072b119f48e0ff2194f4ab0"},
    });
    ExpectNullsKept<CollectionModel>({
        {R"({"Id":12,"Name":null})",
         "a5668ad1ce6844a77fe2f151e59872fac72bda1d07436408bc4cea96d7c48536"},
    });
    // The name and the code are nulled separately, because both are texts and either could be lost
    // without the other.
    ExpectNullsKept<ColorModel>({
        {R"({"Id":3,"Name":null,"Code":"#1F2A44","OrderId":9,"IsForClothes":true})",
         "8c2a9a477ab581d0672a0a405699de44e0aab256243ee0d8924badb192a71a82"},
        {R"({"Id":3,"Name":"Bleu","Code":null,"OrderId":9,"IsForClothes":true})",
         "36286aa488f805ccf8d9d8e96e3086f785283962ce3f57376480b8f75784fd1c"},
    });
    ExpectNullsKept<StyleModel>({
        {R"({"Id":2,"Name":null,"OrderId":5})",
         "a399dd369ae7fe9ada14ded02fb247c1efc60f291df03816038f1b4ddd163ddd"},
    });
    // As with the clothes, the null offsets row is a different text from an offsets object with an
    // empty map, which the first row has.
    ExpectNullsKept<MakeupModel>({
        {R"({"Id":301,"Name":null,"UnlocksAtLevel":5,"Price":40,"Currency":0,"Offsets":{"Offsets":{}},)"
         R"("IsHidden":true,"Version":1,"IsDraft":false})",
         "89e635600ebd36df34b03ae7247e8b48317a379d7a357ed9cfcaa4897eaa1d73"},
        {R"({"Id":301,"Name":"Smoky","UnlocksAtLevel":5,"Price":40,"Currency":0,"Offsets":null,)"
         R"("IsHidden":true,"Version":1,"IsDraft":false})",
         "ffa93850dee05503dcd0112c3bd183d3958f68b35e38dc752f37190f6eb20e01"},
    });
    // The last row has null in place of the whole list of hair models. Writing [] there would give
    // another checksum.
    ExpectNullsKept<HairGroupModel>({
        {R"({"Id":21,"Name":null,"UnlocksAtLevel":2,"DefaultColorId":3,)"
         R"("Offsets":{"Offsets":{"FullFront":{"Key":0,"Value":15}}},"HairModels":[{"Id":211,)"
         R"("HairGroupId":21,"ColorId":3,"Price":0,"Currency":1,"IsHidden":false,"Version":4,)"
         R"("IsDraft":true}],"Flags":9,"IsHidden":false,"IsDraft":false})",
         "1ff64a71670692839d74c90406d7040ab2dafa5371442259ef62d40a76404f58"},
        {R"({"Id":21,"Name":"Bob","UnlocksAtLevel":2,"DefaultColorId":3,"Offsets":null,)"
         R"("HairModels":[{"Id":211,"HairGroupId":21,"ColorId":3,"Price":0,"Currency":1,"IsHidden":false,)"
         R"("Version":4,"IsDraft":true}],"Flags":9,"IsHidden":false,"IsDraft":false})",
         "5e59a31dd9dc480e0a4004e7c1f8363ab4145bd84f84d44de23d82dcf6b5a282"},
        {R"({"Id":21,"Name":"Bob","UnlocksAtLevel":2,"DefaultColorId":3,)"
         R"("Offsets":{"Offsets":{"FullFront":{"Key":0,"Value":15}}},"HairModels":null,"Flags":9,)"
         R"("IsHidden":false,"IsDraft":false})",
         "d5e32722b3db7c6b12e9f1a57b6fdb04f3bfdee860edf1641e4469d2587b8157"},
    });
    // Four texts and the offsets, one row for each. The names are plain ASCII here, so nothing but
    // the null sets the rows apart.
    ExpectNullsKept<StickerModel>({
        {R"({"Id":77,"LocationId":2,"SubjectId":4,"CategoryId":1,"Currency":1,"Price":15,"Version":1,)"
         R"("Location":null,"IsHidden":false,"Name":"Coeur","Category":"Amour","Subject":"Fete",)"
         R"("SubjectOrderId":3,"Order":10,"Offsets":{"Offsets":{}},"IsDraft":false,"IsNew":false})",
         "bc3d452f45700825ba3965e669c1708307f173af72ac02b0f4c81a265cca6f3f"},
        {R"({"Id":77,"LocationId":2,"SubjectId":4,"CategoryId":1,"Currency":1,"Price":15,"Version":1,)"
         R"("Location":"Main gauche","IsHidden":false,"Name":null,"Category":"Amour","Subject":"Fete",)"
         R"("SubjectOrderId":3,"Order":10,"Offsets":{"Offsets":{}},"IsDraft":false,"IsNew":false})",
         "767b2409211af636ef8a5614785fa8c5a8bc9defcc8a66257ca0ca5e44fce6a9"},
        {R"({"Id":77,"LocationId":2,"SubjectId":4,"CategoryId":1,"Currency":1,"Price":15,"Version":1,)"
         R"("Location":"Main gauche","IsHidden":false,"Name":"Coeur","Category":null,"Subject":"Fete",)"
         R"("SubjectOrderId":3,"Order":10,"Offsets":{"Offsets":{}},"IsDraft":false,"IsNew":false})",
         "6eaca3e419ccda44808fb026c0b687211f4a6a50537e1b634eef48f43cdfe55d"},
        {R"({"Id":77,"LocationId":2,"SubjectId":4,"CategoryId":1,"Currency":1,"Price":15,"Version":1,)"
         R"("Location":"Main gauche","IsHidden":false,"Name":"Coeur","Category":"Amour","Subject":null,)"
         R"("SubjectOrderId":3,"Order":10,"Offsets":{"Offsets":{}},"IsDraft":false,"IsNew":false})",
         "60604fc8a0b4a25f0b84e2650fe93939989686434a1932f15f89819ef8e2ffad"},
        {R"({"Id":77,"LocationId":2,"SubjectId":4,"CategoryId":1,"Currency":1,"Price":15,"Version":1,)"
         R"("Location":"Main gauche","IsHidden":false,"Name":"Coeur","Category":"Amour","Subject":"Fete",)"
         R"("SubjectOrderId":3,"Order":10,"Offsets":null,"IsDraft":false,"IsNew":false})",
         "21e9fa95e7e421a50148c7b4936019b60feaa4eef42fc986107fc842839b5158"},
    });
    // The second row puts the null one level down: the list holds one reward entry whose Reward is
    // null, and the entry itself must stay.
    ExpectNullsKept<Models::Rewards::Responses::LevelModel>({
        {R"({"Id":2,"Threshold":150,"LevelRewards":null})",
         "780c3177768715a48c7da4108c89a577ed65b5cfd88b6f0d922df09cd603b22b"},
        {R"({"Id":2,"Threshold":150,"LevelRewards":[{"Id":20,"RewardId":5,"Obsolete":false,"Reward":null}]})",
         "b3947ea421f56a24d35202a7ba9db8062bc0e0246ef13cbd3e52b2f35b3c66a8"},
    });

    // A null list is not an empty one: it reads as empty, yet it is written, and hashed, as null.
    const auto item = Json::Deserialize<ShortClothesModel>(
        R"({"Id":7,"Name":"T-shirt","Price":0,"Currency":0,"Flags":1,"BrandId":0,"ColorId":0,)"
        R"("CollectionIds":null,"StyleId":0,"HasLink":false,"Offsets":{"Offsets":{}},"IsHidden":false,)"
        R"("Version":0,"CategoryId":3,"SubCategoryId":31,"IsDraft":false,"IsNew":false})");
    // IsNull remembers how the list arrived, while empty lets readers loop over it without a
    // special case. Both hold at once.
    EXPECT_TRUE(item.CollectionIds.IsNull());
    EXPECT_TRUE(item.CollectionIds.empty());
    // The item is the T-shirt in every member but this list, so the null alone makes the
    // difference.
    EXPECT_NE(HashValidator::Hash(item), TShirtHash);
    // TShirt never touches the list, so this shows that a new record starts with an empty list and
    // not a null one.
    EXPECT_FALSE(TShirt().CollectionIds.IsNull());
    // A filter treats it as empty: no collection constrains nothing, and one never matches it.
    ClothesFilterModel filter;
    // A filter that names no collection accepts the item, although its own list is null.
    EXPECT_TRUE(item.SatisfiesFilter(filter));
    // Once a collection is asked for, the item needs to have it, and a null list has none.
    filter.Collections = std::vector<int>{4};
    EXPECT_FALSE(item.SatisfiesFilter(filter));
}

// Checks the rule for whole sets: the items are put in natural order, their checksums are joined
// and the joined text is hashed. It then covers empty sets, identifier lists and the cache check.
TEST(CatalogueHash, SetChecksumIgnoresInputOrder)
{
    const HashValidator validator;
    std::vector<ShortClothesModel> set = {Skirt(), TShirt(), Boots()};
    // The permutations run upwards from the sorted order, so starting anywhere else would miss
    // some. Three items give 6 orders, and the do loop checks the first before moving on.
    std::sort(set.begin(), set.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    do
    {
        EXPECT_EQ(validator.CalculateHash(set), ClothesSetHash);
    } while (std::next_permutation(
        set.begin(), set.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; }));

    // Sets held through pointers have the same checksum.
    std::vector<std::shared_ptr<ShortClothesModel>> shared = {std::make_shared<ShortClothesModel>(Boots()),
                                                              std::make_shared<ShortClothesModel>(Skirt()),
                                                              std::make_shared<ShortClothesModel>(TShirt())};
    // The items behind the pointers are hashed, and their order here is different again.
    EXPECT_EQ(validator.CalculateHash(shared), ClothesSetHash);
    // A null pointer in the set is refused with an exception. Skipping it would give a checksum
    // for a set the caller does not have.
    shared.push_back(nullptr);
    EXPECT_THROW(validator.CalculateHash(shared), Platform::ArgumentNullException);

    EXPECT_EQ(validator.CalculateHash(std::vector<ShortClothesModel>{}), EmptyTextHash);
    EXPECT_EQ(HashValidator::Hash(""), EmptyTextHash);

    // Identifiers: -7, 3 and 42, sorted, each hashed as its decimal text.
    const std::vector<int32_t> ids = {42, -7, 3};
    EXPECT_EQ(validator.CalculateHash(std::span<const int32_t>(ids)),
              "ad55dcbc8c3634866ae305743535c87f14e491e1a0183275bc553399efdc825e");
    // No identifiers and no items give the same checksum, since in both cases the joined text is
    // empty.
    EXPECT_EQ(validator.CalculateHash(std::span<const int32_t>()), EmptyTextHash);

    // The cache is valid only for the exact text.
    EXPECT_TRUE(validator.IsCacheValid(set, ClothesSetHash));
    // A copy of the right checksum whose letters are then raised; the digits stay as they are. It
    // names the same value, yet it must not count as a match.
    std::string upper = ClothesSetHash;
    std::transform(
        upper.begin(), upper.end(), upper.begin(), [](char c) { return static_cast<char>(toupper(c)); });
    EXPECT_FALSE(validator.IsCacheValid(set, upper));
    EXPECT_FALSE(validator.IsCacheValid(std::vector<ShortClothesModel>{}, ""));
    // After the last permutation the set is back in ascending order, so this is the T-shirt, whose
    // flag goes from false to true.
    set[0].IsNew = !set[0].IsNew; // one truth value decides
    EXPECT_FALSE(validator.IsCacheValid(set, ClothesSetHash));
}

// A larger set in scrambled order, with items of one identifier in several forms (which keep
// their input order), has the checksum of its definition: the text checksums of the items'
// texts joined in natural order, hashed again.
TEST(CatalogueHash, LargeSetChecksumFollowsItsDefinition)
{
    // The names mix plain text, accents, Cyrillic, quotes with a backslash, a character of four
    // bytes, U+2028 and a byte that is not valid UTF-8. Two literals are split so that the letter
    // after a hex escape is not read as part of it.
    static const char* const names[] = {"Robe", "Jupe pliss\xC3\xA9" "e", "\xD0\x91\xD0\xBB\xD1\x83\xD0\xB7\xD0\xBA\xD0\xB0",
                                        "\"\xC3\x89t\xC3\xA9\" \\ n\xC2\xB0", "\xF0\x9F\x91\x97 dress", "line\xE2\x80\xA8" "break",
                                        "bad \xFF byte"};
    std::vector<ShortClothesModel> set;
    // There are 600 items but only 250 possible identifiers, so repeats are certain.
    for (int i = 0; i < 600; ++i)
    {
        ShortClothesModel item = i % 2 ? Skirt() : TShirt();
        // The identifiers repeat after 250 steps: items 1, 251 and 501 all get 37. Within one
        // round each of the 250 values comes up once, in scrambled order.
        item.Id = (i * 37) % 250; // several items share an identifier
        // The running number makes each name different. Items with the same identifier therefore
        // have different checksums, and swapping two of them would show in the result.
        item.Name = std::string(names[i % 7]) + " " + std::to_string(i);
        // Runs from -300 for the first item to 6289 for the last, so negative prices are written
        // too.
        item.Price = i * 11 - 300;
        item.Offsets = Offsets({{"Icon", {i, -i}}, {"FullFront", {i * 3, 7}}});
        set.push_back(std::move(item));
    }
    // Pointers leave the set in its input order, which CalculateHash is to be given. The set must
    // not grow from here on, or they would dangle.
    std::vector<const ShortClothesModel*> natural;
    for (const ShortClothesModel& item : set)
        natural.push_back(&item);
    // The sort has to be stable: items with one identifier keep their input order by definition,
    // and a plain sort may swap them.
    std::stable_sort(natural.begin(), natural.end(), [](auto* a, auto* b) { return a->Id < b->Id; });
    std::string joined;
    // Built step by step from public pieces: the text with the declared member names, its
    // checksum, and the joining. Each checksum adds 64 characters, so 600 items give 38,400.
    for (const ShortClothesModel* item : natural)
        joined += HashValidator::Hash(Json::Serialize(*item, JsonOptions::Declared()));
    EXPECT_EQ(HashValidator().CalculateHash(set), HashValidator::Hash(joined));
}

// A catalogue record whose natural order is not that of its identifiers: the set's checksum
// follows the record's own order all the same.
struct Ranked
{
    // Identifies the item and is written to its text, but has no part in its order.
    int Id = 0;
    int Rank = 0;

    // Looks at the rank alone, so two items with different identifiers can compare as equal. It
    // gives -1, 0 or 1, and the sorts below use only whether the result is negative.
    int CompareTo(const Ranked& other) const { return Rank < other.Rank ? -1 : Rank > other.Rank ? 1 : 0; }

    // Names the members for the JSON writer. Their order here is their order in the text, for
    // example {"Id":-150,"Rank":0}.
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &Ranked::Id),
            Field("Rank", &Ranked::Rank),
        };
    }
};

// A set sorted by identifier would fail the first half. The second half makes both orders agree
// and checks that negative identifiers come before positive ones.
TEST(CatalogueHash, ASetInAnOrderOtherThanItsIdentifiersFollowsItsOwnOrder)
{
    std::vector<Ranked> set;
    // The identifiers are all different and run within -150 to 150: the first is -150, the second
    // -97. There are only 40 ranks for 300 items, so items 0, 40 and 80 all have rank 0.
    for (int i = 0; i < 300; ++i)
        set.push_back({(i * 53) % 301 - 150, (i * 7) % 40}); // negative identifiers, equal ranks
    std::vector<const Ranked*> natural;
    for (const Ranked& item : set)
        natural.push_back(&item);
    // Stable again, because items of equal rank must keep the order in which they were put in.
    std::stable_sort(natural.begin(), natural.end(), [](auto* a, auto* b) { return a->CompareTo(*b) < 0; });
    std::string joined;
    for (const Ranked* item : natural)
        joined += HashValidator::Hash(Json::Serialize(*item));
    EXPECT_EQ(HashValidator().CalculateHash(set), HashValidator::Hash(joined));

    // Ranked as the identifiers go, negative ones first: the same.
    for (Ranked& item : set)
        item.Rank = item.Id * 2;
    // The ranks have changed under the pointers, so the old order no longer holds and has to be
    // built anew.
    natural.clear();
    for (const Ranked& item : set)
        natural.push_back(&item);
    // Each rank is now twice its identifier, so no two are equal: -150 has -300 and comes before
    // all the others.
    std::stable_sort(natural.begin(), natural.end(), [](auto* a, auto* b) { return a->CompareTo(*b) < 0; });
    joined.clear();
    for (const Ranked* item : natural)
        joined += HashValidator::Hash(Json::Serialize(*item));
    // The same items as before, yet their texts have new ranks as well as a new order, so the
    // joined text is built again in full.
    EXPECT_EQ(HashValidator().CalculateHash(set), HashValidator::Hash(joined));
}

// The hub sends other member names than those the checksum is defined on. The item must read from
// them and still hash as the declared text.
TEST(CatalogueHash, AnItemReceivedOverTheHubKeepsTheServersChecksumAndKeys)
{
    // The server's hub text: camel-cased member names, its map keys as it wrote them.
    const char* hub =
        R"({"id":1042,"name":"Jupe plissée \"Été\"","price":250,"currency":1,"flags":41,"brandId":7,"colorId":3,)"
        R"("collectionIds":[12,4],"styleId":2,"hasLink":true,"offsets":{"offsets":{"Icon":{"key":-5,"value":0},)"
        R"("FullFront":{"key":120,"value":340}}},"isHidden":false,"version":3,"categoryId":6,"subCategoryId":61,)"
        R"("isDraft":false,"isNew":true})";
    // No options are passed: the same call that reads the declared names above accepts the
    // camel-cased ones too.
    const ShortClothesModel item = Json::Deserialize<ShortClothesModel>(hub);
    // The checksum is taken from the text written anew with the declared names, not from the text
    // that was received.
    EXPECT_EQ(HashValidator::Hash(item), SkirtHash);
    // The map's keys are data and not member names, so FullFront keeps its capital and is still
    // found. The pair is the entry's Key and Value.
    EXPECT_EQ(item.Offsets->GetOffset(DressupImageType::FullFront), std::make_pair(120, 340));

    // A whole set received as a catalogue getter's reply.
    const std::string reply = std::string("{\"hash\":\"") + ClothesSetHash + "\",\"items\":[" + hub + "," +
                              Json::Serialize(TShirt(), JsonOptions::Hub()) + "," +
                              Json::Serialize(Boots(), JsonOptions::Hub()) + "]}";
    // The items arrive as skirt, T-shirt, boots, which is not their natural order, and the reply
    // brings the checksum along with them.
    auto set = Json::Deserialize<Models::HashedCollection<ShortClothesModel>>(reply);
    // The check sorts the items itself, so the order in which the server listed them does not
    // matter.
    EXPECT_TRUE(HashValidator().IsCacheValid(set.Items, set.Hash));
}

// Compares a set with an earlier one. The first list takes items that are new or changed, the
// second takes old forms that are gone or replaced, and an unchanged item appears in neither.
TEST(CatalogueHash, ValidationDetailsNameWhatDiffers)
{
    const HashValidator validator;
    const std::vector<ShortClothesModel> old = {Skirt(), Boots(), TShirt()};
    auto same = validator.GetValidationDetails(old, old);
    EXPECT_TRUE(same.first.empty());
    EXPECT_TRUE(same.second.empty());

    // Against an empty earlier set each item is new, so all three land in the first list.
    auto fresh = validator.GetValidationDetails(old, std::vector<ShortClothesModel>{});
    ASSERT_EQ(fresh.first.size(), 3u);
    EXPECT_EQ(fresh.first[0]->Id, 7); // in natural order
    EXPECT_EQ(fresh.first[1]->Id, 300);
    EXPECT_EQ(fresh.first[2]->Id, 1042);
    EXPECT_TRUE(fresh.second.empty());

    // A copy, so that the old set stays whole for the comparison. Index 1 is the boots and index 2
    // the T-shirt.
    std::vector<ShortClothesModel> changed = old;
    changed[1].Price = 95;
    // Taking the T-shirt out after changing the price gives one changed and one missing item in a
    // single comparison.
    changed.erase(changed.begin() + 2);
    auto details = validator.GetValidationDetails(changed, old);
    ASSERT_EQ(details.first.size(), 1u);
    EXPECT_EQ(details.first[0]->Price, 95); // the new form first ...
    // Two entries: the T-shirt, which is gone, and the boots in their old form. They stand in
    // natural order, 7 before 300, although the old set lists the boots first.
    ASSERT_EQ(details.second.size(), 2u);
    EXPECT_EQ(details.second[0]->Id, 7);
    EXPECT_EQ(details.second[1]->Price, 90); // ... the old form second

    // The same item twice in one set is refused, where the set checksum above accepts repeated
    // identifiers.
    const std::vector<ShortClothesModel> twice = {TShirt(), TShirt()};
    EXPECT_THROW(validator.GetValidationDetails(twice, old), Platform::ArgumentException);
}

// Registers the shared services in a small container of its own to see what is bound and in which
// order, then checks the digest helper against known SHA-1 values.
TEST(SharedServices, RegistrationAndUploadDigest)
{
    // Any type will do as a container: the registration only hands it on to the bind function.
    struct Container
    {
        std::vector<std::string> Bound;
    } container;
    // Called once for each service. The contract and the implementation arrive as tag objects that
    // carry their types in a nested type, so no instance is needed to name them.
    auto bind = [](Container& target, auto contract, auto implementation)
    {
        using Contract = typename decltype(contract)::type;
        using Implementation = typename decltype(implementation)::type;
        // Compiles only if the implementation can be made without arguments and held through its
        // contract.
        std::unique_ptr<Contract> made = std::make_unique<Implementation>();
        // Has to be decided while compiling: each contract lacks the other's method, so an
        // ordinary if would not build. The branch taken calls the service and keeps a text that
        // shows which one it was.
        if constexpr (std::is_same_v<Contract, Services::IHashValidator>)
            target.Bound.push_back(made->CalculateHash(std::span<const int32_t>()));
        else
            target.Bound.push_back(std::to_string(static_cast<int>(
                made->CreateValidator({})->IsLookValid(std::span<const IClothes* const>(), {}))));
    };
    // The container comes back by reference, and the next check makes sure that it is the same
    // object and not a copy.
    Container& returned = Extensions::DIExtensions::RegisterTransientSharedServices(container, bind);
    EXPECT_EQ(&returned, &container);
    // The checksum service, then the look validators' factory (a validator of nothing: all 7), each once.
    EXPECT_EQ(container.Bound, (std::vector<std::string>{EmptyTextHash, "7"}));

    const std::vector<uint8_t> abc = {'a', 'b', 'c'};
    // This digest has upper-case letters, unlike the catalogue checksums above, and the comparison
    // takes the case into account.
    EXPECT_EQ(Extensions::SHA1HashExtensions::GetHashSHA1(abc), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // Empty input is allowed and gives the SHA-1 of no bytes.
    EXPECT_EQ(Extensions::SHA1HashExtensions::GetHashSHA1({}), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
}

} // namespace
