#pragma once

#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Common::Dialogs
{

// A dialog with a model that plays tween groups (forced) while it shows and hides, each field
// skipped when the template leaves it unset; its elements catch no taps while either plays. The
// show does not activate the object (the subclass does); the hide deactivates it once the hide
// tweens end. A show while showing and a hide while hidden do nothing.
template <typename TDialog> class TargetAnimatedDialog : public Framework::Dialogs::BaseTargetDialog<TDialog>
{
    using Base = Framework::Dialogs::BaseTargetDialog<TDialog>;

public:
    Platform::Engine::Ref<Tweeners::TweenGroup> showTweens;
    Platform::Engine::Ref<Tweeners::TweenGroup> hideTweens;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> canvasGroup;

    Platform::Task<> Show(TDialog target) override
    {
        if (this->IsShowing())
            return Platform::Task<>::CompletedTask();
        return PlayShow(Platform::Engine::Ref<TargetAnimatedDialog>(this), std::move(target));
    }

    void Hide() override
    {
        if (!this->IsShowing())
            return;
        PlayHide(Platform::Engine::Ref<TargetAnimatedDialog>(this)).Forget();
    }

private:
    static void BlockTaps(const TargetAnimatedDialog& dialog, bool block)
    {
        if (auto* group = dialog.canvasGroup.Get())
            group->SetBlocksRaycasts(!block);
    }

    static Platform::Task<> PlayShow(Platform::Engine::Ref<TargetAnimatedDialog> self, TDialog target)
    {
        BlockTaps(*self, true);
        Platform::Task<> based = self->Base::Show(std::move(target));
        co_await based;
        if (auto* group = self->showTweens.Get())
        {
            Platform::Task<> tweens = group->RunAllForceTask();
            co_await tweens;
        }
        if (self)
            BlockTaps(*self, false);
    }

    static Platform::Task<> PlayHide(Platform::Engine::Ref<TargetAnimatedDialog> self)
    {
        self->Base::Hide();
        BlockTaps(*self, true);
        if (auto* group = self->hideTweens.Get())
        {
            Platform::Task<> tweens = group->RunAllForceTask();
            co_await tweens;
        }
        if (self)
            self->GetGameObject().SetActive(false);
    }
};

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs
