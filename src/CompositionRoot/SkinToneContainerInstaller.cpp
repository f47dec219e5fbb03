/*
 * Draws one body picture per skin tone in code and binds the set for the dress-up services.
 * `InstallBindings` asks for generated bodies when no container was supplied; `GeneratedBodies`
 * then walks the tone table, and `Body` tests every pixel against the silhouette and wraps the
 * filled texture in a sprite. The shape functions use integer arithmetic and count `y` downwards
 * from the picture's top; the flip to the texture's row order happens in one place, when a pixel
 * is written.
 */
#include "CompositionRoot/SkinToneContainerInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace Drapo::CompositionRoot
{

namespace
{

using Platform::Engine::Color32;
using Shared::Models::Dressup::Bidirectional::SkinTone;

// The shape numbers in `InBody` and the vitiligo patches are absolute pixels for this size, so
// changing it moves or cuts the body instead of scaling it.
constexpr int Width = 128;
constexpr int Height = 320;

struct ToneColour
{
    SkinTone tone;
    Color32 colour;
};

// Every tone the wire knows, with the colour its body is filled with.
constexpr std::array<ToneColour, 9> Tones{{
    {SkinTone::Fair, {241, 204, 178, 255}},
    {SkinTone::Medium, {224, 172, 130, 255}},
    {SkinTone::Tan, {198, 140, 98, 255}},
    {SkinTone::Olive, {184, 146, 104, 255}},
    {SkinTone::Dark, {141, 90, 58, 255}},
    {SkinTone::Espresso, {101, 63, 40, 255}},
    {SkinTone::Vitiligo, {150, 100, 70, 255}},
    {SkinTone::Porcelain, {252, 226, 210, 255}},
    {SkinTone::Ebony, {66, 40, 28, 255}},
}};

// The lighter patches of the vitiligo body: centre and radius, from the picture's top-left.
constexpr std::array<std::array<int, 3>, 4> VitiligoPatches{
    {{50, 120, 10}, {80, 150, 8}, {58, 30, 7}, {75, 240, 9}}};
constexpr Color32 VitiligoPatchColour{240, 210, 190, 255};

// The ellipse equation multiplied out by both squared radii, which avoids division and rounding;
// the edge counts as inside. For the head (22 by 27), the point 22 to the right of the centre
// gives 22*22*27*27 on both sides and is in. On this canvas the sums stay near 42 million at most,
// so a 32-bit `long` holds them.
bool InEllipse(int x, int y, int centreX, int centreY, int radiusX, int radiusY)
{
    const long dx = x - centreX;
    const long dy = y - centreY;
    return dx * dx * radiusY * radiusY + dy * dy * radiusX * radiusX <=
           static_cast<long>(radiusX) * radiusX * radiusY * radiusY;
}

// Linear from `from` at `y0` to `to` at `y1`.
int Between(int y, int y0, int y1, int from, int to)
{
    // Multiplies before dividing, since the fraction alone would truncate to 0. The waist at y =
    // 130 gives 34 + (22 - 34) * 30 / 60 = 28. `y0` and `y1` must differ.
    return from + (to - from) * (y - y0) / (y1 - y0);
}

// A standing body facing the viewer, its arms down: head, neck, torso, arms, legs. `y` counts
// from the picture's top.
bool InBody(int x, int y)
{
    if (InEllipse(x, y, 64, 36, 22, 27))
        return true;
    if (y >= 58 && y < 74 && x >= 56 && x < 72)
        return true;
    if (y >= 72 && y < 190)
    {
        // Half the torso's width around x = 64: 34 at the shoulders, narrowing to 22 at y = 160,
        // then widening towards 28 at the hips.
        int half = 34;
        if (y >= 100 && y < 160)
            half = Between(y, 100, 160, 34, 22);
        else if (y >= 160)
            half = Between(y, 160, 190, 22, 28);
        if (x >= 64 - half && x < 64 + half)
            return true;
    }
    // The arms meet the shoulders exactly, at x = 30 and x = 98; a gap opens below y = 100 as the
    // waist narrows.
    if (y >= 76 && y < 190 && ((x >= 20 && x < 30) || (x >= 98 && x < 108)))
        return true;
    if (y >= 190 && y < 312)
    {
        const int half = Between(y, 190, 312, 12, 7);
        if ((x >= 51 - half && x < 51 + half) || (x >= 77 - half && x < 77 + half))
            return true;
    }
    return false;
}

std::shared_ptr<const Platform::Engine::Sprite> Body(SkinTone tone, Color32 colour)
{
    auto texture = std::make_shared<Platform::Engine::Texture2D>(Width, Height);
    // Starts fully transparent, so pixels outside the body need no write.
    std::vector<Color32> pixels(static_cast<std::size_t>(Width * Height), Color32{0, 0, 0, 0});
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
        {
            if (!InBody(x, y))
                continue;
            Color32 pixel = colour;
            // Patches are tested only for pixels already in the body, so they cannot spill past
            // its outline. The one radius serves both axes, making them circles.
            if (tone == SkinTone::Vitiligo &&
                std::any_of(VitiligoPatches.begin(), VitiligoPatches.end(),
                            [&](const auto& patch)
                            { return InEllipse(x, y, patch[0], patch[1], patch[2], patch[2]); }))
                pixel = VitiligoPatchColour;
            // Rows are stored bottom row first.
            pixels[static_cast<std::size_t>((Height - 1 - y) * Width + x)] = pixel;
        }
    texture->SetPixels32(pixels);
    return std::make_shared<const Platform::Engine::Sprite>(Platform::Engine::Sprite::Create(
        texture, {0.0f, 0.0f, static_cast<float>(Width), static_cast<float>(Height)}, {0.5f, 0.5f}));
}

} // namespace

std::shared_ptr<ApplicationLayer::DressUpServices::SkinToneContainer>
SkinToneContainerInstaller::GeneratedBodies()
{
    auto container = std::make_shared<ApplicationLayer::DressUpServices::SkinToneContainer>();
    for (const auto& [tone, colour] : Tones)
        container->SkinDictionary.emplace(tone, Body(tone, colour));
    return container;
}

void SkinToneContainerInstaller::InstallBindings()
{
    Container().Bind<ApplicationLayer::DressUpServices::SkinToneContainer>().FromInstance(
        skinToneContainer ? skinToneContainer : GeneratedBodies());
}

} // namespace Drapo::CompositionRoot
