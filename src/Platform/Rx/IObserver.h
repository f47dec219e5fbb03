#pragma once

#include <exception>

namespace Platform::Rx
{

// The receiver of a stream: any number of values, then at most one end, an error or the
// completion. Nothing arrives after the end.
template <typename T>
class IObserver
{
public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

} // namespace Platform::Rx
