#pragma once

#include "Platform/Engine/Template.h"
#include "Views/Loading/UIBlocker.h"

namespace Drapo::PresentationLayer::Views::Loading
{

// The blocker's template: a clear full-screen image that takes every tap while it shows. The
// back key does not close it.
class UIBlockerTemplate
{
public:
    static Platform::Engine::TypedTemplate<UIBlocker> Create();
};

} // namespace Drapo::PresentationLayer::Views::Loading
