#pragma once

#include <atomic>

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

    bool TakeRefusal() { return Take(_refuse); }
    // Refusals still to come.
    int PendingRefusals() const { return _refuse.load(); }
    bool TakeIgnore() { return Take(_ignore); }

    void Reset()
    {
        _refuse = 0;
        _ignore = 0;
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
};

} // namespace DevServer
