#pragma once

#include <string>

namespace Drapo::DressUpServices
{

// How far a look meets one dress-code condition: the matching items worn out of those asked.
class DressCodeCounter
{
public:
    DressCodeCounter(int currentValue, int totalValue, std::string name)
        : _currentValue(currentValue), _totalValue(totalValue), Name(std::move(name))
    {
    }

    int CurrentValue() const { return _currentValue; }
    int TotalValue() const { return _totalValue; }
    bool Finished() const { return _currentValue >= _totalValue; }

private:
    int _currentValue;
    int _totalValue;

public:
    // The condition's display text.
    std::string Name;
};

} // namespace Drapo::DressUpServices
