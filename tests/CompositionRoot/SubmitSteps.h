#pragma once

// The whole-game players' way from a dressed look to its submission, one try a frame, each true
// once done: the checker's tap once it lets the look through, the submit dialog's send, then the
// dialog's way on (the offer's skip, or the result's button), and the dialog gone.

#include "DressUpScript.h"
#include "Platform/Engine/GameObject.h"
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"
#include "Views/DressUp/ClothesPanel/ClothesPanelView.h"
#include "Views/DressUp/TopBar/CheckerView.h"

namespace Support::SubmitSteps
{

inline Drapo::PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialog* Dialog()
{
    auto* object = Platform::Engine::GameObject::Find("SubmitDialog");
    return object != nullptr
               ? object->GetComponent<Drapo::PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialog>()
               : nullptr;
}

inline bool TapTheChecker()
{
    auto* checker = InDressUp<Drapo::DressUp::Views::TopBar::CheckerView>();
    if (checker == nullptr || !checker->CachedCan() || !checker->checkLookButton)
        return false;
    checker->checkLookButton->OnClick().Invoke();
    return true;
}

inline bool SendFromTheDialog()
{
    auto* dialog = Dialog();
    if (dialog == nullptr || !dialog->IsShowing())
        return false;
    auto* send = dialog->GetGameObject().GetComponentInChildren<Drapo::DressUp::Views::Clothes::SubmitButton>();
    return send != nullptr && Tap(send->Button());
}

inline bool ContinueInTheDialog()
{
    auto* dialog = Dialog();
    if (dialog == nullptr)
        return false;
    auto* stage = dialog->adsStage.Get();
    if (stage != nullptr && stage->GetGameObject().ActiveSelf() && stage->adsView)
        return Tap(stage->adsView->skipClickButton.Get());
    if (dialog->submitResultText && dialog->submitResultText->ActiveInHierarchy())
        return Tap(dialog->animateButton.Get());
    return false;
}

inline bool DialogGone()
{
    auto* dialog = Dialog();
    return dialog == nullptr || (!dialog->IsShowing() && !dialog->GetGameObject().ActiveSelf());
}

} // namespace Support::SubmitSteps
