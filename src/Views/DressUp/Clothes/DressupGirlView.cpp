/*
 * Starts an asynchronous redraw of the model for each look and publishes whether it loaded.
 * `UpdateLook` returns without waiting; `Redraw` awaits the model and then notifies subscribers,
 * with true only for `Success`, so a cancelled load publishes false. `Redraw` is static and works
 * from its own arguments, which lets it finish after the view is destroyed.
 */
#include "Views/DressUp/Clothes/DressupGirlView.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Views/DressUp/Clothes/GirlView.h"

#include <exception>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

void DressupGirlView::Construct(std::shared_ptr<Platform::ILogger> logger)
{
    _logger = std::move(logger);
}

void DressupGirlView::UpdateLook(DressUpServices::IDressUpService::LookPtr currentLook)
{
    // The task gets its own share of the logger, so a failure can still be logged once the view is
    // gone.
    Redraw(Platform::Engine::Ref<DressupGirlView>(*this), _logger ? _logger : Platform::DefaultLoggerShared(),
           std::move(currentLook))
        .Forget();
}

Platform::Task<> DressupGirlView::Redraw(Platform::Engine::Ref<DressupGirlView> self,
                                         std::shared_ptr<Platform::ILogger> logger,
                                         DressUpServices::IDressUpService::LookPtr look)
{
    GirlView* model = self ? self->girlView.Get() : nullptr;
    if (model == nullptr)
        throw Platform::InvalidOperationException("The dress-up girl view has no model to draw the look on.");
    std::exception_ptr failure;
    ItemLoadingResult result = ItemLoadingResult::Cancel;
    try
    {
        // Past this await `model` must not be used, as it may have been destroyed meanwhile; only
        // `self` is looked at again.
        result = co_await model->UpdateLook(std::move(look));
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure,
                                                                 "Failed to update look in dress-up girl view");
        std::rethrow_exception(failure);
    }
    // The view may have been destroyed while the model loaded.
    if (self)
        self->_onLookLoadFinish.OnNext(result == ItemLoadingResult::Success);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
