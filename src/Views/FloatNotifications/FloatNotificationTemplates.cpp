/*
 * Builds the float notification layer and the progress card in code, and draws the card's two
 * icons pixel by pixel. Both templates wrap a callback that receives a bare root object, adds the
 * children, and last adds the view component, so that its references point at finished parts. The
 * card starts transparent, with its glow and highlight switched off, because the view's show
 * sequence turns these on. The icons are white, so the colour set on the image showing them
 * decides how they look.
 */
#include "Views/FloatNotifications/FloatNotificationTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/TemplateParts.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace Drapo::PresentationLayer::Views::FloatNotifications
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;
using ApplicationLayer::FloatNotifications::ProgressStyle;

namespace
{

const Color Card{0.99f, 0.97f, 0.98f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};
const Color Track{0.9f, 0.86f, 0.89f, 1.0f};
const Color Closet{0.86f, 0.25f, 0.52f, 1.0f};
const Color Stars{0.96f, 0.64f, 0.08f, 1.0f};

// A white shape on a transparent square of `size` pixels, the pixels whose centre `inside` holds
// (in coordinates from -1 to 1, y up).
Sprite Shape(int size, const std::function<bool(float, float)>& inside)
{
    auto texture = std::make_shared<Texture2D>(size, size);
    // All pixels start white with alpha 0, so the loop below has to change just the alpha of those
    // inside the shape.
    std::vector<Color32> pixels(static_cast<std::size_t>(size * size), Color32{255, 255, 255, 0});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Samples the pixel's centre, which keeps the grid symmetric about 0. With size 32, x
            // = 0 gives -0.96875 and x = 31 gives 0.96875.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            if (inside(u, v))
                pixels[static_cast<std::size_t>(y * size + x)].a = 255;
        }
    // Pixels are stored row by row, with the row of the lowest v first.
    texture->SetPixels32(pixels);
    const float side = static_cast<float>(size);
    return Sprite::Create(texture, Rect{0.0f, 0.0f, side, side}, {0.5f, 0.5f});
}

Image& Picture(RectTransform& rect, Color color)
{
    Image& image = Fill(rect, color);
    return image;
}

} // namespace

// Tests three stacked regions in turn; a pixel in one of them belongs to the dress.
Sprite FloatNotificationTemplates::DressIcon()
{
    // A bodice over a flared skirt, with two straps.
    return Shape(32,
                 [](float u, float v)
                 {
                     // Folding u onto its absolute value makes the dress mirror-symmetric, so each
                     // strap, side and hem is described once.
                     const float half = std::fabs(u);
                     const bool straps = v > 0.55f && v < 0.9f && half > 0.18f && half < 0.3f;
                     // The half width narrows from 0.3 at v = 0.55 to 0.25 at the waist, v = 0.05.
                     const bool bodice = v > 0.05f && v <= 0.55f && half < 0.3f - 0.1f * (0.55f - v);
                     // Starts at the bodice's waist width of 0.25 and widens to about 0.77 at v =
                     // -0.9. The bodice excludes v = 0.05 and the skirt includes it, so no row is
                     // lost between them.
                     const bool skirt = v > -0.9f && v <= 0.05f && half < 0.25f + 0.55f * (0.05f - v);
                     return straps || bodice || skirt;
                 });
}

Sprite FloatNotificationTemplates::StarIcon()
{
    // The ten corners of a five-pointed star, point up, alternating between two radii.
    std::vector<Vector2> corners;
    for (int i = 0; i < 10; ++i)
    {
        // Starts at 90 degrees and steps by 36, so corner 0 is the top tip at (0, 0.95) and corner
        // 1 is an inner one at 126 degrees.
        const float angle =
            std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float radius = i % 2 == 0 ? 0.95f : 0.4f;
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return Shape(32,
                 [corners](float u, float v)
                 {
                     // Even-odd rule over the outline.
                     bool inside = false;
                     // j trails i by one and starts at the last corner, so the closing edge from
                     // corner 9 to corner 0 is tested too.
                     for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
                     {
                         const Vector2 a = corners[i];
                         const Vector2 b = corners[j];
                         // Counts the edges crossed by a ray going right from the point. The first
                         // test also rules out horizontal edges, so the division never has a zero
                         // divisor. From the centre, the ray meets just the edge between corners 7
                         // and 8, at x of about 0.54: one crossing, so inside.
                         if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x)
                             inside = !inside;
                     }
                     return inside;
                 });
}

TypedTemplate<FloatNotificationDialog> FloatNotificationTemplates::Layer()
{
    return TypedTemplate<FloatNotificationDialog>(Template::WithTransform<RectTransform>(
        "FloatNotificationCanvas",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            root.AddComponent<Canvas>().SetSortingOrder(CanvasSortingOrder);
            RectTransform& holder = Child("Container", rect);
            // Anchored from the left to the right end of the parent's top edge. With a zero size
            // delta the holder is as wide as its parent and has no height.
            holder.SetAnchorMin({0.0f, 1.0f});
            holder.SetAnchorMax({1.0f, 1.0f});
            holder.SetPivot({0.5f, 1.0f});
            holder.SetSizeDelta({0.0f, 0.0f});
            holder.SetAnchoredPosition({0.0f, 0.0f});
            auto& dialog = root.AddComponent<FloatNotificationDialog>();
            dialog.containerHolder = Ref<RectTransform>(holder);
        }));
}

TypedTemplate<FloatNotificationValueCloseView> FloatNotificationTemplates::ValueCloseView()
{
    return TypedTemplate<FloatNotificationValueCloseView>(Template::WithTransform<RectTransform>(
        "FloatNotificationValueCloseView",
        [](GameObject& root)
        {
            RectTransform& rect = Place(RectOf(root), {0.5f, 1.0f}, {CardWidth, CardHeight}, {0.0f, 0.0f});
            auto& group = root.AddComponent<CanvasGroup>();
            // The view's fade starts from the group's current alpha, so 0 here makes the first
            // showing fade in from nothing.
            group.SetAlpha(0.0f);
            Fill(rect, Card, true);

            // The glow sits behind the badge.
            RectTransform& glowRect =
                Place(Child("LevelGlow", rect), {0.0f, 0.5f}, {200.0f, 200.0f}, {13.0f, 0.0f});
            // Created before the badge, so it is drawn first. It is 40 units larger and starts 20
            // further left, which keeps the two concentric.
            Image& glow = Picture(glowRect, Closet);
            glowRect.GetGameObject().SetActive(false);
            RectTransform& badge =
                Place(Child("LevelBadge", rect), {0.0f, 0.5f}, {160.0f, 160.0f}, {33.0f, 0.0f});
            Image& badgeImage = Picture(badge, Closet);
            Label& level = Text(Stretch(Child("Level", badge)), 80.0f);

            RectTransform& bar = Place(Child("Bar", rect), {0.0f, 0.5f}, {BarWidth, 48.0f}, {233.0f, 30.0f});
            Picture(bar, Track);
            // Stretched over the bar, so that the view can set how full it looks by moving its
            // right edge alone.
            RectTransform& fillRect = Stretch(Child("Fill", bar));
            Image& fill = Picture(fillRect, Closet);
            // Comes after the fill, so it is drawn on top of it. Its alpha of 0 is raised by the
            // progress animation.
            RectTransform& overlayRect = Stretch(Child("FillOverlay", bar));
            Image& overlay = Picture(overlayRect, {1.0f, 1.0f, 1.0f, 0.0f});
            overlayRect.GetGameObject().SetActive(false);

            RectTransform& iconRect =
                Place(Child("Icon", rect), {0.0f, 0.5f}, {56.0f, 56.0f}, {233.0f, -45.0f});
            Image& icon = Picture(iconRect, Ink);
            Label& experience =
                Text(Place(Child("Experience", rect), {0.0f, 0.5f}, {580.0f, 60.0f}, {303.0f, -45.0f}), 44.0f,
                     Ink, TextAnchor::MiddleLeft);

            Button& close = CaptionedButton("CloseButton", rect, {1.0f, 1.0f}, {90.0f, 90.0f},
                                            {-15.0f, -15.0f}, "X", Track, 44.0f);
            // Relies on the caption being the button's first child and carrying a Label.
            close.GetTransform().GetChild(0).GetGameObject().GetComponent<Label>()->SetColor(Ink);

            auto& card = root.AddComponent<FloatNotificationValueCloseView>();
            card.rectTransform = Ref<RectTransform>(rect);
            card.closeButton = Ref<Button>(close);
            card.canvasGroup = Ref<CanvasGroup>(group);
            card.userLevel = Ref<Label>(level);
            // Despite its name this is the bar's track, not the card's backing. The view reads its
            // width to turn progress into units.
            card.background = Ref<RectTransform>(bar);
            card.fill = Ref<Image>(fill);
            card.fillOverlay = Ref<Image>(overlay);
            card.levelGlow = Ref<Image>(glow);
            card.experience = Ref<Label>(experience);
            card.icon = Ref<Image>(icon);
            // The highlight and the icon are left out, so they stay white and ink-coloured in both
            // styles.
            card.coloredElements = {Ref<Graphic>(badgeImage), Ref<Graphic>(fill), Ref<Graphic>(glow)};
            // A style without an entry here leaves the card with the look it already had.
            card.styles.Styles = {
                {ProgressStyle::ClosetValue, {DressIcon(), Closet}},
                {ProgressStyle::StarsValue, {StarIcon(), Stars}},
            };
            root.SetActive(false);
        }));
}

} // namespace Drapo::PresentationLayer::Views::FloatNotifications
