#pragma once

#include "Framework/Dialogs/BaseNoTargetDialog.h"

namespace Drapo::PresentationLayer::Views::Loading
{

// The input blocker that transitions show while they work: a dialog without a model that only
// catches the taps behind it.
class UIBlocker final : public Framework::Dialogs::BaseNoTargetDialog
{
};

} // namespace Drapo::PresentationLayer::Views::Loading
