#pragma once

namespace Drapo::ApplicationLayer::UserServices
{

// The debug menu's side of the execution count.
class ITestingFirstEnterService
{
public:
    virtual ~ITestingFirstEnterService() = default;

    // Counts the executions from 0 again.
    virtual void Reset() = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
