/*
 * Writes stream errors to the default log, dropping cancellations.
 */
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Rx/Detail/AnonymousObserver.h"

namespace Platform::Rx::Detail
{

void ReportUnhandledError(const std::exception_ptr& error)
{
    // The null test comes first, so IsCancellation always receives an actual exception.
    if (!error || IsCancellation(error))
        return;
    DefaultLogger().LogException(error);
}

} // namespace Platform::Rx::Detail
