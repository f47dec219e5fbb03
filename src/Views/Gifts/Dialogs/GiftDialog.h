#pragma once

#include "Api/Rewards/GiftDialogModel.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Views/Gifts/GiftsGridView.h"

#include <optional>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The full-screen dialog of granted gifts. Its life: hidden; showing (after `Show`: the grid lays
// the gifts out, the texts and the background colour are set, the object is active); collecting
// (`Hide` started: `WaitForCollect` ends, the gifts are collected); fading (the canvas group goes
// to alpha 0 over `FadeSeconds`, the grid is cleared as the fade begins); hidden again
// (`AnimationFinished`: the object is deactivated, then the base hide raises `Close` and ends
// `WaitForClosed`). A hide while hidden or already hiding does nothing. `background`,
// `headerDescription` and `bodyDescription` may be left unset by the template. Main thread only.
class GiftDialog : public Framework::Dialogs::BaseTargetDialog<::Drapo::Api::Rewards::GiftDialogModel>
{
    using Base = Framework::Dialogs::BaseTargetDialog<::Drapo::Api::Rewards::GiftDialogModel>;

public:
    static constexpr float FadeSeconds = 1.0f;

    Platform::Engine::Ref<Platform::Engine::Image> background;
    Platform::Engine::Ref<GiftsGridView> gridView;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> canvasGroup;
    Platform::Engine::Ref<Platform::Engine::Label> headerDescription;
    Platform::Engine::Ref<Platform::Engine::Label> bodyDescription;

    void Hide() override;
    // Completes as soon as the dialog is on screen.
    Platform::Task<> Show(::Drapo::Api::Rewards::GiftDialogModel target) override;
    // Ends when the player starts collecting; at once when no show is pending.
    Platform::Task<> WaitForCollect();

protected:
    // Ends the collect wait, then collects the grid's gifts.
    Platform::Task<> CollectRewards();
    // The fade has ended: the dialog is deactivated and hidden.
    virtual void AnimationFinished();
    // Fades the canvas group out, then calls `AnimationFinished` (unless the dialog is destroyed).
    void FadeOut();
    bool Hiding() const { return _hiding; }
    void SetHiding(bool value) { _hiding = value; }

    void OnDestroy() override;

private:
    static Platform::Task<> CollectAndFade(Platform::Engine::Ref<GiftDialog> self);

    std::optional<Platform::TaskCompletionSource<>> _collectCompletion;
    Platform::Engine::Tweener<float> _fade;
    bool _hiding = false;
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
