#pragma once

namespace Framework::Core
{

// A countdown that is started once.
class ISchedulerEvent
{
public:
    virtual ~ISchedulerEvent() = default;
    virtual void Schedule() = 0;
};

} // namespace Framework::Core
