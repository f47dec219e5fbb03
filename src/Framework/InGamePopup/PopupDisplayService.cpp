/*
 * Runs each popup request as a coroutine of its own: get the area, wait until it is free, show the
 * view, wait for its end and release the area. The area is cached in the service and shared by the
 * requests. There is no queue; waiting requests poll the area's showing state. Errors are caught
 * and logged along the way, so a failed popup still gives the area back.
 */
#include "Framework/InGamePopup/PopupDisplayService.h"

#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/CancellationTokenRegistration.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/Waits.h"

#include <exception>

namespace Framework::InGamePopup
{

using Platform::Engine::Ref;

namespace
{

// The area is gone for popups once destroyed or cleared.
bool Gone(const Ref<InGamePopupAreaDialog>& area)
{
    return !area || area->IsDisposed();
}

} // namespace

PopupDisplayService::PopupDisplayService(std::shared_ptr<Dialogs::DialoguesSystem> dialoguesSystem,
                                         std::shared_ptr<Platform::ILogger> logger)
    : _dialoguesSystem(std::move(dialoguesSystem)),
      _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared())
{
}

Platform::Task<> PopupDisplayService::ShowPopupCore(ViewFactory makeView)
{
    // The service must be owned by a shared pointer; otherwise this weak pointer is empty and
    // `Run` returns without showing anything.
    return Run(weak_from_this(), std::move(makeView));
}

Platform::Task<> PopupDisplayService::Run(std::weak_ptr<PopupDisplayService> self, ViewFactory makeView)
{
    std::shared_ptr<Platform::ILogger> logger;
    Ref<InGamePopupAreaDialog> area;
    {
        // The strong hold on the service lasts only for this block. The wait for a free area can
        // be long, and from there on the logger and the area are enough.
        auto service = self.lock();
        if (!service)
            co_return;
        logger = service->_logger;
        // A cached area is reused until it is destroyed or disposed; then a new one is requested.
        if (Gone(service->_dialog))
        {
            std::exception_ptr failure;
            try
            {
                Platform::Task<Ref<InGamePopupAreaDialog>> got =
                    service->_dialoguesSystem->Get<InGamePopupAreaDialog>();
                service->_dialog = co_await got;
            }
            catch (...)
            {
                failure = std::current_exception();
            }
            if (failure)
            {
                logger->LogException(failure);
                co_return;
            }
        }
        area = service->_dialog;
    }
    // Once a frame, until the area is free; a cleared area ends the wait without a popup.
    Platform::Task<> free = Platform::WaitUntil([area] { return Gone(area) || !area->IsShowing(); });
    co_await free;
    if (Gone(area))
        co_return;
    // Keep awaits out of the gap between the check above and the area's `Show`: the area counts as
    // showing from that call on, and until then another request could find it free.
    Platform::Task<> shown = ShowInArea(area, std::move(makeView), logger);
    co_await shown;
}

Platform::Task<> PopupDisplayService::ShowInArea(Ref<InGamePopupAreaDialog> area, ViewFactory makeView,
                                                 std::shared_ptr<Platform::ILogger> logger)
{
    Ref<BasePopupView> view;
    std::exception_ptr failure;
    // Declared outside the try block so that the subscriptions are dropped after a failure too.
    Platform::Rx::Disposable closedSubscription;
    Platform::Rx::Disposable hidedSubscription;
    try
    {
        Platform::Task<> areaShown = area->Show();
        co_await areaShown;
        if (!Gone(area))
        {
            Platform::Task<> viewShown = Platform::Task<>::CompletedTask();
            view = makeView(*area, viewShown);
            co_await viewShown;
            // Whichever comes first: the view closes, the area is hidden (or cleared), or either
            // is destroyed.
            Platform::TaskCompletionSource<> ended;
            // Several of the sources below may fire for one popup; `TrySetResult` takes the first
            // and ignores the rest.
            auto end = [ended] { ended.TrySetResult(); };
            if (view)
                closedSubscription = view->Closed().Subscribe([end](const Platform::Unit&) { end(); });
            if (!Gone(area))
                hidedSubscription = area->Hided().Subscribe([end](const Platform::Unit&) { end(); });
            Platform::CancellationTokenRegistration areaDestroyed;
            Platform::CancellationTokenRegistration viewDestroyed;
            // An area already gone has nothing left to report, so the end is signalled by hand;
            // otherwise the wait below could last forever. The same holds for the view.
            if (!Gone(area))
                areaDestroyed = area->DestroyCancellationToken().Register(end);
            else
                end();
            if (view)
                viewDestroyed = view->DestroyCancellationToken().Register(end);
            else
                end();
            Platform::Task<> endedTask = ended.Task();
            co_await endedTask;
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Dropped before the release, so that the `Hided` sent by `Hide` below no longer reaches this
    // popup.
    closedSubscription.Dispose();
    hidedSubscription.Dispose();
    if (failure)
        logger->LogException(failure);
    // Released on every path: hidden (unless cleared), the view disposed when one was made.
    if (!Gone(area) && (area->IsShowing() || !failure))
        area->Hide();
    // Disposing also destroys the view's object, which leaves the content empty for the next
    // popup; a view already destroyed gives null here.
    if (auto* made = view.Get())
        made->Dispose();
}

} // namespace Framework::InGamePopup
