#pragma once

#include "Platform/Tasks/Task.h"

#include <functional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::Boot
{

// One named step of a boot list: what it runs (a plain action, an awaited one, or both: the
// plain one first), the line logged when it starts (also its name in failure lines and events),
// and the loading event it sends (none when empty).
struct BootStep
{
    using SyncAction = std::function<void()>;
    using AsyncActionType = std::function<Platform::Task<>()>;

    BootStep(SyncAction action, std::string message, std::string eventName)
        : Action(std::move(action)), Message(std::move(message)), EventName(std::move(eventName))
    {
    }
    BootStep(AsyncActionType asyncAction, std::string message, std::string eventName)
        : AsyncAction(std::move(asyncAction)), Message(std::move(message)), EventName(std::move(eventName))
    {
    }

    SyncAction Action;
    AsyncActionType AsyncAction;
    std::string Message;
    std::string EventName;
};

using BootSequence = std::vector<BootStep>;

struct BootStepExtensions
{
    static void Add(BootSequence& list, BootStep::SyncAction action, std::string message, std::string eventName = {})
    {
        list.emplace_back(std::move(action), std::move(message), std::move(eventName));
    }
    static void Add(BootSequence& list, BootStep::AsyncActionType asyncAction, std::string message,
                    std::string eventName = {})
    {
        list.emplace_back(std::move(asyncAction), std::move(message), std::move(eventName));
    }
};

} // namespace Drapo::ApplicationLayer::Boot
