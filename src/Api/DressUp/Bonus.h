#pragma once

#include <string>

namespace Drapo::ApplicationLayer::DressUpServices
{

// A reward bonus shown on the submit screen: its share (0 when the look earns none) out of its
// largest possible share.
struct Bonus
{
    Bonus() = default;
    Bonus(std::string name, double value, double maxValue) : Value(value), MaxValue(maxValue), Name(std::move(name)) {}

    double Value = 0;
    double MaxValue = 0;
    std::string Name;

    bool IsFinished() const { return Value > 0; }
};

} // namespace Drapo::ApplicationLayer::DressUpServices
