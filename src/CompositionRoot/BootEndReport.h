#pragma once

// Tells the engine host when the boot has ended (the host counts only the first end of a run),
// so that a run given --frames-after-boot ends that many frames after the boot's last line.

#include "Platform/Core/Disposable.h"
#include "Platform/DI/Forward.h"

namespace Drapo::CompositionRoot
{

// Subscribes to the end of the container's boot; the handle ends the report. Nothing when the
// container's boot is not the game's own. Main thread only.
Platform::Disposable ReportBootEndToHost(Platform::DI::DiContainer& container);

} // namespace Drapo::CompositionRoot
