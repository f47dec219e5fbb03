#pragma once

// The probe sheet: how the local server's dressed model looks, in one table that both the server
// and the tests read. It gives every subcategory of the generated catalogue its drawing layers,
// its mask ranges and its pictures (a flat-coloured shape each, at a fixed place around the
// client's 128 x 320 body), places the hair, make-up, underwear, sticker anchors and tattoo
// locations, and draws every picture the catalogue announces. A test reads from it which colour
// lies where, so its expected pixels come from the code that made the pictures.
//
// Places are body pixels: x from the body picture's left edge, y from its top edge. The model's
// origin (where the server's positions start) is the body's centre, (64, 160). The client draws
// the body at layer 10; what lies behind it is drawn below (hair, the backs of clothes), what it
// wears above.
//
// Pure data and functions of it: safe on any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMetadata.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SubCategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooLocationModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"

namespace DevServer
{

struct CatalogueFixtures;

namespace ProbeSheet
{

constexpr int BodyWidth = 128;
constexpr int BodyHeight = 320;
constexpr int BodySortingOrder = 10;

struct Rgb
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// A rectangle of body pixels.
struct Box
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// What a picture paints inside its box.
enum class Shape
{
    Fill,        // every pixel
    Sides,       // the `size` columns at the left and at the right edge
    WithoutBand, // every pixel but the body rows `band` (a front mask: what it leaves clear is cut)
};

// The colour a picture takes from its item.
enum class Tone
{
    Item,  // the item's colour
    Dark,  // the item's colour darkened (what lies behind)
    Light, // the item's colour lightened (linings)
    Mask,  // white; only the alpha counts
};

struct Picture
{
    Drapo::Shared::Models::Dressup::Bidirectional::DressupImageType Type{};
    Box Where;
    Shape Paints = Shape::Fill;
    int Size = 0;                      // Sides: the width of each side
    std::pair<int, int> Band{0, 0};    // WithoutBand: body rows [first, second)
    Tone Colour = Tone::Item;
    bool Covers(int px, int py) const;
};

// One subcategory of clothes. Its position is the top-left corner of its front picture; each
// picture's pivot is that corner in the picture's own pixels.
struct SubCategoryLayout
{
    int SubCategoryId = 0;
    Drapo::Shared::Models::Dressup::Bidirectional::DressupPositioning Layers;
    std::vector<Picture> Pictures;
    std::vector<Drapo::Shared::Models::Dressup::Bidirectional::AffectingLayersRange> FrontMask;
    std::vector<Drapo::Shared::Models::Dressup::Bidirectional::AffectingLayersRange> FrontTuckMask;
    std::vector<Drapo::Shared::Models::Dressup::Bidirectional::AffectingLayersRange> SleevesMask;
    bool IgnoreMask = false;
    bool RemoveTopUnderwear = false;
    bool RemoveBottomUnderwear = false;
    Rgb Colour;

    const Picture* PictureOf(Drapo::Shared::Models::Dressup::Bidirectional::DressupImageType type) const;
};

// The layout of a subcategory of the generated catalogue, or none.
const SubCategoryLayout* LayoutOf(int subCategoryId);
// Gives the subcategory its layers, position, mask ranges and underwear and mask flags.
void Apply(const SubCategoryLayout& layout, Drapo::Shared::Models::Dressup::Bidirectional::SubCategoryModel& sub);
// The flags and pivots of an item of that subcategory (its model pictures, its icon and its info
// picture).
Drapo::Shared::Models::Dressup::Bidirectional::DressupFlags FlagsOf(const SubCategoryLayout& layout);
Drapo::Shared::Models::Dressup::Bidirectional::DressupOffsets OffsetsOf(const SubCategoryLayout& layout);

// The other parts of the model.
const std::vector<Picture>& HairPictures(int hairGroupId);
Drapo::Shared::Models::Dressup::Bidirectional::DressupFlags HairFlags(int hairGroupId);
Drapo::Shared::Models::Dressup::Bidirectional::DressupOffsets HairOffsets(int hairGroupId);
const Picture& MakeUpPicture();
Drapo::Shared::Models::Dressup::Bidirectional::DressupOffsets MakeUpOffsets();
// The picture of a sticker at that anchor, and its pivot.
Box StickerBox(int locationId);
Drapo::Shared::Models::Dressup::Bidirectional::DressupOffsets StickerOffsets(int locationId);
// The tattoo locations of the catalogue and a tattoo's picture at one of them.
std::vector<Drapo::Shared::Models::Dressup::Bidirectional::TattooLocationModel> TattooLocations();
Box TattooBox(int locationId);
Drapo::Shared::Models::Dressup::Bidirectional::DressupOffsets TattooOffsets();
Box TopUnderwearBox();
Box BottomUnderwearBox();
// The hair and make-up positioning, the five sticker anchors and the underwear placement.
void ApplyModel(Drapo::Shared::Models::Dressup::Bidirectional::DressupMetadata& metadata);

// Colours.
Rgb ItemColour(const SubCategoryLayout& layout, int clothesId);
Rgb ToneOf(Rgb colour, Tone tone);
Rgb HairColour(int hairId);
Rgb MakeUpColour(int makeUpId, int skinToneType);
Rgb StickerColour(int stickerId);
Rgb TattooColour(int tattooId);
Rgb TopUnderwearColour();
Rgb BottomUnderwearColour();

// The PNG of a model picture under "/content/" ("clothes/1003_fullfront.png",
// "makeup/301_fullfront_4.png", "underwear/top.png", ...), when the catalogue announces it.
std::optional<std::string> Paint(const std::string& name, const CatalogueFixtures& catalogue);

// The probe look: eight clothes groups (two of them with masks, one ignoring masks, one removing
// the bottom underwear, one tuckable), hair, make-up, three stickers and two tattoos, each the
// catalogue's first item of its subcategory or place.
struct ProbeLook
{
    std::vector<int> ClothesIds;
    int HairId = 0;
    int MakeUpId = 0;
    std::vector<int> StickerIds;
    std::vector<int> TattooIds;
};
ProbeLook Probe(const CatalogueFixtures& catalogue);

// What a probe point shows.
enum class Sight
{
    Picture, // the colour `Colour`
    Body,    // the body (the client's picture of the skin tone)
    Nothing, // the camera's background
};

struct ProbePoint
{
    const char* What = "";
    int X = 0; // body pixels
    int Y = 0;
    Sight Sees = Sight::Picture;
    Rgb Colour;
};

// The points of the probe look (tucked or not) with what each shows, for the catalogue's items.
std::vector<ProbePoint> ProbePoints(const CatalogueFixtures& catalogue, bool tucked);

} // namespace ProbeSheet
} // namespace DevServer
