/*
 * Finds ad formats by the type they were registered under and disposes them together at the end. A
 * lookup that misses logs a warning and yields null, so callers test the result.
 */
#include "Framework/Advertising/AdvertisingService/BaseAdvertisingFactory.h"

#include "Platform/DI/TypeName.h"

namespace Framework::Advertising::AdvertisingService
{

namespace
{

// The contract's own name, without its namespaces.
std::string ShortName(std::type_index type)
{
    std::string name = Platform::DI::TypeName(type);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace

BaseAdvertisingFactory::BaseAdvertisingFactory(std::shared_ptr<Platform::ILogger> logger)
    : _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared())
{
}

std::shared_ptr<IAdvertising> BaseAdvertisingFactory::TryGetAdvertising(std::type_index format)
{
    auto found = _advertisingByType.find(format);
    // An entry registered with a null pointer counts as missing too.
    if (found == _advertisingByType.end() || !found->second)
    {
        _logger->Log(Platform::LogType::Warning, "Can't get advertising with " + ShortName(format) + " type");
        return nullptr;
    }
    return found->second;
}

void BaseAdvertisingFactory::Dispose()
{
    // Emptying the map before the first Dispose means a lookup made from inside one finds nothing,
    // and a repeated Dispose has no work.
    auto registered = std::move(_advertisingByType);
    _advertisingByType.clear();
    for (auto& [format, advertising] : registered)
        if (advertising)
            advertising->Dispose();
}

} // namespace Framework::Advertising::AdvertisingService
