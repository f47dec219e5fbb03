/*
 * Shows a level requirement on a badge and hides or reveals the badge as a whole. All changes to
 * the look pass through UpdateModel, which stores the model and repaints from it; Awake, a
 * language change and SetLevel all reuse it. A level set before the badge wakes is therefore kept
 * and painted again in Awake.
 */
#include "Views/Common/Lock/LockView.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Engine/GameObject.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <string>

namespace Drapo::PresentationLayer::Views::Common::Lock
{

using Tweeners::Detail::Require;

void LockView::Construct(std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _localization = std::move(localization);
}

void LockView::Awake()
{
    // Both owned by the badge, which ends them in its destroy step: `this` is alive whenever they
    // run.
    if (auto* tap = button.Get())
        tap->OnClick()
            .AddListener(
                [tweens = tweenGroup]
                {
                    // Looked up at each tap, so a badge without a tween group ignores it.
                    if (auto* group = tweens.Get())
                        group->ReRunAll();
                })
            .AddTo(*this);
    if (_localization)
        _localization->LanguageHasChanged()
            .Subscribe(
                [this]
                {
                    UpdateModel(lockModel);
                    return Platform::Task<>::CompletedTask();
                })
            .AddTo(*this);
    UpdateModel(lockModel);
}

void LockView::UpdateModel(const LockViewModel& model)
{
    // Awake and the language handler pass `lockModel` itself; the assignment then changes nothing
    // and the call just repaints.
    lockModel = model;
    for (const auto& graphic : graphics)
        Require(graphic, "graphics").SetColor(lockModel.Color);
    Platform::Engine::Label& level = Require(text, "text");
    level.SetText(std::to_string(lockModel.Level));
    if (_localization)
        Require(hintText, "hintText")
            .SetText(_localization->GetLocalizationWithDefaultParams("Common/UnlocksAt",
                                                                     {std::to_string(lockModel.Level)}));
    // Hides the number alone at level 0 or below; the hint keeps its text and state.
    level.GetGameObject().SetActive(lockModel.Level > 0);
}

void LockView::SetLevel(int level)
{
    // Starts from a copy so that the colour survives.
    LockViewModel model = lockModel;
    model.Level = level;
    UpdateModel(model);
}

void LockView::Lock()
{
    GetGameObject().SetActive(true);
}

void LockView::Unlock()
{
    GetGameObject().SetActive(false);
}

} // namespace Drapo::PresentationLayer::Views::Common::Lock
