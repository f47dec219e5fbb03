/*
 * Holds the faults and the delay a test arms for an operation and records what arrived; the server
 * calls TakeCall once per call, which picks at most one fault and uses it up under the lock.
 */
#include "OperationSwitches.h"

namespace DevServer
{

void OperationSwitches::DropNext(int count)
{
    std::lock_guard lock(_mutex);
    // Replaces what is left of an earlier count and does not add to it; 0 disarms the fault.
    _drops = count;
}

void OperationSwitches::StallNext(int count)
{
    std::lock_guard lock(_mutex);
    _stalls = count;
}

void OperationSwitches::FailNext(std::string error, int count)
{
    std::lock_guard lock(_mutex);
    _errors = count;
    _error = std::move(error);
}

void OperationSwitches::SetDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(_mutex);
    _delay = delay;
}

void OperationSwitches::Reset()
{
    std::lock_guard lock(_mutex);
    _drops = _stalls = _errors = 0;
    _error.clear();
    _delay = std::chrono::milliseconds(0);
    // The observations go too, so a test must read them before it resets.
    _calls = 0;
    _lastRequest.reset();
}

int OperationSwitches::Calls() const
{
    std::lock_guard lock(_mutex);
    return _calls;
}

std::optional<std::string> OperationSwitches::LastRequest() const
{
    std::lock_guard lock(_mutex);
    return _lastRequest;
}

std::chrono::milliseconds OperationSwitches::Delay() const
{
    std::lock_guard lock(_mutex);
    return _delay;
}

OperationSwitches::Taken OperationSwitches::TakeCall(const std::optional<std::string>& request)
{
    std::lock_guard lock(_mutex);
    ++_calls;
    _lastRequest = request;
    Taken taken;
    taken.delay = _delay;
    // One call uses up one fault only: with one drop and two errors armed, the next call drops and
    // the two after it fail. The delay is not used up.
    if (_drops > 0)
    {
        --_drops;
        taken.fault = Fault::Drop;
    }
    else if (_stalls > 0)
    {
        --_stalls;
        taken.fault = Fault::Stall;
    }
    else if (_errors > 0)
    {
        --_errors;
        taken.fault = Fault::Error;
        taken.error = _error;
    }
    return taken;
}

} // namespace DevServer
