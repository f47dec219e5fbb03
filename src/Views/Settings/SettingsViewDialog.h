#pragma once

#include "Framework/Dialogs/BaseNoTargetDialog.h"

namespace Drapo::PresentationLayer::Views::Settings
{

// The settings panel, shown from the home screen's top menu.
class SettingsViewDialog : public ::Framework::Dialogs::BaseNoTargetDialog
{
};

} // namespace Drapo::PresentationLayer::Views::Settings
