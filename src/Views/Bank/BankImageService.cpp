/*
 * Paints currency pictures in code and serves pack pictures, icons and colours by currency. A
 * shape function gives the colour at a point, `Painter` stamps it with smoothed edges, and `Pile`
 * and `Reference` turn stamps into sprites. `Generated` fills the public fields only; the getters
 * read maps that `InstallBindings` builds from those fields, so until then they find no currency.
 * The image map points into the tables, while colours and reference icons are copied at
 * installation.
 */
#include "Views/Bank/BankImageService.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace Drapo::PresentationLayer::Views::Bank
{

using Platform::Engine::Color;
using Platform::Engine::Sprite;
using Shared::Models::Balance::Currency;

namespace
{

// A square picture painted shape over shape, each edge smoothed by 3 × 3 samples per pixel.
class Painter
{
public:
    // The colour of a shape at (u, v) of its unit square ([-1, 1] on both axes, v upwards), none
    // outside it.
    using Shape = std::function<std::optional<Color>(float u, float v)>;

    explicit Painter(int size) : _size(size), _pixels(static_cast<std::size_t>(size * size), Color::Clear()) {}

    // The shape in the square of half side `radius` around (x, y), in pixels from the bottom-left.
    void Stamp(const Shape& shape, float centreX, float centreY, float radius)
    {
        constexpr int Samples = 3;
        // Visits just the pixels the shape's square can touch, clamped to the picture so that a
        // shape may hang over its edge. Centre 48 with radius 44.16 gives columns 3 to 93.
        const int x0 = std::max(0, static_cast<int>(std::floor(centreX - radius)));
        const int x1 = std::min(_size - 1, static_cast<int>(std::ceil(centreX + radius)));
        const int y0 = std::max(0, static_cast<int>(std::floor(centreY - radius)));
        const int y1 = std::min(_size - 1, static_cast<int>(std::ceil(centreY + radius)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
            {
                Color sum = Color::Clear();
                int covered = 0;
                for (int sy = 0; sy < Samples; ++sy)
                    for (int sx = 0; sx < Samples; ++sx)
                    {
                        // The samples sit at 1/6, 1/2 and 5/6 of the pixel on each axis, and the
                        // division by `radius` brings them into the shape's unit square.
                        const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples - centreX) / radius;
                        const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples - centreY) / radius;
                        if (const auto colour = shape(u, v))
                        {
                            sum = {sum.r + colour->r, sum.g + colour->g, sum.b + colour->b, 0.0f};
                            ++covered;
                        }
                    }
                if (covered == 0)
                    continue;
                // Coverage becomes the alpha, while the colour is averaged over the covered
                // samples alone, so an edge pixel fades without darkening: 3 samples of 9 give
                // alpha 1/3 in the full colour. The alpha of the shape's own colour is not read.
                const float alpha = static_cast<float>(covered) / (Samples * Samples);
                const Color source{sum.r / static_cast<float>(covered), sum.g / static_cast<float>(covered),
                                   sum.b / static_cast<float>(covered), alpha};
                Color& target = _pixels[static_cast<std::size_t>(y * _size + x)];
                // Source-over blending with straight alpha. Dividing by `outAlpha` undoes the
                // weighting, and it cannot be zero because `alpha` is at least 1/9 here. On a
                // clear pixel the result is the source itself; alpha 1/3 over an opaque pixel
                // gives one third new colour and two thirds old.
                const float outAlpha = alpha + target.a * (1.0f - alpha);
                auto mix = [&](float src, float dst)
                { return (src * alpha + dst * target.a * (1.0f - alpha)) / outAlpha; };
                target = {mix(source.r, target.r), mix(source.g, target.g), mix(source.b, target.b), outAlpha};
            }
    }

    Sprite ToSprite() const
    {
        auto texture = std::make_shared<Platform::Engine::Texture2D>(_size, _size);
        std::vector<Platform::Engine::Color32> pixels;
        pixels.reserve(_pixels.size());
        for (const Color& pixel : _pixels)
            pixels.push_back(pixel.ToColor32());
        texture->SetPixels32(pixels);
        texture->SetFilterMode(Platform::Engine::FilterMode::Bilinear);
        const float side = static_cast<float>(_size);
        // The sprite takes the whole texture, with its pivot in the middle.
        return Sprite::Create(texture, {0.0f, 0.0f, side, side}, {0.5f, 0.5f});
    }

private:
    int _size;
    std::vector<Color> _pixels;
};

// Scales the three channels, capping each at 1, and makes the result opaque whatever alpha came
// in.
Color Shade(Color colour, float factor)
{
    return {std::min(1.0f, colour.r * factor), std::min(1.0f, colour.g * factor), std::min(1.0f, colour.b * factor), 1.0f};
}

// A coin face on: a darker rim, an embossed inner ring and a gleam.
Painter::Shape Coin(Color colour)
{
    return [colour](float u, float v) -> std::optional<Color>
    {
        const float r = std::sqrt(u * u + v * v);
        if (r > 1.0f)
            return std::nullopt;
        if (r > 0.82f)
            return Shade(colour, 0.72f);
        // The gleam is a disc of radius about 0.22 to the upper left. It is tested before the
        // inner ring because the two overlap and the gleam has to lie on top.
        const float gx = u + 0.32f;
        const float gy = v - 0.34f;
        if (gx * gx + gy * gy < 0.05f)
            return Color::Lerp(colour, Color::White(), 0.65f);
        if (r > 0.56f && r < 0.64f)
            return Shade(colour, 0.82f);
        return colour;
    };
}

// A cut gem: a flat table over a wider crown, narrowing to the point below; its left facets
// darker, the table lighter.
Painter::Shape Gem(Color colour)
{
    return [colour](float u, float v) -> std::optional<Color>
    {
        const float au = std::abs(u);
        if (v > 0.62f || v < -0.95f)
            return std::nullopt;
        if (v >= 0.22f)
        {
            // The crown: from half-width 0.55 at the top to 1 at the girdle.
            const float half = 0.55f + (0.62f - v) / 0.40f * 0.45f;
            // At v = 0.42 `half` is 0.55 + 0.5 * 0.45 = 0.775, so u = 0.8 lies outside. At v =
            // 0.22 it reaches 1, the same width the lower part starts with (1.17 / 1.17), so the
            // outlines meet without a step.
            if (au > half)
                return std::nullopt;
            if (au < 0.42f && v > 0.36f)
                return Color::Lerp(colour, Color::White(), 0.45f);
            return u < 0.0f ? Shade(colour, 0.85f) : colour;
        }
        // The pavilion: from the girdle down to the point.
        const float half = (v + 0.95f) / 1.17f;
        if (au > half)
            return std::nullopt;
        // The light middle strip narrows with the outline: at v = -0.365 `half` is 0.5 and the
        // strip ends at 0.175 on either side.
        if (au < half * 0.35f)
            return Color::Lerp(colour, Color::White(), 0.2f);
        return u < 0.0f ? Shade(colour, 0.75f) : Shade(colour, 0.92f);
    };
}

// A key lying on its side: a ring to the left, the shaft with two teeth to the right.
Painter::Shape Key(Color colour)
{
    return [colour](float u, float v) -> std::optional<Color>
    {
        // The ring's centre is at u = -0.48, so it spans u from -0.98 to 0.02. The shaft starts at
        // -0.05, inside that span, to leave no gap between them; the ring is tested first and wins
        // the overlap.
        const float hx = u + 0.48f;
        const float ring = std::sqrt(hx * hx + v * v);
        if (ring <= 0.5f)
        {
            if (ring < 0.2f)
                return std::nullopt;
            return ring > 0.42f ? Shade(colour, 0.78f) : colour;
        }
        if (u >= -0.05f && u <= 0.98f && std::abs(v) <= 0.13f)
            return v > 0.04f ? Color::Lerp(colour, Color::White(), 0.3f) : colour;
        // The teeth begin where the shaft ends, at v = -0.13, and hang down to -0.42.
        if (v < -0.13f && v >= -0.42f && ((u >= 0.52f && u <= 0.66f) || (u >= 0.80f && u <= 0.96f)))
            return Shade(colour, 0.85f);
        return std::nullopt;
    };
}

constexpr int PictureSize = 96;

Sprite Reference(const Painter::Shape& shape)
{
    Painter painter(PictureSize);
    // The half side is 44.16 pixels, which leaves a margin of 3.84 on each side.
    painter.Stamp(shape, PictureSize * 0.5f, PictureSize * 0.5f, PictureSize * 0.46f);
    return painter.ToSprite();
}

// A pile of `count` icons, drawn back (top) to front (bottom), centred in the picture.
Sprite Pile(const Painter::Shape& shape, int count)
{
    // An icon's offset in pixels: `x` from the middle of its row, `y` from the centre line of the
    // bottom row.
    struct Place
    {
        float x;
        float y;
    };
    // Rows of the pile from the bottom: as many icons as fit, each row one fewer.
    std::vector<Place> places;
    // `count` must be at least 1, since `places.back()` below needs an entry. A single icon is
    // drawn larger, as it has the picture to itself.
    const float radius = count == 1 ? PictureSize * 0.42f : PictureSize * 0.24f;
    int perRow = 1;
    // Finds the smallest bottom row whose full triangle holds `count` icons. For 5, a row of 2
    // holds 3 in all and a row of 3 holds 6, so `perRow` is 3 and the rows become 3 and 2.
    while (perRow * (perRow + 1) / 2 < count)
        ++perRow;
    int left = count;
    for (int row = 0; left > 0; ++row)
    {
        const int inRow = std::min(left, perRow - row);
        for (int i = 0; i < inRow; ++i)
            places.push_back({(static_cast<float>(i) - static_cast<float>(inRow - 1) * 0.5f) * radius * 1.45f,
                              static_cast<float>(row) * radius * 1.05f});
        left -= inRow;
    }
    // The last place is in the top row, so half its height, taken off each icon, centres the pile
    // vertically. Five icons have `top` = 24.19, which puts the rows at about 35.9 and 60.1.
    const float top = places.back().y;
    Painter painter(PictureSize);
    for (auto place = places.rbegin(); place != places.rend(); ++place)
        painter.Stamp(shape, PictureSize * 0.5f + place->x, PictureSize * 0.5f + place->y - top * 0.5f, radius);
    return painter.ToSprite();
}

void FillTable(BankImageService::BankDictionary& table, const Painter::Shape& shape)
{
    // Matched with `GeneratedThresholds` by position, so both need the same number of entries: the
    // picture for 500, the third threshold, shows 3 icons.
    constexpr std::array<int, 5> Piles{1, 2, 3, 5, 7};
    std::size_t index = 0;
    for (const int threshold : BankImageService::GeneratedThresholds)
        table.Set(threshold, Pile(shape, Piles[index++]));
}

} // namespace

std::shared_ptr<BankImageService> BankImageService::Generated()
{
    auto service = std::make_shared<BankImageService>();
    service->diamondColor = {0.35f, 0.74f, 1.0f, 1.0f};
    service->coinColor = {1.0f, 0.78f, 0.22f, 1.0f};
    service->ticketColor = {0.66f, 0.48f, 0.95f, 1.0f};
    service->noCurrencyColor = {0.96f, 0.62f, 0.76f, 1.0f};
    // The colours have to be set before this point, because each shape captures its colour by
    // value.
    FillTable(service->diamonds, Gem(service->diamondColor));
    FillTable(service->coins, Coin(service->coinColor));
    FillTable(service->tickets, Key(service->ticketColor));
    service->referenceDiamond = Reference(Gem(service->diamondColor));
    service->referenceCoins = Reference(Coin(service->coinColor));
    service->referenceKeys = Reference(Key(service->ticketColor));
    return service;
}

void BankImageService::InstallBindings()
{
    // Holds pointers to the member tables, so entries added to a table later are still found,
    // while a colour or reference icon changed later is not.
    _bankImages = {{Currency::Diamond, &diamonds}, {Currency::Coin, &coins}, {Currency::Key, &tickets}};
    _bankColors = {{Currency::Diamond, diamondColor}, {Currency::Coin, coinColor}, {Currency::Key, ticketColor}};
    _bankCurrencyReferenceImage = {
        {Currency::Diamond, referenceDiamond}, {Currency::Coin, referenceCoins}, {Currency::Key, referenceKeys}};
    // `shared_from_this` needs a `shared_ptr` that already owns this object; without one it
    // throws.
    Container().Bind<IBankImageService>().FromInstance(shared_from_this());
}

std::optional<Sprite> BankImageService::GetIcon(Currency currency, int amount) const
{
    const auto table = _bankImages.find(currency);
    if (table == _bankImages.end() || table->second->Count() == 0)
        return std::nullopt;
    // The fallback is the table's first picture, used when no threshold lies below the amount,
    // such as amount 0 with thresholds from 0 up.
    const Sprite* chosen = &table->second->begin()->second;
    std::int64_t best = std::numeric_limits<std::int32_t>::max();
    for (const auto& [threshold, picture] : *table->second)
    {
        // Widened to 64 bits before subtracting, so a large amount and a negative threshold cannot
        // overflow.
        const std::int64_t difference = static_cast<std::int64_t>(amount) - threshold;
        // Keeps the nearest threshold strictly below the amount. With the generated ones, 600
        // differs by 600, 500 and 100 and takes the picture for 500; exactly 100 still takes the
        // one for 0, and 101 takes the one for 100.
        if (difference >= 1 && difference < best)
        {
            chosen = &picture;
            best = difference;
        }
    }
    return *chosen;
}

std::optional<Sprite> BankImageService::GetCurrencyReferenceIcon(Currency currency) const
{
    const auto found = _bankCurrencyReferenceImage.find(currency);
    // A known currency whose icon was unset at installation gives none as well.
    return found == _bankCurrencyReferenceImage.end() ? std::nullopt : found->second;
}

Color BankImageService::GetCurrencyReferenceColor(std::optional<Currency> currency) const
{
    if (!currency)
        return noCurrencyColor;
    const auto found = _bankColors.find(*currency);
    return found == _bankColors.end() ? noCurrencyColor : found->second;
}

} // namespace Drapo::PresentationLayer::Views::Bank
