#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Input/EventInterfaces.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/UIBehaviour.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Platform/Engine/Vector2.h"

namespace Platform::Engine
{

// A content rectangle that the player drags (or scrolls with the wheel) inside a viewport (the
// scroll view's own rectangle unless one is set), on the axes that are enabled. The normalized
// position is the viewport's place along the hidden part of the content: 0 at the left or the
// bottom, 1 at the right or the top (a content smaller than the viewport reads 0 or 1).
//
// Elastic movement lets the content be dragged past its ends, against a growing resistance, so
// that the normalized position reads below 0 or above 1; released, it springs back over the next
// frames (a critically damped spring over `Elasticity` seconds). With inertia the content keeps
// the velocity of the drag after release and slows down by `DecelerationRate` per second; a new
// press stops it. Clamped movement never passes the ends; unrestricted has none.
//
// `OnValueChanged` is raised, with the normalized position, in LateUpdate of every frame in which
// the content or the viewport moved or changed size; code may raise it too (an animated scroll
// does, on every step). Main thread only.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    Detail::CanvasRole GetCanvasRole() const override { return Detail::CanvasRole::ScrollRect; }
    enum class MovementType
    {
        Unrestricted = 0,
        Elastic = 1,
        Clamped = 2,
    };

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* value) { _content = Ref<RectTransform>(value); }
    RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* value);
    // The viewport, or this scroll view's own rectangle.
    RectTransform& ViewRect() const;

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    ::Platform::Engine::ScrollRect::MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType value) { _movementType = value; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The share of the velocity kept after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    // Canvas units per step of the wheel.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }

    // In canvas units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 value) { _velocity = value; }
    void StopMovement() { _velocity = Vector2{}; }

    Vector2 NormalizedPosition() const;
    // Moves the content at once (and stops the movement along the axis); the change is reported
    // by the next LateUpdate.
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    UIEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds
    {
        Vector2 min;
        Vector2 max;

        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    void SetNormalizedPositionOnAxis(float value, int axis);
    void UpdateBounds() const;
    Bounds ContentBoundsInView() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdatePrevData();
    void EnsureLayoutHasRebuilt() const;
    static float RubberDelta(float overStretching, float viewSize);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;
    UIEvent<Vector2> _onValueChanged{this};

    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStartLocalCursor;
    Vector2 _contentStartPosition;
    // Bounds in the viewport's space, refreshed on use.
    mutable Bounds _viewBounds;
    mutable Bounds _contentBounds;
    Bounds _prevViewBounds;
    Bounds _prevContentBounds;
    Vector2 _prevPosition;
};

} // namespace Platform::Engine
