#pragma once

#include <optional>
#include <string>

namespace Platform::Sdk::Android
{

// The stand-in for the static fields of the phone's build record that the client reads through
// the engine's bridge to Android classes. `Manufacturer` is the machine's maker as its firmware
// names it (none when it names none); a test may set its own. Safe on any thread.
class AndroidBuild
{
public:
    static std::optional<std::string> Manufacturer();
    // Replaces the maker the stand-in reports; std::nullopt for a device that names none.
    static void SetManufacturer(std::optional<std::string> manufacturer);
    // Back to the machine's own maker.
    static void Reset();
};

} // namespace Platform::Sdk::Android
