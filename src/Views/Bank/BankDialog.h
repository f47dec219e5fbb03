#pragma once

#include "Framework/Dialogs/BaseNoTargetDialog.h"

namespace Drapo::PresentationLayer::Views::Bank
{

// The bank: the store's diamond packs and offers. Shown over a dialog that sends the player to
// buy diamonds.
class BankDialog : public Framework::Dialogs::BaseNoTargetDialog
{
};

} // namespace Drapo::PresentationLayer::Views::Bank
