/*
 * Counts shared bytes with lock-free atomics, while each hold passes on only the difference
 * between its old and new size.
 */
#include "Platform/Net/InputBudget.h"

namespace Platform::Net
{

bool InputBudget::TryTake(size_t bytes)
{
    size_t used = _used.load();
    do
    {
        // Subtracting from the limit avoids overflow in the sum: with limit 100 and 70 used,
        // taking 40 fails because 70 > 60.
        if (bytes > _limit || used > _limit - bytes)
            return false;
    } while (!_used.compare_exchange_weak(used, used + bytes));
    const size_t now = used + bytes;
    size_t peak = _peak.load();
    while (now > peak && !_peak.compare_exchange_weak(peak, now))
    {
    }
    return true;
}

void InputBudget::Give(size_t bytes)
{
    _used.fetch_sub(bytes);
}

bool InputHold::Resize(size_t bytes)
{
    if (!_budget)
    {
        _held = bytes;
        return true;
    }
    if (bytes > _held)
    {
        if (!_budget->TryTake(bytes - _held))
            return false;
    }
    else if (bytes < _held)
    {
        _budget->Give(_held - bytes);
    }
    _held = bytes;
    return true;
}

} // namespace Platform::Net
