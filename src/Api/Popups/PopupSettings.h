#pragma once

#include "Platform/Engine/Color.h"

namespace Drapo::Api::Popups
{

// The colours of a popup painted by its model's colour: the background image, the description
// text and the action button's label.
struct ColorScheme
{
    Platform::Engine::Color Background;
    Platform::Engine::Color Description;
    Platform::Engine::Color Action;
};

// The popups' settings, scene data of the popup hub's installer, shared read-only. The numbers
// keep their defaults where the scene data sets nothing.
struct PopupSettings
{
    // Seconds a float popup stays while more floats wait behind it.
    float MinFloatPopupTime = 2.0f;
    // Seconds a float popup stays when no other float waits.
    float MaxFloatPopupTime = 4.0f;
    // Layout units between the screen edge and a shown float popup; also its slide distance.
    float FloatPopupIndent = 4.0f;
    ColorScheme YellowScheme;
    ColorScheme BlackScheme;
};

} // namespace Drapo::Api::Popups
