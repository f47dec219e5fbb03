/*
 * Paints the UI canvases through an SDL renderer, one call to Draw per frame. Draw sorts the layer
 * canvases, and DrawLayer works out the clip and fading each one inherits before Visit walks its
 * objects depth first, narrowing both on the way down. Graphics become a mesh in local units,
 * which DrawMesh turns into tinted screen vertices under a clip rectangle. Picture textures and
 * rendered label pieces are cached by object address, stamped with the frame that used them and
 * dropped by Sweep. The mesh, vertex and upload buffers are shared scratch space, so each mesh
 * must be drawn before the next is built.
 */
#include "Platform/Engine/Rendering/Detail/SdlCanvasRenderer.h"

#include "Platform/Core/Logger.h"
#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RichTextRun.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Detail/CanvasUpdate.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RawImage.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace Platform::Engine::Detail
{

namespace
{

// A cached texture or rendered label not drawn for this many frames is dropped.
constexpr std::uint64_t KeepUnusedFrames = 120;

Color Multiply(const Color& a, const Color& b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Clamping comes before the cast because converting an out-of-range float to Uint8 is undefined.
// Adding a half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 Channel(float value)
{
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Does not test for destruction; both callers skip destroyed components first.
bool ActiveMask(const Component& component)
{
    const auto* mask = dynamic_cast<const RectMask2D*>(&component);
    return mask != nullptr && mask->IsActiveAndEnabled();
}

// A scroll view that cuts its content: an active one with a viewport.
const ScrollRect* ActiveScroll(const Component& component)
{
    const auto* scroll = dynamic_cast<const ScrollRect*>(&component);
    return scroll != nullptr && scroll->IsActiveAndEnabled() && scroll->Viewport() != nullptr ? scroll
                                                                                              : nullptr;
}

// Uses the same test by which Draw picks its layers. Visit stops at such a child, because Draw
// paints it as a layer of its own and it would otherwise appear twice.
bool IsLayerCanvas(const GameObject& object)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        const auto* canvas = dynamic_cast<const Canvas*>(&object.GetComponentAt(i));
        if (canvas != nullptr && !canvas->IsDestroyed() && canvas->IsActiveAndEnabled() &&
            (canvas->OverrideSorting() || canvas->IsRootCanvas()))
            return true;
    }
    return false;
}

} // namespace

// An inactive clip means no limit, so the other one wins unchanged. Clips that do not overlap give
// an inverted result: 0..10 with 20..30 yields x0 = 20 and x1 = 10, which DrawMesh rejects as a
// width that is not positive.
SdlCanvasRenderer::Clip SdlCanvasRenderer::Clip::Intersect(const Clip& other) const
{
    if (!other.active)
        return *this;
    if (!active)
        return other;
    return {true, std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
            std::min(y1, other.y1)};
}

SdlCanvasRenderer::SdlCanvasRenderer(SDL_Renderer* renderer) : _renderer(renderer) {}

// SDL frees a renderer's textures together with the renderer, so this object has to be destroyed
// while the SDL renderer still exists.
SdlCanvasRenderer::~SdlCanvasRenderer()
{
    for (auto& [key, entry] : _textures)
        SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : _labels)
        DestroyPieces(entry);
}

void SdlCanvasRenderer::Draw(int height)
{
    // Advanced before anything is drawn, so that entries used now carry the current number and
    // Sweep sees an age of zero for them.
    ++_frame;
    _height = height;
    // Applies to meshes without a texture, such as an image with no sprite; textured ones use the
    // blend mode set on their texture.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);

    // The layers back to front: by sorting order, equal orders in the order they were enabled.
    _layers.clear();
    for (const Canvas* canvas : CanvasUpdate::Canvases())
        if (canvas->IsActiveAndEnabled() && (canvas->IsRootCanvas() || canvas->OverrideSorting()))
            _layers.push_back(canvas);
    // An insertion sort: stable, and it needs no buffer of its own (a frame allocates nothing).
    for (std::size_t i = 1; i < _layers.size(); ++i)
        for (std::size_t j = i; j > 0 && _layers[j - 1]->SortingOrder() > _layers[j]->SortingOrder(); --j)
            std::swap(_layers[j - 1], _layers[j]);
    for (const Canvas* canvas : _layers)
        DrawLayer(*canvas);
    // The clip rectangle is renderer state and would otherwise go on cutting whatever is drawn
    // after the UI.
    SDL_RenderSetClipRect(_renderer, nullptr);

    // Runs after the layers so this frame's stamps are in place. With a sweep each 30 frames and a
    // limit of 120, an unused entry goes 121 to 150 frames after its last use.
    if (_frame % 30 == 0)
        Sweep();
}

void SdlCanvasRenderer::DrawLayer(const Canvas& canvas)
{
    // A nested layer still takes the cuts and the fading of what lies above it.
    const GameObject& object = canvas.GetGameObject();
    Clip clip;
    float alpha = 1.0f;
    // The walk starts at the parent because Visit applies the canvas object's own groups and
    // masks; starting at the object would count its fading twice.
    if (const Transform* parent = object.GetTransform().Parent())
    {
        alpha = CanvasGroup::GroupsAlpha(parent->GetGameObject());
        for (const Transform* at = parent; at != nullptr; at = at->Parent())
        {
            const GameObject& above = at->GetGameObject();
            for (std::size_t i = 0; i < above.ComponentCount(); ++i)
            {
                const Component& component = above.GetComponentAt(i);
                if (component.IsDestroyed())
                    continue;
                if (ActiveMask(component))
                    clip = clip.Intersect(
                        ScreenRect(static_cast<const RectMask2D&>(component).GetRectTransform()));
                // A scroll view cuts just what hangs under its viewport, so a layer placed beside
                // the viewport, on a scroll bar for instance, keeps its full area.
                if (const ScrollRect* scroll = ActiveScroll(component);
                    scroll != nullptr && object.GetTransform().IsChildOf(*scroll->Viewport()))
                    clip = clip.Intersect(ScreenRect(*scroll->Viewport()));
            }
        }
    }
    // The ancestors' viewports are already in the clip, so the list starts empty for this layer.
    _views.clear();
    Visit(object, clip, alpha);
}

// Clip and alpha are passed by value, so what one child adds does not reach its siblings. The
// viewport list is shared by the whole walk instead and has to be restored on the way out.
void SdlCanvasRenderer::Visit(const GameObject& object, Clip clip, float alpha)
{
    const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    const std::size_t viewsBefore = _views.size();
    // Canvas groups: a group that ignores its parents starts the product afresh (as
    // CanvasGroup::GroupsAlpha reads it from below).
    float own = 1.0f;
    // The loop ends at the first group that ignores its parents, so later groups on the same
    // object do not count. With 0.5 from above and a group of 0.8, the result is 0.4, or 0.8 when
    // that group restarts.
    bool restart = false;
    for (std::size_t i = 0; i < object.ComponentCount() && !restart; ++i)
    {
        const auto* group = dynamic_cast<const CanvasGroup*>(&object.GetComponentAt(i));
        if (group == nullptr || group->IsDestroyed() || !group->Enabled())
            continue;
        own *= group->Alpha();
        restart = group->IgnoreParentGroups();
    }
    alpha = restart ? own : alpha * own;

    if (rect != nullptr)
    {
        // A scroll view higher up has announced this rect as its viewport, so the cut begins here
        // and holds for everything below it.
        if (std::find(_views.begin(), _views.end(), rect) != _views.end())
            clip = clip.Intersect(ScreenRect(*rect));
        // All cuts are gathered before any graphic is drawn, so a mask also cuts an image that
        // comes before it in the component list.
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        {
            const Component& component = object.GetComponentAt(i);
            if (component.IsDestroyed())
                continue;
            if (ActiveMask(component))
                clip = clip.Intersect(ScreenRect(*rect));
            if (const ScrollRect* scroll = ActiveScroll(component))
            {
                const RectTransform* view = scroll->Viewport();
                // The search of the list above has already passed for this object, so a scroll
                // view that is its own viewport must cut at once. Any other viewport is noted for
                // the descendants to find.
                if (view == rect)
                    clip = clip.Intersect(ScreenRect(*rect));
                else
                    _views.push_back(view);
            }
        }
    }
    // An empty clip skips the whole subtree. Layer canvases inside it are still handled, since
    // Draw reaches them from its own list.
    if (!clip.Empty())
    {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        {
            const auto* graphic = dynamic_cast<const Graphic*>(&object.GetComponentAt(i));
            if (graphic != nullptr && !graphic->IsDestroyed() && graphic->IsActiveAndEnabled())
                DrawGraphic(*graphic, clip, alpha);
        }
        // Children follow the object's own graphics, in child order, and so are painted over them
        // and over earlier siblings.
        const Transform& transform = object.GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        {
            const GameObject& child = transform.GetChild(i).GetGameObject();
            if (child.ActiveInHierarchy() && !IsLayerCanvas(child))
                Visit(child, clip, alpha);
        }
    }
    // Forgets the viewports this object announced, so that they are not looked for among its
    // siblings.
    _views.resize(viewsBefore);
}

// A graphic of any other type draws nothing.
void SdlCanvasRenderer::DrawGraphic(const Graphic& graphic, const Clip& clip, float alpha)
{
    if (const auto* image = dynamic_cast<const Image*>(&graphic))
        DrawImage(*image, clip, alpha);
    else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic))
        DrawRawImage(*raw, clip, alpha);
    else if (const auto* label = dynamic_cast<const Label*>(&graphic))
        DrawLabel(*label, clip, alpha);
}

void SdlCanvasRenderer::DrawImage(const Image& image, const Clip& clip, float alpha)
{
    Color color = Multiply(image.Color(), image.TransitionColor());
    color.a *= alpha;
    // Leaving here also spares an invisible image the upload of its picture.
    if (color.a <= 0.0f)
        return;
    // Stays null for an image without a sprite, which is then filled with plain colour. A sprite
    // whose picture is gone draws nothing instead, so no coloured block appears in its place.
    SDL_Texture* texture = nullptr;
    if (const auto& sprite = image.Sprite())
    {
        const Texture2D* picture = sprite->Texture().get();
        if (picture == nullptr || picture->IsDestroyed())
            return;
        texture = TextureOf(*picture);
        if (texture == nullptr)
            return;
    }
    const RectTransform& rect = image.GetRectTransform();
    _mesh.BuildImage(image, rect.Rect());
    DrawMesh(texture, rect.LocalToWorldMatrix(), color, clip);
}

void SdlCanvasRenderer::DrawRawImage(const RawImage& image, const Clip& clip, float alpha)
{
    Color color = Multiply(image.Color(), image.TransitionColor());
    color.a *= alpha;
    if (color.a <= 0.0f)
        return;
    SDL_Texture* texture = nullptr;
    if (const auto& picture = image.Texture())
    {
        if (picture->IsDestroyed())
            return;
        texture = TextureOf(*picture);
        if (texture == nullptr)
            return;
    }
    const RectTransform& rect = image.GetRectTransform();
    const Rect r = rect.Rect();
    const Rect uv = image.UvRect();
    _mesh.Clear();
    // The rect's lower left corner takes the lower left of the UV rect. No flip is needed because
    // TextureOf uploads rows from the bottom up.
    _mesh.AddQuad(r.x, r.y, r.XMax(), r.YMax(), uv.x, uv.y, uv.XMax(), uv.YMax());
    DrawMesh(texture, rect.LocalToWorldMatrix(), color, clip);
}

void SdlCanvasRenderer::DrawLabel(const Label& label, Clip clip, float alpha)
{
    if (label.Text().empty())
        return;
    const RectTransform& rect = label.GetRectTransform();
    // Screen pixels per unit of the label's height. Rendered uses it to rasterise glyphs at their
    // final size instead of stretching them.
    const float pixelScale = std::fabs(rect.LossyScale().y);
    // Written as a negation so that NaN, which fails every comparison, is turned away together
    // with zero.
    if (!(pixelScale > 0.0f) || !std::isfinite(pixelScale))
        return;
    LabelEntry* entry = nullptr;
    try
    {
        // The fonts are reached in here, so this is where a font failure surfaces; it costs this
        // one label and not the frame.
        entry = &Rendered(label, pixelScale);
    }
    catch (...)
    {
        // Without the fonts no text can be drawn; said once, the rest of the frame goes on.
        static bool told = false;
        // The flag is static, so one message covers all labels for the life of the program.
        if (!told)
        {
            told = true;
            DefaultLogger().LogException(std::current_exception());
        }
        return;
    }
    // Masking cuts at the pixel, here. Truncate works on whole lines and is dealt with in
    // Rendered.
    if (label.OverflowMode() == TextOverflowModes::Masking)
        clip = clip.Intersect(ScreenRect(rect));
    if (clip.Empty())
        return;

    const Color labelColor = Multiply(label.Color(), label.TransitionColor());
    const Color transition = label.TransitionColor();
    const Matrix4x4 toWorld = rect.LocalToWorldMatrix();
    const Rect r = rect.Rect();
    const auto& runs = label.Runs();
    // A colour tag replaces the label's colour but keeps the transition tint, and an alpha tag
    // replaces the tag's own alpha. The label's alpha and the group fading multiply in either way:
    // an alpha tag of 128, a label alpha of 0.5 and a fading of 0.5 give about 0.125.
    auto textColor = [&](const RichTextRun& run)
    {
        Color color = labelColor;
        if (run.style.color)
        {
            const Color tag = Color::FromColor32(*run.style.color);
            color = {tag.r * transition.r, tag.g * transition.g, tag.b * transition.b, tag.a * labelColor.a};
        }
        if (run.style.alpha)
            color.a = static_cast<float>(*run.style.alpha) / 255.0f * labelColor.a;
        color.a *= alpha;
        return color;
    };

    for (const LabelPiece& piece : entry->pieces)
    {
        const RichTextRun& run = runs[piece.run];
        // Pieces are placed from the rect's top left corner with y going down, while the rect's y
        // goes up. With a top edge at 50, a piece at y = 10 that is 20 high covers 20 to 40.
        const float x0 = r.x + piece.x;
        const float top = r.YMax() - piece.y;
        _mesh.Clear();
        if (piece.texture != nullptr)
        {
            // The v coordinates run from 1 at the bottom to 0 at the top, because a glyph bitmap
            // is stored from its top row down, unlike the pictures from TextureOf.
            _mesh.AddQuad(x0, top - piece.height, x0 + piece.width, top, 0, 1, 1, 0);
            DrawMesh(piece.texture, toWorld, textColor(run), clip);
            continue;
        }
        // An inline sprite of the label's sheet: its own colour, the text's when tinted, else white.
        const auto& sheet = label.SpriteSheet();
        // The index comes from the text and may not fit the sheet; such a sprite is left out but
        // keeps its space in the line.
        if (run.spriteIndex < 0 || static_cast<std::size_t>(run.spriteIndex) >= sheet.size())
            continue;
        const Sprite& sprite = sheet[static_cast<std::size_t>(run.spriteIndex)];
        const Texture2D* picture = sprite.Texture().get();
        if (picture == nullptr || picture->IsDestroyed())
            continue;
        SDL_Texture* texture = TextureOf(*picture);
        if (texture == nullptr)
            continue;
        Color color{transition.r, transition.g, transition.b, labelColor.a * alpha};
        if (run.spriteColor)
        {
            const Color own = Color::FromColor32(*run.spriteColor);
            color = {own.r * transition.r, own.g * transition.g, own.b * transition.b,
                     own.a * labelColor.a * alpha};
        }
        else if (run.spriteTint)
            color = textColor(run);
        // Turns the sprite's pixel rect into fractions of the picture: x = 32 in a picture 128
        // wide gives u = 0.25.
        const float tw = static_cast<float>(picture->Width());
        const float th = static_cast<float>(picture->Height());
        const Rect sr = sprite.Rect();
        _mesh.AddQuad(x0, top - piece.height, x0 + piece.width, top, sr.x / tw, sr.y / th, sr.XMax() / tw,
                      sr.YMax() / th);
        DrawMesh(texture, toWorld, color, clip);
    }
}

// Returns the label's cached pieces, rebuilding them when its revision, size or pixel scale has
// changed. Positions and sizes are stored in label units, so moving the label needs no new
// textures. The reference points into the cache and must not be kept past a Sweep.
SdlCanvasRenderer::LabelEntry& SdlCanvasRenderer::Rendered(const Label& label, float pixelScale)
{
    const Rect r = label.GetRectTransform().Rect();
    LabelEntry& entry = _labels[&label];
    entry.usedFrame = _frame;
    // The map key is a bare address, so the entry's Ref must also point at this label. The floats
    // are compared exactly, which means a label whose scale is animated is rendered again at each
    // step.
    if (entry.label.Get() == &label && entry.revision == label.Revision() && entry.width == r.width &&
        entry.height == r.height && entry.pixelScale == pixelScale)
        return entry;

    DestroyPieces(entry);
    entry.label = Ref<Label>(const_cast<Label*>(&label));
    entry.revision = label.Revision();
    entry.width = r.width;
    entry.height = r.height;
    entry.pixelScale = pixelScale;

    const TextLayout& layout = label.Layout();
    const auto& runs = label.Runs();
    const bool truncate = label.OverflowMode() == TextOverflowModes::Truncate;
    auto faceOf = [&](const RichTextRun& run)
    { return run.style.bold ? FontStyle::Bold : label.FontStyle(); };
    for (const TextLine& line : layout.lines)
    {
        if (truncate && (line.y < -0.01f || line.y + line.height > r.height + 0.01f))
            continue;
        // One baseline per line: under the tallest ascent of its pieces.
        float ascent = 0.0f;
        // Taking the tallest ascent lets pieces of different sizes stand on one baseline without
        // rising above the line's top.
        for (const TextPiece& piece : line.pieces)
            ascent = std::max(ascent, Font::Metrics(piece.fontSize, faceOf(runs[piece.run])).ascent);
        const float baseline = line.y + ascent;
        for (const TextPiece& piece : line.pieces)
        {
            const RichTextRun& run = runs[piece.run];
            // Subtracted below, because y goes down here: a positive offset lifts the piece.
            const float raise = run.style.verticalOffsetEm * piece.fontSize;
            if (run.kind == RichTextRunKind::Sprite)
            {
                // As tall as the run's font size, centred on the text's middle.
                const FontMetrics metrics = Font::Metrics(piece.fontSize, faceOf(run));
                // With an ascent of 8 and a descent of -2 the middle lies 3 above the baseline.
                const float middle = baseline - (metrics.ascent + metrics.descent) * 0.5f - raise;
                // The null texture marks an inline sprite. DrawLabel looks its picture up at each
                // draw, so the label's entry does not own that texture.
                entry.pieces.push_back(LabelPiece{nullptr, piece.run, line.x + piece.x,
                                                  middle - piece.fontSize * 0.5f, piece.width,
                                                  piece.fontSize});
                continue;
            }
            // Spaces leave no mark, and the layout has already counted their width, so no texture
            // is made. Empty text takes this way too.
            if (piece.text.find_first_not_of(' ') == std::string::npos)
                continue;
            // Rasterised in screen pixels, then divided back into label units below: size 20 at a
            // scale of 1.5 is rendered at 30, and a bitmap 45 pixels wide counts as 30 units.
            TextBitmap bitmap = Font::Render(piece.text, piece.fontSize * pixelScale, faceOf(run));
            if (bitmap.width == 0 || bitmap.height == 0)
                continue;
            _upload.resize(bitmap.coverage.size());
            // Coverage goes into alpha over pure white, so the vertex colour alone decides the
            // text's colour, and linear filtering at the glyph edges blends in no dark fringe.
            for (std::size_t i = 0; i < bitmap.coverage.size(); ++i)
                _upload[i] = static_cast<std::uint32_t>(bitmap.coverage[i]) << 24 | 0x00FFFFFFu;
            SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
            if (texture == nullptr)
                continue;
            SDL_UpdateTexture(texture, nullptr, _upload.data(), bitmap.width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            // The entry owns this texture from here on, and DestroyPieces releases it.
            entry.pieces.push_back(LabelPiece{texture, piece.run, line.x + piece.x,
                                              baseline - bitmap.ascent / pixelScale - raise,
                                              static_cast<float>(bitmap.width) / pixelScale,
                                              static_cast<float>(bitmap.height) / pixelScale});
        }
    }
    return entry;
}

void SdlCanvasRenderer::DrawMesh(SDL_Texture* texture, const Matrix4x4& toWorld, const Color& color,
                                 const Clip& clip)
{
    if (_mesh.indices.empty() || clip.Empty())
        return;
    const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // Tested after rounding: an alpha under about 0.002 becomes 0 and would leave no trace.
    if (tint.a == 0)
        return;
    _vertices.resize(_mesh.vertices.size());
    const float height = static_cast<float>(_height);
    for (std::size_t i = 0; i < _mesh.vertices.size(); ++i)
    {
        const MeshVertex& v = _mesh.vertices[i];
        const Vector3 world = toWorld.MultiplyPoint3x4({v.x, v.y, 0.0f});
        // World units are taken as pixels. World y goes up and SDL's goes down, hence the
        // subtraction from the target's height.
        _vertices[i].position = {world.x, height - world.y};
        _vertices[i].color = tint;
        _vertices[i].tex_coord = {v.u, v.v};
    }
    if (clip.active)
    {
        // The edges are rounded, not the width, so two clips sharing an edge meet without a gap or
        // overlap. From 10.4 to 20.6 becomes 10 to 21, a width of 11, where rounding the width of
        // 10.2 would give 10.
        const SDL_Rect area{static_cast<int>(std::lround(clip.x0)), static_cast<int>(std::lround(clip.y0)),
                            static_cast<int>(std::lround(clip.x1) - std::lround(clip.x0)),
                            static_cast<int>(std::lround(clip.y1) - std::lround(clip.y0))};
        // A thin clip that is not empty can still round to no pixels at all.
        if (area.w <= 0 || area.h <= 0)
            return;
        SDL_RenderSetClipRect(_renderer, &area);
    }
    else
        SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _mesh.indices.data(), static_cast<int>(_mesh.indices.size()));
}

// Gives the upright box around the four corners, so a rotated rect cuts by its bounds and not by
// its slanted edges. It reads the height that Draw stores for the frame. At a height of 600,
// corners at y = 100 and 150 give y0 = 450 and y1 = 500.
SdlCanvasRenderer::Clip SdlCanvasRenderer::ScreenRect(const RectTransform& rect) const
{
    const auto corners = rect.GetWorldCorners();
    // Starts inside out, so the first corner sets all four edges.
    Clip clip{true, INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Vector3& corner : corners)
    {
        const float y = static_cast<float>(_height) - corner.y;
        clip.x0 = std::min(clip.x0, corner.x);
        clip.x1 = std::max(clip.x1, corner.x);
        clip.y0 = std::min(clip.y0, y);
        clip.y1 = std::max(clip.y1, y);
    }
    return clip;
}

// Returns the SDL copy of a picture, uploading again when its content version has changed. The
// cache owns the result; null means SDL could not create it, and the next call tries again.
SDL_Texture* SdlCanvasRenderer::TextureOf(const Texture2D& picture)
{
    TextureEntry& entry = _textures[&picture];
    entry.usedFrame = _frame;
    const std::uint64_t version = picture.ContentVersion();
    if (entry.texture != nullptr && entry.version == version)
        return entry.texture;

    const int width = picture.Width();
    const int height = picture.Height();
    // An SDL texture has a fixed size, so a resized picture needs a new one; otherwise the old one
    // is refilled.
    if (entry.texture != nullptr && (entry.width != width || entry.height != height))
    {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (entry.texture == nullptr)
    {
        entry.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (entry.texture == nullptr)
            return nullptr;
        entry.width = width;
        entry.height = height;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(entry.texture, picture.FilterMode() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                     : SDL_ScaleModeLinear);
    // The texture's rows go up from its bottom row, and so do the SDL texture's: a texture
    // coordinate v is then the same fraction of both.
    const auto pixels = picture.PixelData();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    _upload.resize(count);
    if (picture.Format() == TextureFormat::RGBA32)
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::uint8_t* p = pixels.data() + i * 4;
            // ARGB8888 is a packed 32-bit value, so shifting gives the right layout on any byte
            // order. Bytes 10 20 30 FF, in hex, become FF102030.
            _upload[i] = static_cast<std::uint32_t>(p[3]) << 24 | static_cast<std::uint32_t>(p[0]) << 16 |
                         static_cast<std::uint32_t>(p[1]) << 8 | p[2];
        }
    else
        for (std::size_t i = 0; i < count; ++i)
        {
            // Every other format is read as three bytes per pixel, red first, and made opaque.
            const std::uint8_t* p = pixels.data() + i * 3;
            _upload[i] = 0xFF000000u | static_cast<std::uint32_t>(p[0]) << 16 |
                         static_cast<std::uint32_t>(p[1]) << 8 | p[2];
        }
    SDL_UpdateTexture(entry.texture, nullptr, _upload.data(), width * 4);
    entry.version = version;
    return entry.texture;
}

// The maps hold plain SDL pointers, so each texture is destroyed before its entry is erased.
// Erasing returns the next iterator, which is why the loops step forward only when they keep an
// entry.
void SdlCanvasRenderer::Sweep()
{
    for (auto it = _textures.begin(); it != _textures.end();)
    {
        if (_frame - it->second.usedFrame > KeepUnusedFrames)
        {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        }
        else
            ++it;
    }
    for (auto it = _labels.begin(); it != _labels.end();)
    {
        // An entry whose label is gone is dropped at once, without waiting out the unused frames.
        if (_frame - it->second.usedFrame > KeepUnusedFrames || !it->second.label)
        {
            DestroyPieces(it->second);
            it = _labels.erase(it);
        }
        else
            ++it;
    }
    // Large buffers of a one-off picture are not kept.
    if (_upload.capacity() > 4u * 1024 * 1024)
        std::vector<std::uint32_t>().swap(_upload);
}

// Inline sprites have no texture here and are passed over. Clearing the list leaves the entry
// ready for Rendered to fill again.
void SdlCanvasRenderer::DestroyPieces(LabelEntry& entry)
{
    for (LabelPiece& piece : entry.pieces)
        if (piece.texture != nullptr)
            SDL_DestroyTexture(piece.texture);
    entry.pieces.clear();
}

} // namespace Platform::Engine::Detail
