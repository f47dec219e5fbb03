#pragma once

// The canvases' half of the software path: the canvas layers (back to front) drawn by a blitter
// of our own into the frame's premultiplied pixels: images, raw images and the rendered runs of
// labels, each cut by the rect masks and scroll viewports above it and faded by the canvas groups
// above it.
//
// Like the sprite world, a frame runs in two steps. `Prepare` walks the layers on the main thread
// and freezes what they draw as a list of commands: an axis-aligned rectangle of a picture
// (simple, sliced, tiled and horizontally or vertically filled images, raw images, text runs and
// inline sprites), sampled point by point or bilinearly, or the triangles of what is turned or
// filled radially. A picture drawn at its own size lands on whole pixels, so that it stays crisp.
// A pixel belongs to a rectangle or a triangle when its centre lies inside it (a triangle's edges
// shared by a neighbour go to exactly one of the two), and to the clip when it lies inside the
// clip's rectangle rounded to whole pixels. `DrawRows` then draws any band of rows from that list,
// on any thread, the same pixels whatever the split.
//
// It keeps the commands of each layer while nothing in it changed (Detail/ChangeStamps.h: its
// root's subtree and its parents' own state, the pictures it reads, the list of layers and the
// screen's size), so a still layer costs no walk. It keeps the rendered runs of each label while
// the label stays the same and drops those not drawn for a while, and likewise the resampled rows
// of each picture drawn at a fixed size other than its own; pictures are read through their
// textures' premultiplied copies. Its buffers are kept from frame to frame, so a frame of the
// same canvases allocates nothing.
//
// It also knows whether the frame renderer's target holds the last frame whole (`BeginFrame`,
// `FrameDrawn`), and which rows of the layers differ from the last frame's (`ChangedRows`): over
// the last frame drawn whole, the frame renderer draws only the rows where the layers or the
// world (WorldCompositor::ChangedRows) differ, and none when nothing does. Rendering room only.

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Rendering/Detail/CanvasMesh.h"
#include "Platform/Engine/Rendering/Detail/SpanSampler.h"

#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Platform::Engine::Detail
{

class CanvasRenderer
{
public:
    CanvasRenderer();
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    // Main thread: freezes what the canvas layers draw on a target of this size.
    void Prepare(int width, int height);
    // Main thread, after Prepare: when the layers are the last frame's but for some made again
    // whose commands are the last frame's in number and pictures, the rows (top first, sorted and
    // apart) that the commands differing from the last frame's reach, before and after: the
    // other rows draw the last frame's pixels again. Null when anything else changed; empty when
    // nothing did.
    const std::vector<PixelRun>* ChangedRows() const { return _rowsKnown ? &_changed : nullptr; }

    // The frame renderer's target as far as the canvases know it. Main thread. `BeginFrame`
    // first in every frame: returns whether the target holds the last frame whole (every row of
    // it drawn); from then until `FrameDrawn` it is taken not to. `FrameDrawn` once every row of
    // the frame that differs from the last one is drawn: `rows` of them, 0 for a frame left as it
    // was because its pixels are the last frame's.
    bool BeginFrame();
    void FrameDrawn(int rows);
    // Frames left as they were since the process started, and the rows the last frame drew (for
    // tests of what is drawn again).
    static std::uint64_t FramesKept();
    static int RowsDrawnLast();
    // Any thread: draws rows [y0, y1) (top first) of the frozen layers over `frame`, rows of
    // `width` words.
    void DrawRows(std::uint32_t* frame, int y0, int y1, SpanScratch& scratch) const;
    // The same pixel by pixel, each sampled and blended on its own (DrawSpanPlain): the reference
    // the fast rows must match.
    void DrawRowsPlain(std::uint32_t* frame, int y0, int y1) const;

private:
    // A screen rectangle in the target's pixels (y down), or none: nothing cut.
    struct Clip
    {
        bool active = false;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

        Clip Intersect(const Clip& other) const;
        bool Empty() const { return active && (x1 <= x0 || y1 <= y0); }
    };
    // Whole pixels [x0, x1) × [y0, y1).
    struct PixelBox
    {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // The rows of samples of a rectangle of a picture drawn at other than its own size, kept while
    // it is drawn the same: the same picture at the same content, read from the same texels at the
    // same points of every row. The band that draws a row fills its slot, later frames blend the
    // kept samples, the same words the sampler would give again.
    struct SampleKey
    {
        std::uint64_t content = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool bilinear = false;
        int count = 0;
        std::int32_t u = 0, du = 0;
        int rowFirst = 0, rowLast = 0;
        float vTop = 0, top = 0, dv = 0;

        bool operator==(const SampleKey&) const = default;
    };
    struct SampleKeyHash
    {
        std::size_t operator()(const SampleKey& key) const;
    };
    struct SampleRows
    {
        std::uint64_t usedFrame = 0;
        std::vector<std::uint32_t> samples;
        // Per row: 0 not sampled yet, 1 sampled into its slot, 2 read straight from the picture.
        std::vector<std::uint8_t> state;
    };
    // The texel rows of a picture resampled along a row as a rectangle drawn at other than its
    // own width reads them (the same texels, columns and steps), kept while it is drawn so: a
    // bilinear row of samples is the vertical blend of the two rows it falls between, the same
    // words the sampler gives, so a rectangle moved up or down (a list scrolled) blends two kept
    // rows instead of resampling. Rows are filled by the band that first needs them (a band that
    // finds one being filled samples on its own), and stay filled: the key holds the content.
    struct ColumnKey
    {
        std::uint64_t content = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int count = 0;
        std::int32_t u = 0, du = 0;

        bool operator==(const ColumnKey&) const = default;
    };
    struct ColumnKeyHash
    {
        std::size_t operator()(const ColumnKey& key) const;
    };
    struct ColumnRows
    {
        explicit ColumnRows(std::size_t rows, int count)
            : samples(rows * static_cast<std::size_t>(count)), state(rows)
        {
        }
        std::uint64_t usedFrame = 0;
        std::vector<std::uint32_t> samples;
        // Per texel row (from the key's y0): 0 not resampled, 1 being resampled, 2 resampled.
        std::vector<std::atomic<std::uint8_t>> state;
    };
    struct Command
    {
        // Null pixels and coverage: a plain colour.
        TexelSource source;
        std::uint32_t tint = 0;
        bool plain = false;
        // The pixels it may touch: the clip within the target and, for a rectangle, its pixels.
        PixelBox box;
        // A rectangle: the texel point of the first column's centre, and the steps.
        float u = 0, du = 0, vTop = 0, top = 0, dv = 0;
        // Triangles: [firstTriangle, firstTriangle + triangleCount) of the frame's triangles.
        std::uint32_t firstTriangle = 0;
        std::uint32_t triangleCount = 0;
        // A rectangle of a picture: its texture's content version, and the kept rows of samples
        // (written by the bands that draw its rows), if any.
        std::uint64_t content = 0;
        SampleRows* rows = nullptr;
        // Its picture's texel rows resampled along its rows, if kept, and whether they may be
        // (ColumnsFit).
        ColumnRows* columns = nullptr;
        bool columnar = false;
        // A label's rendered text: the rendering its coverage comes from (LabelEntry::rendering).
        std::uint64_t rendering = 0;
        // The content version of the picture whose pixels it reads (0: none), so that a command
        // that reads the same pixels reads the same picture.
        std::uint64_t picture = 0;
        // What made it (its image, raw image or label) and its place among that one's commands:
        // a command is matched with the last frame's command of the same maker and place.
        const Component* owner = nullptr;
        std::uint32_t part = 0;
    };
    struct Triangle
    {
        // Corners in 256ths of a pixel, counter-clockwise on the screen.
        std::int64_t x[3], y[3];
        // Texel point = (u0 + ux·x + uy·y, v0 + vx·x + vy·y) at a screen point in pixels.
        float u0, ux, uy, v0, vx, vy;
        int rowFirst, rowLast;
    };
    struct LabelPiece
    {
        // The rendered text (one coverage byte per pixel, rows top first); empty for an inline sprite.
        std::vector<std::uint8_t> coverage;
        int pixelWidth = 0;
        int pixelHeight = 0;
        std::size_t run = 0;
        // In the label's rectangle, canvas units from its top-left corner, y down.
        float x = 0, y = 0, width = 0, height = 0;
    };
    struct LabelEntry
    {
        Ref<Label> label;
        std::uint64_t revision = 0;
        float width = 0, height = 0, pixelScale = 0;
        std::uint64_t usedFrame = 0;
        // Numbers every rendering of the pieces apart (their coverage keeps its room).
        std::uint64_t rendering = 0;
        std::vector<LabelPiece> pieces;
    };
    // A picture a layer's commands read, as it was when they were made.
    struct TextureUse
    {
        const Texture2D* texture = nullptr;
        std::uint64_t content = 0;
        int width = 0, height = 0;
        FilterMode filter{};
    };
    // What one layer draws: its commands (their triangles numbered in its own list), kept while
    // nothing it was made from changed.
    struct Layer
    {
        const Canvas* canvas = nullptr;
        // The epoch it was made in; 0: made in a frame that could not finish it (kept never).
        std::uint64_t built = 0;
        std::vector<Command> commands;
        std::vector<Triangle> triangles;
        std::vector<TextureUse> textures;
        std::vector<LabelEntry*> labels;
    };

    void PrepareLayer(const Canvas& canvas);
    bool Unchanged(const Layer& layer) const;
    // Adds to _changed the rows of the commands of `layer`, made again, that differ from the
    // last frame's (_before): those matched by maker and place whose fields differ, and those
    // without a match (shown or hidden since). False when too many differ.
    bool AddChangedRows(const Layer& layer);
    // Whether the last frame's commands from `from` on hold one of the maker and place of `command`.
    bool MadeBefore(const Command& command, std::size_t from);
    void Push(Command& command);
    // A kept layer: its labels and rows of samples stay in use.
    void Reuse(Layer& layer);
    void UseTexture(const Texture2D& texture);
    void Visit(const GameObject& object, Clip clip, float alpha);
    void AddImage(const Image& image, const Clip& clip, float alpha);
    void AddRawImage(const RawImage& image, const Clip& clip, float alpha);
    void AddLabel(const Label& label, Clip clip, float alpha);
    LabelEntry& Rendered(const Label& label, float pixelScale);
    // Adds the mesh's shapes, placed by `toWorld`, drawing `source` (null: a plain colour) of
    // `columns` × `rows` texels, whose texture coordinates the mesh's are fractions of.
    // `content`: the picture's texture's content version (0: its rows are not kept).
    void AddMesh(const TexelSource* source, int columns, int rows, const Matrix4x4& toWorld,
                 const Color& color, const Clip& clip, std::uint64_t content = 0);
    void AddQuad(const Command& base, const MeshVertex& low, const MeshVertex& high, const Matrix4x4& toWorld,
                 int columns, int rows);
    void AddTriangles(const Command& base, const MeshVertex* const* corners, std::size_t count,
                      const Matrix4x4& toWorld, int columns, int rows);
    Clip ScreenRect(const RectTransform& rect) const;
    // Calls draw(command, y, pixels, count, u, du, v, dv) for every span of rows [y0, y1) in draw
    // order: the pixels each command covers there, with the fixed-point texel point of the first.
    template <typename Draw> void WalkSpans(std::uint32_t* frame, int y0, int y1, Draw&& draw) const;
    template <typename Draw>
    void WalkTriangles(const Command& command, const std::vector<Triangle>& triangles, std::uint32_t* frame,
                       int y0, int y1, Draw& draw) const;
    // `record`: a key not kept is noted, to be kept if it is drawn again next frame.
    void KeepSamples(Command& command, bool record = true);
    void KeepColumns(Command& command);
    static bool ColumnsFit(const Command& command);
    // The samples of the row at `v` of a command with kept columns: the kept texel rows blended
    // (filling them first), or null when another band is filling one of them.
    static const std::uint32_t* FromColumns(const Command& command, int count, std::int32_t u,
                                            std::int32_t du, std::int32_t v, std::uint32_t* out);
    void Sweep();

    int _width = 0;
    int _height = 0;
    std::uint64_t _frame = 0;
    bool _targetWhole = false;
    bool _rowsKnown = false;
    std::uint64_t _renderings = 0;
    std::vector<PixelRun> _changed;
    // The maker of the commands being added.
    const Component* _owner = nullptr;
    // The last frame's commands of the layer being compared by maker and place (sorted; made
    // when the two lists first part).
    struct CommandKey
    {
        const Component* owner = nullptr;
        std::uint32_t part = 0;
        std::size_t index = 0;
    };
    std::vector<CommandKey> _keysBefore;
    bool _keysMade = false;
    // The last frame's commands of the layer being made again, kept to compare (buffers swapped
    // with the layer's, so that a frame allocates nothing).
    Layer _before;
    std::unordered_map<const Label*, LabelEntry> _labels;
    std::unordered_map<SampleKey, SampleRows, SampleKeyHash> _samples;
    // Rows are kept from the second frame in a row that draws a key, so that a picture that moves
    // or changes every frame (a list flung, a tween) costs no allocation: the keys without kept
    // rows drawn this frame and in the last one, with their hashes (the last one's sorted).
    std::vector<std::pair<std::size_t, SampleKey>> _missed;
    std::vector<std::pair<std::size_t, SampleKey>> _missedBefore;
    // Likewise the resampled texel rows, kept from a key's second frame among the last three (so
    // that a picture moved to and fro keeps both places).
    std::unordered_map<ColumnKey, ColumnRows, ColumnKeyHash> _columns;
    std::vector<std::pair<std::size_t, ColumnKey>> _columnsMissed;
    std::vector<std::pair<std::size_t, ColumnKey>> _columnsMissedBefore;
    std::vector<std::pair<std::size_t, ColumnKey>> _columnsMissedEarlier;
    // The frame's picture: [0, _layerCount) of the layers, back to front; the one being made.
    std::vector<Layer> _drawn;
    std::size_t _layerCount = 0;
    Layer* _building = nullptr;
    // Buffers kept from frame to frame.
    CanvasMesh _mesh;
    std::vector<const MeshVertex*> _corners;
    std::vector<const Canvas*> _layers;
    std::vector<const Canvas*> _layersBefore;
    std::vector<const RectTransform*> _views;
};

} // namespace Platform::Engine::Detail
