#pragma once

#include "Api/Server/IServerStarPass.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <exception>
#include <optional>
#include <vector>

namespace Support::Fakes
{

// The season-pass server contract: `GetStarPassSeasonsData` answers `seasons` at once, or fails
// with `failure`, or, with `holdReplies`, waits until the test completes `pending`' sources.
// Calls are counted.
class FakeServerStarPass : public Drapo::Shared::IServerStarPass
{
public:
    using DataModel = Drapo::Shared::Models::Rewards::Responses::StarPassDataModel;

    Platform::Task<DataModel> GetStarPassSeasonsData() override
    {
        ++requests;
        if (holdReplies)
        {
            pending.emplace_back();
            return pending.back().Task();
        }
        if (failure)
            return Platform::Task<DataModel>::FromException(failure);
        return Platform::Task<DataModel>::FromResult(seasons);
    }
    Platform::Task<> AcceptStarPassSeason(std::optional<Drapo::Shared::Models::Events::AcceptStarPassSeasonEvent>) override
    {
        return Platform::Task<>::CompletedTask();
    }

    DataModel seasons;
    std::exception_ptr failure;
    bool holdReplies = false;
    std::vector<Platform::TaskCompletionSource<DataModel>> pending;
    int requests = 0;
};

} // namespace Support::Fakes
