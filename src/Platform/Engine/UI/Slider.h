#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Selectable.h"
#include "Platform/Engine/UI/UIEvent.h"

namespace Platform::Engine
{

// A value between a minimum and a maximum, shown by a fill rectangle (stretched from the start
// to the value along the direction, or a filled image's fill amount) and a handle placed at the
// value, both inside their parents' rectangles. The player sets it by pressing or dragging in the
// handle's area (or the fill's, without a handle); a press on the handle keeps the grab point.
// `SetValue` (and the player) raise `OnValueChanged` when the value changes; the value is clamped
// to the range, and rounded with `WholeNumbers`.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
{
public:
    enum class Direction
    {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3,
    };

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    ::Platform::Engine::Slider::Direction GetDirection() const { return _direction; }
    void SetDirection(Direction value);

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's place in the range, 0 to 1 (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    UIEvent<float>& OnValueChanged() { return _onValueChanged; }

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* value);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

private:
    int Axis() const;
    bool Reversed() const;
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag() const { return IsActiveAndEnabled() && IsInteractable(); }

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Vector2 _grabOffset;
    UIEvent<float> _onValueChanged{this};
};

} // namespace Platform::Engine
