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

#include <cstdint>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The full-screen dialog of granted gifts. Its life: hidden; showing (after `Show`: the grid lays
// the gifts out one by one, the texts and the background colour are set, the object is active);
// collecting (`Hide` started: `WaitForCollect` ends, the gifts fly off); fading (the canvas group
// goes to alpha 0 over `FadeSeconds`, the grid is cleared as the fade begins); hidden again
// (`AnimationFinished`: the object is deactivated, then the base hide raises `Close` and ends
// `WaitForClosed`). Each `Hide` of a showing dialog runs its own collect and fade: one that comes
// while another runs finds nothing to collect, fades at once and ends in its own
// `AnimationFinished`. A hide while hidden does nothing, and a new `Show` ends the fades and
// flights of the hides before it, so they never hide it. `background`, `headerDescription` and
// `bodyDescription` may be left unset by the template. Main thread only.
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
    // Starts a fade of the canvas group to alpha 0, which calls `AnimationFinished` when it ends
    // (unless the dialog is destroyed or shown again first); at once without a canvas group.
    void FadeOut();
    bool Hiding() const { return _hiding; }
    void SetHiding(bool value) { _hiding = value; }

    void OnDestroy() override;

private:
    static Platform::Task<> CollectAndFade(Platform::Engine::Ref<GiftDialog> self, std::uint64_t show);
    void KillFades();

    std::optional<Platform::TaskCompletionSource<>> _collectCompletion;
    std::vector<Platform::Engine::Tweener<float>> _fades;
    // Counts the shows, so that a hide's sequence ends when a later show has come.
    std::uint64_t _shows = 0;
    bool _hiding = false;
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
