/*
 * Composes the sprite world into rows of premultiplied pixels, one pass per view. BeginFrame
 * clears the lists, AddPass gathers and sorts the sprites a view sees with the masks acting on
 * them, and KeepRows may then choose to reuse rows of an earlier picture. DrawRows fills bands of
 * rows from those lists, which must not change meanwhile, and RowsDrawn marks the kept rows as
 * complete. Without KeepRows, the rows are composed afresh. Draws refer to their masks by index
 * into one shared list, and mask runs are cached from frame to frame.
 */
#include "Platform/Engine/Rendering/Detail/WorldCompositor.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Sprites/Detail/SpriteWorld.h"
#include "Platform/Engine/Sprites/SpriteMask.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Platform/Engine/Texture2D.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Platform::Engine::Detail
{

namespace
{

// A mask's coverage not used for this many frames is dropped.
constexpr std::uint64_t KeepUnusedFrames = 120;

// Rounds to nearest by adding a half before the cast cuts the fraction off: 127.5 becomes 128.
std::uint32_t ToByte(float value)
{
    return static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// A colour as a premultiplied word.
std::uint32_t PremultipliedWord(const Color& c)
{
    // Red ends in the lowest byte and alpha in the highest. Colour (1, 0.5, 0) at alpha 0.5 gives
    // the bytes 128, 64, 0 and 128, the word 0x80004080.
    const float alpha = std::clamp(c.a, 0.0f, 1.0f);
    return ToByte(std::clamp(c.r, 0.0f, 1.0f) * alpha * 255.0f) |
           ToByte(std::clamp(c.g, 0.0f, 1.0f) * alpha * 255.0f) << 8 |
           ToByte(std::clamp(c.b, 0.0f, 1.0f) * alpha * 255.0f) << 16 | ToByte(alpha * 255.0f) << 24;
}

// The alpha at a sample point in 65536ths of 0 to 255, as the masks compare it.
std::uint32_t SampleAlpha(const TexelSource& s, std::int32_t u, std::int32_t v)
{
    auto alpha = [&s](int x, int y)
    {
        return s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.stride) +
                        static_cast<std::size_t>(x)] >>
               24;
    };
    // A point sample is shifted by 16 to share the scale of the bilinear result, whose four
    // weights add up to 65536. The largest value, 255 × 65536, fits in 32 bits.
    if (!s.bilinear)
        return alpha(std::clamp((u >> 16) - 1 + ((u >> 15) & 1), s.x0, s.x1),
                     std::clamp((v >> 16) - 1 + ((v >> 15) & 1), s.y0, s.y1))
               << 16;
    const int ix = (u >> 16) - 1;
    const int iy = (v >> 16) - 1;
    const std::uint32_t fx = static_cast<std::uint32_t>(u >> 8) & 0xFF;
    const std::uint32_t fy = static_cast<std::uint32_t>(v >> 8) & 0xFF;
    const int xa = std::clamp(ix, s.x0, s.x1), xb = std::clamp(ix + 1, s.x0, s.x1);
    const int ya = std::clamp(iy, s.y0, s.y1), yb = std::clamp(iy + 1, s.y0, s.y1);
    return (256 - fx) * (256 - fy) * alpha(xa, ya) + fx * (256 - fy) * alpha(xb, ya) +
           (256 - fx) * fy * alpha(xa, yb) + fx * fy * alpha(xb, yb);
}

// Floats alike bit for bit (what the rows are computed from, signed zeros and all).
bool Same(float a, float b)
{
    // Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to itself, so an unchanged NaN
    // does not count as a change.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool Same(const TexelSource& a, const TexelSource& b)
{
    // Pixels are compared by address only; new contents at the same address go unnoticed here,
    // which is why a Draw also carries the texture's content version.
    return a.pixels == b.pixels && a.coverage == b.coverage && a.stride == b.stride && a.x0 == b.x0 &&
           a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 && a.bilinear == b.bilinear && Same(a.rx0, b.rx0) &&
           Same(a.ry0, b.ry0) && Same(a.rx1, b.rx1) && Same(a.ry1, b.ry1);
}

bool Same(const Placement& a, const Placement& b)
{
    return Same(a.ia, b.ia) && Same(a.ib, b.ib) && Same(a.ic, b.ic) && Same(a.id, b.id) && Same(a.bx, b.bx) &&
           Same(a.by, b.by) && a.bounds == b.bounds && Same(a.depth, b.depth);
}

} // namespace

// One mask's coverage in one view: for each row of its bounds, the runs of pixels it covers,
// with what decided them.
struct WorldCompositor::Coverage
{
    const SpriteMask* mask = nullptr;
    Placement placement;
    const Texture2D* texture = nullptr;
    std::uint64_t version = 0;
    Rect rect;
    bool bilinear = false;
    float cutoff = 0.0f;
    bool inverted = false;
    std::uint64_t usedFrame = 0;

    // One entry more than there are rows, so the last row has an end too. Rows without runs have
    // equal start and end.
    std::vector<std::uint32_t> rowStart; // runs of row y: [rowStart[y − top], rowStart[y − top + 1])
    std::vector<PixelRun> runs;

    // True when these runs would come out the same if found again. The version is asked only of a
    // texture that is present; two absent textures match without it.
    bool Decided(const Texture2D* t, const Placement& p, const Rect& r, bool b, const SpriteMask& m) const
    {
        return texture == t && (t == nullptr || version == t->ContentVersion()) && placement == p &&
               rect == r && bilinear == b && cutoff == m.AlphaCutoff() && inverted == m.Inverted();
    }
};

WorldView WorldView::Of(const Camera& camera, int width, int height)
{
    WorldView view;
    const Transform& transform = camera.GetTransform();
    // The camera's scale is left out: only its position and rotation move the view.
    view.worldToCamera =
        Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One()).AffineInverse();
    view.width = width;
    view.height = height;
    // The orthographic size is half the view's height in units: 720 pixels at size 5 give 720 / 10
    // = 72 pixels per unit.
    view.pixelsPerUnit = static_cast<float>(height) / (2.0f * camera.OrthographicSize());
    view.cullingMask = camera.CullingMask();
    view.clear = camera.GetClearFlags() == Camera::ClearFlags::SolidColor;
    view.background = camera.BackgroundColor();
    return view;
}

WorldCompositor& WorldCompositor::Instance()
{
    static WorldCompositor compositor;
    return compositor;
}

// Defined here, after Coverage is complete, because destroying the cached entries needs its full
// type.
WorldCompositor::WorldCompositor() = default;
WorldCompositor::~WorldCompositor() = default;

void WorldCompositor::BeginFrame()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    ++_frame;
    // Passes, draws and acting masks go together, since they refer to each other by index.
    // Clearing the acting list before the sweep below also leaves it no pointer to a dropped
    // entry.
    _passes.clear();
    _draws.clear();
    _acting.clear();
    _rows = Rows::Compose;
    _stillWithout = false;
    // Sweeping once in 60 frames means an entry can outlive the limit a little: last used in frame
    // 100, it survives frame 180 and goes at 240. Adding to usedFrame, rather than subtracting
    // from the frame, avoids unsigned wraparound in the first frames.
    if (_frame % 60 == 0)
        std::erase_if(_coverage, [this](const std::unique_ptr<Coverage>& c)
                      { return c->usedFrame + KeepUnusedFrames < _frame; });
}

bool WorldCompositor::Opaque() const
{
    // Looks at the first pass alone: it must clear, with a background whose top byte, the alpha,
    // is full. With no passes the answer is false.
    return !_passes.empty() && _passes.front().clear && _passes.front().background >> 24 == 255;
}

// Finds or builds the runs of a mask for one placement. The mask must have a sprite, which AddPass
// checks first. The result stays valid and unchanged for the rest of the frame.
const WorldCompositor::Coverage* WorldCompositor::CoverageOf(const SpriteMask& mask,
                                                             const Placement& placement)
{
    const Sprite& sprite = *mask.Sprite();
    const Texture2D* texture = sprite.Texture().get();
    if (texture != nullptr && texture->IsDestroyed())
        texture = nullptr;
    const bool bilinear = texture != nullptr && texture->FilterMode() != FilterMode::Point;
    const Rect rect = sprite.Rect();

    Coverage* reuse = nullptr;
    for (const auto& entry : _coverage)
    {
        // An entry already used this frame belongs to another pass, whose draws point at it;
        // rebuilding it would change their mask. A mask seen by two views therefore gets two
        // entries.
        if (entry->mask != &mask || entry->usedFrame == _frame)
            continue;
        if (entry->Decided(texture, placement, rect, bilinear, mask))
        {
            entry->usedFrame = _frame;
            return entry.get();
        }
        // Only a candidate: a later entry may still match exactly, so the search goes on.
        reuse = entry.get();
    }
    if (reuse == nullptr)
        reuse = _coverage.emplace_back(std::make_unique<Coverage>()).get();

    // Found again: where the sprite's alpha (in the sampler's 65536ths) exceeds the cutoff, or
    // for an inverted mask the rest of its rectangle. A gone texture covers nothing.
    ++_coverageBuilds;
    // The entry is overwritten in place, so its address no longer tells old runs from new.
    // CompareWithKept relies on the build count raised above to notice this.
    Coverage& c = *reuse;
    c.mask = &mask;
    c.placement = placement;
    c.texture = texture;
    c.version = texture != nullptr ? texture->ContentVersion() : 0;
    c.rect = rect;
    c.bilinear = bilinear;
    c.cutoff = mask.AlphaCutoff();
    c.inverted = mask.Inverted();
    c.usedFrame = _frame;
    c.runs.clear();
    const RectInt& bounds = placement.bounds;
    // Zeros make each row empty, so the early return below leaves an entry that DrawEntry can
    // still index.
    c.rowStart.assign(static_cast<std::size_t>(bounds.height) + 1, 0);
    TexelSource texels;
    if (texture == nullptr || !texels.Init(sprite))
        return &c;
    // Brings the cutoff to the scale of SampleAlpha. A cutoff of 0.5 becomes 8355840: alpha 127
    // (8323072) stays below it and alpha 128 (8388608) exceeds it. As the test is strict, a cutoff
    // of 1 is exceeded by nothing.
    const auto threshold = static_cast<std::uint32_t>(std::llround(mask.AlphaCutoff() * 255.0 * 65536.0));
    const bool shape = !mask.Inverted();
    const Placement& p = placement;
    const std::int32_t du = Step(p.ia), dv = Step(p.ic);
    for (int y = bounds.y; y < bounds.YMax(); ++y)
    {
        const auto row = static_cast<std::size_t>(y - bounds.y);
        c.rowStart[row] = static_cast<std::uint32_t>(c.runs.size());
        int first = 0, last = 0;
        float tx0 = 0, ty0 = 0;
        if (RowSpan(p, texels.rx0, texels.ry0, texels.rx1, texels.ry1, y, first, last, tx0, ty0))
        {
            // Each row starts again from the float coordinates, so the rounding of du and dv
            // builds up along one row at most, not from row to row.
            std::int32_t u = Fixed(tx0 + p.ia * static_cast<float>(first));
            std::int32_t v = Fixed(ty0 + p.ic * static_cast<float>(first));
            int start = -1;
            for (int x = first; x < last; ++x, u += du, v += dv)
            {
                // For an inverted mask shape is false, so the comparison picks the pixels at or
                // below the threshold, and still only those within the rectangle's span.
                const bool covered = (SampleAlpha(texels, u, v) > threshold) == shape;
                if (covered && start < 0)
                    start = x;
                else if (!covered && start >= 0)
                {
                    c.runs.push_back({start, x});
                    start = -1;
                }
            }
            // A run still open at the end of the span was not closed by an uncovered pixel, so it
            // is closed here.
            if (start >= 0)
                c.runs.push_back({start, last});
        }
        c.rowStart[row + 1] = static_cast<std::uint32_t>(c.runs.size());
    }
    return &c;
}

// Appends one view to the frame begun by BeginFrame. Passes are drawn in the order they were
// added, each owning a contiguous stretch of the draw list. Masks come first, because each masked
// renderer picks the ones acting on it from this view's coverage.
void WorldCompositor::AddPass(const WorldView& view)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Pass pass{view.width, view.height, view.clear, PremultipliedWord(view.background), _draws.size(), 0};

    // The masks this view sees.
    _passCoverage.clear();
    for (const SpriteMask* mask : SpriteWorld::Masks())
    {
        if (!mask->Sprite() || !LayerMask::Contains(view.cullingMask, mask->GetGameObject().Layer()))
            continue;
        Placement placement;
        if (!Place(*mask->Sprite(), mask->GetTransform(), view, placement))
            continue;
        _passCoverage.push_back(CoverageOf(*mask, placement));
    }

    // The renderers it sees.
    for (const SpriteRenderer* renderer : SpriteWorld::Renderers())
    {
        if (!renderer->Sprite() || !LayerMask::Contains(view.cullingMask, renderer->GetGameObject().Layer()))
            continue;
        const Texture2D* texture = renderer->Sprite()->Texture().get();
        if (texture == nullptr || texture->IsDestroyed())
            continue;
        Draw draw{};
        if (!Place(*renderer->Sprite(), renderer->GetTransform(), view, draw.placement))
            continue;
        draw.tint = PremultipliedWord(renderer->Color());
        // Colours are premultiplied, so a tint whose alpha rounds to 0 has no colour either and
        // would add nothing.
        if (draw.tint >> 24 == 0)
            continue;
        // Opaque white leaves samples as they are, which lets DrawSpan skip the multiplication.
        draw.plain = draw.tint == 0xFFFFFFFFu;
        draw.interaction = renderer->MaskInteraction();
        draw.order = renderer->SortingOrder();
        draw.depth = draw.placement.depth;
        draw.sequence = renderer->EnableSequence();
        // An index, not a pointer, since the shared list may move as it grows. Sorting the draws
        // later does not disturb it.
        draw.firstActing = _acting.size();
        if (draw.interaction != SpriteMaskInteraction::None)
        {
            for (const Coverage* coverage : _passCoverage)
                if (coverage->mask->ActsOn(draw.order))
                    _acting.push_back(coverage);
            // Inside no mask, nothing shows.
            if (draw.interaction == SpriteMaskInteraction::VisibleInsideMask &&
                _acting.size() == draw.firstActing)
                continue;
        }
        draw.actingCount = _acting.size() - draw.firstActing;
        // Done here because Init may refresh the texture's premultiplied copy, which belongs on
        // the main thread; the drawing bands then only read it.
        draw.source.Init(*renderer->Sprite());
        draw.content = texture->ContentVersion();
        _draws.push_back(draw);
    }
    // Back to front.
    std::sort(_draws.begin() + static_cast<std::ptrdiff_t>(pass.firstDraw), _draws.end(),
              [](const Draw& x, const Draw& y)
              {
                  if (x.order != y.order)
                      return x.order < y.order;
                  if (x.depth != y.depth)
                      return x.depth > y.depth;
                  return x.sequence < y.sequence;
              });
    pass.drawCount = _draws.size() - pass.firstDraw;
    _passes.push_back(pass);
}

// Compares this frame's lists with the kept ones. Other means the pictures cannot be matched row
// by row, Rows leaves the differing rows in _dirty, sorted and apart, and Same means no row
// differs.
WorldCompositor::Match WorldCompositor::CompareWithKept(int width, int height)
{
    _dirty.clear();
    // A different number of draws would shift the places in the order, so draws could no longer be
    // compared pair by pair. A changed build count means some mask's runs may differ behind an
    // equal pointer.
    if (!_keptPicture || width != _keptWidth || height != _keptHeight ||
        _coverageBuilds != _keptCoverageBuilds || _passes.size() != _keptPasses.size() ||
        _draws.size() != _keptDraws.size())
        return Match::Other;
    for (std::size_t i = 0; i < _passes.size(); ++i)
    {
        const Pass& a = _passes[i];
        const Pass& b = _keptPasses[i];
        if (a.width != b.width || a.height != b.height || a.clear != b.clear ||
            a.background != b.background || a.firstDraw != b.firstDraw || a.drawCount != b.drawCount)
            return Match::Other;
    }
    // A row's pixels come from the passes and, in order, the draws that reach it: where the
    // draws at one place in the order differ, the rows either of them reaches are drawn again.
    auto reach = [this, height](const RectInt& bounds)
    {
        const int first = std::max(bounds.y, 0);
        const int last = std::min(bounds.YMax(), height);
        if (first < last)
            _dirty.push_back({first, last});
    };
    for (std::size_t i = 0; i < _draws.size(); ++i)
    {
        const Draw& a = _draws[i];
        const Draw& b = _keptDraws[i];
        bool same = Same(a.source, b.source) && Same(a.placement, b.placement) && a.tint == b.tint &&
                    a.plain == b.plain && a.interaction == b.interaction && a.order == b.order &&
                    Same(a.depth, b.depth) && a.sequence == b.sequence && a.actingCount == b.actingCount &&
                    a.content == b.content;
        // The masks are compared through each frame's own list, as equal masks may sit at
        // different indices. The loop runs only when the counts agree, so both sides are in range.
        for (std::size_t k = 0; same && k < a.actingCount; ++k)
            same = _acting[a.firstActing + k] == _keptActing[b.firstActing + k];
        if (!same)
        {
            // Both the new and the old place need redrawing. A sprite moving from rows [10, 20) to
            // [15, 25) leaves [10, 25) after joining.
            reach(a.placement.bounds);
            reach(b.placement.bounds);
        }
    }
    // Draws may differ and still touch no row of the target, for instance when they lie wholly
    // above it.
    if (_dirty.empty())
        return Match::Same;
    SortAndJoin(_dirty);
    return Match::Rows;
}

// Chooses how DrawRows gets its rows; call it after the last AddPass and before the first
// DrawRows. An unchanging world goes through three steps: the first frame is composed and its
// lists kept, the second is composed and its rows stored, and the third is copied.
void WorldCompositor::KeepRows(int width, int height)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _rows = Rows::Compose;
    // Saved first because ForgetRows resets the flag. _stillWithout thus becomes true only from
    // the second frame in a row without a world.
    const bool withoutBefore = _withoutBefore;
    if (_passes.empty())
    {
        // No world: nothing to keep room for.
        ForgetRows();
        _stillWithout = withoutBefore;
        _withoutBefore = true;
        return;
    }
    _withoutBefore = false;
    for (const Pass& pass : _passes)
        if (pass.width != width || pass.height != height)
        {
            // A pass of another size than the target is never kept, and the older picture is given
            // up with it.
            _keptPicture = false;
            _keptFilled = false;
            return;
        }
    const Match match = CompareWithKept(width, height);
    if (match == Match::Same)
    {
        if (_keptFilled)
            _rows = Rows::Copy;
        else
        {
            // Room is made only once a picture has repeated, so a world that changes all the time
            // does not pay for it. It must be sized before the bands write into it.
            _keptRows.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
            _rows = Rows::ComposeAndKeep;
        }
        return;
    }
    int dirty = 0;
    for (const PixelRun& run : _dirty)
        dirty += run.last - run.first;
    // Some rows changed, the rest are kept: those are drawn again and kept in their turn. Where
    // most of the picture changed it is composed without keeping (it may change again next frame).
    const bool some = match == Match::Rows && _keptFilled && dirty * 2 <= height;
    _rows = some ? Rows::Partly : Rows::Compose;
    // What the kept rows are (once this frame's bands drew) or what the next frame is compared with.
    _keptPicture = true;
    // Must follow the test above, which reads the old value. The rows count as incomplete until
    // RowsDrawn says the bands have finished.
    _keptFilled = false;
    _keptWidth = width;
    _keptHeight = height;
    _keptCoverageBuilds = _coverageBuilds;
    _keptPasses = _passes;
    _keptDraws = _draws;
    _keptActing = _acting;
}

void WorldCompositor::ForgetRows()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _rows = Rows::Compose;
    _withoutBefore = false;
    _stillWithout = false;
    _keptPicture = false;
    _keptFilled = false;
    // Swapping with an empty vector gives the memory back; clear() would keep its capacity.
    std::vector<std::uint32_t>().swap(_keptRows);
}

// True means the appended rows are all that changed, possibly none; false means the whole target
// must be taken as changed. Existing entries in rows are left alone.
bool WorldCompositor::ChangedRows(std::vector<PixelRun>& rows, int height) const
{
    if (Still())
        return true;
    if (_rows != Rows::Partly)
        return false;
    // The kept rows go up from the bottom.
    for (auto run = _dirty.rbegin(); run != _dirty.rend(); ++run)
        rows.push_back({height - run->last, height - run->first});
    return true;
}

// Call once all bands are done; a frame that is copied or composed without keeping changes nothing
// here.
void WorldCompositor::RowsDrawn()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_rows == Rows::ComposeAndKeep || _rows == Rows::Partly)
        _keptFilled = true;
}

// Fills rows [y0, y1), clipped to the target, in the way KeepRows chose. Bands drawn at the same
// time need separate rows and separate scratch, as composed rows may also be written to the kept
// ones.
void WorldCompositor::DrawRows(const WorldTarget& target, int y0, int y1, SpanScratch& scratch) const
{
    const int from = std::max(y0, 0);
    const int to = std::min(y1, target.height);
    if (_rows == Rows::Compose)
    {
        ComposeRows(target, from, to, scratch);
        return;
    }
    PLATFORM_ASSERT(target.width == _keptWidth && target.height == _keptHeight,
                    "kept rows are of their target's size");
    const auto width = static_cast<std::size_t>(_keptWidth);
    auto copy = [&](int first, int last)
    {
        for (int y = first; y < last; ++y)
            std::copy_n(_keptRows.data() + static_cast<std::size_t>(y) * width, width, target.Row(y));
    };
    auto compose = [&](int first, int last)
    {
        ComposeRows(target, first, last, scratch);
        for (int y = first; y < last; ++y)
            std::copy_n(target.Row(y), width, _keptRows.data() + static_cast<std::size_t>(y) * width);
    };
    if (_rows == Rows::Copy)
        copy(from, to);
    else if (_rows == Rows::ComposeAndKeep)
        compose(from, to);
    else
    {
        // y is the next row not yet filled. For band [0, 30) and changed rows [10, 25), rows 0 to
        // 9 are copied, 10 to 24 composed and 25 to 29 copied. A run that began before the band is
        // entered at y.
        int y = from;
        for (const PixelRun& run : _dirty)
        {
            if (run.last <= y)
                continue;
            if (run.first >= to)
                break;
            copy(y, std::max(y, run.first));
            const int last = std::min(run.last, to);
            compose(std::max(y, run.first), last);
            y = last;
        }
        copy(y, to);
    }
}

void WorldCompositor::ComposeRows(const WorldTarget& target, int y0, int y1, SpanScratch& scratch) const
{
    for (const Pass& pass : _passes)
    {
        // The caller's range is clipped to both the pass and the target, so a smaller pass leaves
        // the rows above it alone.
        const int top = std::min(y1, std::min(pass.height, target.height));
        const int bottom = std::max(y0, 0);
        if (pass.clear)
            for (int y = bottom; y < top; ++y)
                std::fill_n(target.Row(y), target.width, pass.background);
        // The list is already back to front, and each draw blends over the last, so this order
        // must be kept.
        for (std::size_t i = 0; i < pass.drawCount; ++i)
            DrawEntry(_draws[pass.firstDraw + i], target, bottom, top, scratch);
    }
}

void WorldCompositor::DrawEntry(const Draw& draw, const WorldTarget& target, int y0, int y1,
                                SpanScratch& scratch) const
{
    const Placement& p = draw.placement;
    const TexelSource& source = draw.source;
    const int from = std::max(y0, p.bounds.y);
    const int to = std::min(y1, p.bounds.YMax());
    const std::int32_t du = Step(p.ia), dv = Step(p.ic);
    const bool masked = draw.actingCount > 0;
    const bool inside = draw.interaction == SpriteMaskInteraction::VisibleInsideMask;
    // An upright sprite (no turn, no shear) spans the same pixels in every row it reaches: its
    // columns depend on x alone. Its span is found once; a row then only checks that it reaches
    // the sprite, with the very test RowSpan makes.
    const bool upright = p.ib == 0.0f && p.ic == 0.0f;
    bool spanKnown = false;
    int spanFirst = 0, spanLast = 0;
    float spanTx0 = 0;
    for (int y = from; y < to; ++y)
    {
        int first = 0, last = 0;
        float tx0 = 0, ty0 = 0;
        if (spanKnown)
        {
            // Repeats the row's texel coordinate at pixel column 0, which v below still needs. The
            // sum keeps its full form, though p.ic is 0 here, to give the same float at the edges.
            const float py = static_cast<float>(y) + 0.5f - p.by;
            ty0 = p.ic * (0.5f - p.bx) + p.id * py;
            if (!(ty0 >= source.ry0 && ty0 < source.ry1))
                continue;
            first = spanFirst;
            last = spanLast;
            tx0 = spanTx0;
        }
        else
        {
            if (!RowSpan(p, source.rx0, source.ry0, source.rx1, source.ry1, y, first, last, tx0, ty0))
                continue;
            if (upright)
            {
                spanKnown = true;
                spanFirst = first;
                spanLast = last;
                spanTx0 = tx0;
            }
        }
        // tx0 and ty0 belong to column 0, so the start is moved along to the first pixel of the
        // span.
        const std::int32_t u = Fixed(tx0 + p.ia * static_cast<float>(first));
        const std::int32_t v = Fixed(ty0 + p.ic * static_cast<float>(first));
        std::uint32_t* row = target.Row(y);
        if (!masked)
        {
            DrawSpan(row + first, last - first, source, u, du, v, dv, draw.tint, draw.plain, scratch);
            continue;
        }

        // The acting masks' runs through this row, joined; then what the interaction shows.
        auto& runs = scratch.runs;
        runs.clear();
        for (std::size_t i = 0; i < draw.actingCount; ++i)
        {
            const Coverage& c = *_acting[draw.firstActing + i];
            const RectInt& b = c.placement.bounds;
            // Without this check a row below the mask would wrap to a huge unsigned index.
            if (y < b.y || y >= b.YMax())
                continue;
            const auto row = static_cast<std::size_t>(y - b.y);
            for (std::uint32_t r = c.rowStart[row]; r < c.rowStart[row + 1]; ++r)
            {
                // Runs are cut to the sprite's span, so later steps never leave it.
                const int a = std::max(c.runs[r].first, first);
                const int e = std::min(c.runs[r].last, last);
                if (a < e)
                    runs.push_back({a, e});
            }
        }
        if (runs.empty() && inside)
            continue;
        // Few runs per row: an insertion sort, which needs no buffer.
        for (std::size_t i = 1; i < runs.size(); ++i)
            for (std::size_t j = i; j > 0 && runs[j - 1].first > runs[j].first; --j)
                std::swap(runs[j - 1], runs[j]);
        auto& visible = scratch.visible;
        visible.clear();
        int at = first; // outside: the next pixel not yet shown or hidden
        // Overlapping runs are joined so that no pixel is blended twice. In span [0, 100), runs
        // [10, 30), [20, 40) and [60, 70) show [10, 40) and [60, 70) inside, or [0, 10), [40, 60)
        // and [70, 100) outside.
        for (std::size_t i = 0; i < runs.size();)
        {
            int a = runs[i].first;
            int e = runs[i].last;
            for (++i; i < runs.size() && runs[i].first <= e; ++i)
                e = std::max(e, runs[i].last);
            if (inside)
                visible.push_back({a, e});
            else
            {
                if (a > at)
                    visible.push_back({at, a});
                at = e;
            }
        }
        if (!inside && at < last)
            visible.push_back({at, last});
        for (const PixelRun& run : visible)
        {
            // Stepping on from the span's start in whole fixed-point steps gives each pixel the
            // same sample as it would have unmasked.
            const std::int32_t skip = run.first - first;
            DrawSpan(row + run.first, run.last - run.first, source, u + skip * du, du, v + skip * dv, dv,
                     draw.tint, draw.plain, scratch);
        }
    }
}

// Draws a single view in one call on the main thread. It starts a new frame, so passes gathered
// before are lost, and as KeepRows is not called the rows are composed straight into the target.
void WorldCompositor::Compose(const WorldView& view, std::span<std::uint32_t> target)
{
    PLATFORM_ASSERT(target.size() == static_cast<size_t>(view.width) * static_cast<size_t>(view.height),
                    "the compositor's target has the view's size");
    BeginFrame();
    AddPass(view);
    const WorldTarget words{target.data(), view.width, view.width, view.height};
    DrawRows(words, 0, view.height, _scratch);
}

} // namespace Platform::Engine::Detail
