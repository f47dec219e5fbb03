/*
 * Fills and empties two slots, one for the float popup and one for whichever blocking popup is up.
 * A show empties its slot through the matching hide, takes a view from the pool, gives it the
 * model and executor, records it and starts its Show without waiting. A hide clears the slot and
 * leaves a coroutine to wait for the view's Hide and then release the view. Construct has to run
 * before a show, which gets its pool from the service kept there.
 */
#include "Views/Popup/PopupDialog.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Views/Popup/ChallengeOverNotificationPopup.h"
#include "Views/Popup/GameProcessingPopup.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::Popup
{

using Api::Popups::CallBackExecutor;
using Api::Popups::PopupBlockerModel;
using Api::Popups::PopupModel;
using ApplicationLayer::ViewPool::IGameObjectsPool;
using Platform::Engine::Ref;

namespace
{

// Gives the popup back once its hide has ended, unless the layer or the popup is gone by then
// (the pools are cleared at a reboot).
template <typename TPopup>
Platform::Task<> ReleaseWhenHidden(Platform::Task<> hiding, Ref<TPopup> popup,
                                   std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                                   std::function<void(IGameObjectsPool&, TPopup&)> release)
{
    // The popup reference and the service are held by value in the coroutine, so they can still be
    // tested here after the hide method that started it has returned.
    co_await hiding;
    if (popup && poolService)
        release(poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId), *popup);
}

} // namespace

void PopupDialog::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                            std::shared_ptr<Platform::ILogger> logger)
{
    _poolService = std::move(poolService);
    _logger = std::move(logger);
}

// Catches what the step throws before it returns. Work the step starts and lets go with Forget
// runs on outside this guard.
template <typename TStep> void PopupDialog::Guarded(const char* what, TStep&& step)
{
    try
    {
        step();
    }
    catch (...)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(
            _logger.get(), LogTag, std::current_exception(), std::string(what) + " failed");
    }
}

void PopupDialog::ShowWithCallback(std::shared_ptr<PopupModel> model,
                                   std::shared_ptr<CallBackExecutor> executor)
{
    Guarded("Showing the float popup",
            [&]
            {
                // HideFloat has a guard of its own, so a failure in hiding the old popup is logged
                // there and the new one is still shown.
                HideFloat();
                auto& pool = _poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
                FloatPopup& popup = pool.Get<FloatPopup>(content.Get());
                popup.ConstructWith(std::move(model), std::move(executor));
                // Recorded before Show starts, so a HideFloat called from then on finds this
                // popup.
                _floatPopup = Ref<FloatPopup>(popup);
                popup.Show().Forget();
            });
}

void PopupDialog::ShowWithCallback(std::shared_ptr<PopupBlockerModel> model,
                                   std::shared_ptr<CallBackExecutor> executor)
{
    ShowBlocking<BlockerPopup>(std::move(model), std::move(executor));
}

void PopupDialog::ShowProcessingWithCallback(std::shared_ptr<PopupBlockerModel> model,
                                             std::shared_ptr<CallBackExecutor> executor)
{
    ShowBlocking<GameProcessingPopup>(std::move(model), std::move(executor));
}

void PopupDialog::ShowChallengeOverWithCallback(std::shared_ptr<PopupBlockerModel> model,
                                                std::shared_ptr<CallBackExecutor> executor)
{
    ShowBlocking<ChallengeOverNotificationPopup>(std::move(model), std::move(executor));
}

// One body for the three blocking kinds. They share a slot, so a processing popup, for example,
// replaces a plain blocker that is still up.
template <typename TPopup>
void PopupDialog::ShowBlocking(std::shared_ptr<PopupBlockerModel> model,
                               std::shared_ptr<CallBackExecutor> executor)
{
    Guarded("Showing the blocking popup",
            [&]
            {
                HideBlocker();
                auto& pool = _poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
                TPopup& popup = pool.Get<TPopup>(content.Get());
                popup.ConstructWith(std::move(model), std::move(executor));
                _blockPopup = Ref<BlockerPopup>(static_cast<BlockerPopup&>(popup));
                // The slot holds the popup as a BlockerPopup, so its own kind is remembered here:
                // a GameProcessingPopup is cast back and released as the type it was taken as. Set
                // this together with the slot, or a popup would be released as the wrong kind.
                _blockRelease = [](IGameObjectsPool& from, BlockerPopup& shown)
                { from.Release(static_cast<TPopup&>(shown)); };
                popup.Show().Forget();
            });
}

void PopupDialog::HideFloat()
{
    FloatPopup* popup = _floatPopup.Get();
    if (popup == nullptr)
        return;
    // Cleared before Hide is called, so a second HideFloat returns early and cannot release the
    // same view twice.
    _floatPopup = {};
    Guarded("Hiding the float popup",
            [&]
            {
                ReleaseWhenHidden<FloatPopup>(popup->Hide(), Ref<FloatPopup>(popup), _poolService,
                                              [](IGameObjectsPool& pool, FloatPopup& hidden)
                                              { pool.Release(hidden); })
                    .Forget();
            });
}

void PopupDialog::HideBlocker()
{
    BlockerPopup* popup = _blockPopup.Get();
    if (popup == nullptr)
        return;
    _blockPopup = {};
    // Taken out along with the slot, so the next ShowBlocking can store its own release while this
    // one still waits for its hide to end.
    auto release = std::exchange(_blockRelease, Release());
    Guarded("Hiding the blocking popup",
            [&]
            {
                ReleaseWhenHidden<BlockerPopup>(popup->Hide(), Ref<BlockerPopup>(popup), _poolService,
                                                std::move(release))
                    .Forget();
            });
}

} // namespace Drapo::PresentationLayer::Views::Popup
