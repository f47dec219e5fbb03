#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace Platform::Net
{

// A budget of bytes that the connections of one server share for the input they hold
// unfinished: a message or request still arriving, a record still waiting for its separator.
// Each connection's own limits bound one peer; the budget bounds all of them together, so that
// many peers at once cannot make the server hold more. A connection whose input would pass the
// budget is refused (its owner drops it). Thread-safe.
class InputBudget
{
public:
    explicit InputBudget(size_t limit) : _limit(limit) {}
    InputBudget(const InputBudget&) = delete;
    InputBudget& operator=(const InputBudget&) = delete;

    size_t Limit() const { return _limit; }
    size_t Used() const { return _used.load(); }
    // The most ever held at once.
    size_t Peak() const { return _peak.load(); }

    // Takes `bytes`; false, taking nothing, when that would pass the limit.
    bool TryTake(size_t bytes);
    void Give(size_t bytes);

private:
    const size_t _limit;
    std::atomic<size_t> _used{0};
    std::atomic<size_t> _peak{0};
};

// What one connection holds of a budget: resized as its unfinished input grows and shrinks, and
// given back whole when it ends. A hold without a budget always succeeds. One thread at a time.
class InputHold
{
public:
    InputHold() = default;
    explicit InputHold(std::shared_ptr<InputBudget> budget) : _budget(std::move(budget)) {}
    ~InputHold() { Resize(0); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    size_t Held() const { return _held; }
    // Holds `bytes` in all; false, holding what it held, when the growth would pass the budget.
    bool Resize(size_t bytes);

private:
    std::shared_ptr<InputBudget> _budget;
    size_t _held = 0;
};

} // namespace Platform::Net
