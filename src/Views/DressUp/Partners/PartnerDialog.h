#pragma once

#include "Api/Partners/PartnerModels.h"
#include "Framework/Dialogs/BaseTargetDialog.h"

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs
{

// The partner dialog, shown with the tapped partner item and its brand's settings.
class PartnerDialog : public Framework::Dialogs::BaseTargetDialog<ApplicationLayer::Partners::PartnerDialogModel>
{
public:
    const ApplicationLayer::Partners::PartnerDialogModel& Model() const { return Target(); }
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs
