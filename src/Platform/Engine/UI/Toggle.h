#pragma once

#include "Platform/Engine/UI/Selectable.h"
#include "Platform/Engine/UI/UIEvent.h"

namespace Platform::Engine
{

// An on/off control. A click by the player flips it and raises `OnValueChanged` with the new
// value; code sets it without raising anything (`SetIsOnWithoutNotify`), so the event reports
// the player's changes only.
class Toggle : public Selectable
{
public:
    bool IsOn() const { return _isOn; }
    void SetIsOnWithoutNotify(bool value) { _isOn = value; }
    UIEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool _isOn = true;
    UIEvent<bool> _onValueChanged{this};
};

} // namespace Platform::Engine
