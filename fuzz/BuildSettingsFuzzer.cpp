// The build settings file outside the repository. Any file is read without an exception (a bad
// one only turns the features that need it off), and asking for a value never throws.

#include "Framework/Configs/BuildSettings.h"
#include "Support/FuzzSupport.h"

#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::SilenceDefaultLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto path = Fuzz::ScratchFolder() / "settings.json";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto settings = Framework::Configs::BuildSettings::Load(path, Platform::DefaultLoggerShared());
    for (const char* section : {"Analytics", "analytics", ""})
        for (const char* key : {"Key", "key", ""})
            (void)settings.GetString(section, key, "Fuzzing");
    return 0;
}
