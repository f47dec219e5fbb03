#pragma once

#include "Framework/Dialogs/BaseNoTargetDialog.h"

namespace Drapo::PresentationLayer::Views::Levels
{

// The plain screen shown while every unclaimed level reward is claimed at once; its content is
// its template's.
class BulkLevelupDialog : public Framework::Dialogs::BaseNoTargetDialog
{
};

} // namespace Drapo::PresentationLayer::Views::Levels
