#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace DevServer
{

// Faults a test turns on to prove the client's failure paths. Each switch counts down: it acts
// on that many of the next hub connections. Thread-safe.
class FaultSwitches
{
public:
    // The next handshakes are answered with {"error":...}.
    void RefuseNextHandshakes(int count) { _refuse = count; }
    // The next handshakes get no answer at all (the socket stays open and silent).
    void IgnoreNextHandshakes(int count) { _ignore = count; }
    // The next handshakes are answered, and then nothing more is: the connection falls silent
    // (a call that comes is never answered, no ping goes out) and, once the answer is on its way
    // (`KillDelay`), ends as if the server had been killed: by the kill action when one is set
    // (the server's process ends), else by dropping that connection.
    void KillAfterNextHandshakes(int count) { _kill = count; }
    static constexpr int KillDelayMs = 50;
    // What a kill does instead of dropping the connection; set before the server starts.
    void SetKillAction(std::function<void()> action)
    {
        std::lock_guard lock(_mutex);
        _killAction = std::move(action);
    }
    std::function<void()> KillAction() const
    {
        std::lock_guard lock(_mutex);
        return _killAction;
    }

    bool TakeRefusal() { return Take(_refuse); }
    // Refusals still to come.
    int PendingRefusals() const { return _refuse.load(); }
    bool TakeIgnore() { return Take(_ignore); }
    // Handshakes still to be left unanswered.
    int PendingIgnores() const { return _ignore.load(); }
    bool TakeKill() { return Take(_kill); }

    void Reset()
    {
        _refuse = 0;
        _ignore = 0;
        _kill = 0;
    }

private:
    static bool Take(std::atomic<int>& counter)
    {
        int value = counter.load();
        while (value > 0)
            if (counter.compare_exchange_weak(value, value - 1))
                return true;
        return false;
    }

    std::atomic<int> _refuse{0};
    std::atomic<int> _ignore{0};
    std::atomic<int> _kill{0};
    mutable std::mutex _mutex;
    std::function<void()> _killAction;
};

} // namespace DevServer
