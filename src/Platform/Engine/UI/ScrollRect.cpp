/*
 * Moves a content rectangle inside a viewport by writing its anchored position, in answer to
 * drags, the wheel, code and its own movement over time. UpdateBounds measures both rectangles as
 * boxes in the viewport's space, and CalculateOffset reads those stored boxes, so they must be
 * fresh before it is called. OnBeginDrag records the start that OnDrag works from. LateUpdate
 * springs or glides the content while no drag is on, samples the velocity during one, and raises
 * the event when the state differs from what UpdatePrevData kept.
 */
#include "Platform/Engine/UI/ScrollRect.h"

#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/LayoutRebuilder.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Engine
{

namespace
{

// A critically damped spring toward `target` (the usual game formulation): moves `current` by a
// step of `deltaTime` and updates the speed it carries.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The floor keeps the division below finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target))
    {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

} // namespace

RectTransform& ScrollRect::ViewRect() const
{
    RectTransform* viewport = _viewport.Get();
    return viewport != nullptr ? *viewport : GetRectTransform();
}

float ScrollRect::RubberDelta(float overStretching, float viewSize)
{
    if (viewSize == 0.0f)
        return 0.0f;
    // Grows with the overstretch but stays below the view size: 100 past the end of a view of 100
    // gives about 35.5. The sign follows the overstretch.
    const float resistance = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
    return resistance * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

ScrollRect::Bounds ScrollRect::ContentBoundsInView() const
{
    RectTransform* content = _content.Get();
    if (content == nullptr)
        return {};
    // Going through world space allows for a content that is scaled, rotated or not a direct
    // child; the result is the box around its four corners.
    const Matrix4x4 toView = ViewRect().WorldToLocalMatrix();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : content->GetWorldCorners())
    {
        const Vector3 local = toView.MultiplyPoint3x4(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    return {min, max};
}

void ScrollRect::SetViewport(RectTransform* value)
{
    _viewport = Ref<RectTransform>(value);
    Detail::ChangeStamps::Mark(*this);
}

void ScrollRect::UpdateBounds() const
{
    const Rect view = ViewRect().Rect();
    _viewBounds = {{view.x, view.y}, {view.XMax(), view.YMax()}};
    RectTransform* content = _content.Get();
    if (content == nullptr)
    {
        _contentBounds = {};
        return;
    }
    _contentBounds = ContentBoundsInView();
    // A content smaller than the viewport counts as the viewport's size, placed by its pivot, so
    // that it rests where its pivot puts it.
    Vector2 size = _contentBounds.Size();
    Vector2 centre = (_contentBounds.min + _contentBounds.max) * 0.5f;
    const Vector2 viewSize = _viewBounds.Size();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis)
    {
        const float excess = viewSize[axis] - size[axis];
        if (excess > 0.0f)
        {
            // A content at 40 to 100 in a view of 0 to 100, with pivot 1, has an excess of 40: its
            // centre goes from 70 to 50 and the box becomes 0 to 100, still sharing the content's
            // upper edge.
            centre[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewSize[axis];
        }
    }
    _contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// Gives the correction that brings the content, once moved by `delta`, back to its nearest end, or
// zero within range. In a view of 0 to 100, a content at -20 to 180 moved by 30 would start at 10,
// so the offset is -10.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted)
        return offset;
    Vector2 min = _contentBounds.min;
    Vector2 max = _contentBounds.max;
    if (_horizontal)
    {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = _viewBounds.max.x - max.x;
        const float minOffset = _viewBounds.min.x - min.x;
        // UpdateBounds makes the content box at least as large as the view, so the two ends do not
        // both fall short and the order of the tests does not matter. The small tolerance keeps
        // rounding from counting as past an end.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (_vertical)
    {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = _viewBounds.max.y - max.y;
        const float minOffset = _viewBounds.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = _content.Get();
    if (content == nullptr)
        return;
    const Vector2 current = content->AnchoredPosition();
    // A disabled axis keeps its place here, so callers may compute both axes freely.
    if (!_horizontal)
        position.x = current.x;
    if (!_vertical)
        position.y = current.y;
    if (position == current)
        return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

// Copies the bounds as last measured, so UpdateBounds has to run before it.
void ScrollRect::UpdatePrevData()
{
    RectTransform* content = _content.Get();
    _prevPosition = content != nullptr ? content->AnchoredPosition() : Vector2{};
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
}

void ScrollRect::EnsureLayoutHasRebuilt() const
{
    // Marked layouts mean that sizes may be out of date. A call from within a rebuild goes on with
    // what is there instead of starting another update.
    if (!LayoutRebuilder::IsRebuilding() && LayoutRebuilder::HasMarked())
        Canvas::ForceUpdateCanvases();
}

Vector2 ScrollRect::NormalizedPosition() const
{
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    // The second call reads the anchored position afresh and so keeps what the first one set.
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() const
{
    UpdateBounds();
    const float content = _contentBounds.Size().x;
    const float view = _viewBounds.Size().x;
    // With nothing hidden there is no length to divide by, so the answer is one end or the other.
    if (content <= view || std::fabs(content - view) < 1e-4f)
        return _viewBounds.min.x > _contentBounds.min.x ? 1.0f : 0.0f;
    // A content at -50 to 250 in a view of 0 to 100 hides 200 and reads 50 / 200 = 0.25.
    return (_viewBounds.min.x - _contentBounds.min.x) / (content - view);
}

float ScrollRect::VerticalNormalizedPosition() const
{
    UpdateBounds();
    const float content = _contentBounds.Size().y;
    const float view = _viewBounds.Size().y;
    if (content <= view || std::fabs(content - view) < 1e-4f)
        return _viewBounds.min.y > _contentBounds.min.y ? 1.0f : 0.0f;
    // Past the bottom it goes negative: a content at 20 to 320 in a view of 0 to 100 reads -20 /
    // 200 = -0.1.
    return (_viewBounds.min.y - _contentBounds.min.y) / (content - view);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis)
{
    RectTransform* content = _content.Get();
    if (content == nullptr || std::isnan(value))
        return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hiddenLength = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    // Where the content's lower edge should be: value 0.25 with 200 hidden and a view starting at
    // 0 gives -50. The anchored position then moves by the distance from the present edge to that
    // one.
    const float contentBoundsMinPosition = _viewBounds.min[axis] - value * hiddenLength;
    Vector2 anchored = content->AnchoredPosition();
    const float newPosition = anchored[axis] + contentBoundsMinPosition - _contentBounds.min[axis];
    if (std::fabs(anchored[axis] - newPosition) > 0.01f)
    {
        anchored[axis] = newPosition;
        content->SetAnchoredPosition(anchored);
        // Otherwise LateUpdate would glide the content away from the place just set. A move of
        // 0.01 or less is dropped and leaves the velocity alone.
        _velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&)
{
    _velocity = Vector2{};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || _content.Get() == nullptr)
        return;
    UpdateBounds();
    _pointerStartLocalCursor =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position())
            .value_or(Vector2{});
    // OnDrag adds the whole cursor travel to this start, so resistance and rounding do not build
    // up from event to event.
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!_dragging || !IsActiveAndEnabled() || _content.Get() == nullptr)
        return;
    const auto localCursor =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position());
    if (!localCursor)
        return;
    UpdateBounds();
    Vector2 position = _contentStartPosition + (*localCursor - _pointerStartLocalCursor);
    // Past an end the content follows the finger less and less.
    const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    // This puts the content back at its end, where clamped movement leaves it. Elastic then gives
    // part back: 100 past in a view of 100 has offset -100 and a rubber delta of about -35.5, so
    // the content rests about 35.5 past.
    position += offset;
    if (_movementType == MovementType::Elastic)
    {
        if (offset.x != 0.0f)
            position.x -= RubberDelta(offset.x, _viewBounds.Size().x);
        if (offset.y != 0.0f)
            position.y -= RubberDelta(offset.y, _viewBounds.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    // The velocity sampled during the drag is kept, and LateUpdate glides on with it.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || _content.Get() == nullptr)
        return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.ScrollDelta();
    // The wheel turned up moves the content down, toward its top.
    delta.y *= -1.0f;
    if (_vertical && !_horizontal)
    {
        // With one axis enabled the larger of the two deltas drives it, so a sideways wheel still
        // scrolls a vertical view.
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical)
    {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (eventData.IsScrolling())
        _scrolling = true;
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // Elastic movement may pass the end here; LateUpdate springs it back.
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnEnable()
{
    UpdateBounds();
    // Sets the state to compare with, so that enabling alone does not count as a move.
    UpdatePrevData();
}

void ScrollRect::OnDisable()
{
    // Cleared so that a drag or glide cut short here does not carry on when the object is enabled
    // again.
    _dragging = false;
    _scrolling = false;
    _velocity = Vector2{};
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = _content.Get();
    if (content == nullptr)
        return;
    // Layout first, then bounds, then the offset: each step reads what the one before it produced.
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float deltaTime = static_cast<float>(Engine::Require().Driver().UnscaledDeltaTime().TotalSeconds());
    const Vector2 offset = CalculateOffset(Vector2{});
    if (!_dragging && (!(offset == Vector2{}) || !(_velocity == Vector2{})))
    {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis)
        {
            if (_movementType == MovementType::Elastic && offset[axis] != 0.0f)
            {
                // Springs back from past an end.
                float speed = _velocity[axis];
                float smoothTime = _elasticity;
                // A wheel step in this frame softens the spring, 0.1 becoming 0.3 seconds, so that
                // it pulls less against the wheel.
                if (_scrolling)
                    smoothTime *= 3.0f;
                position[axis] = SmoothDamp(content->AnchoredPosition()[axis],
                                            content->AnchoredPosition()[axis] + offset[axis], speed,
                                            smoothTime, deltaTime);
                // Ends the spring's slow tail; the same cut below ends the glide.
                if (std::fabs(speed) < 1.0f)
                    speed = 0.0f;
                _velocity[axis] = speed;
            }
            else if (_inertia)
            {
                // The power makes the slowdown independent of the frame rate: at 0.135, one frame
                // of 0.5 s or two of 0.25 s both leave about 0.37 of the velocity.
                _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
                if (std::fabs(_velocity[axis]) < 1.0f)
                    _velocity[axis] = 0.0f;
                position[axis] += _velocity[axis] * deltaTime;
            }
            else
            {
                _velocity[axis] = 0.0f;
            }
        }
        // The glide above does not look at the ends, so its step is cut back here.
        if (_movementType == MovementType::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }

    if (_dragging && _inertia && deltaTime > 0.0f)
    {
        const Vector2 newVelocity = (content->AnchoredPosition() - _prevPosition) / deltaTime;
        // Blended, not replaced, so that one uneven frame does not decide the throw: a frame of
        // 0.02 s moves the velocity a fifth of the way. A content held still loses its speed
        // before release.
        _velocity = Vector2::Lerp(_velocity, newVelocity, deltaTime * 10.0f);
    }

    if (!(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
        !(content->AnchoredPosition() == _prevPosition))
    {
        const Vector2 normalized = NormalizedPosition();
        _scrolling = false;
        // NOTE: what a listener moves is taken as seen: it raises no second event.
        _onValueChanged.Invoke(normalized);
        // A listener may have unset or destroyed the content.
        if (_content.Get() != nullptr)
            UpdatePrevData();
        return;
    }
    _scrolling = false;
}

} // namespace Platform::Engine
