/*
 * Holds the faults, the delay and the record of requests of one REST route behind a single mutex:
 * the setters replace what was set before, and TakeRequest uses the faults up one request at a
 * time.
 */
#include "RestSwitches.h"

namespace DevServer
{

void RestSwitches::AnswerNext(int statusCode, int count, std::string body)
{
    std::lock_guard lock(_mutex);
    _statuses = count;
    _statusCode = statusCode;
    _body = std::move(body);
}

void RestSwitches::SilenceNext(int count)
{
    std::lock_guard lock(_mutex);
    _silences = count;
}

void RestSwitches::SetDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(_mutex);
    _delay = delay;
}

void RestSwitches::Reset()
{
    std::lock_guard lock(_mutex);
    _silences = _statuses = _statusCode = 0;
    _body.clear();
    _delay = std::chrono::milliseconds(0);
    _requests = 0;
    _lastRequest.reset();
}

int RestSwitches::Requests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

std::optional<RestRequest> RestSwitches::LastRequest() const
{
    std::lock_guard lock(_mutex);
    return _lastRequest;
}

RestSwitches::Taken RestSwitches::TakeRequest(const RestRequest& request)
{
    std::lock_guard lock(_mutex);
    ++_requests;
    _lastRequest = request;
    Taken taken;
    taken.delay = _delay;
    // A silenced request does not use up a status: after SilenceNext(1) and AnswerNext(500, 2) the
    // first request gets no answer, the next two get 500 and the fourth the route's own answer.
    if (_silences > 0)
    {
        --_silences;
        taken.fault = Fault::Silence;
    }
    else if (_statuses > 0)
    {
        --_statuses;
        taken.fault = Fault::Status;
        taken.statusCode = _statusCode;
        taken.body = _body;
    }
    return taken;
}

} // namespace DevServer
