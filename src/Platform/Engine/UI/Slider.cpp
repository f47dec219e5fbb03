/*
 * Keeps a value inside its range and mirrors it in the fill and handle anchors. Every value change
 * goes through Set, which clamps, stores, redraws and then optionally notifies. Pointer input
 * takes the same path: UpdateDrag turns the screen position into a fraction of the handle's or
 * fill's parent rectangle, and SetNormalizedValue maps that fraction onto the range.
 */
#include "Platform/Engine/UI/Slider.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine
{

namespace
{

RectTransform* ParentRectOf(RectTransform* rect)
{
    return rect != nullptr ? dynamic_cast<RectTransform*>(rect->Parent()) : nullptr;
}

} // namespace

void Slider::SetMinValue(float value)
{
    if (_minValue == value)
        return;
    _minValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    if (_maxValue == value)
        return;
    _maxValue = value;
    Set(_value, true);
    // Set returns early when the value itself is unchanged, yet its place in the range has moved:
    // with minimum 0 and value 0.5, raising the maximum from 1 to 2 moves the handle from 0.5 to
    // 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value)
{
    if (_wholeNumbers == value)
        return;
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction value)
{
    if (_direction == value)
        return;
    _direction = value;
    UpdateVisuals();
}

float Slider::NormalizedValue() const
{
    if (std::fabs(_maxValue - _minValue) < 1e-6f)
        return 0.0f;
    // A range with minimum above maximum works as well: from 10 to 0, the value 7 gives -3 / -10 =
    // 0.3.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value)
{
    // std::clamp would let NaN through, so it is mapped to the start of the range first.
    value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    SetValue(_minValue + (_maxValue - _minValue) * value);
}

void Slider::SetFillRect(RectTransform* value)
{
    _fillRect = Ref<RectTransform>(value);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* value)
{
    _handleRect = Ref<RectTransform>(value);
    UpdateVisuals();
}

int Slider::Axis() const
{
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const
{
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Slider::ClampValue(float value) const
{
    if (std::isnan(value))
        value = _minValue;
    // std::clamp requires low <= high, so the bounds are sorted in case minimum exceeds maximum.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    float clamped = std::clamp(value, low, high);
    if (_wholeNumbers)
        clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify)
{
    const float clamped = ClampValue(value);
    // Dragging within the same whole number, or past an end of the range, therefore raises no
    // repeated events.
    if (_value == clamped)
        return;
    _value = clamped;
    // Redrawn before notifying, so listeners find the fill and handle already at the new value.
    UpdateVisuals();
    if (notify)
        _onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals()
{
    const float normalized = NormalizedValue();
    const int axis = Axis();
    if (RectTransform* fill = _fillRect.Get())
    {
        auto* image = fill->GetGameObject().GetComponent<Image>();
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        // A filled image shows the value by its fill amount, so its anchors stay stretched over
        // the whole parent. Otherwise 0.3 spans anchors 0 to 0.3, or 0.7 to 1 when reversed.
        if (image != nullptr && image->GetType() == Image::Type::Filled)
            image->SetFillAmount(normalized);
        else if (Reversed())
            anchorMin[axis] = 1.0f - normalized;
        else
            anchorMax[axis] = normalized;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = _handleRect.Get())
    {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        // Equal anchors pin the handle to one point along the axis, while it still stretches
        // across the other.
        anchorMin[axis] = anchorMax[axis] = Reversed() ? 1.0f - normalized : normalized;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Brings the stored value into range without raising an event, since enabling is not a change
    // by the player.
    Set(_value, false);
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag())
        return;
    Selectable::OnPointerDown(eventData);
    // Without this reset, a press beside the handle would inherit the offset of an earlier grab.
    _grabOffset = Vector2{};
    RectTransform* handle = _handleRect.Get();
    if (handle != nullptr && ParentRectOf(handle) != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.PressPosition()))
    {
        // Grabbing the handle off its centre keeps that point under the finger.
        if (auto local =
                RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.PressPosition()))
            _grabOffset = *local;
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (!MayDrag())
        return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // Without the threshold, the handle follows small movements too.
    eventData.SetUseDragThreshold(false);
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    RectTransform* area = ParentRectOf(_handleRect.Get());
    if (area == nullptr)
        area = ParentRectOf(_fillRect.Get());
    if (area == nullptr)
        return;
    const int axis = Axis();
    const Rect rect = area->Rect();
    const float size = axis == 0 ? rect.width : rect.height;
    // Written as a negation so that a NaN size is rejected along with zero and negative ones.
    if (!(size > 0.0f))
        return;
    auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.Position());
    if (!local)
        return;
    const float start = axis == 0 ? rect.x : rect.y;
    // With rect.x -100, width 200 and a local x of 20, this gives 120 / 200 = 0.6; a grab offset
    // of 10 makes it 0.55.
    const float along = ((*local)[axis] - start - _grabOffset[axis]) / size;
    const float normalized = std::clamp(along, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - normalized : normalized);
}

} // namespace Platform::Engine
