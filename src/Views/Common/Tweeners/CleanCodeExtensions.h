#pragma once

#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/WhenAll.h"

#include <utility>
#include <vector>

namespace Drapo::PresentationLayer::Views::Common
{

class CleanCodeExtensions
{
public:
    // Calls `taskAction` on every element in order, within this call (so every task is under way
    // when it returns), and gives one task that ends when all of them have ended: it fails with
    // the first failure in element order. A call that throws stops the loop: the exception leaves
    // this call and the tasks already started run on.
    template <typename TCollection, typename TAction>
    static Platform::Task<> ForEachAsync(const TCollection& collection, TAction&& taskAction)
    {
        std::vector<Platform::Task<>> tasks;
        for (const auto& element : collection)
            tasks.push_back(taskAction(element));
        return Platform::WhenAll(std::move(tasks));
    }
};

} // namespace Drapo::PresentationLayer::Views::Common
