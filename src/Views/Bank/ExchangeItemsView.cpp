/*
 * Fills the exchange section with pooled items and connects their taps to the presenter. The
 * presenter is started on the first start and again on later enablings, and answers through `Show`
 * and `ShowOutOfMoneyDialog`. Items go back to the pool on disabling and before a new list is laid
 * out, and the pool is cleared of them on destruction.
 */
#include "Views/Bank/ExchangeItemsView.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Framework/ViewPool/PoolExtensions.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/Common/Dialogs/OutOfCashDialog.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::Bank
{

namespace
{

// Holds what it needs: the bank may close meanwhile.
Platform::Task<> ShowOutOfCash(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                               std::shared_ptr<Platform::ILogger> logger)
{
    std::exception_ptr failure;
    try
    {
        auto fetched = dialoguesSystem->Get<Common::Dialogs::OutOfCashDialog>();
        Platform::Engine::Ref<Common::Dialogs::OutOfCashDialog> dialog = co_await fetched;
        // The reference may be empty after the wait, in which case nothing is shown or logged.
        if (auto* notice = dialog.Get())
        {
            Platform::Task<> shown = notice->Show();
            co_await shown;
        }
    }
    catch (...)
    {
        // The caller does not await this task, so a failure in fetching or showing the dialog is
        // caught here to reach the log.
        failure = std::current_exception();
    }
    if (failure)
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure,
                                                                 "Failed to show OutOfCashDialog dialog");
}

} // namespace

void ExchangeItemsView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                                  std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                  std::shared_ptr<Platform::ILogger> logger)
{
    _poolService = std::move(poolService);
    _dialoguesSystem = std::move(dialoguesSystem);
    _logger = std::move(logger);
}

void ExchangeItemsView::Start()
{
    // Without a builder there is no presenter, and later enablings and taps do nothing.
    if (!PresenterBuilder)
        return;
    _presenter = PresenterBuilder->Build<Presenters::Bank::ExchangePresenter>(
        static_cast<Presenters::Bank::IExchangeView*>(this));
    _presenter->OnStart();
}

void ExchangeItemsView::OnEnable()
{
    // The first enabling comes before the start, which starts the presenter itself.
    if (_presenter)
        _presenter->OnStart();
}

void ExchangeItemsView::OnDisable()
{
    ReleaseItems();
}

void ExchangeItemsView::OnDestroy()
{
    if (_poolService)
        _poolService->GetPool().ClearAll<ExchangeItem>();
    // Moving the pointer out leaves `_presenter` null before `End` runs, so anything that reaches
    // the view during it finds no presenter.
    if (auto presenter = std::move(_presenter))
        presenter->End();
    BaseView::OnDestroy();
}

void ExchangeItemsView::ReleaseItems()
{
    // The call names only the item type, so the view keeps no list of the items it has shown.
    if (_poolService)
        _poolService->GetPool().ReleaseAll<ExchangeItem>();
}

void ExchangeItemsView::Show(Api::Bank::ExchangePackList items)
{
    // A null list and an empty one both hide the heading, but only the empty one goes on to
    // release the items shown before.
    const bool any = items && !items->empty();
    if (auto* title = heading.Get())
        title->SetActive(any);
    if (!items || !_poolService)
        return;
    // A list shown again replaces the one shown before.
    ReleaseItems();
    auto& pool = _poolService->GetPool();
    Platform::Engine::Transform* parent = itemsParent ? itemsParent.Get() : &GetTransform();
    float y = 0.0f;
    for (const auto& pack : *items)
    {
        auto& item = ViewPool::PoolExtensions::Show<ExchangeItem>(pool, pack, parent);
        // Spacing of 420, for example, puts the items at y = 0, -420 and -840; with 0 the position
        // is left untouched.
        if (itemSpacing > 0.0f)
            if (auto* rect = dynamic_cast<Platform::Engine::RectTransform*>(&item.GetTransform()))
                rect->SetAnchoredPosition({0.0f, y});
        y -= itemSpacing;
        // Set on each showing because a pooled item may still carry the handler from its last use,
        // which this replaces.
        item.SetClickHandler(
            [this](const Shared::Models::Balance::MerchandiseModel& model)
            {
                if (_presenter)
                    _presenter->Purchase(model);
            });
    }
}

void ExchangeItemsView::ShowOutOfMoneyDialog()
{
    if (!_dialoguesSystem)
        return;
    // The coroutine gets its own shared pointers and not `this`, so it can outlast the view; the
    // default logger stands in when none was injected.
    ShowOutOfCash(_dialoguesSystem, _logger ? _logger : Platform::DefaultLoggerShared()).Forget();
}

} // namespace Drapo::PresentationLayer::Views::Bank
