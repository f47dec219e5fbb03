#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

namespace DevServer
{

// What a test makes one operation do, and what the operation saw. Each fault counts down: it
// acts on that many of the next calls, the first fault that applies winning in this order: drop,
// stall, error. Thread-safe: tests set them, the server's thread takes them.
class OperationSwitches
{
public:
    // The connection the call came on is dropped without an answer.
    void DropNext(int count = 1);
    // The call is never answered (the connection stays open).
    void StallNext(int count = 1);
    // The call is answered with this server error (over REST, a 500 with the text).
    void FailNext(std::string error, int count = 1);
    // Every answer of the operation waits this long on the server's loop (the loop goes on
    // serving meanwhile).
    void SetDelay(std::chrono::milliseconds delay);
    void Reset();

    // Calls received, faults included.
    int Calls() const;
    // The request of the last call as received (a JSON text), or none for a call without one.
    std::optional<std::string> LastRequest() const;

    // Taken by the server for each call.
    enum class Fault
    {
        None,
        Drop,
        Stall,
        Error,
    };
    struct Taken
    {
        Fault fault = Fault::None;
        std::string error;
        std::chrono::milliseconds delay{0};
    };
    Taken TakeCall(const std::optional<std::string>& request);
    std::chrono::milliseconds Delay() const;

private:
    mutable std::mutex _mutex;
    int _drops = 0;
    int _stalls = 0;
    int _errors = 0;
    std::string _error;
    std::chrono::milliseconds _delay{0};
    int _calls = 0;
    std::optional<std::string> _lastRequest;
};

} // namespace DevServer
