#pragma once

namespace Platform::Engine
{

// What every event of the event system carries (the pointer events carry more).
class BaseEventData
{
public:
    BaseEventData() = default;
    virtual ~BaseEventData() = default;
};

} // namespace Platform::Engine
