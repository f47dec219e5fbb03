#pragma once

#include "Platform/Tasks/Task.h"

#include <optional>
#include <string>

namespace Framework::Storage
{

// Texts that survive removal and reinstallation of the application (on this platform, kept by
// the game server per device). A failure of the store fails the task. Main thread only.
class IReinstallProofStorage
{
public:
    virtual ~IReinstallProofStorage() = default;

    // The stored text, or none.
    virtual Platform::Task<std::optional<std::string>> Load(std::string key) = 0;
    virtual Platform::Task<> Save(std::string key, std::string value) = 0;
    virtual Platform::Task<> Delete(std::string key) = 0;
};

} // namespace Framework::Storage
