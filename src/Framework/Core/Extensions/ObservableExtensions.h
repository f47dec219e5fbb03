/*
 * Sends one value to an observer and then completes it, so a single-result stream ends in one
 * call.
 */
#pragma once

#include "Platform/Rx/IObserver.h"

namespace Framework::Core::Extensions
{

class ObservableExtensions
{
public:
    // The value, then completion.
    template <typename T> static void OnNextAndComplete(Platform::Rx::IObserver<T>& observer, const T& value)
    {
        // The value must go first: under the Rx contract nothing may follow completion.
        observer.OnNext(value);
        observer.OnCompleted();
    }
};

} // namespace Framework::Core::Extensions
