#pragma once

#include "Framework/Device/IMemoryInfoService.h"

namespace Framework::Device
{

// Answers "N/A" to every question; nothing binds it.
class NullMemoryInfoService final : public IMemoryInfoService
{
public:
    Platform::Task<> InitializeAsync() override { return Platform::Task<>::CompletedTask(); }
    std::string GetAvailableSpace() override { return "N/A"; }
    std::string GetUnusedRam() override { return "N/A"; }
    std::string GetTotalReservedRam() override { return "N/A"; }
};

} // namespace Framework::Device
