#pragma once

#include "Framework/Device/IDeviceTokenProvider.h"

namespace Framework::Device
{

// The bound device-token source: it holds no real token ("Undefined") and its start-up ends at
// once. Nothing reads the token.
class NullDeviceTokenProvider final : public IDeviceTokenProvider
{
public:
    std::string Token() const override { return _token; }
    Platform::Task<> InitializeAsync() override { return Platform::Task<>::CompletedTask(); }

private:
    std::string _token = "Undefined";
};

} // namespace Framework::Device
