/*
 * Turns the active canvases into lists of draw commands and paints those commands into rows of
 * 32-bit pixels. Prepare runs first, on the main thread: it orders the layers, keeps the commands
 * of those that stand still, rebuilds the others through Visit and lists the rows that differ from
 * the last frame. DrawRows then only reads the lists, so bands can be painted side by side.
 * Commands point into maps of rendered labels, resampled rows and texel rows that outlive a frame;
 * Prepare marks what is in use and Sweep drops the rest.
 */
#include "Platform/Engine/Rendering/Detail/CanvasRenderer.h"

#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/Detail/TextStorage.h"
#include "Platform/Engine/Font.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Detail/PixelKernels.h"
#include "Platform/Engine/Rendering/Detail/Premultiplied.h"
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

#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <functional>
#include <utility>

namespace Platform::Engine::Detail
{

namespace
{

// A rendered label not drawn for this many frames is dropped.
constexpr std::uint64_t KeepUnusedFrames = 120;
// Screen coordinates beyond this many pixels are held there, so that fixed point never overflows.
constexpr float FarOff = 1 << 20;
// Commands of a frame that may differ from the last frame's for their rows alone to be drawn
// again: beyond it most of the picture changed (a list scrolled), and the frame is drawn whole.
constexpr std::size_t MostChangedCommands = 64;
// Frames whose pixels were the last frame's, and the rows the last frame drew (main thread).
std::uint64_t g_canvasFramesKept = 0;
int g_canvasRowsDrawn = 0;

Color Multiply(const Color& a, const Color& b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

std::uint32_t Channel(float value)
{
    // Adding a half before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A straight colour as the premultiplied word the blitter multiplies by.
std::uint32_t Tint(const Color& c)
{
    // Red lies in the low byte and alpha in the top one, which AddMesh reads back with a shift by
    // 24 to see whether anything would show.
    const std::uint32_t a = Channel(c.a);
    return MulDiv255(Channel(c.r), a) | MulDiv255(Channel(c.g), a) << 8 | MulDiv255(Channel(c.b), a) << 16 |
           a << 24;
}

template <typename T> const T* As(const Component& component, CanvasRole role)
{
    // The role stands in for a dynamic_cast, so the cast is valid only while a role is reported by
    // nothing but its own class.
    return component.GetCanvasRole() == role ? static_cast<const T*>(&component) : nullptr;
}

bool ActiveMask(const Component& component)
{
    const auto* mask = As<RectMask2D>(component, CanvasRole::RectMask);
    return mask != nullptr && mask->IsActiveAndEnabled();
}

// A scroll view that cuts its content: an active one with a viewport.
const ScrollRect* ActiveScroll(const Component& component)
{
    const auto* scroll = As<ScrollRect>(component, CanvasRole::ScrollRect);
    return scroll != nullptr && scroll->IsActiveAndEnabled() && scroll->Viewport() != nullptr ? scroll
                                                                                              : nullptr;
}

// Canvas::IsRootCanvas, walked by roles.
bool IsRoot(const Canvas& canvas)
{
    // The walk starts at the parent, so the canvas does not find itself. Inactive canvases above
    // are passed over and do not make this one nested.
    for (const Transform* at = canvas.GetTransform().Parent(); at != nullptr; at = at->Parent())
    {
        const GameObject& object = at->GetGameObject();
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        {
            const auto* above = As<Canvas>(object.GetComponentAt(i), CanvasRole::Canvas);
            if (above != nullptr && above->IsActiveAndEnabled())
                return false;
        }
    }
    return true;
}

bool IsLayerCanvas(const GameObject& object)
{
    // The same condition by which Prepare picks its layers. Visit stops at such objects; if the
    // two tests differed, a subtree would be drawn twice or left out.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        const auto* canvas = As<Canvas>(object.GetComponentAt(i), CanvasRole::Canvas);
        if (canvas != nullptr && !canvas->IsDestroyed() && canvas->IsActiveAndEnabled() &&
            (canvas->OverrideSorting() || IsRoot(*canvas)))
            return true;
    }
    return false;
}

// CanvasGroup::GroupsAlpha, walked by roles.
float GroupsAlpha(const GameObject& object)
{
    // Multiplies upwards from the object: groups of 0.5 and 0.8 give 0.4. A group that ignores its
    // parents still counts itself, then ends the walk.
    float alpha = 1.0f;
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent())
    {
        const GameObject& holder = at->GetGameObject();
        for (std::size_t i = 0; i < holder.ComponentCount(); ++i)
        {
            const auto* group = As<CanvasGroup>(holder.GetComponentAt(i), CanvasRole::CanvasGroup);
            if (group == nullptr || !group->Enabled())
                continue;
            alpha *= group->Alpha();
            if (group->IgnoreParentGroups())
                return alpha;
        }
    }
    return alpha;
}

// Whether the six indices from `i` are a quad as CanvasMesh::AddQuad lays it out: corners 0 to
// 3 counter-clockwise from the low one, edges and texture coordinates on the axes.
bool IsQuad(const CanvasMesh& mesh, std::size_t i)
{
    const auto& ix = mesh.indices;
    if (i + 6 > ix.size())
        return false;
    const int b = ix[i];
    if (ix[i + 1] != b + 1 || ix[i + 2] != b + 2 || ix[i + 3] != b || ix[i + 4] != b + 2 ||
        ix[i + 5] != b + 3)
        return false;
    const MeshVertex* v = mesh.vertices.data() + b;
    // A fan of four points from CanvasMesh::AddPolygon has the same six indices, so the positions
    // and texture coordinates must be compared as well before the pair may be drawn as a
    // rectangle.
    return v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x && v[0].v == v[1].v &&
           v[1].u == v[2].u && v[2].v == v[3].v && v[3].u == v[0].u;
}

bool Finite(float a, float b, float c, float d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// The inclusive texel bounds a span of texture coordinates reads, within `size` texels.
void ClampBounds(float low, float high, int size, int& first, int& last)
{
    // Takes the two ends in either order, as a mirrored picture passes them reversed. A span from
    // 2.5 to 5.5 reads texels 2 to 5; one from 2 to 5 reads 2 to 4. A span wholly past the end
    // falls on the last texel, so the range is not empty for a size of at least 1.
    const float a = std::clamp(std::min(low, high), 0.0f, static_cast<float>(size));
    const float b = std::clamp(std::max(low, high), 0.0f, static_cast<float>(size));
    first = std::clamp(static_cast<int>(std::floor(a)), 0, size - 1);
    last = std::clamp(static_cast<int>(std::ceil(b)) - 1, first, size - 1);
}

// The first pixel whose centre lies at or after `edge`, held within [low, high].
int PixelAt(float edge, int low, int high)
{
    // An edge at 2.5 gives pixel 2 and one at 2.6 gives pixel 3. The same rule ends one rectangle
    // and starts its neighbour, so two that share an edge neither overlap nor leave a gap.
    return static_cast<int>(
        std::clamp(std::ceil(edge - 0.5f), static_cast<float>(low), static_cast<float>(high)));
}

std::int64_t ToFixed(float pixels)
{
    // Positions in 1/256 of a pixel: 1.5 becomes 384. Held to 2^20 pixels, a coordinate is at most
    // 2^28 and a difference 2^29, so the products in the triangle tests stay within 64 bits.
    return std::llround(std::clamp(pixels, -FarOff, FarOff) * 256.0f);
}

// The keys a frame missed (a key not kept, noted to be kept if drawn again next frame), with
// their hashes, sorted by hash.
template <typename Key> using MissedCanvasKeys = std::vector<std::pair<std::size_t, Key>>;

template <typename Key> void SortMissedCanvasKeys(MissedCanvasKeys<Key>& missed)
{
    std::sort(missed.begin(), missed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

template <typename Key> bool MissedCanvasKey(const MissedCanvasKeys<Key>& missed, std::size_t hash, const Key& key)
{
    // The hash finds the candidates by binary search, which needs the list sorted; the full key
    // then decides, since different keys can share a hash.
    const auto [first, last] = std::equal_range(missed.begin(), missed.end(), std::pair{hash, key},
                                                [](const auto& a, const auto& b) { return a.first < b.first; });
    return std::any_of(first, last, [&key](const auto& at) { return at.second == key; });
}

} // namespace

CanvasRenderer::Clip CanvasRenderer::Clip::Intersect(const Clip& other) const
{
    // An inactive clip means no limit, so the other one is taken as it is. Clips that do not meet
    // give crossed bounds and stay active, which keeps them apart from no limit.
    if (!other.active)
        return *this;
    if (!active)
        return other;
    return {true, std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
            std::min(y1, other.y1)};
}

CanvasRenderer::CanvasRenderer() = default;
CanvasRenderer::~CanvasRenderer() = default;

bool CanvasRenderer::BeginFrame()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Asking also takes the answer back: the flag is set again in FrameDrawn, so a frame abandoned
    // in between is not taken for a whole picture by the next one.
    return std::exchange(_targetWhole, false);
}

void CanvasRenderer::FrameDrawn(int rows)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _targetWhole = true;
    g_canvasRowsDrawn = rows;
    if (rows == 0)
        ++g_canvasFramesKept;
}

std::uint64_t CanvasRenderer::FramesKept()
{
    return g_canvasFramesKept;
}

int CanvasRenderer::RowsDrawnLast()
{
    return g_canvasRowsDrawn;
}

void CanvasRenderer::Prepare(int width, int height)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ++_frame;
    // Stays false until the whole comparison has succeeded, so a Prepare that leaves early does
    // not pass off a partial list of rows as complete.
    _rowsKnown = false;
    _changed.clear();
    // Taken before any layer is read. Unchanged treats a stamp equal to the layer's epoch as a
    // change, so in doubt a layer is built once more rather than kept stale.
    const std::uint64_t epoch = ChangeStamps::Advance();
    // Commands hold boxes cut to the screen and rows counted from its top, so another width or
    // height makes them all unusable.
    const bool sameScreen = width == _width && height == _height;
    _width = width;
    _height = height;

    // The layers back to front: by sorting order, equal orders in the order they were enabled.
    _layers.clear();
    for (const Canvas* canvas : CanvasUpdate::Canvases())
        if (canvas->IsActiveAndEnabled() && (canvas->OverrideSorting() || IsRoot(*canvas)))
            _layers.push_back(canvas);
    // An insertion sort: stable, and it needs no buffer of its own (a frame allocates nothing).
    for (std::size_t i = 1; i < _layers.size(); ++i)
        for (std::size_t j = i; j > 0 && _layers[j - 1]->SortingOrder() > _layers[j]->SortingOrder(); --j)
            std::swap(_layers[j - 1], _layers[j]);
    // Layers are kept only in the same order on the same screen: anything else makes them all.
    const bool sameLayers = sameScreen && _layers == _layersBefore;
    // The list only grows here; _layerCount says how many entries are drawn. Spare entries keep
    // their buffers for the time when more layers return.
    if (_drawn.size() < _layers.size())
        _drawn.resize(_layers.size());
    // Once one layer has no counterpart or differs too much, this stays false and later layers
    // skip the comparison, as the whole frame is drawn anyway.
    bool rowsKnown = sameLayers;
    for (std::size_t i = 0; i < _layers.size(); ++i)
    {
        Layer& layer = _drawn[i];
        const bool same = sameLayers && layer.canvas == _layers[i];
        if (same && Unchanged(layer))
        {
            // A kept layer adds no rows to _changed: its commands are the last frame's, apart from
            // where their samples are kept.
            Reuse(layer);
            continue;
        }
        // The last frame's commands of this layer, to find the rows that differ.
        rowsKnown = rowsKnown && same;
        if (rowsKnown)
        {
            // The swap hands the old lists to _before and brings back older buffers, which are
            // cleared below and filled again without a new allocation.
            std::swap(layer.commands, _before.commands);
            std::swap(layer.triangles, _before.triangles);
            std::swap(layer.textures, _before.textures);
        }
        layer.canvas = _layers[i];
        // Set before PrepareLayer, not after, because AddLabel resets it to 0 when text cannot be
        // rendered, and that 0 must survive to force another build.
        layer.built = epoch;
        layer.commands.clear();
        layer.triangles.clear();
        layer.textures.clear();
        layer.labels.clear();
        // Push, UseTexture, Rendered and AddTriangles write into this layer, so it must be set for
        // the length of PrepareLayer.
        _building = &layer;
        PrepareLayer(*_layers[i]);
        _building = nullptr;
        rowsKnown = rowsKnown && AddChangedRows(layer);
    }
    _layerCount = _layers.size();
    _layersBefore = _layers;
    if (rowsKnown)
    {
        // The layers report their rows in the order of their commands, overlapping freely, so the
        // list is put in order once the last layer has added its own.
        SortAndJoin(_changed);
        _rowsKnown = true;
    }
    // The keys missed in this frame become the list searched in the next one. They are gathered
    // unsorted, so they must be sorted before the swap.
    SortMissedCanvasKeys(_missed);
    std::swap(_missed, _missedBefore);
    _missed.clear();
    SortMissedCanvasKeys(_columnsMissed);
    // Three lists take turns: the last frame's becomes the earlier one, this frame's becomes the
    // last, and the oldest buffer is emptied for the next frame. A texel-row key thus has two
    // frames in which to come back.
    std::swap(_columnsMissedEarlier, _columnsMissedBefore);
    std::swap(_columnsMissedBefore, _columnsMissed);
    _columnsMissed.clear();

    // With a check at every 30th frame and a limit of 120, an entry goes after 121 to 150 frames
    // without use.
    if (_frame % 30 == 0)
        Sweep();
}

bool CanvasRenderer::Unchanged(const Layer& layer) const
{
    // Any change in the layer's subtree, or of a parent's own state (its placement, its groups,
    // masks and scroll views, its activity), is stamped as new as the epoch after the build.
    const Transform& root = layer.canvas->GetTransform();
    // A built value of 0 marks a layer that was not built yet or whose text failed, and forces a
    // build whatever the stamps say.
    if (layer.built == 0 || ChangeStamps::Below(root) >= layer.built)
        return false;
    // Above the layer only the parents' own stamps count; a change in another branch below them
    // does not alter this layer.
    for (const Transform* at = root.Parent(); at != nullptr; at = at->Parent())
        if (ChangeStamps::Own(*at) >= layer.built)
            return false;
    // Its images hold their pictures unchanged, so these are alive; their pixels may not be.
    for (const TextureUse& use : layer.textures)
    {
        const Texture2D& texture = *use.texture;
        if (texture.IsDestroyed() || texture.ContentVersion() != use.content ||
            texture.Width() != use.width || texture.Height() != use.height ||
            texture.FilterMode() != use.filter)
            return false;
    }
    return true;
}

bool CanvasRenderer::AddChangedRows(const Layer& layer)
{
    // Each command is matched with the last frame's of the same maker and place (the lists in
    // the same order), and compared field by field; one without a match was shown or hidden
    // since. A row that none of the differing or unmatched commands reaches is drawn by the same
    // commands in the same order as in the last frame, so it holds the same pixels. A command
    // reading the same pixels of the same picture version reads the same texels (versions are
    // never reused), and a label's coverage is told apart by its rendering.
    const Layer& before = _before;
    const std::vector<Command>& now = layer.commands;
    const std::vector<Command>& was = before.commands;
    // Compares the bits, not the values: a NaN equals itself, and 0 differs from −0, which at
    // worst draws a few rows again.
    auto same = [](float a, float b)
    { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
    auto sameSource = [&same](const TexelSource& a, const TexelSource& b)
    {
        return a.pixels == b.pixels && a.coverage == b.coverage && a.stride == b.stride && a.x0 == b.x0 &&
               a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 && a.bilinear == b.bilinear &&
               same(a.rx0, b.rx0) && same(a.ry0, b.ry0) && same(a.rx1, b.rx1) && same(a.ry1, b.ry1);
    };
    auto sameTriangle = [&same](const Triangle& a, const Triangle& b)
    {
        // Corners are whole numbers in fixed point, so plain comparison will do for them.
        for (int k = 0; k < 3; ++k)
            if (a.x[k] != b.x[k] || a.y[k] != b.y[k])
                return false;
        return same(a.u0, b.u0) && same(a.ux, b.ux) && same(a.uy, b.uy) && same(a.v0, b.v0) &&
               same(a.vx, b.vx) && same(a.vy, b.vy) && a.rowFirst == b.rowFirst && a.rowLast == b.rowLast;
    };
    auto sameCommand = [&](const Command& a, const Command& b)
    {
        // Where the samples are kept and where the triangles start in their list are left out, as
        // neither changes a pixel. The triangles themselves are compared below, each list from its
        // own start.
        bool equal = sameSource(a.source, b.source) && a.tint == b.tint && a.plain == b.plain &&
                     a.box.x0 == b.box.x0 && a.box.y0 == b.box.y0 && a.box.x1 == b.box.x1 &&
                     a.box.y1 == b.box.y1 && same(a.u, b.u) && same(a.du, b.du) && same(a.vTop, b.vTop) &&
                     same(a.top, b.top) && same(a.dv, b.dv) && a.triangleCount == b.triangleCount &&
                     a.content == b.content && a.rendering == b.rendering && a.picture == b.picture;
        for (std::uint32_t t = 0; equal && t < a.triangleCount; ++t)
            equal = sameTriangle(layer.triangles[a.firstTriangle + t], before.triangles[b.firstTriangle + t]);
        return equal;
    };
    // A changed command is counted twice, in its new and its old form, hence the doubled limit: 64
    // changed commands pass and the 65th gives up.
    std::size_t differing = 0;
    // A command's rows: [box.y0, box.y1), its rectangle's or its triangles'.
    auto differs = [this, &differing](const Command& c)
    {
        // Both forms add their rows, because an image moved from rows 10–20 to 30–40 must be
        // cleared from the first and drawn in the second.
        if (c.box.y0 < c.box.y1)
            _changed.push_back({c.box.y0, c.box.y1});
        return ++differing <= 2 * MostChangedCommands;
    };
    // The sorted keys belong to the previous layer's comparison; MadeBefore makes them again when
    // first needed, so lists that match in step cost no sort.
    _keysMade = false;
    std::size_t i = 0, j = 0;
    while (i < now.size() || j < was.size())
    {
        // With A B C before and A X B C now, X has no match ahead and counts as shown, after which
        // B meets B again. With A C now, C is found ahead of B, so B counts as hidden.
        if (i < now.size() && j < was.size() && now[i].owner == was[j].owner && now[i].part == was[j].part)
        {
            if (!sameCommand(now[i], was[j]) && (!differs(now[i]) || !differs(was[j])))
                return false;
            ++i;
            ++j;
            continue;
        }
        // The lists part: a command made now without a match ahead in the last frame's was
        // shown since; otherwise the last frame's command here was hidden since (or moved, and
        // its match ahead is then taken as shown).
        if (i < now.size() && (j == was.size() || !MadeBefore(now[i], j)))
        {
            if (!differs(now[i++]))
                return false;
        }
        else if (!differs(was[j++]))
            return false;
    }
    return true;
}

bool CanvasRenderer::MadeBefore(const Command& command, std::size_t from)
{
    // std::less gives unrelated pointers a consistent order, which the plain operator does not
    // promise and the sort needs.
    auto byKey = [](const CommandKey& a, const CommandKey& b)
    { return a.owner != b.owner ? std::less<const Component*>{}(a.owner, b.owner) : a.part < b.part; };
    if (!_keysMade)
    {
        // Sorting once per layer makes the later questions binary searches; scanning the old list
        // for each new command would cost the product of both lengths.
        _keysBefore.clear();
        for (std::size_t k = 0; k < _before.commands.size(); ++k)
            _keysBefore.push_back({_before.commands[k].owner, _before.commands[k].part, k});
        std::sort(_keysBefore.begin(), _keysBefore.end(), byKey);
        _keysMade = true;
    }
    const CommandKey key{command.owner, command.part, 0};
    const auto [first, last] = std::equal_range(_keysBefore.begin(), _keysBefore.end(), key, byKey);
    // Matches before `from` were already passed by the walk and cannot be met again, so they do
    // not count.
    return std::any_of(first, last, [from](const CommandKey& at) { return at.index >= from; });
}

void CanvasRenderer::Push(Command& command)
{
    std::vector<Command>& commands = _building->commands;
    command.owner = _owner;
    // Numbers the commands that follow one another from the same component: a label of three
    // pieces gets 0, 1 and 2. AddChangedRows pairs commands by owner and part, so _owner must be
    // set before the mesh is added.
    command.part = !commands.empty() && commands.back().owner == _owner ? commands.back().part + 1 : 0;
    commands.push_back(command);
}

void CanvasRenderer::Reuse(Layer& layer)
{
    // The commands of a label point straight into its entry's coverage. Without this mark Sweep
    // would drop the entry while a kept layer still draws from it.
    for (LabelEntry* entry : layer.labels)
        entry->usedFrame = _frame;
    for (Command& command : layer.commands)
    {
        // A kept layer stands still: its rows of samples serve it best, its texel rows only
        // until they are kept (then let go, and dropped once no command uses them).
        if (command.rows != nullptr)
            command.rows->usedFrame = _frame;
        else if (command.content != 0)
            KeepSamples(command);
        // (A command is written to only when it changes: the band threads read the commands.)
        if (command.rows != nullptr)
        {
            if (command.columns != nullptr)
                command.columns = nullptr;
        }
        else if (command.columns != nullptr)
            command.columns->usedFrame = _frame;
        else
            KeepColumns(command);
    }
}

void CanvasRenderer::UseTexture(const Texture2D& texture)
{
    // Notes the state the commands are built from, which Unchanged compares in later frames; new
    // pixels in a texture leave no stamp on the canvas that this renderer could rely on.
    _building->textures.push_back(
        {&texture, texture.ContentVersion(), texture.Width(), texture.Height(), texture.FilterMode()});
}

void CanvasRenderer::PrepareLayer(const Canvas& canvas)
{
    // A nested layer still takes the cuts and the fading of what lies above it.
    const GameObject& object = canvas.GetGameObject();
    Clip clip;
    float alpha = 1.0f;
    if (const Transform* parent = object.GetTransform().Parent())
    {
        alpha = GroupsAlpha(parent->GetGameObject());
        // Visit starts at the canvas itself, so what its ancestors cut must be gathered here, up
        // to the topmost parent.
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
                // A scroll view cuts what lies under its viewport and nothing else: a canvas
                // placed beside the viewport, on a scroll bar for instance, stays whole.
                if (const ScrollRect* scroll = ActiveScroll(component);
                    scroll != nullptr && object.GetTransform().IsChildOf(*scroll->Viewport()))
                    clip = clip.Intersect(ScreenRect(*scroll->Viewport()));
            }
        }
    }
    // Viewports met above the canvas were dealt with in the loop, so the visit starts with none
    // pending.
    _views.clear();
    Visit(object, clip, alpha);
}

void CanvasRenderer::Visit(const GameObject& object, Clip clip, float alpha)
{
    const auto* rect = As<RectTransform>(object.GetTransform(), CanvasRole::RectTransform);
    // _views works as a stack: viewports added at this object are known to its descendants and
    // taken off again at the end, before its siblings are visited.
    const std::size_t viewsBefore = _views.size();
    // Canvas groups: a group that ignores its parents starts the product afresh (as
    // CanvasGroup::GroupsAlpha reads it from below).
    float own = 1.0f;
    bool restart = false;
    for (std::size_t i = 0; i < object.ComponentCount() && !restart; ++i)
    {
        const auto* group = As<CanvasGroup>(object.GetComponentAt(i), CanvasRole::CanvasGroup);
        if (group == nullptr || group->IsDestroyed() || !group->Enabled())
            continue;
        own *= group->Alpha();
        restart = group->IgnoreParentGroups();
    }
    // Under a parent's 0.5, a group of 0.8 gives 0.4; if it ignores its parents the result is 0.8.
    alpha = restart ? own : alpha * own;

    if (rect != nullptr)
    {
        // The viewport is reached below its scroll view, which pushed it here earlier. The cut is
        // made at the viewport, so the scroll view's other children keep their full area.
        if (std::find(_views.begin(), _views.end(), rect) != _views.end())
            clip = clip.Intersect(ScreenRect(*rect));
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
                if (view == rect)
                    clip = clip.Intersect(ScreenRect(*rect));
                else
                    _views.push_back(view);
            }
        }
    }
    // Cuts can only narrow on the way down, so an empty clip ends the visit of the whole subtree.
    // Canvases below that are layers of their own are prepared apart from this.
    if (!clip.Empty())
    {
        // The object's own graphics are added before its children's, so the children lie on top.
        // The clip already holds the cuts of masks on this same object.
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        {
            const Component& component = object.GetComponentAt(i);
            if (component.IsDestroyed())
                continue;
            switch (component.GetCanvasRole())
            {
            case CanvasRole::Image:
                if (static_cast<const Image&>(component).IsActiveAndEnabled())
                    AddImage(static_cast<const Image&>(component), clip, alpha);
                break;
            case CanvasRole::RawImage:
                if (static_cast<const RawImage&>(component).IsActiveAndEnabled())
                    AddRawImage(static_cast<const RawImage&>(component), clip, alpha);
                break;
            case CanvasRole::Label:
                if (static_cast<const Label&>(component).IsActiveAndEnabled())
                    AddLabel(static_cast<const Label&>(component), clip, alpha);
                break;
            default:
                break;
            }
        }
        const Transform& transform = object.GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        {
            const GameObject& child = transform.GetChild(i).GetGameObject();
            // A nested layer canvas is left to its own turn in Prepare, where its sorting order
            // decides its place.
            if (child.ActiveInHierarchy() && !IsLayerCanvas(child))
                Visit(child, clip, alpha);
        }
    }
    _views.resize(viewsBefore);
}

void CanvasRenderer::AddImage(const Image& image, const Clip& clip, float alpha)
{
    Color color = Multiply(image.Color(), image.TransitionColor());
    color.a *= alpha;
    if (color.a <= 0.0f)
        return;
    // Without a sprite the picture stays null and AddMesh makes a command with neither pixels nor
    // coverage, which DrawRows fills with the plain tint.
    TexelSource source;
    const TexelSource* picture = nullptr;
    int columns = 1, rows = 1;
    std::uint64_t content = 0;
    if (const auto& sprite = image.Sprite())
    {
        const Texture2D* texture = sprite->Texture().get();
        if (texture == nullptr || texture->IsDestroyed())
            return;
        columns = texture->Width();
        rows = texture->Height();
        // The source covers the whole texture; AddQuad and AddTriangles later narrow its bounds to
        // the texels the mesh really shows.
        source.Init(*texture, 0, 0, static_cast<float>(columns), static_cast<float>(rows));
        picture = &source;
        content = texture->ContentVersion();
        UseTexture(*texture);
    }
    const RectTransform& rect = image.GetRectTransform();
    // Push stamps this on the commands, so it is set before the mesh is handed on.
    _owner = &image;
    _mesh.BuildImage(image, rect.Rect());
    AddMesh(picture, columns, rows, rect.LocalToWorldMatrix(), color, clip, content);
}

void CanvasRenderer::AddRawImage(const RawImage& image, const Clip& clip, float alpha)
{
    Color color = Multiply(image.Color(), image.TransitionColor());
    color.a *= alpha;
    if (color.a <= 0.0f)
        return;
    TexelSource source;
    const TexelSource* picture = nullptr;
    int columns = 1, rows = 1;
    std::uint64_t content = 0;
    if (const auto& texture = image.Texture())
    {
        if (texture->IsDestroyed())
            return;
        columns = texture->Width();
        rows = texture->Height();
        source.Init(*texture, 0, 0, static_cast<float>(columns), static_cast<float>(rows));
        picture = &source;
        content = texture->ContentVersion();
        UseTexture(*texture);
    }
    const RectTransform& rect = image.GetRectTransform();
    const Rect r = rect.Rect();
    const Rect uv = image.UvRect();
    _owner = &image;
    _mesh.Clear();
    // One quad is enough here: a raw image has no borders, tiles or fill, and its UV rectangle
    // goes straight to the corners.
    _mesh.AddQuad(r.x, r.y, r.XMax(), r.YMax(), uv.x, uv.y, uv.XMax(), uv.YMax());
    AddMesh(picture, columns, rows, rect.LocalToWorldMatrix(), color, clip, content);
}

void CanvasRenderer::AddLabel(const Label& label, Clip clip, float alpha)
{
    if (label.Text().empty())
        return;
    const RectTransform& rect = label.GetRectTransform();
    // Text is rendered at its size on the screen and not stretched later: font size 10 under a
    // scale of 2 is rendered at 20 pixels. The negated test below also turns away a NaN scale.
    const float pixelScale = std::fabs(rect.LossyScale().y);
    if (!(pixelScale > 0.0f) || !std::isfinite(pixelScale))
        return;
    LabelEntry* entry = nullptr;
    try
    {
        entry = &Rendered(label, pixelScale);
    }
    catch (...)
    {
        // Without the fonts no text can be drawn; said once, the rest of the frame goes on (and
        // the layer is made again next frame).
        _building->built = 0;
        static bool told = false;
        if (!told)
        {
            told = true;
            DefaultLogger().LogException(std::current_exception());
        }
        return;
    }
    // Applied after Rendered, so the entry is marked as used even when the mask leaves nothing to
    // draw.
    if (label.OverflowMode() == TextOverflowModes::Masking)
        clip = clip.Intersect(ScreenRect(rect));
    if (clip.Empty())
        return;

    _owner = &label;
    const Color labelColor = Multiply(label.Color(), label.TransitionColor());
    const Color transition = label.TransitionColor();
    const Matrix4x4 toWorld = rect.LocalToWorldMatrix();
    const Rect r = rect.Rect();
    const auto& runs = label.Runs();
    auto textColor = [&](const RichTextRun& run)
    {
        Color color = labelColor;
        // A colour tag replaces the label's own colour but still follows the transition. An alpha
        // tag replaces the tag colour's alpha and is scaled by the label's: 128 under a label
        // alpha of 0.5 gives about 0.25. The groups' alpha comes last in either case.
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
        const float x0 = r.x + piece.x;
        // Pieces are measured downwards from the rectangle's top, while local space runs upwards,
        // hence the subtraction.
        const float top = r.YMax() - piece.y;
        _mesh.Clear();
        if (!piece.coverage.empty())
        {
            // The rendered text, its rows top first.
            TexelSource text;
            // Points into the entry's own buffer. The text may be rendered again only in a Prepare
            // that also rebuilds the commands reading it.
            text.coverage = piece.coverage.data();
            text.stride = piece.pixelWidth;
            text.bilinear = true;
            // v runs from 1 at the bottom to 0 at the top because the first row of the coverage is
            // the top of the text.
            _mesh.AddQuad(x0, top - piece.height, x0 + piece.width, top, 0, 1, 1, 0);
            const std::size_t first = _building->commands.size();
            AddMesh(&text, piece.pixelWidth, piece.pixelHeight, toWorld, textColor(run), clip);
            // Text rendered anew may land in the same buffer at the same size, so the address
            // proves nothing; this number is what lets AddChangedRows see the change. AddMesh may
            // have added no command at all, and then the loop does nothing.
            for (std::size_t i = first; i < _building->commands.size(); ++i)
                _building->commands[i].rendering = entry->rendering;
            continue;
        }
        // An inline sprite of the label's sheet: its own colour, the text's when tinted, else white.
        const auto& sheet = label.SpriteSheet();
        // A run that names no sprite of the sheet is passed over, and the rest of the label is
        // still drawn.
        if (run.spriteIndex < 0 || static_cast<std::size_t>(run.spriteIndex) >= sheet.size())
            continue;
        const Sprite& sprite = sheet[static_cast<std::size_t>(run.spriteIndex)];
        const Texture2D* picture = sprite.Texture().get();
        if (picture == nullptr || picture->IsDestroyed())
            continue;
        // White times the transition, unless the run brings its own colour or asks for the text's.
        Color color{transition.r, transition.g, transition.b, labelColor.a * alpha};
        if (run.spriteColor)
        {
            const Color own = Color::FromColor32(*run.spriteColor);
            color = {own.r * transition.r, own.g * transition.g, own.b * transition.b,
                     own.a * labelColor.a * alpha};
        }
        else if (run.spriteTint)
            color = textColor(run);
        const float tw = static_cast<float>(picture->Width());
        const float th = static_cast<float>(picture->Height());
        const Rect sr = sprite.Rect();
        TexelSource source;
        source.Init(*picture, 0, 0, tw, th);
        UseTexture(*picture);
        _mesh.AddQuad(x0, top - piece.height, x0 + piece.width, top, sr.x / tw, sr.y / th, sr.XMax() / tw,
                      sr.YMax() / th);
        const std::size_t first = _building->commands.size();
        AddMesh(&source, picture->Width(), picture->Height(), toWorld, color, clip);
        // The version is set in `picture`, which AddChangedRows compares, so new pixels in the
        // sheet cause the rows to be drawn again.
        for (std::size_t i = first; i < _building->commands.size(); ++i)
            _building->commands[i].picture = picture->ContentVersion();
    }
}

CanvasRenderer::LabelEntry& CanvasRenderer::Rendered(const Label& label, float pixelScale)
{
    const Rect r = label.GetRectTransform().Rect();
    LabelEntry& entry = _labels[&label];
    entry.usedFrame = _frame;
    // The layer remembers the entry so that Reuse can mark it in frames where the label itself is
    // not visited.
    _building->labels.push_back(&entry);
    // The map is keyed by address, and a new label may take the address of a destroyed one;
    // comparing the reference tells the two apart. Any change of text, size or scale leads to a
    // new rendering.
    if (entry.label.Get() == &label && entry.revision == label.Revision() && entry.width == r.width &&
        entry.height == r.height && entry.pixelScale == pixelScale)
        return entry;

    // The pieces are rendered again in the entry's own: their coverage keeps its room, so a
    // text that changed to one of the same size allocates nothing.
    std::size_t used = 0;
    // Hands out the next free piece without counting it. The caller raises `used` once the piece
    // is good, so a rendering that came out empty leaves its slot to the next piece.
    auto nextPiece = [&entry, &used]() -> LabelPiece&
    {
        if (used == entry.pieces.size())
            entry.pieces.emplace_back();
        return entry.pieces[used];
    };
    entry.label = Ref<Label>(const_cast<Label*>(&label));
    entry.rendering = ++_renderings;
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
        // Whole lines are dropped, not cut: in a height of 50, lines of 20 at 0 and 20 stay, and
        // the one at 40 goes because it ends at 60. The small margin forgives rounding.
        if (truncate && (line.y < -0.01f || line.y + line.height > r.height + 0.01f))
            continue;
        // One baseline per line: under the tallest ascent of its pieces.
        float ascent = 0.0f;
        // Pieces with ascents of 8 and 16 share a baseline 16 below the line's top, so small and
        // large text stand on the same line.
        for (const TextPiece& piece : line.pieces)
            ascent = std::max(ascent, Font::Metrics(piece.fontSize, faceOf(runs[piece.run])).ascent);
        const float baseline = line.y + ascent;
        for (const TextPiece& piece : line.pieces)
        {
            const RichTextRun& run = runs[piece.run];
            // In units of the piece's font size, positive upwards: 0.5 at size 10 lifts the piece
            // by 5.
            const float raise = run.style.verticalOffsetEm * piece.fontSize;
            if (run.kind == RichTextRunKind::Sprite)
            {
                // As tall as the run's font size, centred on the text's middle.
                const FontMetrics metrics = Font::Metrics(piece.fontSize, faceOf(run));
                // With an ascent of 8 and a descent of −2 the middle lies 3 above the baseline.
                const float middle = baseline - (metrics.ascent + metrics.descent) * 0.5f - raise;
                LabelPiece& added = nextPiece();
                ++used;
                // Empty coverage is how AddLabel tells a sprite from text, so what a former text
                // left in this reused piece must go.
                added.coverage.clear();
                added.pixelWidth = 0;
                added.pixelHeight = 0;
                added.run = piece.run;
                added.x = line.x + piece.x;
                added.y = middle - piece.fontSize * 0.5f;
                added.width = piece.width;
                added.height = piece.fontSize;
                continue;
            }
            // Also true for an empty piece; its width is already part of the layout, so skipping
            // it moves nothing.
            if (piece.text.find_first_not_of(' ') == std::string::npos)
                continue;
            LabelPiece& added = nextPiece();
            TextBitmap bitmap;
            // Lends the piece's buffer to the bitmap for the call and takes it back right after,
            // before the size test below reads it.
            bitmap.coverage.swap(added.coverage);
            RenderText(piece.text, piece.fontSize * pixelScale, faceOf(run), bitmap);
            bitmap.coverage.swap(added.coverage);
            if (bitmap.width == 0 || bitmap.height == 0 ||
                added.coverage.size() !=
                    static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height))
                continue;
            ++used;
            added.pixelWidth = bitmap.width;
            added.pixelHeight = bitmap.height;
            added.run = piece.run;
            added.x = line.x + piece.x;
            // The bitmap is measured in pixels and the layout in canvas units, so its ascent and
            // size are divided by the scale: 40 pixels at a scale of 2 are 20 units.
            added.y = baseline - bitmap.ascent / pixelScale - raise;
            added.width = static_cast<float>(bitmap.width) / pixelScale;
            added.height = static_cast<float>(bitmap.height) / pixelScale;
        }
    }
    // Drops the pieces left over from a longer text.
    entry.pieces.resize(used);
    return entry;
}

void CanvasRenderer::AddMesh(const TexelSource* source, int columns, int rows, const Matrix4x4& toWorld,
                             const Color& color, const Clip& clip, std::uint64_t content)
{
    if (_mesh.indices.empty() || clip.Empty())
        return;
    Command base;
    base.tint = Tint(color);
    // Tested after rounding to a byte: an alpha of 0.001 becomes 0 and adds no command.
    if (base.tint >> 24 == 0)
        return;
    if (source != nullptr)
    {
        base.source = *source;
        // Only pictures made of pixels carry a version; a label's coverage is told apart by its
        // rendering number. `content` decides whether samples may be kept, and AddTriangles clears
        // it, while `picture` stays for the comparison with the last frame.
        base.content = source->pixels != nullptr ? content : 0;
        base.picture = base.content;
    }
    // An opaque white tint changes nothing, so the drawing code is told it may take the samples as
    // they are.
    base.plain = source != nullptr && source->pixels != nullptr && base.tint == 0xFFFFFFFFu;
    // The clip rounded to whole pixels, within the target.
    base.box = {0, 0, _width, _height};
    if (clip.active)
    {
        if (!Finite(clip.x0, clip.y0, clip.x1, clip.y1))
            return;
        // A clip from 10.4 to 20.6 becomes columns 10 up to, but not including, 21. Holding the
        // value first keeps the cast within int, and the test below drops a box left empty.
        base.box.x0 = std::max(0, static_cast<int>(std::lround(std::clamp(clip.x0, -FarOff, FarOff))));
        base.box.y0 = std::max(0, static_cast<int>(std::lround(std::clamp(clip.y0, -FarOff, FarOff))));
        base.box.x1 = std::min(_width, static_cast<int>(std::lround(std::clamp(clip.x1, -FarOff, FarOff))));
        base.box.y1 = std::min(_height, static_cast<int>(std::lround(std::clamp(clip.y1, -FarOff, FarOff))));
    }
    if (base.box.x1 <= base.box.x0 || base.box.y1 <= base.box.y0)
        return;

    // Rectangles stay rectangles on the screen unless the placement turns them.
    const bool upright = toWorld.m[0][1] == 0.0f && toWorld.m[1][0] == 0.0f;
    const auto& vertices = _mesh.vertices;
    const auto& indices = _mesh.indices;
    _corners.clear();
    for (std::size_t i = 0; i + 2 < indices.size();)
    {
        // A quad takes six indices, anything else goes three at a time. Upright quads become a
        // command each, and the loose triangles of a radial fill are gathered into one command at
        // the end.
        if (IsQuad(_mesh, i))
        {
            const MeshVertex* v = vertices.data() + indices[i];
            if (upright)
                AddQuad(base, v[0], v[2], toWorld, columns, rows);
            else
            {
                const MeshVertex* corners[6] = {&v[0], &v[1], &v[2], &v[0], &v[2], &v[3]};
                AddTriangles(base, corners, 6, toWorld, columns, rows);
            }
            i += 6;
            continue;
        }
        for (int k = 0; k < 3; ++k)
            _corners.push_back(&vertices[static_cast<std::size_t>(indices[i + static_cast<std::size_t>(k)])]);
        i += 3;
    }
    if (!_corners.empty())
        AddTriangles(base, _corners.data(), _corners.size(), toWorld, columns, rows);
}

void CanvasRenderer::AddQuad(const Command& base, const MeshVertex& low, const MeshVertex& high,
                             const Matrix4x4& toWorld, int columns, int rows)
{
    // Two opposite corners are enough, as the placement is known to keep the sides upright.
    const Vector3 a = toWorld.MultiplyPoint3x4({low.x, low.y, 0.0f});
    const Vector3 b = toWorld.MultiplyPoint3x4({high.x, high.y, 0.0f});
    const float height = static_cast<float>(_height);
    // World space runs upwards and the frame's rows downwards, so y is turned over here.
    const float ax = a.x, bx = b.x, ay = height - a.y, by = height - b.y;
    if (!Finite(ax, bx, ay, by))
        return;
    const float u0 = low.u * static_cast<float>(columns), u1 = high.u * static_cast<float>(columns);
    const float v0 = low.v * static_cast<float>(rows), v1 = high.v * static_cast<float>(rows);
    float left = std::clamp(std::min(ax, bx), -FarOff, FarOff);
    float right = std::clamp(std::max(ax, bx), -FarOff, FarOff);
    float top = std::clamp(std::min(ay, by), -FarOff, FarOff);
    float bottom = std::clamp(std::max(ay, by), -FarOff, FarOff);
    // If the placement mirrors the quad, its ends are swapped together with their texture
    // coordinates, so the picture is mirrored too.
    const float uLeft = ax <= bx ? u0 : u1, uRight = ax <= bx ? u1 : u0;
    const float vTop = ay <= by ? v0 : v1, vBottom = ay <= by ? v1 : v0;
    if (!(right > left) || !(bottom > top))
        return;
    // A picture at its own size lands on whole pixels, texel on pixel.
    if (base.source.pixels != nullptr || base.source.coverage != nullptr)
    {
        const float width = right - left;
        const float tall = bottom - top;
        if (std::fabs(width - std::fabs(uRight - uLeft)) < 1e-3f &&
            std::fabs(tall - std::fabs(vBottom - vTop)) < 1e-3f)
        {
            // A 32-texel picture from 10.4 to 42.4 moves to 10 up to 42; the size is added back so
            // that one texel still meets one pixel.
            left = std::trunc(left);
            right = left + width;
            top = std::trunc(top);
            bottom = top + tall;
        }
    }

    Command command = base;
    command.box.x0 = PixelAt(left, base.box.x0, base.box.x1);
    command.box.x1 = PixelAt(right, base.box.x0, base.box.x1);
    command.box.y0 = PixelAt(top, base.box.y0, base.box.y1);
    command.box.y1 = PixelAt(bottom, base.box.y0, base.box.y1);
    if (command.box.x1 <= command.box.x0 || command.box.y1 <= command.box.y0)
        return;
    command.du = (uRight - uLeft) / (right - left);
    command.dv = (vBottom - vTop) / (bottom - top);
    // The coordinate at the centre of the first pixel drawn. If a clip starts the box at 12 while
    // the quad starts at 10, with a step of 0.5, u begins 2.5 × 0.5 = 1.25 texels in, so cutting
    // does not shift the picture.
    command.u = uLeft + (static_cast<float>(command.box.x0) + 0.5f - left) * command.du;
    command.vTop = vTop;
    // Kept with vTop so that WalkSpans can work out v for a row on its own, without having walked
    // the rows above.
    command.top = top;
    if (base.source.pixels != nullptr || base.source.coverage != nullptr)
    {
        // The bounds follow the quad's own texture coordinates, so a sprite in a shared texture is
        // not blended with its neighbours there.
        ClampBounds(u0, u1, columns, command.source.x0, command.source.x1);
        ClampBounds(v0, v1, rows, command.source.y0, command.source.y1);
    }
    // A picture that may keep its texel rows keeps its rows of samples only where they are kept
    // already (it stood still in a kept layer): one made again has often moved, and its rows of
    // samples would be missed at every frame.
    command.columnar = ColumnsFit(command);
    KeepSamples(command, !command.columnar);
    // Kept samples already save the whole resampling, so texel rows are looked up only where there
    // are none.
    if (command.rows == nullptr)
        KeepColumns(command);
    Push(command);
}

void CanvasRenderer::AddTriangles(const Command& base, const MeshVertex* const* corners, std::size_t count,
                                  const Matrix4x4& toWorld, int columns, int rows)
{
    Command command = base;
    // Triangles keep no samples, and a content of 0 makes KeepSamples turn the command away.
    command.content = 0;
    std::vector<Triangle>& triangles = _building->triangles;
    // An index rather than a pointer, since the layer's list may move as it grows.
    command.firstTriangle = static_cast<std::uint32_t>(triangles.size());
    const float height = static_cast<float>(_height);
    float uLow = INFINITY, uHigh = -INFINITY, vLow = INFINITY, vHigh = -INFINITY;
    int rowFirst = base.box.y1, rowLast = base.box.y0;
    for (std::size_t t = 0; t + 2 < count; t += 3)
    {
        float sx[3], sy[3], tu[3], tv[3];
        for (int k = 0; k < 3; ++k)
        {
            const MeshVertex& corner = *corners[t + static_cast<std::size_t>(k)];
            const Vector3 world = toWorld.MultiplyPoint3x4({corner.x, corner.y, 0.0f});
            sx[k] = std::clamp(world.x, -FarOff, FarOff);
            sy[k] = std::clamp(height - world.y, -FarOff, FarOff);
            tu[k] = corner.u * static_cast<float>(columns);
            tv[k] = corner.v * static_cast<float>(rows);
            // One corner that is not finite gives up the command. Triangles already added stay in
            // the list but belong to no command, so they are not drawn.
            if (!Finite(sx[k], sy[k], tu[k], tv[k]))
                return;
        }
        Triangle triangle{};
        for (int k = 0; k < 3; ++k)
        {
            triangle.x[k] = ToFixed(sx[k]);
            triangle.y[k] = ToFixed(sy[k]);
        }
        // Twice the area, with the winding in its sign. Swapping two corners makes it positive,
        // which WalkTriangles needs: its edge functions are positive inside only for that winding.
        // The float corners keep their order, as the gradients below come out the same either way.
        const std::int64_t area = (triangle.x[1] - triangle.x[0]) * (triangle.y[2] - triangle.y[0]) -
                                  (triangle.y[1] - triangle.y[0]) * (triangle.x[2] - triangle.x[0]);
        if (area == 0)
            continue;
        if (area < 0)
        {
            std::swap(triangle.x[1], triangle.x[2]);
            std::swap(triangle.y[1], triangle.y[2]);
        }
        // The texel point as an affine function of the screen point.
        const float d = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
        // Computed in floats apart from the fixed-point area, so it needs its own test before the
        // divisions; a thin triangle can pass one and fail the other.
        if (!(std::fabs(d) > 1e-12f))
            continue;
        // For corners (0, 0), (10, 0) and (0, 10) with u of 0, 20 and 0, d is 100, ux is 20 × 10 /
        // 100 = 2 and uy is 0: two texels for each pixel to the right.
        triangle.ux = ((tu[1] - tu[0]) * (sy[2] - sy[0]) - (tu[2] - tu[0]) * (sy[1] - sy[0])) / d;
        triangle.uy = ((tu[2] - tu[0]) * (sx[1] - sx[0]) - (tu[1] - tu[0]) * (sx[2] - sx[0])) / d;
        triangle.vx = ((tv[1] - tv[0]) * (sy[2] - sy[0]) - (tv[2] - tv[0]) * (sy[1] - sy[0])) / d;
        triangle.vy = ((tv[2] - tv[0]) * (sx[1] - sx[0]) - (tv[1] - tv[0]) * (sx[2] - sx[0])) / d;
        triangle.u0 = tu[0] - triangle.ux * sx[0] - triangle.uy * sy[0];
        triangle.v0 = tv[0] - triangle.vx * sx[0] - triangle.vy * sy[0];
        const float top = std::min({sy[0], sy[1], sy[2]});
        const float bottom = std::max({sy[0], sy[1], sy[2]});
        // Deliberately a little wide, by up to a row at the end; the edge tests settle which
        // pixels are inside.
        triangle.rowFirst = std::max(base.box.y0, static_cast<int>(std::floor(top)));
        triangle.rowLast = std::min(base.box.y1, static_cast<int>(std::ceil(bottom)) + 1);
        if (triangle.rowFirst >= triangle.rowLast)
            continue;
        rowFirst = std::min(rowFirst, triangle.rowFirst);
        rowLast = std::max(rowLast, triangle.rowLast);
        for (int k = 0; k < 3; ++k)
        {
            uLow = std::min(uLow, tu[k]);
            uHigh = std::max(uHigh, tu[k]);
            vLow = std::min(vLow, tv[k]);
            vHigh = std::max(vHigh, tv[k]);
        }
        triangles.push_back(triangle);
    }
    command.triangleCount = static_cast<std::uint32_t>(triangles.size()) - command.firstTriangle;
    if (command.triangleCount == 0)
        return;
    // The box shrinks to the rows its triangles reach, which both the band test in WalkSpans and
    // the changed rows rely on. Its columns remain those of the clip.
    command.box.y0 = rowFirst;
    command.box.y1 = rowLast;
    if (base.source.pixels != nullptr || base.source.coverage != nullptr)
    {
        ClampBounds(uLow, uHigh, columns, command.source.x0, command.source.x1);
        ClampBounds(vLow, vHigh, rows, command.source.y0, command.source.y1);
    }
    Push(command);
}

CanvasRenderer::Clip CanvasRenderer::ScreenRect(const RectTransform& rect) const
{
    const auto corners = rect.GetWorldCorners();
    // Starts inside out, so the first corner sets all four bounds. The result is the upright box
    // around the corners: a mask turned by 45° cuts by that box and not by its slanted sides.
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

void CanvasRenderer::DrawRows(std::uint32_t* frame, int y0, int y1, SpanScratch& scratch) const
{
    const PixelKernels& kernels = Kernels();
    WalkSpans(frame, y0, y1,
              [&](const Command& c, int y, std::uint32_t* pixels, int count, std::int32_t u, std::int32_t du,
                  std::int32_t v, std::int32_t dv)
              {
                  if (c.rows != nullptr)
                  {
                      // Rows are split between bands, so each row's slot has one writer per frame.
                      const auto row = static_cast<std::size_t>(y - c.box.y0);
                      // 0 means not made, 1 that the slot holds the finished samples, 2 that they
                      // were read from elsewhere. In state 2 the slot holds nothing usable, so the
                      // source is looked up again at the next drawing.
                      std::uint8_t& state = c.rows->state[row];
                      std::uint32_t* slot = c.rows->samples.data() + row * static_cast<std::size_t>(count);
                      const std::uint32_t* samples = slot;
                      if (state != 1)
                      {
                          // FromColumns gives null while another thread is still making a texel
                          // row it needs; the row is then sampled straight from the picture,
                          // without waiting.
                          samples = c.columns != nullptr ? FromColumns(c, count, u, du, v, slot) : nullptr;
                          if (samples == nullptr)
                              samples = SampleRow(slot, count, c.source, u, du, v);
                          state = samples == slot ? 1 : 2;
                      }
                      BlendSamples(pixels, samples, count, c.tint, c.plain);
                  }
                  else if (const std::uint32_t* samples =
                               c.columns != nullptr ? FromColumns(c, count, u, du, v, scratch.samples.data())
                                                    : nullptr)
                      BlendSamples(pixels, samples, count, c.tint, c.plain);
                  else if (c.source.pixels == nullptr && c.source.coverage == nullptr)
                      kernels.overSolid(pixels, count, c.tint);
                  else
                      DrawSpan(pixels, count, c.source, u, du, v, dv, c.tint, c.plain, scratch);
              });
}

void CanvasRenderer::DrawRowsPlain(std::uint32_t* frame, int y0, int y1) const
{
    // Goes over the same spans but through DrawSpanPlain alone, without reading or filling any
    // kept rows.
    WalkSpans(frame, y0, y1,
              [](const Command& c, int, std::uint32_t* pixels, int count, std::int32_t u, std::int32_t du,
                 std::int32_t v, std::int32_t dv)
              { DrawSpanPlain(pixels, count, c.source, u, du, v, dv, c.tint, c.plain); });
}

template <typename Draw>
void CanvasRenderer::WalkSpans(std::uint32_t* frame, int y0, int y1, Draw&& draw) const
{
    // Layers and commands are walked in list order, back to front, since later ones are blended
    // over earlier ones. A band goes through the full lists and skips what does not reach its
    // rows.
    for (std::size_t layer = 0; layer < _layerCount; ++layer)
    {
        const Layer& drawn = _drawn[layer];
        for (const Command& command : drawn.commands)
        {
            if (command.box.y1 <= y0 || command.box.y0 >= y1)
                continue;
            if (command.triangleCount != 0)
            {
                WalkTriangles(command, drawn.triangles, frame, y0, y1, draw);
                continue;
            }
            const int from = std::max(y0, command.box.y0);
            const int to = std::min(y1, command.box.y1);
            const int count = command.box.x1 - command.box.x0;
            // An upright rectangle has the same u at the same column in each of its rows, so the
            // start and step are worked out once.
            const std::int32_t u = Fixed(command.u);
            const std::int32_t du = Step(command.du);
            for (int y = from; y < to; ++y)
            {
                std::uint32_t* row = frame + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                                     static_cast<std::size_t>(command.box.x0);
                // Taken from the row's own centre instead of adding up steps, so a row gets the
                // same v whichever band it falls in. The 0 passed to draw says that v does not
                // change along the row.
                const std::int32_t v =
                    Fixed(command.vTop + (static_cast<float>(y) + 0.5f - command.top) * command.dv);
                draw(command, y, row, count, u, du, v, 0);
            }
        }
    }
}

template <typename Draw>
void CanvasRenderer::WalkTriangles(const Command& command, const std::vector<Triangle>& triangles,
                                   std::uint32_t* frame, int y0, int y1, Draw& draw) const
{
    for (std::uint32_t t = 0; t < command.triangleCount; ++t)
    {
        const Triangle& triangle = triangles[command.firstTriangle + t];
        // Edge k runs from corner k to corner k + 1; a point is inside where all three edge
        // functions are positive, or zero on an edge that owns its points (the one of two
        // neighbours whose function leans positive), so that neighbours never share a pixel.
        std::int64_t a[3], b[3], c[3];
        bool owns[3];
        for (int k = 0; k < 3; ++k)
        {
            const int n = (k + 1) % 3;
            // The function a·x + b·y + c is the cross product of the edge with the way from corner
            // k to the point. Neighbours run along a shared edge in opposite directions, which
            // flips a and b, so exactly one of them owns it.
            a[k] = -(triangle.y[n] - triangle.y[k]);
            b[k] = triangle.x[n] - triangle.x[k];
            c[k] = -(a[k] * triangle.x[k] + b[k] * triangle.y[k]);
            owns[k] = a[k] > 0 || (a[k] == 0 && b[k] > 0);
        }
        const std::int64_t left = std::min({triangle.x[0], triangle.x[1], triangle.x[2]});
        const std::int64_t right = std::max({triangle.x[0], triangle.x[1], triangle.x[2]});
        // The division drops the fraction towards zero, so a column is added on the left and two
        // on the right; `inside` rejects the surplus.
        const int columnFirst = std::max(command.box.x0, static_cast<int>(left / 256) - 1);
        const int columnLast = std::min(command.box.x1, static_cast<int>(right / 256) + 2);
        const int from = std::max(y0, triangle.rowFirst);
        const int to = std::min(y1, triangle.rowLast);
        for (int y = from; y < to; ++y)
        {
            // The centre of the row in 1/256 pixel: row 3 gives 896.
            const std::int64_t py = static_cast<std::int64_t>(y) * 256 + 128;
            std::uint32_t* row = frame + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
            auto inside = [&](int x)
            {
                const std::int64_t px = static_cast<std::int64_t>(x) * 256 + 128;
                for (int k = 0; k < 3; ++k)
                {
                    const std::int64_t e = a[k] * px + b[k] * py + c[k];
                    if (e < 0 || (e == 0 && !owns[k]))
                        return false;
                }
                return true;
            };
            for (int x = columnFirst; x < columnLast;)
            {
                if (!inside(x))
                {
                    ++x;
                    continue;
                }
                // Gathers the run of pixels inside, so that the drawing code gets a span and not
                // single pixels.
                int end = x + 1;
                while (end < columnLast && inside(end))
                    ++end;
                const float cx = static_cast<float>(x) + 0.5f;
                const float cy = static_cast<float>(y) + 0.5f;
                // The texel point comes from the affine function at the span's first centre. Here
                // v may change along the row, so its step is passed too.
                draw(command, y, row + x, end - x, Fixed(triangle.u0 + triangle.ux * cx + triangle.uy * cy),
                     Step(triangle.ux), Fixed(triangle.v0 + triangle.vx * cx + triangle.vy * cy),
                     Step(triangle.vx));
                x = end;
            }
        }
    }
}

std::size_t CanvasRenderer::SampleKeyHash::operator()(const SampleKey& key) const
{
    std::uint64_t h = key.content * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](std::uint64_t value) { h = (h ^ value) * 0x100000001B3ull; };
    mix(static_cast<std::uint32_t>(key.u));
    mix(static_cast<std::uint32_t>(key.du));
    // Values pass through an unsigned 32-bit type first: a negative one widened directly would
    // fill the upper half with ones and spoil the part packed there. The texel bounds and the
    // filter are not mixed in, so the key comparison must tell those apart.
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.count)) << 32 |
        static_cast<std::uint32_t>(key.rowFirst));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.rowLast)) << 32 |
        std::bit_cast<std::uint32_t>(key.top));
    mix(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(key.vTop)) << 32 |
        std::bit_cast<std::uint32_t>(key.dv));
    return static_cast<std::size_t>(h ^ h >> 29);
}

void CanvasRenderer::KeepSamples(Command& command, bool record)
{
    // Only rectangles of a picture's pixels whose rows are resampled: one at its own size is read
    // straight from the texels.
    const std::int32_t u = Fixed(command.u);
    // In 16.16 fixed point 65536 is one texel a pixel. If the upper fraction bits of u are zero as
    // well, samples fall on single texels and there is nothing worth keeping.
    const std::int32_t du = Step(command.du);
    if (command.content == 0 || command.source.pixels == nullptr ||
        (du == 65536 && (!command.source.bilinear || (u & 0xFF00) == 0)))
        return;
    const SampleKey key{command.content,
                        command.source.x0,
                        command.source.y0,
                        command.source.x1,
                        command.source.y1,
                        command.source.bilinear,
                        command.box.x1 - command.box.x0,
                        u,
                        du,
                        command.box.y0,
                        command.box.y1,
                        command.vTop,
                        command.top,
                        command.dv};
    auto it = _samples.find(key);
    if (it == _samples.end())
    {
        // With `record` false the call takes rows that exist already and leaves no trace of a
        // miss.
        if (!record)
            return;
        const std::size_t hash = SampleKeyHash{}(key);
        // The first miss is only noted; rows are set aside when the same key is missed again in
        // the next frame. A picture that moves each frame therefore fills no memory.
        if (!MissedCanvasKey(_missedBefore, hash, key))
        {
            _missed.emplace_back(hash, key);
            return;
        }
        it = _samples.try_emplace(key).first;
        const auto height = static_cast<std::size_t>(key.rowLast - key.rowFirst);
        it->second.samples.resize(height * static_cast<std::size_t>(key.count));
        // Nothing is sampled yet: DrawRows fills a row when it first draws it, on whichever thread
        // has that band.
        it->second.state.assign(height, 0);
    }
    it->second.usedFrame = _frame;
    command.rows = &it->second;
}

std::size_t CanvasRenderer::ColumnKeyHash::operator()(const ColumnKey& key) const
{
    std::uint64_t h = key.content * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](std::uint64_t value) { h = (h ^ value) * 0x100000001B3ull; };
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.u)) << 32 | static_cast<std::uint32_t>(key.du));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.count)) << 32 |
        static_cast<std::uint32_t>(key.x0));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.x1)) << 32 | static_cast<std::uint32_t>(key.y0));
    mix(static_cast<std::uint32_t>(key.y1));
    return static_cast<std::size_t>(h ^ h >> 29);
}

bool CanvasRenderer::ColumnsFit(const Command& command)
{
    // Rectangles of a picture's pixels sampled bilinearly between texel columns (one drawn a
    // texel a pixel on the texels' centres reads its rows as they lie), and not shrunk much more
    // than 8 times in height (its kept rows would be mostly unread).
    const std::int32_t u = Fixed(command.u);
    const std::int32_t du = Step(command.du);
    // The last test compares texel rows with screen rows: a box 4 rows high allows 8 × 4 + 2 = 34,
    // so 30 texel rows fit and 40 do not.
    return command.content != 0 && command.source.pixels != nullptr && command.source.bilinear &&
           command.triangleCount == 0 && (du != 65536 || (u & 0xFF00) != 0) &&
           command.source.y1 - command.source.y0 + 1 <= 8 * (command.box.y1 - command.box.y0) + 2;
}

void CanvasRenderer::KeepColumns(Command& command)
{
    if (!command.columnar)
        return;
    const std::int32_t u = Fixed(command.u);
    const std::int32_t du = Step(command.du);
    const int texelRows = command.source.y1 - command.source.y0 + 1;
    // Neither the box's rows nor v are part of the key, so a picture that scrolls up or down finds
    // the same texel rows again.
    const ColumnKey key{command.content,
                        command.source.x0,
                        command.source.y0,
                        command.source.x1,
                        command.source.y1,
                        command.box.x1 - command.box.x0,
                        u,
                        du};
    auto it = _columns.find(key);
    if (it == _columns.end())
    {
        const std::size_t hash = ColumnKeyHash{}(key);
        // A miss in either of the last two frames is enough, so a picture drawn in every second
        // frame still gets its rows kept.
        if (!MissedCanvasKey(_columnsMissedBefore, hash, key) && !MissedCanvasKey(_columnsMissedEarlier, hash, key))
        {
            _columnsMissed.emplace_back(hash, key);
            return;
        }
        it = _columns.try_emplace(key, static_cast<std::size_t>(texelRows), key.count).first;
    }
    it->second.usedFrame = _frame;
    command.columns = &it->second;
}

const std::uint32_t* CanvasRenderer::FromColumns(const Command& command, int count, std::int32_t u,
                                                 std::int32_t du, std::int32_t v, std::uint32_t* out)
{
    // As SampleRow's bilinear rows: each sample blends the texels on either side in both rows
    // first, then the two rows; the first step is what is kept.
    const TexelSource& source = command.source;
    ColumnRows& columns = *command.columns;
    auto row = [&](int y) -> const std::uint32_t*
    {
        const auto index = static_cast<std::size_t>(y - source.y0);
        std::uint32_t* slot = columns.samples.data() + index * static_cast<std::size_t>(count);
        std::atomic<std::uint8_t>& state = columns.state[index];
        // 0 is not made, 1 being made and 2 ready. Reading with acquire pairs with the release
        // below, so a thread that sees 2 also sees the finished samples.
        std::uint8_t now = state.load(std::memory_order_acquire);
        if (now == 2)
            return slot;
        // One thread wins the exchange and makes the row; the others get null at once and sample
        // for themselves, so no band waits for another.
        if (now != 0 || !state.compare_exchange_strong(now, 1, std::memory_order_acquire))
            return nullptr;
        const std::uint32_t* texels =
            source.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(source.stride);
        // The same texel row is given twice with a weight of 0, which leaves the blend between
        // columns only; the blend between rows follows below with the weight of the screen row.
        Kernels().bilinearRow(slot, texels, texels, count, u, du, source.x0, source.x1, 0);
        state.store(2, std::memory_order_release);
        return slot;
    };
    // With v at 3.5 in fixed point, iy is 2 and fy is 128: halfway between texel rows 2 and 3.
    // Beyond the picture both rows are held at its edge.
    const int iy = (v >> 16) - 1;
    const std::uint32_t fy = static_cast<std::uint32_t>(v >> 8) & 0xFF;
    const std::uint32_t* below = row(std::clamp(iy, source.y0, source.y1));
    if (below == nullptr)
        return nullptr;
    // The kept row is returned itself and not copied to `out`, so the caller must not write to the
    // result or take it to lie in its own buffer.
    if (fy == 0)
        return below;
    const std::uint32_t* above = row(std::clamp(iy + 1, source.y0, source.y1));
    if (above == nullptr)
        return nullptr;
    Kernels().blendRows(out, below, above, count, fy);
    return out;
}

void CanvasRenderer::Sweep()
{
    auto unused = [this](const auto& entry) { return _frame - entry.second.usedFrame > KeepUnusedFrames; };
    std::erase_if(_columns, unused);
    std::erase_if(_samples, unused);
    // A label's entry also goes when its label is gone, however recently it was drawn.
    std::erase_if(_labels, [&unused](const auto& entry) { return unused(entry) || !entry.second.label; });
}

} // namespace Platform::Engine::Detail
