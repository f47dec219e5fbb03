#pragma once

#include "Platform/Engine/Template.h"
#include "Views/DressUp/Partners/PartnerDialog.h"

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs
{

// The partner dialog in code: over a dimmed screen, a panel with the item's large picture (its
// spinner, and a fade that reveals it), the header, the description, the shop button and a
// close button.
class PartnerTemplates
{
public:
    static Platform::Engine::TypedTemplate<PartnerDialog> Dialog();
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs
