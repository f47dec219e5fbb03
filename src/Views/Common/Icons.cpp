/*
 * Rasterises small icons pixel by pixel on the CPU and wraps each in a sprite with a centred
 * pivot. Most methods hand Draw a predicate that says whether a pixel belongs to the shape; Coin
 * fills its own buffer because it needs two shades. Nothing is cached, so every call makes a new
 * texture and a caller that shows an icon repeatedly should keep the sprite. Shapes centred
 * between pixels are measured in doubled coordinates, which keeps the tests in whole numbers.
 */
#include "Views/Common/Icons.h"

#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Texture2D.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Common
{

using namespace Platform::Engine;

namespace
{

// A picture of `size` × `size` pixels in `color` where (x, y), y from the bottom, is `inside`, else
// clear.
Sprite Draw(int size, const std::function<bool(int x, int y)>& inside, Color32 color = {255, 255, 255, 255})
{
    auto texture = std::make_shared<Texture2D>(size, size);
    // Starts all clear, since the loop writes only the pixels inside. Rows follow one another from
    // the bottom: for size 32, pixel (3, 2) is element 2 * 32 + 3 = 67.
    std::vector<Color32> pixels(static_cast<std::size_t>(size * size), Color32{255, 255, 255, 0});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (inside(x, y))
                pixels[static_cast<std::size_t>(y * size + x)] = color;
    texture->SetPixels32(pixels);
    const float side = static_cast<float>(size);
    return Sprite::Create(texture, Rect{0.0f, 0.0f, side, side}, {0.5f, 0.5f});
}

} // namespace

Sprite Icons::Hanger()
{
    return Draw(32,
                [](int x, int y)
                {
                    if (y >= 4 && y < 16)
                    {
                        // Half the triangle's width, shrinking upwards in whole pixels: 14 at y =
                        // 4 (x from 2 to 30) and 1 at y = 15 (x from 15 to 17), where it meets the
                        // stem.
                        const int half = (16 - y) * 14 / 12;
                        // Rows 4 to 6 are filled as the bottom bar; above them only three pixels
                        // at either edge remain, which leaves the triangle hollow.
                        return x >= 16 - half && x <= 16 + half && (y < 7 || x <= 16 - half + 2 || x >= 16 + half - 2);
                    }
                    const bool stem = y >= 16 && y < 26 && x >= 15 && x <= 17;
                    const bool foot = x >= 15 && x <= 21 && y >= 25 && y <= 27;
                    return stem || foot;
                });
}

Sprite Icons::Crown(Color color)
{
    return Draw(32,
                [](int x, int y)
                {
                    // The band, then three teeth rising from it (their tips at x = 4, 16 and 27).
                    if (y >= 4 && y <= 9)
                        return x >= 4 && x <= 27;
                    // Clips the outer halves of the two side teeth, so they stay flush with the
                    // band's ends.
                    if (y < 10 || y > 25 || x < 4 || x > 27)
                        return false;
                    // A tooth narrows by one pixel a side every two rows: at y = 10 it reaches 8
                    // pixels from its axis, at y = 25 only the axis column is left.
                    const int rise = y - 10;
                    return std::abs(x - 4) * 2 <= 16 - rise || std::abs(x - 16) * 2 <= 16 - rise ||
                           std::abs(x - 27) * 2 <= 16 - rise;
                },
                color.ToColor32());
}

Sprite Icons::Spark()
{
    return Draw(16,
                [](int x, int y)
                {
                    // Doubled distance from the centre, which lies between pixels 7 and 8; it is
                    // odd and at least 1.
                    const int dx = std::abs(2 * x + 1 - 16);
                    const int dy = std::abs(2 * y + 1 - 16);
                    // Bounding the product gives the concave sides: (7, 2) has 1 * 11 = 11 and is
                    // in, while (5, 5) has 5 * 5 = 25 and is out.
                    return dx * dy <= 12 && dx + dy <= 16;
                });
}

Sprite Icons::Diamond()
{
    // The sum of the two distances makes the slanted sides; the corners are single pixels at 3 and
    // 29 on both axes.
    return Draw(32, [](int x, int y) { return std::abs(x - 16) + std::abs(y - 16) <= 13; });
}

Sprite Icons::Coin()
{
    auto texture = std::make_shared<Texture2D>(32, 32);
    std::vector<Color32> pixels(32 * 32, Color32{255, 255, 255, 0});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
        {
            // Squared distance from (15.5, 15.5) in half pixels, so 28 stands for a radius of 14
            // pixels and 21 for 10.5. Pixel (2, 15) gives 729 + 1 = 730, between 441 and 784, and
            // falls in the grey rim.
            const int d = (2 * x - 31) * (2 * x - 31) + (2 * y - 31) * (2 * y - 31);
            if (d <= 28 * 28)
                pixels[static_cast<std::size_t>(y * 32 + x)] =
                    d >= 21 * 21 ? Color32{200, 200, 200, 255} : Color32{255, 255, 255, 255};
        }
    texture->SetPixels32(pixels);
    return Sprite::Create(texture, Rect{0.0f, 0.0f, 32.0f, 32.0f}, {0.5f, 0.5f});
}

Sprite Icons::Key()
{
    return Draw(32,
                [](int x, int y)
                {
                    // The ring is centred on (9, 16), with radii 3 and 7 compared as squares.
                    const int d = (x - 9) * (x - 9) + (y - 16) * (y - 16);
                    const bool ring = d <= 49 && d >= 9;
                    // Starts at x = 15, inside the ring's right edge at 16, so the two join
                    // without a gap.
                    const bool shaft = x >= 15 && x <= 29 && y >= 14 && y <= 18;
                    // Two teeth, each three pixels wide, hanging from the shaft's lower edge.
                    const bool bit = (x >= 22 && x <= 24 || x >= 27 && x <= 29) && y >= 8 && y < 14;
                    return ring || shaft || bit;
                });
}

Sprite Icons::Plus()
{
    // Both bars are 6 pixels wide and 24 long, and leave a margin of 4 on every side.
    return Draw(32,
                [](int x, int y)
                { return (x >= 13 && x <= 18 && y >= 4 && y <= 27) || (y >= 13 && y <= 18 && x >= 4 && x <= 27); });
}

Sprite Icons::Check()
{
    return Draw(32,
                [](int x, int y)
                {
                    // The short stroke down to (12, 8), then the long one up to (28, 24).
                    const bool shortStroke = x >= 4 && x <= 12 && std::abs((y - 8) - (12 - x)) <= 3;
                    // Both strokes cover y = 5 to 11 at x = 12, so they meet there without a step.
                    const bool longStroke = x >= 12 && x <= 28 && std::abs((y - 8) - (x - 12)) <= 3;
                    return shortStroke || longStroke;
                });
}

Sprite Icons::Renew()
{
    return Draw(32,
                [](int x, int y)
                {
                    const int d = (2 * x - 31) * (2 * x - 31) + (2 * y - 31) * (2 * y - 31);
                    // Radii of 13 and 8 pixels, doubled like the coordinates.
                    const bool ring = d <= 26 * 26 && d >= 16 * 16;
                    // Cuts a slot four pixels wide through the top and the bottom of the ring,
                    // leaving the left and right arcs.
                    const bool gap = (x >= 14 && x <= 17) && (y > 20 || y < 11);
                    // The arrowhead's upright edge is at x = 18, just right of the slot; its width
                    // falls from 6 pixels at y = 25 to 1 at y = 30.
                    const bool head = x >= 18 && x <= 23 && y >= 25 && y <= 30 && x - 18 <= 30 - y;
                    return (ring && !gap) || head;
                });
}

Sprite Icons::Lock()
{
    return Draw(32,
                [](int x, int y)
                {
                    const bool body = x >= 6 && x <= 25 && y >= 3 && y <= 17;
                    const int d = (2 * x - 31) * (2 * x - 31) + (2 * y - 36) * (2 * y - 36);
                    // The upper half of a ring around (15.5, 18), resting on the body's top row at
                    // 17. At y = 18 its legs cover x = 7 to 10 and 21 to 24, within the body's
                    // width.
                    const bool shackle = y >= 18 && d <= 18 * 18 && d >= 11 * 11;
                    return body || shackle;
                });
}

Sprite Icons::Disc()
{
    return Draw(64,
                [](int x, int y)
                {
                    const int dx = 2 * x + 1 - 64;
                    const int dy = 2 * y + 1 - 64;
                    // The radius is 32 pixels, so the disc touches the edges: (0, 31) gives 3969 +
                    // 1 = 3970, within 4096.
                    return dx * dx + dy * dy <= 64 * 64;
                });
}

Sprite Icons::Ring()
{
    return Draw(128,
                [](int x, int y)
                {
                    const int dx = 2 * x + 1 - 128;
                    const int dy = 2 * y + 1 - 128;
                    const int d = dx * dx + dy * dy;
                    // Radii of 64 and 55 pixels: along row 63 the left side covers x = 0 to 8.
                    return d <= 128 * 128 && d >= 110 * 110;
                });
}

Sprite Icons::Tuck(bool tucked)
{
    return Draw(32,
                [tucked](int x, int y)
                {
                    // The skirt widens downwards from the waistband at y = 14; the top's body
                    // reaches the band when tucked and hangs over it otherwise.
                    const bool skirt = y >= 3 && y <= 14 && x >= 9 - (14 - y) / 3 && x <= 22 + (14 - y) / 3;
                    const int hem = tucked ? 15 : 10;
                    const bool body = y >= hem && y <= 26 && x >= 10 && x <= 21;
                    const bool sleeves = y >= 21 && y <= 26 && x >= 5 && x <= 26;
                    // Drops the skirt's row 11, which would span x = 8 to 23. The hanging body
                    // still fills 10 to 21, so a two-pixel notch on each side sets the top apart
                    // from the skirt.
                    const bool gap = !tucked && y == 11;
                    return (skirt && !gap) || body || sleeves;
                });
}

} // namespace Drapo::PresentationLayer::Views::Common
