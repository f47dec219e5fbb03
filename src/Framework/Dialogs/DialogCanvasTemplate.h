#pragma once

#include "Platform/Engine/Template.h"

namespace Framework::Dialogs
{

// The dialog canvas, made in code: a root canvas over the screen, drawn above the scenes'
// canvases (`SortingOrder`), under which the registry places every dialog.
class DialogCanvasTemplate
{
public:
    static constexpr int SortingOrder = 100;

    static Platform::Engine::Template Create();
};

} // namespace Framework::Dialogs
