#pragma once

#include "Platform/Engine/Template.h"
#include "Views/DressUp/ClothesPanel/BonusesPanel.h"
#include "Views/DressUp/Dialogs/Bonuses/BonusesDialog.h"
#include "Views/DressUp/Story/StoryView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
{

// The dress-up screen's bonus sliders with the button of their dialog, the dialog, and the undo
// and redo buttons, made in code.
class BonusesTemplates
{
public:
    // "Bonuses": the season and unworn sliders, labelled, and the "?" button of the dialog.
    static Platform::Engine::TypedTemplate<BonusesPanel> Panel();
    // "BonusesDialog": what the two bonuses are, over a dimmed screen, with its close button.
    static Platform::Engine::TypedTemplate<::Drapo::PresentationLayer::Views::DressUp::Dialogs::Bonuses::BonusesDialog>
    Dialog();
    // "Story": the undo and redo buttons side by side.
    static Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::Story::StoryView> Story();
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
