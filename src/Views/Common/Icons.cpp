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
                        const int half = (16 - y) * 14 / 12;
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
                    if (y < 10 || y > 25 || x < 4 || x > 27)
                        return false;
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
                    const int dx = std::abs(2 * x + 1 - 16);
                    const int dy = std::abs(2 * y + 1 - 16);
                    return dx * dy <= 12 && dx + dy <= 16;
                });
}

} // namespace Drapo::PresentationLayer::Views::Common
