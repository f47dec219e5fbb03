#pragma once

#include "Platform/Engine/Color.h"

// The colours of a sub-header: active and disabled (a data asset).
struct SubHeaderData
{
    Platform::Engine::Color activeColor = Platform::Engine::Color::White();
    Platform::Engine::Color disabledColor = Platform::Engine::Color::White();
};
