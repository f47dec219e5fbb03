/*
 * Builds a combined picture on the CPU. The background is first copied into a new texture, which
 * is the only one written to. Each overload then gives BlendFront a small function that maps a
 * front pixel to a destination pixel, and BlendFront does all the blending in an array before
 * storing it back. The overloads differ in how they prepare the background and in how they bring
 * coordinates outside the picture back into range: one clamps, the other wraps.
 */
#include "Views/Common/ScreenshotUtils.h"

#include "Framework/ApplicationLayer/Extensions/TextureExtension.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"

#include <algorithm>
#include <vector>

namespace Drapo::PresentationLayer
{

using Platform::Engine::Color;
using Platform::Engine::Color32;
using Platform::Engine::RectInt;
using Platform::Engine::Texture2D;
using Platform::Engine::TextureFormat;

namespace
{

// The front's alpha byte becomes the weight: 128 gives about 0.502, so a channel of 100 under a
// front value of 200 ends near 150.
Color32 Blend(Color32 below, Color32 front)
{
    return Color::Lerp(Color::FromColor32(below), Color::FromColor32(front), front.a / 255.0f).ToColor32();
}

// A readable RGBA32 copy of the whole texture.
std::shared_ptr<Texture2D> CopyOf(const Texture2D& source)
{
    auto copy = std::make_shared<Texture2D>(source.Width(), source.Height(), TextureFormat::RGBA32);
    copy->CopyPixels(source, RectInt{0, 0, source.Width(), source.Height()}, 0, 0);
    return copy;
}

// Needs a size of at least 1, since std::clamp requires its upper bound not to be below the lower.
// For size 100, -3 gives 0 and 120 gives 99.
int Clamp(long long value, int size)
{
    return static_cast<int>(std::clamp<long long>(value, 0, size - 1));
}

// The % operator keeps the sign of the value, hence the added size for negatives: for size 100, -1
// gives 99 and 205 gives 5. The size must not be zero.
int Wrap(long long value, int size)
{
    const long long wrapped = value % size;
    return static_cast<int>(wrapped < 0 ? wrapped + size : wrapped);
}

// Blends every front pixel, column by column, onto the destination pixel `place(i, j)` gives.
template <typename Place>
void BlendFront(Texture2D& picture, const Texture2D& front, Place place)
{
    // Blending works on this array, so a destination pixel hit twice is read with its first blend
    // already in it. The texture itself changes only at the final SetPixels32.
    std::vector<Color32> pixels = picture.GetPixels32();
    const std::vector<Color32> frontPixels = front.GetPixels32();
    const int width = picture.Width();
    for (int i = 0; i < front.Width(); ++i)
    {
        for (int j = 0; j < front.Height(); ++j)
        {
            const auto [x, y] = place(i, j);
            // Pixels lie row by row: in a picture 100 wide, (3, 2) is index 203. The index is not
            // checked, so `place` must return coordinates inside the picture.
            Color32& below = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            below = Blend(below, frontPixels[static_cast<size_t>(j) * static_cast<size_t>(front.Width()) +
                                             static_cast<size_t>(i)]);
        }
    }
    picture.SetPixels32(pixels);
}

} // namespace

std::shared_ptr<Texture2D> ScreenshotUtils::CombineUIScreenshot(const Platform::Engine::Sprite& bg,
                                                                const Platform::Engine::Sprite& front, float backScale,
                                                                bool)
{
    auto picture = CopyOf(*bg.Texture());
    picture->SetWrapMode(Platform::Engine::TextureWrapMode::Clamp);
    ApplicationLayer::Extensions::TextureExtension::Scale(*picture, static_cast<int>(bg.Rect().width * backScale),
                                                          static_cast<int>(bg.Rect().height * backScale),
                                                          Platform::Engine::FilterMode::Trilinear);
    const Texture2D& frontTexture = *front.Texture();
    // Read after the scaling, because the centring and the clamping must use the resized picture's
    // dimensions.
    const int width = picture->Width();
    const int height = picture->Height();
    const float frontWidth = static_cast<float>(frontTexture.Width());
    const float frontHeight = static_cast<float>(frontTexture.Height());
    // With a picture 1000 by 800 and a front 400 by 200, x0 is 500 - 200 = 300 and y0 is 400 - 100
    // - 10 = 290.
    const float x0 = static_cast<float>(width) * 0.5f - frontWidth * 0.5f;
    const float y0 = static_cast<float>(height) * 0.5f - frontHeight * 0.5f - 0.05f * frontHeight;
    BlendFront(*picture, frontTexture,
               [&](int i, int j)
               {
                   return std::pair{Clamp(static_cast<long long>(x0 + static_cast<float>(i)), width),
                                    Clamp(static_cast<long long>(y0 + static_cast<float>(j)), height)};
               });
    return picture;
}

std::shared_ptr<Texture2D> ScreenshotUtils::CombineUIScreenshot(const Texture2D& bg, const Texture2D& front,
                                                                float frontScale, float frontXOffset,
                                                                float frontYOffset)
{
    auto picture = CopyOf(bg);
    const int width = picture->Width();
    const int height = picture->Height();
    const float originX = static_cast<float>(width) * frontXOffset;
    const float originY = static_cast<float>(height) * frontYOffset;
    BlendFront(*picture, front,
               [&](int i, int j)
               {
                   // With a width of 800 and an x offset of 0.25, the origin is 200. A scale of
                   // 0.5 puts columns 0 and 1 both on 200, so they blend in turn; a scale of 2
                   // puts them on 200 and 202 and leaves column 201 as it was.
                   return std::pair{Wrap(static_cast<long long>(originX + static_cast<float>(i) * frontScale), width),
                                    Wrap(static_cast<long long>(originY + static_cast<float>(j) * frontScale), height)};
               });
    return picture;
}

} // namespace Drapo::PresentationLayer
