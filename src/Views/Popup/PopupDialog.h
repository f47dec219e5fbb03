#pragma once

// The popup layer: the screen side of the popup hub, one for the run on a canvas above the
// dialogs (RootScene). It builds its presenter when it starts and takes its popup views from the
// "default" pool, placing them under `content`; at most one float popup and one blocking popup are
// on screen. A slot is emptied before anything is awaited, so a new popup never lands in a slot
// that a hiding one still holds: a float that leaves slides out while the next slides in, and a
// hidden popup goes back to the pool of its own kind once its hide has ended. A show or hide
// step that fails is logged and ends that step only. Main thread only.

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Presenters/Popup/IPopupView.h"
#include "Presenters/Popup/PopupPresenter.h"
#include "Views/Popup/BlockerPopup.h"
#include "Views/Popup/FloatPopup.h"

#include <functional>
#include <memory>

namespace Drapo::PresentationLayer::Views::Popup
{

class PopupDialog final
    : public ::Framework::Core::Views::BaseViewWithPresenter<Presenters::Popup::PopupPresenter,
                                                             Presenters::Popup::IPopupView>,
      public Presenters::Popup::IPopupView
{
public:
    static constexpr const char* LogTag = "PopupDialog";

    Platform::Engine::Ref<Platform::Engine::RectTransform> content;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&PopupDialog::Construct, ::Framework::Core::Views::BaseView>;

    void ShowWithCallback(std::shared_ptr<Api::Popups::PopupModel> model,
                          std::shared_ptr<Api::Popups::CallBackExecutor> executor) override;
    void ShowWithCallback(std::shared_ptr<Api::Popups::PopupBlockerModel> model,
                          std::shared_ptr<Api::Popups::CallBackExecutor> executor) override;
    void ShowProcessingWithCallback(std::shared_ptr<Api::Popups::PopupBlockerModel> model,
                                    std::shared_ptr<Api::Popups::CallBackExecutor> executor) override;
    void ShowChallengeOverWithCallback(std::shared_ptr<Api::Popups::PopupBlockerModel> model,
                                       std::shared_ptr<Api::Popups::CallBackExecutor> executor) override;
    void HideFloat() override;
    void HideBlocker() override;
    void HideGameProcessing() { HideBlocker(); }

    // The popups on screen (null for none), and the presenter once started.
    FloatPopup* ShownFloat() const { return _floatPopup.Get(); }
    BlockerPopup* ShownBlocker() const { return _blockPopup.Get(); }
    const Presenters::Popup::PopupPresenter* GetPresenter() const { return Presenter.get(); }

private:
    using Release = std::function<void(ApplicationLayer::ViewPool::IGameObjectsPool&, BlockerPopup&)>;

    template <typename TPopup>
    void ShowBlocking(std::shared_ptr<Api::Popups::PopupBlockerModel> model,
                      std::shared_ptr<Api::Popups::CallBackExecutor> executor);
    // Runs `step`; a failure is logged as the failure of `what`.
    template <typename TStep> void Guarded(const char* what, TStep&& step);

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Engine::Ref<FloatPopup> _floatPopup;
    Platform::Engine::Ref<BlockerPopup> _blockPopup;
    // Gives the blocking popup on screen back to the pool of its kind.
    Release _blockRelease;
};

} // namespace Drapo::PresentationLayer::Views::Popup
