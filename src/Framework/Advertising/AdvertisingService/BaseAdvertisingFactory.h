#pragma once

#include "Framework/Advertising/AdvertisingService/IAdvertisingFactory.h"
#include "Platform/Core/Logger.h"

#include <map>
#include <memory>
#include <typeindex>

namespace Framework::Advertising::AdvertisingService
{

// The ad formats of one network by their format contract. The factory owns what it registers
// and disposes it at its own disposal, then forgets it.
class BaseAdvertisingFactory : public IAdvertisingFactory
{
public:
    using IAdvertisingFactory::TryGetAdvertising;

    explicit BaseAdvertisingFactory(std::shared_ptr<Platform::ILogger> logger);

    // A format that is not registered logs "Can't get advertising with <name> type".
    std::shared_ptr<IAdvertising> TryGetAdvertising(std::type_index format) override;
    void Dispose() override;

protected:
    // Registers `advertising` as the format T (a second registration replaces the first).
    template <typename T> void Register(std::shared_ptr<T> advertising)
    {
        _advertisingByType[std::type_index(typeid(T))] = std::move(advertising);
    }

    std::shared_ptr<Platform::ILogger> _logger;

private:
    std::map<std::type_index, std::shared_ptr<IAdvertising>> _advertisingByType;
};

} // namespace Framework::Advertising::AdvertisingService
