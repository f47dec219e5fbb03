#pragma once

#include "Platform/Engine/Template.h"
#include "Views/Common/Dialogs/WaitingFullScreenLoader.h"

namespace Drapo::PresentationLayer::Views::Common::Dialogs
{

// The loader's template, made in code: a dark full-screen backdrop that catches every tap, the
// turning circle and the two pulsing shapes in the middle, and a show group that fades the whole
// in over 0.25 s. The back key does not close it.
class WaitingFullScreenLoaderTemplate
{
public:
    static constexpr float FadeInSeconds = 0.25f;

    static Platform::Engine::TypedTemplate<WaitingFullScreenLoader> Create();
};

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs
