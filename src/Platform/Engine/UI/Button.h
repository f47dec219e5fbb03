#pragma once

#include "Platform/Engine/UI/Selectable.h"
#include "Platform/Engine/UI/UIEvent.h"

namespace Platform::Engine
{

// A control that raises `OnClick` when the player clicks it (press and release on it, with no
// drag in between) while it can be operated; it is selected first.
class Button : public Selectable
{
public:
    UIEvent<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UIEvent<> _onClick{this};
};

} // namespace Platform::Engine
