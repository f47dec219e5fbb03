/*
 * Defines the states and the two conversions to and from the engine's selection states. The
 * conversions undo each other for the five named states: Pressed becomes the engine's Pressed and
 * comes back as Pressed.
 */
#pragma once

#include "Platform/Engine/UI/Selectable.h"

#include <cstdint>

namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
{

// The visual states a screen drives a control into, by the system's own numbering; they map one
// to one, by name, onto the engine's selection states.
enum class ControlledState : std::int32_t
{
    // The values are written out so that reordering the lines does not change a state's number.
    Highlighted = 0,
    Pressed = 1,
    Normal = 2,
    Disabled = 3,
    Selected = 4,
};

namespace Detail
{

constexpr Platform::Engine::SelectionState ToSelectionState(ControlledState state)
{
    switch (state)
    {
    case ControlledState::Highlighted:
        return Platform::Engine::SelectionState::Highlighted;
    case ControlledState::Pressed:
        return Platform::Engine::SelectionState::Pressed;
    case ControlledState::Disabled:
        return Platform::Engine::SelectionState::Disabled;
    case ControlledState::Selected:
        return Platform::Engine::SelectionState::Selected;
    case ControlledState::Normal:
    // A number outside the named states, such as 7 cast to the enum, ends up as Normal instead of
    // leaving the function without a result.
    default:
        return Platform::Engine::SelectionState::Normal;
    }
}

// The reverse of `ToSelectionState`; a case added to one needs its counterpart in the other, or a
// round trip would fall back to Normal.
constexpr ControlledState ToControlledState(Platform::Engine::SelectionState state)
{
    switch (state)
    {
    case Platform::Engine::SelectionState::Highlighted:
        return ControlledState::Highlighted;
    case Platform::Engine::SelectionState::Pressed:
        return ControlledState::Pressed;
    case Platform::Engine::SelectionState::Disabled:
        return ControlledState::Disabled;
    case Platform::Engine::SelectionState::Selected:
        return ControlledState::Selected;
    case Platform::Engine::SelectionState::Normal:
    default:
        return ControlledState::Normal;
    }
}

} // namespace Detail

} // namespace Drapo::PresentationLayer::Views::Common::ExtendedButtons
