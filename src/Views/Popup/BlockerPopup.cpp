/*
 * Adds an explanation text and immediate showing and hiding to the shared popup behaviour.
 * ConstructWith comes before Show, which fills in the content and only then activates the object,
 * so old texts are not seen.
 */
#include "Views/Popup/BlockerPopup.h"

#include "Platform/Engine/GameObject.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Popup
{

void BlockerPopup::ConstructWith(std::shared_ptr<Api::Popups::PopupBlockerModel> model,
                                 std::shared_ptr<Api::Popups::CallBackExecutor> executor)
{
    // Kept separately because the base holds the model as its base type, which this class cannot
    // ask for the explanation.
    _blockerModel = model;
    Keep(std::move(model), std::move(executor));
}

Platform::Task<> BlockerPopup::Show()
{
    PopupBase::Show().Forget();
    ApplyExplanation();
    GetGameObject().SetActive(true);
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> BlockerPopup::Hide()
{
    PopupBase::Hide().Forget();
    GetGameObject().SetActive(false);
    return Platform::Task<>::CompletedTask();
}

// Runs when the model changes; the buttons stay wired as they are.
void BlockerPopup::Reconstruct()
{
    ApplyTexts();
    ApplyScheme();
    ApplyExplanation();
}

void BlockerPopup::ApplyExplanation()
{
    if (!_blockerModel)
        return;
    if (auto* text = explanation.Get())
        text->SetText(_blockerModel->Explanation());
}

} // namespace Drapo::PresentationLayer::Views::Popup
