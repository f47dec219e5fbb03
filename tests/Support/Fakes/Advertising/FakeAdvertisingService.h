#pragma once

#include "Framework/Advertising/AdvertisingService/IAdvertisingService.h"
#include "Support/Fakes/Advertising/FakeRewardedVideo.h"
#include "Support/Fakes/CallLog.h"

#include <deque>
#include <functional>
#include <memory>

namespace Support::Fakes
{

// The advertising layer with a fake rewarded video (`video`, null for none). `UpdateBalance`
// takes the next answer of `balanceAnswers` (each hands a task), false once they are used up;
// `currency` is what `GetCurrency` answers. Every call is logged.
class FakeAdvertisingService final : public Framework::Advertising::AdvertisingService::IAdvertisingService
{
public:
    void Initialize(const std::string& id) override { calls.Record("Initialize", id); }
    Platform::Task<bool> UpdateBalance() override
    {
        calls.Record("UpdateBalance");
        if (balanceAnswers.empty())
            return Platform::Task<bool>::FromResult(false);
        auto answer = std::move(balanceAnswers.front());
        balanceAnswers.pop_front();
        return answer();
    }
    int GetCurrency() const override
    {
        calls.Record("GetCurrency");
        return currency;
    }
    void Pause(bool status) override { calls.Record("Pause", status); }
    void Dispose() override { calls.Record("Dispose"); }

    std::shared_ptr<FakeRewardedVideo> video = std::make_shared<FakeRewardedVideo>();
    std::deque<std::function<Platform::Task<bool>()>> balanceAnswers;
    int currency = 0;
    mutable CallLog calls;

protected:
    std::shared_ptr<Framework::Advertising::AdvertisingService::IAdvertising> FindAdvertising(std::type_index format) override
    {
        if (format == std::type_index(typeid(Framework::Advertising::AdvertisingService::IRewardedVideo)))
            return video;
        return nullptr;
    }
};

} // namespace Support::Fakes
