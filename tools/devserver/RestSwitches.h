#pragma once

#include "RestRouteTable.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

namespace DevServer
{

// What a test makes one REST route do, and what the route received. Each fault counts down over
// the next requests, the first that applies winning in this order: no answer, status. The delay
// holds every answer of the route (the server's loop goes on serving meanwhile). Thread-safe:
// tests set them, the server's thread takes them.
class RestSwitches
{
public:
    // The next requests are answered with this status and body instead of the route's answer
    // (204, 401, 403, 500, ...).
    void AnswerNext(int statusCode, int count = 1, std::string body = {});
    // The next requests are never answered: the connection stays open until the client gives up
    // or the server stops.
    void SilenceNext(int count = 1);
    void SetDelay(std::chrono::milliseconds delay);
    void Reset();

    // Requests received, faults included.
    int Requests() const;
    // The last request as it arrived (query and body as sent, not decoded).
    std::optional<RestRequest> LastRequest() const;

    // Taken by the server for each request.
    enum class Fault
    {
        None,
        Silence,
        Status,
    };
    struct Taken
    {
        Fault fault = Fault::None;
        int statusCode = 0;
        std::string body;
        std::chrono::milliseconds delay{0};
    };
    Taken TakeRequest(const RestRequest& request);

private:
    mutable std::mutex _mutex;
    int _silences = 0;
    int _statuses = 0;
    int _statusCode = 0;
    std::string _body;
    std::chrono::milliseconds _delay{0};
    int _requests = 0;
    std::optional<RestRequest> _lastRequest;
};

} // namespace DevServer
