/*
 * Defines where the generated dress-up pictures lie on the body, which layers they use and what
 * colour they have, and draws them as PNGs. One set of boxes and anchors feeds three users: the
 * positions, flags and offsets put into the models, the pixels Paint draws for a picture name, and
 * the sights ProbePoints expects at chosen body pixels. Paint goes from name to catalogue item to
 * layout to drawing, while Probe picks the look the points are written for. Moving a box, a mask
 * band or a layer therefore also means checking the probe points that fall on it.
 */
#include "ProbeSheet.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "CatalogueFixtures.h"
#include "FixtureGenerator.h"
#include "Platform/Text/EnumTraits.h"

namespace DevServer::ProbeSheet
{

using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using T = DressupImageType;

namespace
{

// Boxes are measured in body pixels from the top left corner, while the positions in the models
// are measured from this centre. Subtracting the origin turns the first into the second.
constexpr int OriginX = BodyWidth / 2;
constexpr int OriginY = BodyHeight / 2;

Picture Fill(T type, Box where, Tone colour = Tone::Item)
{
    return {type, where, Shape::Fill, 0, {0, 0}, colour};
}

// Paints only the outer `size` columns at the left and right of the box. A box from x 18, 92 wide,
// with size 14 covers columns 18 to 31 and 96 to 109.
Picture Sides(T type, Box where, int size, Tone colour = Tone::Item)
{
    return {type, where, Shape::Sides, size, {0, 0}, colour};
}

// A front mask over `where` that leaves the body rows [from, to) clear: the layers of its ranges
// are cut there.
Picture Cut(Box where, int from, int to)
{
    // The band's end row is not part of it: from 210 to 216 clears rows 210 to 215. The rest of
    // the box is painted.
    return {T::Mask, where, Shape::WithoutBand, 0, {from, to}, Tone::Mask};
}

// A layer left empty stays empty in the positioning, for a garment that has no such part.
struct Layers
{
    int front = 0;
    std::optional<int> back;
    std::optional<int> mid;
    std::optional<int> sleeves;
    std::optional<int> sleevesBack;
    std::optional<int> tuckFront;
    std::optional<int> tuckBack;
};

// The first picture must be the front one and the list must not be empty, because the position of
// the whole garment is the corner of that first box. OffsetsOf measures the other pictures from
// the same corner.
SubCategoryLayout Layout(int id, Rgb colour, Layers layers, std::vector<Picture> pictures)
{
    SubCategoryLayout layout;
    layout.SubCategoryId = id;
    layout.Colour = colour;
    layout.Layers.FrontLayerIndex = layers.front;
    layout.Layers.BackLayerIndex = layers.back;
    layout.Layers.MidLayerIndex = layers.mid;
    layout.Layers.SleevesLayerIndex = layers.sleeves;
    layout.Layers.SleevesBackLayerIndex = layers.sleevesBack;
    layout.Layers.TuckFrontLayerIndex = layers.tuckFront;
    layout.Layers.TuckBackLayerIndex = layers.tuckBack;
    layout.Pictures = std::move(pictures);
    // Read from the layout and not from the parameter, whose contents have just been moved away.
    const Box& front = layout.Pictures.front().Where;
    layout.Layers.Position = Coordinates2D(front.x - OriginX, front.y - OriginY);
    return layout;
}

// Every subcategory of the generated catalogue (its id is the category's id times ten plus its
// place), front picture first. Layers: body 10, underwear 11 and 12, make-up 14, tattoos 15 to 23,
// hair 2 (back) and 68 to 70, stickers 1 (background) and 80 to 83.
std::vector<SubCategoryLayout> MakeLayouts()
{
    std::vector<SubCategoryLayout> all;
    // The reference returned points into the vector, and the next add may move the elements.
    // Finish setting up one garment before adding the next.
    auto add = [&](SubCategoryLayout layout) -> SubCategoryLayout& { return all.emplace_back(std::move(layout)); };

    // Dresses: Mini, Maxi.
    auto& mini = add(Layout(11, {200, 40, 90}, {.front = 32},
                            {Fill(T::FullFront, {30, 74, 68, 130}), Cut({30, 74, 68, 180}, 210, 216)}));
    // The range covers layers 20 to 29, where legwear, shoes, trousers and shorts lie. The dress
    // itself is on 32 and so is not cut by its own mask.
    mini.FrontMask = {{20, 29}};
    mini.RemoveTopUnderwear = mini.RemoveBottomUnderwear = true;
    auto& maxi = add(Layout(12, {120, 30, 160}, {.front = 32, .back = 5},
                            {Fill(T::FullFront, {28, 74, 72, 220}), Fill(T::FullBack, {24, 150, 80, 150}, Tone::Dark)}));
    maxi.RemoveTopUnderwear = maxi.RemoveBottomUnderwear = true;
    // Jumpsuits.
    auto& jumpsuit = add(Layout(21, {40, 120, 160}, {.front = 28}, {Fill(T::FullFront, {30, 74, 68, 236})}));
    jumpsuit.RemoveTopUnderwear = jumpsuit.RemoveBottomUnderwear = true;
    // Tops: the T-shirt has sleeves and a cut-out band in its front (its front mask cuts its own
    // layer), tucked or not; the blouse has a lining and no tucked mask ranges.
    auto& shirt = add(Layout(31, {230, 120, 20}, {.front = 34, .sleeves = 44, .tuckFront = 26},
                             {Fill(T::FullFront, {30, 74, 68, 80}), Sides(T::FullSleeves, {18, 76, 92, 40}, 14),
                              Cut({30, 74, 68, 80}, 120, 126), Sides(T::SleevesMask, {18, 76, 92, 40}, 14, Tone::Mask)}));
    // The range takes in the shirt's own layer 34, so the band at rows 120 to 125 opens the shirt
    // and shows what is beneath.
    shirt.FrontMask = {{33, 34}};
    // Tucked in, the shirt moves from layer 34 to 26, so this mask needs a range around 26 to go
    // on cutting the shirt.
    shirt.FrontTuckMask = {{25, 26}};
    // The range ends just below the shirt's own sleeves on layer 44, which keeps them out of their
    // mask.
    shirt.SleevesMask = {{40, 43}};
    auto& blouse = add(Layout(32, {250, 200, 60}, {.front = 34, .mid = 33, .tuckFront = 26},
                              {Fill(T::FullFront, {30, 74, 68, 84}), Fill(T::FullMid, {44, 74, 40, 84}, Tone::Light),
                               Cut({30, 74, 68, 84}, 118, 124)}));
    // Includes 33 as well as 34, so that the lining is cut along with the front; cutting the front
    // alone would show the lining in the band.
    blouse.FrontMask = {{32, 34}};
    // Pants, shorts.
    add(Layout(41, {40, 70, 150}, {.front = 24}, {Fill(T::FullFront, {36, 180, 56, 128})})).RemoveBottomUnderwear = true;
    add(Layout(42, {110, 80, 50}, {.front = 24}, {Fill(T::FullFront, {34, 180, 60, 130})})).RemoveBottomUnderwear = true;
    add(Layout(51, {60, 140, 200}, {.front = 25}, {Fill(T::FullFront, {36, 180, 56, 50})})).RemoveBottomUnderwear = true;
    // Skirts: a front mask below the hem whose band cuts the legwear, shoes and pants.
    auto& miniSkirt = add(Layout(61, {30, 160, 80}, {.front = 30},
                                 {Fill(T::FullFront, {30, 150, 68, 46}), Cut({30, 150, 68, 110}, 198, 204)}));
    // The skirt ends at row 195 and its band runs from 198 to 203. The mask's box is taller than
    // the skirt so that it reaches past the hem and holds that band.
    miniSkirt.FrontMask = {{20, 29}};
    miniSkirt.RemoveBottomUnderwear = true;
    auto& midi = add(Layout(62, {20, 110, 70}, {.front = 30},
                            {Fill(T::FullFront, {28, 150, 72, 110}), Cut({28, 150, 72, 150}, 262, 268)}));
    // The same arrangement lower down: the hem is at row 259 and the band covers rows 262 to 267,
    // inside a mask that reaches to row 299.
    midi.FrontMask = {{20, 29}};
    midi.RemoveBottomUnderwear = true;
    // Shoes: the heels' counters lie behind the legs.
    add(Layout(71, {160, 20, 30}, {.front = 22, .back = 8},
               {Fill(T::FullFront, {34, 300, 60, 20}), Fill(T::FullBack, {34, 292, 60, 8}, Tone::Dark)}));
    add(Layout(72, {200, 200, 210}, {.front = 22}, {Fill(T::FullFront, {32, 296, 64, 24})}));
    // Bags hang over the masked zones, drawn whatever the masks.
    add(Layout(81, {150, 90, 40}, {.front = 27}, {Fill(T::FullFront, {92, 186, 24, 40})})).IgnoreMask = true;
    // Sweaters: sleeves in front of and behind the arms, and a sleeves mask.
    auto& sweater = add(Layout(91, {170, 40, 40}, {.front = 38, .sleeves = 46, .sleevesBack = 9},
                               {Fill(T::FullFront, {26, 72, 76, 96}), Sides(T::FullSleeves, {16, 74, 96, 110}, 16),
                                Sides(T::SleevesBack, {16, 74, 96, 110}, 16, Tone::Dark),
                                Sides(T::SleevesMask, {16, 74, 96, 110}, 16, Tone::Mask)}));
    // Stops at 45, one below the sweater's own front sleeves on layer 46.
    sweater.SleevesMask = {{40, 45}};
    // Only the sides are painted, columns 26 to 43 and 84 to 101, so whatever is worn beneath
    // shows in the 40 columns between them.
    add(Layout(92, {180, 150, 200}, {.front = 38}, {Sides(T::FullFront, {26, 72, 76, 100}, 18)}));
    // Jackets: open panels with a lining, a back wider than the body and sleeves to the elbows.
    add(Layout(101, {20, 40, 90}, {.front = 42, .back = 4, .mid = 40, .sleeves = 48},
               {Sides(T::FullFront, {26, 72, 76, 100}, 16), Sides(T::FullMid, {26, 72, 76, 100}, 20, Tone::Light),
                Fill(T::FullBack, {8, 72, 112, 100}, Tone::Dark), Sides(T::FullSleeves, {16, 74, 96, 76}, 16)}));
    add(Layout(111, {100, 60, 30}, {.front = 52, .back = 3},
               {Sides(T::FullFront, {22, 72, 84, 180}, 22), Fill(T::FullBack, {12, 72, 104, 180}, Tone::Dark)}));
    // Accessories: Hat, Belt.
    add(Layout(121, {90, 20, 110}, {.front = 72}, {Fill(T::FullFront, {34, 0, 60, 14})}));
    add(Layout(122, {60, 40, 20}, {.front = 36}, {Fill(T::FullFront, {36, 146, 56, 8})}));
    // Legwear.
    add(Layout(131, {240, 60, 170}, {.front = 21}, {Fill(T::FullFront, {36, 190, 56, 122})}));
    // Jewelry: Necklace, Earrings.
    add(Layout(141, {230, 200, 40}, {.front = 56}, {Fill(T::FullFront, {52, 70, 24, 10})}));
    add(Layout(142, {250, 220, 80}, {.front = 58}, {Sides(T::FullFront, {38, 40, 52, 8}, 6)}));
    // Swim: One Pieces, Top, Bottom.
    auto& onePiece = add(Layout(151, {0, 170, 170}, {.front = 29}, {Fill(T::FullFront, {34, 80, 60, 120})}));
    onePiece.RemoveTopUnderwear = onePiece.RemoveBottomUnderwear = true;
    // A swim top or bottom removes only the underwear piece it replaces, while the one-piece above
    // removes both.
    add(Layout(152, {0, 140, 200}, {.front = 20}, {Fill(T::FullFront, {38, 84, 52, 22})})).RemoveTopUnderwear = true;
    add(Layout(153, {0, 110, 170}, {.front = 20}, {Fill(T::FullFront, {38, 184, 52, 22})})).RemoveBottomUnderwear = true;
    // Underwear of the catalogue: Top, Bottom, Bodysuit.
    add(Layout(161, {250, 170, 190}, {.front = 13}, {Fill(T::FullFront, {40, 84, 48, 20})})).RemoveTopUnderwear = true;
    add(Layout(162, {240, 150, 170}, {.front = 13}, {Fill(T::FullFront, {38, 186, 52, 20})})).RemoveBottomUnderwear = true;
    auto& bodysuit = add(Layout(163, {60, 20, 40}, {.front = 13}, {Fill(T::FullFront, {36, 80, 56, 126})}));
    bodysuit.RemoveTopUnderwear = bodysuit.RemoveBottomUnderwear = true;
    return all;
}

// Built on the first call and never changed afterwards, so the pointers LayoutOf and PictureOf
// hand out stay valid for the life of the program.
const std::vector<SubCategoryLayout>& Layouts()
{
    static const std::vector<SubCategoryLayout> layouts = MakeLayouts();
    return layouts;
}

// The hair: a fringe in front, a lining for every other group, long hair behind the body.
const Box HairFront{38, 8, 52, 14};
const Box HairMid{34, 14, 60, 20};
const Box HairBack{30, 20, 68, 90};
const Picture MakeUp = Fill(T::FullFront, {48, 28, 32, 16});
// These two boxes equal those of the catalogue's underwear, subcategories 161 and 162, so the
// catalogue pieces lie exactly where the body's own underwear does.
const Box TopUnderwear{40, 84, 48, 20};
const Box BottomUnderwear{38, 186, 52, 20};

// For the hand and front stickers x and y are the centre of a square of `side` pixels. A side of 0
// marks the background, whose box is given separately.
struct Anchor
{
    int id;
    int x; // server pixels from the model's origin
    int y;
    int z;
    int side;
};
// Background, LeftFront, RightFront, LeftHand, RightHand.
constexpr std::array<Anchor, 5> Anchors{{
    {1, 0, 0, 1, 0},
    {2, -30, -50, 80, 20},
    {3, 30, -50, 81, 20},
    {4, -50, 40, 82, 20},
    {5, 50, 40, 83, 20},
}};
// Starts left of the body and is wider than the garments, so it spans x -24 to 151. The probe
// points at x -10 and x -40 test both sides of its left edge.
const Box BackgroundSticker{-24, 10, 176, 300};

// x and y give the tattoo's centre, measured from the body's centre; z is its layer.
struct Place
{
    int id;
    const char* name;
    int x;
    int y;
    int z;
};
constexpr int TattooSide = 8;
constexpr std::array<Place, 4> TattooPlaces{{
    {1, "Bras", -39, 10, 15},
    {2, "Épaule", -36, -76, 16},
    {3, "Cheville", -13, 132, 23},
    {4, "Poignet", 39, 25, 17},
}};

// Gives a body point in the picture's own pixels. It turns negative when the point lies left of or
// above the picture: the maxi dress's back starts at (24, 150) and its front at (28, 74), which
// gives (4, -76).
std::pair<int, int> PivotIn(const Box& picture, int atX, int atY)
{
    return {atX - picture.x, atY - picture.y};
}

// Shifted colours can leave the byte range, and a bare cast would wrap: -12 would become 244,
// where this gives 0.
uint8_t Clamp(int value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// Draws the body-pixel box with the picture's shape in `colour`.
std::string Draw(const Picture& picture, Rgb colour)
{
    const Box& box = picture.Where;
    // Starts with all bytes zero, so pixels the shape does not cover stay fully transparent.
    std::string rgba(static_cast<size_t>(box.width) * static_cast<size_t>(box.height) * 4, '\0');
    const Rgb painted = picture.Colour == Tone::Mask ? Rgb{255, 255, 255} : ToneOf(colour, picture.Colour);
    for (int row = 0; row < box.height; ++row)
        for (int column = 0; column < box.width; ++column)
        {
            // Covers works in body pixels, hence the box's corner is added to the row and column.
            if (!picture.Covers(box.x + column, box.y + row))
                continue;
            // Four bytes per pixel, row by row: in a box 68 wide, row 1 and column 2 start at byte
            // (68 + 2) * 4 = 280.
            const size_t at = (static_cast<size_t>(row) * static_cast<size_t>(box.width) + static_cast<size_t>(column)) * 4;
            rgba[at] = static_cast<char>(painted.r);
            rgba[at + 1] = static_cast<char>(painted.g);
            rgba[at + 2] = static_cast<char>(painted.b);
            rgba[at + 3] = static_cast<char>(255);
        }
    return EncodePng(static_cast<uint32_t>(box.width), static_cast<uint32_t>(box.height), rgba);
}

// "<prefix><id>_<type>[_<n>].png" read into its parts.
struct PictureName
{
    int id = 0;
    std::optional<T> type;
    // Stays 0 when the name has no third part; Paint uses that to refuse make-up without a skin
    // tone number.
    int number = 0;
};

// With `typed` set the type is required, without it nothing may follow the id. So "stickers/5.png"
// reads as id 5 when untyped and is refused when typed. Any other deviation from the pattern also
// gives none.
std::optional<PictureName> ReadName(std::string_view name, std::string_view prefix, bool typed)
{
    if (!name.starts_with(prefix) || !name.ends_with(".png"))
        return std::nullopt;
    // The 4 is the length of ".png". The subtraction cannot go below zero because the prefixes
    // used end in a slash, which cannot overlap that ending. "stickers/5.png" leaves 14 - 9 - 4 =
    // 1 character.
    std::string_view rest = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    PictureName read;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), read.id);
    if (ec != std::errc())
        return std::nullopt;
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
    if (!typed)
        return rest.empty() ? std::optional(read) : std::nullopt;
    if (!rest.starts_with("_"))
        return std::nullopt;
    rest.remove_prefix(1);
    // Without a second underscore this is npos, and the substr below then takes the whole rest as
    // the type.
    const auto underscore = rest.find('_');
    read.type = Platform::Text::EnumTryParse<T>(rest.substr(0, underscore));
    if (!read.type)
        return std::nullopt;
    if (underscore != std::string_view::npos)
    {
        auto number = rest.substr(underscore + 1);
        auto [numberEnd, numberEc] = std::from_chars(number.data(), number.data() + number.size(), read.number);
        // The number has to fill the rest of the name, so "3x" is refused and not read as 3.
        if (numberEc != std::errc() || numberEnd != number.data() + number.size())
            return std::nullopt;
    }
    return read;
}

// Returns a pointer into the catalogue's own list, so it is good only while that list is left
// unchanged; null when the id is unknown.
const ShortClothesModel* FindClothes(const CatalogueFixtures& catalogue, int id)
{
    for (const auto& item : catalogue.Clothes.Clothes.Get())
        if (item.Id == id)
            return &item;
    return nullptr;
}

const StickerModel* FindSticker(const CatalogueFixtures& catalogue, int id)
{
    for (const auto& sticker : catalogue.Stickers.Items.Get())
        if (sticker.Id == id)
            return &sticker;
    return nullptr;
}

const TattooModel* FindTattoo(const CatalogueFixtures& catalogue, int id)
{
    for (const auto& collection : catalogue.TattooCollections)
        for (const auto& tattoo : collection.Tattoos.Get())
            if (tattoo.Id == id)
                return &tattoo;
    return nullptr;
}

// Hat, Necklace, T-Shirt, Mini skirt, Tights, Heels, Jacket, Handbag.
constexpr std::array<int, 8> ProbeSubCategories{121, 141, 31, 61, 131, 71, 101, 81};

// Takes the first match in catalogue order, or 0 when the subcategory has no item. Probe and
// ProbePoints both use it, so the colours expected are those of the clothes actually worn.
int FirstClothes(const CatalogueFixtures& catalogue, int subCategoryId)
{
    for (const auto& item : catalogue.Clothes.Clothes.Get())
        if (item.SubCategoryId == subCategoryId)
            return item.Id;
    return 0;
}

// As with clothes, the first sticker for the location is chosen, and 0 stands for none.
int StickerAt(const CatalogueFixtures& catalogue, int location)
{
    for (const auto& sticker : catalogue.Stickers.Items.Get())
        if (sticker.LocationId == location)
            return sticker.Id;
    return 0;
}

int TattooAt(const CatalogueFixtures& catalogue, int location)
{
    for (const auto& collection : catalogue.TattooCollections)
        for (const auto& tattoo : collection.Tattoos.Get())
            if (tattoo.LocationId == location)
                return tattoo.Id;
    return 0;
}

} // namespace

// Decides pixel by pixel what Draw paints. The coordinates are body pixels, and anything outside
// the box is never covered.
bool Picture::Covers(int px, int py) const
{
    if (!Where.Contains(px, py))
        return false;
    switch (Paints)
    {
    case Shape::Fill:
        return true;
    case Shape::Sides:
        // The right strip starts at x + width - size and runs to the box's edge; the left one ends
        // before x + size.
        return px < Where.x + Size || px >= Where.x + Where.width - Size;
    case Shape::WithoutBand:
        // The first row of the band is clear and its second value is painted again, so a band of
        // 120 to 126 leaves six rows open.
        return py < Band.first || py >= Band.second;
    }
    return false;
}

const Picture* SubCategoryLayout::PictureOf(T type) const
{
    for (const auto& picture : Pictures)
        if (picture.Type == type)
            return &picture;
    return nullptr;
}

// Gives null for a subcategory without a layout, which Paint turns into no picture.
const SubCategoryLayout* LayoutOf(int subCategoryId)
{
    for (const auto& layout : Layouts())
        if (layout.SubCategoryId == subCategoryId)
            return &layout;
    return nullptr;
}

void Apply(const SubCategoryLayout& layout, SubCategoryModel& sub)
{
    sub.Positioning = layout.Layers;
    sub.IgnoreMask = layout.IgnoreMask;
    sub.RemoveTopUnderwear = layout.RemoveTopUnderwear;
    sub.RemoveBottomUnderwear = layout.RemoveBottomUnderwear;
    // Starts from an empty map so that ranges set on the subcategory earlier do not survive. Only
    // the masks the layout has are then added.
    sub.LayerSetups = Platform::Text::OrderedMap<DressupMaskConfigurationType, std::vector<AffectingLayersRange>>();
    if (!layout.FrontMask.empty())
        sub.LayerSetups.Edit().Set(DressupMaskConfigurationType::Front, layout.FrontMask);
    if (!layout.FrontTuckMask.empty())
        sub.LayerSetups.Edit().Set(DressupMaskConfigurationType::FrontTuck, layout.FrontTuckMask);
    if (!layout.SleevesMask.empty())
        sub.LayerSetups.Edit().Set(DressupMaskConfigurationType::Sleeves, layout.SleevesMask);
    // A subcategory whose items have no masks sends none.
    if (sub.LayerSetups->IsEmpty())
        sub.LayerSetups.SetNull();
}

// The flags follow from the pictures in the layout, so adding a picture there announces it here as
// well. Icon and info are announced for all clothes, though the layouts hold no picture of those
// types and Paint gives none for them.
DressupFlags FlagsOf(const SubCategoryLayout& layout)
{
    DressupFlags flags = DressupFlags::HasIconImage | DressupFlags::HasInfoImage;
    for (const auto& picture : layout.Pictures)
        switch (picture.Type)
        {
        case T::FullFront:
            flags = flags | DressupFlags::HasFullFrontImage;
            break;
        case T::FullBack:
            flags = flags | DressupFlags::HasFullBackImage;
            break;
        case T::FullSleeves:
            flags = flags | DressupFlags::HasFullSleevesImage;
            break;
        case T::FullMid:
            flags = flags | DressupFlags::HasFullMidImage;
            break;
        case T::Mask:
            flags = flags | DressupFlags::HasMask;
            break;
        case T::SleevesMask:
            flags = flags | DressupFlags::HasSleevesMask;
            break;
        case T::SleevesBack:
            flags = flags | DressupFlags::HasSleevesBackImage;
            break;
        default:
            break;
        }
    return flags;
}

// Each offset is the front picture's corner seen from inside that picture, which lets all parts
// share one position. For the jacket the front starts at (26, 72) and the back at (8, 72), giving
// the back (18, 0) and the front itself (0, 0).
DressupOffsets OffsetsOf(const SubCategoryLayout& layout)
{
    DressupOffsets::OffsetMap offsets;
    const Box& front = layout.Pictures.front().Where;
    for (const auto& picture : layout.Pictures)
        offsets.Set(Platform::Text::EnumToString(picture.Type), PivotIn(picture.Where, front.x, front.y));
    offsets.Set(Platform::Text::EnumToString(T::Icon), {0, 0});
    offsets.Set(Platform::Text::EnumToString(T::Info), {0, 0});
    return DressupOffsets(std::move(offsets));
}

// Even groups have the lining and odd ones do not. The two lists are built once, so the reference
// returned stays valid.
const std::vector<Picture>& HairPictures(int hairGroupId)
{
    static const std::vector<Picture> withLining{Fill(T::FullFront, HairFront), Fill(T::FullMid, HairMid, Tone::Light),
                                                 Fill(T::FullBack, HairBack, Tone::Dark)};
    static const std::vector<Picture> plain{Fill(T::FullFront, HairFront), Fill(T::FullBack, HairBack, Tone::Dark)};
    return hairGroupId % 2 == 0 ? withLining : plain;
}

// Must use the same even and odd rule as HairPictures, or the flags would announce a lining that
// cannot be drawn, or hide one that can.
DressupFlags HairFlags(int hairGroupId)
{
    DressupFlags flags = DressupFlags::HasFullFrontImage | DressupFlags::HasFullBackImage | DressupFlags::HasIconImage;
    return hairGroupId % 2 == 0 ? flags | DressupFlags::HasFullMidImage : flags;
}

// Measured from the fringe's corner, the same point ApplyModel sends as the hair's position. The
// lining gets (4, -6) and the long back hair (8, -12).
DressupOffsets HairOffsets(int hairGroupId)
{
    DressupOffsets::OffsetMap offsets;
    for (const auto& picture : HairPictures(hairGroupId))
        offsets.Set(Platform::Text::EnumToString(picture.Type), PivotIn(picture.Where, HairFront.x, HairFront.y));
    offsets.Set(Platform::Text::EnumToString(T::Icon), {0, 0});
    return DressupOffsets(std::move(offsets));
}

const Picture& MakeUpPicture()
{
    return MakeUp;
}

// Make-up has a single picture, and its position is that picture's own corner, so nothing has to
// be shifted.
DressupOffsets MakeUpOffsets()
{
    DressupOffsets::OffsetMap offsets;
    offsets.Set(Platform::Text::EnumToString(T::FullFront), {0, 0});
    offsets.Set(Platform::Text::EnumToString(T::Icon), {0, 0});
    return DressupOffsets(std::move(offsets));
}

// Centres the square on its anchor: the left hand's anchor at (-50, 40) with side 20 gives a box
// starting 60 left of and 30 below the body's centre. An unknown location gives an empty box.
Box StickerBox(int locationId)
{
    for (const Anchor& anchor : Anchors)
    {
        if (anchor.id != locationId)
            continue;
        if (anchor.side == 0)
            return BackgroundSticker;
        return {OriginX + anchor.x - anchor.side / 2, OriginY + anchor.y - anchor.side / 2, anchor.side, anchor.side};
    }
    return {};
}

// The pivot is the anchor seen from inside the picture. For the four square stickers that is their
// middle, (10, 10); for the background it depends on where its box lies. An unknown location gets
// (0, 0).
DressupOffsets StickerOffsets(int locationId)
{
    const Anchor* found = nullptr;
    for (const Anchor& anchor : Anchors)
        if (anchor.id == locationId)
            found = &anchor;
    const Box box = StickerBox(locationId);
    DressupOffsets::OffsetMap offsets;
    offsets.Set(Platform::Text::EnumToString(T::FullFront),
                found ? PivotIn(box, OriginX + found->x, OriginY + found->y) : std::pair<int, int>{0, 0});
    return DressupOffsets(std::move(offsets));
}

std::vector<TattooLocationModel> TattooLocations()
{
    std::vector<TattooLocationModel> locations;
    for (const Place& place : TattooPlaces)
        locations.push_back({place.id, place.name, Coordinates3D(place.x, place.y, place.z)});
    return locations;
}

// Uses the same table as TattooLocations, so the drawn square stays centred on the location sent
// to the client. An unknown location gives an empty box.
Box TattooBox(int locationId)
{
    for (const Place& place : TattooPlaces)
        if (place.id == locationId)
            return {OriginX + place.x - TattooSide / 2, OriginY + place.y - TattooSide / 2, TattooSide, TattooSide};
    return {};
}

// One answer serves all places, since a tattoo is always an 8 pixel square around its location:
// the pivot is (4, 4).
DressupOffsets TattooOffsets()
{
    DressupOffsets::OffsetMap offsets;
    offsets.Set(Platform::Text::EnumToString(T::FullFront), {TattooSide / 2, TattooSide / 2});
    return DressupOffsets(std::move(offsets));
}

Box TopUnderwearBox()
{
    return TopUnderwear;
}

Box BottomUnderwearBox()
{
    return BottomUnderwear;
}

// Fills in the parts that belong to the body and not to a garment. The positions use the same
// boxes that Paint draws and the offset functions measure from, so they have to change together.
void ApplyModel(DressupMetadata& metadata)
{
    DressupPositioning hair;
    hair.FrontLayerIndex = 70;
    hair.MidLayerIndex = 68;
    hair.BackLayerIndex = 2;
    hair.Position = Coordinates2D(HairFront.x - OriginX, HairFront.y - OriginY);
    metadata.HairPositioning = hair;
    DressupPositioning makeUp;
    makeUp.FrontLayerIndex = 14;
    makeUp.Position = Coordinates2D(MakeUp.Where.x - OriginX, MakeUp.Where.y - OriginY);
    metadata.MakeupPositioning = makeUp;
    // The index is the place in the Anchors table, not the location's id, which is one higher. The
    // order of that table therefore decides which sticker location each argument below describes.
    auto anchor = [](int index)
    {
        const Anchor& a = Anchors[static_cast<size_t>(index)];
        return StickerLocationMetadata(a.id, Coordinates3D(a.x, a.y, a.z));
    };
    metadata.StickersMetadata = StickersMetadata(anchor(0), anchor(1), anchor(2), anchor(3), anchor(4));
    // The third coordinate is the layer, 12 for the top and 11 for the bottom, both below the
    // clothes. The position is the picture's corner, so the pivot is (0, 0).
    metadata.TopUnderwearMetadata =
        UnderwearMetadata(Coordinates3D(TopUnderwear.x - OriginX, TopUnderwear.y - OriginY, 12), Coordinates2D(0, 0));
    metadata.BottomUnderwearMetadata = UnderwearMetadata(
        Coordinates3D(BottomUnderwear.x - OriginX, BottomUnderwear.y - OriginY, 11), Coordinates2D(0, 0));
}

// Varies the subcategory's colour by the item's id in three steps: id 3 is 12 darker, id 4
// unchanged and id 5 is 12 lighter. Ids three apart look the same.
Rgb ItemColour(const SubCategoryLayout& layout, int clothesId)
{
    const int shift = (clothesId % 3 - 1) * 12;
    return {Clamp(layout.Colour.r + shift), Clamp(layout.Colour.g + shift), Clamp(layout.Colour.b + shift)};
}

// Dark keeps 55 percent of each channel and Light goes half way to white: 200 becomes 110 or 227.
// A mask is white whatever the item's colour.
Rgb ToneOf(Rgb colour, Tone tone)
{
    switch (tone)
    {
    case Tone::Dark:
        return {Clamp(colour.r * 55 / 100), Clamp(colour.g * 55 / 100), Clamp(colour.b * 55 / 100)};
    case Tone::Light:
        return {Clamp(colour.r + (255 - colour.r) / 2), Clamp(colour.g + (255 - colour.g) / 2),
                Clamp(colour.b + (255 - colour.b) / 2)};
    case Tone::Mask:
        return {255, 255, 255};
    case Tone::Item:
        break;
    }
    return colour;
}

// Chosen by the last digit of the id, with the 3 added so that an id ending in 1 gets the first
// colour: for 211, (1 + 3) % 4 is 0. An id ending in 5 gets the same one.
Rgb HairColour(int hairId)
{
    static constexpr std::array<Rgb, 4> colours{{{90, 50, 20}, {230, 190, 90}, {180, 60, 20}, {35, 30, 30}}};
    return colours[static_cast<size_t>((hairId % 10 + 3) % 4)];
}

// The second argument is the number at the end of the picture's name. Types 4 and 8 have tones of
// their own and any other number gets the default. The id shifts only the green channel, so 301,
// with remainder 1, gives 76 in the default tone.
Rgb MakeUpColour(int makeUpId, int skinToneType)
{
    const int shift = (makeUpId % 4) * 6;
    switch (skinToneType)
    {
    case 4:
        return {170, Clamp(40 + shift), 90};
    case 8:
        return {120, Clamp(20 + shift), 70};
    default:
        return {220, Clamp(70 + shift), 110};
    }
}

Rgb StickerColour(int stickerId)
{
    static constexpr std::array<Rgb, 6> colours{
        {{255, 220, 0}, {0, 200, 255}, {255, 120, 0}, {140, 255, 100}, {255, 0, 200}, {120, 120, 255}}};
    return colours[static_cast<size_t>(stickerId % 6)];
}

// Only the blue channel varies, from 120 to 180 in steps of 20, so ids four apart look the same.
Rgb TattooColour(int tattooId)
{
    return {20, 20, Clamp(120 + (tattooId % 4) * 20)};
}

Rgb TopUnderwearColour()
{
    return {180, 200, 250};
}

Rgb BottomUnderwearColour()
{
    return {150, 180, 240};
}

// Tries the fixed underwear names, then one prefix after another. A name that reads correctly is
// settled in its own branch, with a picture or with none; a malformed one falls through to the end
// and gives none.
std::optional<std::string> Paint(const std::string& name, const CatalogueFixtures& catalogue)
{
    if (name == "underwear/top.png")
        return Draw(Fill(T::FullFront, TopUnderwear), TopUnderwearColour());
    if (name == "underwear/bottom.png")
        return Draw(Fill(T::FullFront, BottomUnderwear), BottomUnderwearColour());
    if (auto clothes = ReadName(name, "clothes/", true))
    {
        const ShortClothesModel* item = FindClothes(catalogue, clothes->id);
        const SubCategoryLayout* layout = item ? LayoutOf(item->SubCategoryId) : nullptr;
        // Each step depends on the one before, so an unknown item, a subcategory without a layout
        // and a type the garment lacks all end in the same null check.
        const Picture* picture = layout ? layout->PictureOf(*clothes->type) : nullptr;
        if (picture == nullptr)
            return std::nullopt;
        return Draw(*picture, ItemColour(*layout, item->Id));
    }
    if (auto hair = ReadName(name, "hair/", true))
    {
        // The hair's group is its id without the last digit, so 211 belongs to group 21. Hair and
        // make-up are drawn from the id alone, without looking it up in the catalogue.
        for (const auto& picture : HairPictures(hair->id / 10))
            if (picture.Type == *hair->type)
                return Draw(picture, HairColour(hair->id));
        return std::nullopt;
    }
    if (auto makeUp = ReadName(name, "makeup/", true))
    {
        if (*makeUp->type != T::FullFront || makeUp->number == 0)
            return std::nullopt;
        return Draw(MakeUp, MakeUpColour(makeUp->id, makeUp->number));
    }
    if (auto sticker = ReadName(name, "stickers/", false))
    {
        const StickerModel* found = FindSticker(catalogue, sticker->id);
        if (found == nullptr)
            return std::nullopt;
        // The location decides the size of the picture and the id its colour.
        return Draw(Fill(T::FullFront, StickerBox(found->LocationId)), StickerColour(found->Id));
    }
    if (auto tattoo = ReadName(name, "tattoos/", false))
    {
        const TattooModel* found = FindTattoo(catalogue, tattoo->id);
        if (found == nullptr)
            return std::nullopt;
        return Draw(Fill(T::FullFront, TattooBox(found->LocationId)), TattooColour(found->Id));
    }
    return std::nullopt;
}

// Where the catalogue has nothing for a subcategory or location, a 0 is added, so the lists keep
// their length and order. Hair 211 is in an odd group and has no lining, which leaves just the
// fringe and the back hair to probe.
ProbeLook Probe(const CatalogueFixtures& catalogue)
{
    ProbeLook look;
    for (int subCategoryId : ProbeSubCategories)
        look.ClothesIds.push_back(FirstClothes(catalogue, subCategoryId));
    look.HairId = 211;
    look.MakeUpId = 301;
    for (int location : {1, 4, 3})
        look.StickerIds.push_back(StickerAt(catalogue, location));
    for (int location : {1, 3})
        look.TattooIds.push_back(TattooAt(catalogue, location));
    return look;
}

// Gives what should be seen at single body pixels when the look from Probe is worn. Only the point
// at the waist differs between tucked and untucked.
std::vector<ProbePoint> ProbePoints(const CatalogueFixtures& catalogue, bool tucked)
{
    // The layout is used without a null check, so the ids passed here must be among those
    // MakeLayouts creates. The item is the one Probe wears, which makes the shade match.
    auto colour = [&](int subCategoryId, Tone tone = Tone::Item)
    { return ToneOf(ItemColour(*LayoutOf(subCategoryId), FirstClothes(catalogue, subCategoryId)), tone); };
    auto stickerAt = [&](int location) { return StickerAt(catalogue, location); };
    auto tattooAt = [&](int location) { return TattooAt(catalogue, location); };
    const ProbeLook look = Probe(catalogue);
    const Rgb hair = HairColour(look.HairId);
    // Each point sits where the layers it tests overlap. Row 152 lies in both the top (rows 74 to
    // 153) and the skirt (150 to 195): untucked the top's layer 34 wins over the skirt's 30,
    // tucked its layer 26 loses. Row 10 lies in both hat and fringe, while row 18 is below the
    // hat. Row 201 is inside the skirt's band and row 215 below it. Changing one of those boxes
    // can move a point out of the overlap it stands for.
    return {
        {"the hat over the hair's fringe", 64, 10, Sight::Picture, colour(121)},
        {"the hair's fringe over the head", 64, 18, Sight::Picture, hair},
        {"the make-up of a light skin", 64, 36, Sight::Picture, MakeUpColour(look.MakeUpId, 1)},
        {"the face over the hair behind it", 64, 52, Sight::Body, {}},
        {"the hair behind the body beside the neck", 40, 66, Sight::Picture, ToneOf(hair, Tone::Dark)},
        {"the necklace over the top", 64, 75, Sight::Picture, colour(141)},
        {"the top over the body and its underwear", 64, 100, Sight::Picture, colour(31)},
        {"the top's front mask cuts its own band: the body shows", 64, 123, Sight::Body, {}},
        {"the band cuts only the layers of its range: the jacket stays", 34, 123, Sight::Picture, colour(101)},
        {"the jacket's lining over the top", 44, 140, Sight::Picture, colour(101, Tone::Light)},
        {"the jacket's back beside the arm, below the body", 12, 140, Sight::Picture, colour(101, Tone::Dark)},
        {"the jacket's sleeve over the arm", 24, 100, Sight::Picture, colour(101)},
        {tucked ? "tucked, the skirt covers the top's hem" : "untucked, the top covers the skirt's waist", 64, 152,
         Sight::Picture, tucked ? colour(61) : colour(31)},
        {"the skirt", 64, 180, Sight::Picture, colour(61)},
        {"the skirt's band cuts the tights, the bottom underwear is hidden: the leg shows", 50, 201, Sight::Body, {}},
        {"between the legs the band shows the background sticker", 63, 201, Sight::Picture, StickerColour(stickerAt(1))},
        {"the tights below the band", 50, 215, Sight::Picture, colour(131)},
        {"the bag ignores the masks", 95, 201, Sight::Picture, colour(81)},
        {"the shoes over the tights", 50, 310, Sight::Picture, colour(71)},
        {"the forearm's tattoo", 23, 170, Sight::Picture, TattooColour(tattooAt(1))},
        {"the ankle's tattoo over the tights", 51, 292, Sight::Picture, TattooColour(tattooAt(3))},
        {"the sticker at the right front", 94, 110, Sight::Picture, StickerColour(stickerAt(3))},
        {"the sticker at the left hand", 14, 200, Sight::Picture, StickerColour(stickerAt(4))},
        {"the background sticker behind everything", -10, 150, Sight::Picture, StickerColour(stickerAt(1))},
        {"nothing beyond the background sticker", -40, 150, Sight::Nothing, {}},
    };
}

} // namespace DevServer::ProbeSheet
