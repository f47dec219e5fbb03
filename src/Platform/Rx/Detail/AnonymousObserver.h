#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "Platform/Rx/IObserver.h"

namespace Platform::Rx::Detail
{

// Where an error goes that reaches a subscriber without an error handler: the engine's default
// logger, as an exception line. Cancellation is an outcome, not a failure, and is not logged.
void ReportUnhandledError(const std::exception_ptr& error);

// An observer made of callbacks; any of them may be empty.
template <typename T>
class AnonymousObserver final : public IObserver<T>
{
public:
    AnonymousObserver(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                      std::function<void()> onCompleted)
        : _onNext(std::move(onNext)), _onError(std::move(onError)), _onCompleted(std::move(onCompleted))
    {
    }

    void OnNext(const T& value) override
    {
        if (_onNext)
            _onNext(value);
    }

    void OnError(std::exception_ptr error) override
    {
        if (_onError)
            _onError(std::move(error));
        else
            ReportUnhandledError(error);
    }

    void OnCompleted() override
    {
        if (_onCompleted)
            _onCompleted();
    }

private:
    std::function<void(const T&)> _onNext;
    std::function<void(std::exception_ptr)> _onError;
    std::function<void()> _onCompleted;
};

} // namespace Platform::Rx::Detail
