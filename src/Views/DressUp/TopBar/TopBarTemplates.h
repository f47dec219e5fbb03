#pragma once

#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/DressUp/Hints/HintView.h"
#include "Views/DressUp/TopBar/CheckerView.h"
#include "Views/DressUp/TopBar/ExitButtonView.h"
#include "Views/DressUp/TopBar/TuckView.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
{

// The dress-up scene's top bar pieces and its hint popups, made in code.
class TopBarTemplates
{
public:
    static constexpr float CheckerSide = 210.0f;
    static constexpr float HintHeight = 460.0f;

    // "Checker": the round submit button with its track, ring, glow, fill, caption and the
    // tutorial's waves; not submittable and empty.
    static Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::TopBar::CheckerView> Checker();
    // "Tuck": the round tuck toggle with its tucked and untucked pictures.
    static Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::TopBar::TuckView> Tuck();
    // "Exit": the back button bearing the challenge's name.
    static Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::TopBar::ExitButtonView> Exit();
    // "Hint<type>": a card of one hint type with its popup (title, message, close buttons and,
    // for the dress-up issues, the dress-code button), the popup off.
    static Platform::Engine::TypedTemplate<::Drapo::DressUp::Views::HintView>
    Hint(ApplicationLayer::DressUpServices::Hints::HintType type);

    // Puts the pieces into the scene's places of the top bar (the exit and the undo and redo
    // buttons into "UndoRedoPlace", the bonus sliders under the bar's left end, the
    // dress-code total and the glam bar into "DressCodePlace", the tuck toggle into
    // "CurrencyBarPlace", the checker into "CheckerPlace") and a card of every hint type into
    // `hints`.
    static void Populate(Platform::Engine::RectTransform& topBar, Platform::Engine::RectTransform& hints);
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
