#pragma once

#include "Framework/Device/IMemoryInfoService.h"

#include <cstdint>
#include <optional>

namespace Framework::Device
{

// The memory texts from the engine's counters: free space of the file system that holds the
// data folder, and the engine's reserved memory, total and unused. A counter the system does not
// give reads "N/A".
class MobileMemoryInfoService final : public IMemoryInfoService
{
public:
    Platform::Task<> InitializeAsync() override { return Platform::Task<>::CompletedTask(); }
    std::string GetAvailableSpace() override;
    std::string GetUnusedRam() override;
    std::string GetTotalReservedRam() override;

    // Whole MiB (the remainder dropped) followed by " Mb"; "N/A" for none.
    static std::string MegabytesText(std::optional<uint64_t> bytes);
};

} // namespace Framework::Device
