#pragma once

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/EnumTraits.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// How loading the model's pictures for one request ended.
enum class ItemLoadingResult
{
    ErrorOccured = 0,
    Success = 1,
    Cancel = 2,
};

constexpr auto EnumMembers(ItemLoadingResult)
{
    using enum ItemLoadingResult;
    return Platform::Text::Enumeration<ItemLoadingResult>({
        {ErrorOccured, "ErrorOccured"},
        {Success, "Success"},
        {Cancel, "Cancel"},
    });
}

// The result of several loads together: an error if any load failed, else a cancellation if any
// was cancelled, else success (also for none).
inline ItemLoadingResult Combine(const std::vector<ItemLoadingResult>& results)
{
    bool cancelled = false;
    for (ItemLoadingResult result : results)
    {
        if (result == ItemLoadingResult::ErrorOccured)
            return ItemLoadingResult::ErrorOccured;
        cancelled = cancelled || result == ItemLoadingResult::Cancel;
    }
    return cancelled ? ItemLoadingResult::Cancel : ItemLoadingResult::Success;
}

// Waits for every load and combines their results; a load whose task ended as cancelled (its
// owner was destroyed with the request pending) counts as `Cancel`.
inline Platform::Task<ItemLoadingResult> WhenAllLoads(std::vector<Platform::Task<ItemLoadingResult>> loads)
{
    std::vector<ItemLoadingResult> results;
    results.reserve(loads.size());
    for (auto& load : loads)
    {
        ItemLoadingResult result = ItemLoadingResult::Cancel;
        try
        {
            result = co_await load;
        }
        catch (const Platform::OperationCanceledException&)
        {
            result = ItemLoadingResult::Cancel;
        }
        results.push_back(result);
    }
    co_return Combine(results);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
