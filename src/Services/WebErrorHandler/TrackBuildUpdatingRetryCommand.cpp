#include "Services/WebErrorHandler/TrackBuildUpdatingRetryCommand.h"

namespace Drapo::ApplicationLayer::WebErrorHandler
{

Platform::Task<> TrackBuildUpdatingRetryCommand::ExecuteInternal()
{
    // NOTE: `this` is safe across the wait: an async command keeps itself alive until its task ends.
    _gameEventsService->TrackWebErrorRetryClick();
    co_await _application->RebootAsync();
}

} // namespace Drapo::ApplicationLayer::WebErrorHandler
