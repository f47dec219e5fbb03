#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/UIBehaviour.h"
#include "Platform/Engine/Vector2.h"

#include <vector>

namespace Platform::Engine
{

namespace Detail
{
class CanvasUpdate;
} // namespace Detail

// The root of a screen of UI, drawn over the world. A root canvas (one with no enabled canvas
// above it) is scaled to the screen: its rectangle is the screen in canvas units, where the
// reference resolution's width (1125 × 2436 unless set) spans the screen's width, and its world
// space is the screen's pixels (so world x, y is a screen position). The scale follows the
// screen at every layout pass.
//
// Draw order: the root canvases, and nested canvases that override sorting, are separate layers,
// drawn by ascending sorting order (equal orders in the order they were enabled); inside a layer
// the elements are drawn depth first, a parent before its children and later siblings on top.
// Touches are tested front to back (the event system).
//
// The layout pass of every frame's render phase, run while any canvas is enabled, rescales the
// root canvases and rebuilds the marked layouts (LayoutRebuilder); `ForceUpdateCanvases` runs it
// at once. Main thread only.
class Canvas final : public UIBehaviour
{
public:
    Detail::CanvasRole GetCanvasRole() const override { return Detail::CanvasRole::Canvas; }
    ~Canvas() override;

    static constexpr Vector2 DefaultReferenceResolution{1125.0f, 2436.0f};
    // Sprite pixels per canvas unit at a sprite's own 100 pixels per unit.
    static constexpr float ReferencePixelsPerUnit = 100.0f;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int value);
    // For a nested canvas: draw (and take touches) as a layer of its own, by its sorting order.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);

    // The camera the canvas is set to (kept, not used for drawing: the canvases draw in screen
    // space); null until set or once the camera is gone.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    // Both sides positive (ArgumentOutOfRangeException otherwise).
    void SetReferenceResolution(Vector2 value);

    // No enabled canvas above this one.
    bool IsRootCanvas() const;
    // The root canvas this one belongs to (itself for a root).
    Canvas& RootCanvas();
    // Screen pixels per canvas unit of the root canvas.
    float ScaleFactor() const;
    // The screen's size in the root canvas's units.
    Vector2 ScreenSizeInCanvasUnits() const;

    // The graphics of this canvas's layer in draw order (back to front): active and enabled ones
    // below it, without the subtrees of nested canvases that sort on their own.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // The enabled canvases that are layers (roots, and nested ones that override sorting), back
    // to front.
    static std::vector<Canvas*> LayersInDrawOrder();
    // Runs the layout pass now.
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class Detail::CanvasUpdate;

    bool IsLayer() const { return IsRootCanvas() || _overrideSorting; }
    // Places a root canvas on the screen at the current scale.
    void UpdateScale();

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Vector2 _referenceResolution = DefaultReferenceResolution;
    Ref<Camera> _worldCamera;
};

} // namespace Platform::Engine
