#pragma once

// The sprite world's half of the software path: draws what the cameras see (sprite renderers by
// sorting order, cut by the sprite masks that act on them) into premultiplied pixels, bottom row
// first. Masks need a test per pixel that no blend mode gives, so the whole world is composed
// here, on the CPU; the frame renderer takes the result as the bottom of the frame.
//
// A frame runs in two steps. On the main thread, `BeginFrame` and one `AddPass` per camera freeze
// what is drawn: the placements, the tints, the texels (each texture's premultiplied copy, made
// when its pixels changed) and each mask's coverage, kept as runs of covered pixels per row and
// found again only when what decides it changes (its placement in the view, its sprite and
// texture content, its cutoff). Then `DrawRows` composes any band of rows from that frozen
// picture, on any thread, several bands at once; it reads nothing of the scene. A band draws the
// same pixels whatever the split. Nothing may change the scene between the two steps (the main
// thread waits for the bands).
//
// The frame renderer also has it keep the composed rows of a world that stays still: when a
// frame's frozen picture is, field for field and bit for bit, the one of the frame before, the
// bands keep the rows they compose, and from the frame after the bands copy those rows instead of
// composing them again, for as long as the picture stays the same (placements, tints, texels
// and their content versions, the masks acting and their coverage, the passes). When only some
// draws differ (a layer moved or recoloured, the same draws in the same order otherwise), only
// the rows they reach, before and after, are composed again, over the kept ones, and kept. A
// world that changes most of its rows every frame costs the comparison and no copy.
//
// Its buffers are kept from frame to frame, so a frame of the same world allocates nothing.
// Rendering room only.

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Rendering/Detail/SpanSampler.h"
#include "Platform/Engine/Rendering/Detail/WorldPlacement.h"
#include "Platform/Engine/Sprites/SpriteMaskInteraction.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Platform::Engine::Detail
{

// A camera's view as the compositor needs it.
struct WorldView
{
    Matrix4x4 worldToCamera;
    // Target pixels per world unit.
    float pixelsPerUnit = 1.0f;
    int width = 1;
    int height = 1;
    int cullingMask = ~0;
    bool clear = true;
    Color background;

    static WorldView Of(const Camera& camera, int width, int height);
};

// Rows of premultiplied words: row y (bottom first) starts at `pixels + y × stride`; a negative
// stride turns the picture upside down in memory (the frame's rows go top first).
struct WorldTarget
{
    std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;

    std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

class WorldCompositor
{
public:
    static WorldCompositor& Instance();

    WorldCompositor();
    ~WorldCompositor();
    WorldCompositor(const WorldCompositor&) = delete;
    WorldCompositor& operator=(const WorldCompositor&) = delete;

    // Main thread: forgets the passes of the last frame.
    void BeginFrame();
    // Main thread: freezes what `view` sees as the next pass (drawn over the earlier ones).
    void AddPass(const WorldView& view);
    bool HasPasses() const { return !_passes.empty(); }
    // Whether the first pass clears its picture (else it draws over what is there).
    bool FirstPassClears() const { return !_passes.empty() && _passes.front().clear; }
    // Whether the first pass clears with an opaque colour, which leaves every pixel opaque.
    bool Opaque() const;

    // Main thread, once the passes are added, for the frame renderer's target of width × height
    // (whose rows are zero where the first pass does not clear): whether the bands copy kept rows
    // (this picture's, composed before), compose and keep them (the picture is the last frame's),
    // copy them but for the rows that changed, or only compose. Passes of another size are never
    // kept.
    void KeepRows(int width, int height);
    // Main thread, once every band of the frame was drawn without failing: the rows kept in it
    // are complete.
    void RowsDrawn();
    // Whether this frame's bands copy kept rows.
    bool RowsKept() const { return _rows == Rows::Copy; }
    // Main thread, after KeepRows: whether this frame's world is the last frame's: its kept rows
    // copied (the same picture as the last frame's), or no world now nor in the last frame.
    bool Still() const { return _rows == Rows::Copy || _stillWithout; }
    // Main thread, after KeepRows: when this frame's world is the last frame's but for some rows,
    // appends those rows to `rows` as the frame renderer's target counts them (top first, of a
    // target `height` rows tall, sorted and apart) and returns true; false when the world is to
    // be drawn whole (composed, or composed to keep its rows).
    bool ChangedRows(std::vector<PixelRun>& rows, int height) const;
    // Main thread: drops the kept rows and what they were composed from (a frame renderer's rows
    // are its own: a new one composes its first frames again).
    void ForgetRows();

    // Any thread: composes rows [y0, y1) of the passes into `target` (of the passes' size).
    void DrawRows(const WorldTarget& target, int y0, int y1, SpanScratch& scratch) const;

    // Main thread: composes what `view` sees into `target` at once (a render texture's words).
    void Compose(const WorldView& view, std::span<std::uint32_t> target);

    // Masks whose coverage is kept (for tests of the cache).
    std::size_t CoverageCount() const { return _coverage.size(); }
    // Coverage found again since the compositor was made (for tests of the cache).
    std::uint64_t CoverageBuilds() const { return _coverageBuilds; }

private:
    // How a frame's bands draw the world: composed, composed and kept, copied from the kept
    // rows, or those copied but for the rows that changed, composed and kept.
    enum class Rows
    {
        Compose,
        ComposeAndKeep,
        Copy,
        Partly,
    };
    enum class Match
    {
        Same,
        Rows,
        Other,
    };
    struct Coverage;
    struct Pass
    {
        int width;
        int height;
        bool clear;
        std::uint32_t background;
        std::size_t firstDraw;
        std::size_t drawCount;
    };
    struct Draw
    {
        TexelSource source;
        Placement placement;
        std::uint32_t tint;
        bool plain;
        SpriteMaskInteraction interaction;
        int order;
        float depth;
        std::uint64_t sequence;
        std::size_t firstActing;
        std::size_t actingCount;
        // The texture's content version when frozen.
        std::uint64_t content;
    };

    const Coverage* CoverageOf(const SpriteMask& mask, const Placement& placement);
    void DrawEntry(const Draw& draw, const WorldTarget& target, int y0, int y1, SpanScratch& scratch) const;
    void ComposeRows(const WorldTarget& target, int y0, int y1, SpanScratch& scratch) const;
    // How this frame's picture compares with the kept one; for `Rows`, `_dirty` holds the rows
    // that differ.
    Match CompareWithKept(int width, int height);

    std::vector<Pass> _passes;
    std::vector<Draw> _draws;
    std::vector<const Coverage*> _acting;
    std::vector<const Coverage*> _passCoverage;
    // Kept from frame to frame; an entry's address stays while it lives (the passes point at it).
    std::vector<std::unique_ptr<Coverage>> _coverage;
    std::vector<std::uint8_t> _coverageRow;
    std::uint64_t _frame = 0;
    std::uint64_t _coverageBuilds = 0;
    SpanScratch _scratch;

    // The picture the kept rows are composed from (or, before they are, the last frame's), and the
    // rows themselves, bottom first, `_keptWidth` words each: each band writes its own rows.
    Rows _rows = Rows::Compose;
    // No passes in the last frame (that called KeepRows since ForgetRows), and none in this one.
    bool _withoutBefore = false;
    bool _stillWithout = false;
    bool _keptPicture = false;
    bool _keptFilled = false;
    int _keptWidth = 0;
    int _keptHeight = 0;
    std::uint64_t _keptCoverageBuilds = 0;
    std::vector<Pass> _keptPasses;
    std::vector<Draw> _keptDraws;
    std::vector<const Coverage*> _keptActing;
    mutable std::vector<std::uint32_t> _keptRows;
    // Rows [first, last) drawn again in a frame that keeps the rest: sorted, apart.
    std::vector<PixelRun> _dirty;
};

} // namespace Platform::Engine::Detail
