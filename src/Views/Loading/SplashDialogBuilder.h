#pragma once

#include "Platform/Engine/Transform.h"
#include "Views/Loading/SplashDialog.h"

namespace Drapo::PresentationLayer::Views::Loading
{

// Builds the splash on a canvas of the root scene: the cover (hidden until a boot starts) over
// the whole screen with the tip above the bar in the lower third, the support button below it
// and the version at the bottom. The splash is to be injected (SplashDialog::Construct) before
// its first frame.
class SplashDialogBuilder
{
public:
    static SplashDialog& Build(Platform::Engine::Transform& canvas);
};

} // namespace Drapo::PresentationLayer::Views::Loading
