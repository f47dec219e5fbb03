#pragma once

#include "Views/Popup/BlockerPopup.h"

namespace Drapo::PresentationLayer::Views::Popup
{

// The blocking notice that stops the game (forced update, maintenance): a blocker that keeps the
// colours of its template whatever the model's colour.
class GameProcessingPopup : public BlockerPopup
{
protected:
    void ApplyScheme() override {}
};

} // namespace Drapo::PresentationLayer::Views::Popup
