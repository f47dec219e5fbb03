#pragma once

// Views/Shop: the processors of single dress-up items bought for game currency. Each calls the
// server to own or renew its item, keeps the answer in `Events` and tells the shop whether the
// answer is exactly the purchase asked for; on success it applies the answer with `SyncCommand`
// (which sets the server's balances over the shop's local charge, adds the item and raises the
// item events) and reports the purchase for analytics. An answer that fails the test is not
// applied and nothing is charged: it is logged as a warning with its ids. The processors are made
// and registered once per boot and live as long as the shop holds them. Main thread only.

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Shop/IShopItemProcessor.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Services/Challenges/TrackBoughtChallengeClothesCommand.h"
#include "Services/Sync/SyncCommand.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Drapo::PresentationLayer::Views::Shop
{

template <typename T>
class DrapoShopItemProcessor : public ::Framework::Shop::TypedShopItemProcessor<T>, public Platform::IDisposable
{
public:
    static constexpr const char* LogTag = "ShopItemProcessor";

    DrapoShopItemProcessor(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                           std::shared_ptr<Platform::ILogger> logger)
        : CommandExecutor(std::move(commandExecutor)), _logger(std::move(logger))
    {
    }
    ~DrapoShopItemProcessor() override { CompositeDisposable.Dispose(); }

    void OnOutOfCurrency(std::shared_ptr<const ::Framework::Shop::ShopItem>) override
    {
        Platform::DefaultLogger().Log(Platform::LogType::Error, "You don't have money");
    }
    // Ends any sync or tracking chain still running.
    void Dispose() override { CompositeDisposable.Dispose(); }

    // The last server answer; none before the first.
    const std::shared_ptr<const Shared::Models::Events::DrapoEvents>& LastEvents() const { return Events; }

protected:
    void OnSuccessInternal(std::shared_ptr<const T>) override
    {
        auto executor = CommandExecutor;
        auto events = Events;
        CompositeDisposable.Add(
            executor->template Execute<ApplicationLayer::Sync::SyncCommand>(events)
                .ContinueWith(
                    [executor, events](const Platform::Unit&)
                    {
                        return executor->template Execute<ApplicationLayer::Challenges::TrackBoughtChallengeClothesCommand>(
                            std::make_pair(events, false));
                    })
                .Subscribe([](const Platform::Unit&) {}));
    }

    // Keeps the answer; true when the test holds, else a warning naming what came.
    bool Accept(Shared::Models::Events::DrapoEvents answer, bool passed, const std::string& what)
    {
        Events = std::make_shared<const Shared::Models::Events::DrapoEvents>(std::move(answer));
        if (!passed)
            _logger->LogWarning(LogTag, "The server's answer to buying " + what + " is not that purchase: " + what +
                                            " answered with " + DescribeIds(*Events) + "; nothing is applied");
        return passed;
    }

    // The list holds exactly the one id.
    static bool ExactlyOne(const std::optional<std::vector<int>>& ids, int id)
    {
        return ids && ids->size() == 1 && ids->front() == id;
    }

    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> CommandExecutor;
    Platform::Rx::CompositeDisposable CompositeDisposable;
    std::shared_ptr<const Shared::Models::Events::DrapoEvents> Events;

private:
    static std::string List(const std::optional<std::vector<int>>& ids)
    {
        if (!ids)
            return "null";
        std::string text = "[";
        for (size_t i = 0; i < ids->size(); ++i)
            text += (i ? "," : "") + std::to_string((*ids)[i]);
        return text + "]";
    }
    static std::string DescribeIds(const Shared::Models::Events::DrapoEvents& events)
    {
        std::vector<int> stickers;
        if (events.AddedStickers)
            for (const auto& sticker : *events.AddedStickers)
                stickers.push_back(sticker.Id);
        std::vector<int> worn;
        if (events.WornStatusEvents)
            for (const auto& status : *events.WornStatusEvents)
                worn.push_back(status.ClothesId());
        return "clothes " + List(events.AddedClothesIds) + ", hair " + List(events.AddedHairIds) + ", make-up " +
               List(events.AddedMakeupIds) + ", stickers " +
               (events.AddedStickers ? List(stickers) : std::string("null")) + ", tattoos " +
               List(events.AddedTattooIds) + ", worn " +
               (events.WornStatusEvents ? List(worn) : std::string("null"));
    }

    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::PresentationLayer::Views::Shop
