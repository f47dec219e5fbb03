// The settings store's typed reads over any stored text: dates, objects, maps and lists are
// kept as JSON texts in the engine's stored settings, which the disk may hand back damaged or
// written by another version. A read gives the value, none, or JsonException (and nothing is
// deleted); the dump of every stored value for the support flow never fails.

#include "Framework/Storage/LocalStorageKeys.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Text/Json.h"
#include "Support/FuzzSupport.h"

#include <string>
#include <vector>

namespace
{

using Framework::Storage::LocalStorageKeys;
using Platform::Engine::PlayerPrefs;

template <typename Read>
void Allow(Read&& read)
{
    try
    {
        read();
    }
    catch (const Platform::Text::JsonException&)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Platform::MainThread::Bind();
    Fuzz::SilenceDefaultLogger();
    PlayerPrefs::Open(Fuzz::ScratchFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Fuzz::AsText(data, size);
    const char* keys[] = {LocalStorageKeys::Strings::FirstOpenDateTime, LocalStorageKeys::Dates::LastSavedClothesDate,
                          LocalStorageKeys::Objects::SavedLooksInfo, LocalStorageKeys::Dictionaries::LastSavedClothes};
    for (const char* key : keys)
        PlayerPrefs::SetString(key, text);

    Framework::Storage::PlayerPrefsStorage storage(Platform::DefaultLoggerShared());
    Allow([&] { (void)storage.LoadDateTime(LocalStorageKeys::Dates::LastSavedClothesDate); });
    Allow([&] { (void)storage.LoadValue<Platform::DateTime>(LocalStorageKeys::Strings::FirstOpenDateTime); });
    Allow([&] { (void)storage.LoadObject<Platform::Text::JsonObject>(LocalStorageKeys::Objects::SavedLooksInfo); });
    Allow([&] { (void)storage.LoadValue<std::vector<std::string>>(LocalStorageKeys::Dictionaries::LastSavedClothes); });
    Fuzz::Require(storage.LoadString(LocalStorageKeys::Objects::SavedLooksInfo) == text,
                  "a typed read changed the stored text");
    storage.DumpToLog();
    return 0;
}
