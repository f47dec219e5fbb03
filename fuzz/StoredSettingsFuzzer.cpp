// The stored settings database as the disk hands it over: a file made of the input, with or
// without a write-ahead log beside it. Opening never fails for what the files hold (a damaged
// database and a log that does not fit it are set aside); after the open the store reads and
// writes, a failure of the database being an IOException of that call.
//
// Input: one byte of layout; with bit 0 set, four bytes of the database's length follow and the
// bytes after the database are its log.

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Support/FuzzSupport.h"

#include <cstring>
#include <fstream>
#include <string>

namespace
{

using Platform::Engine::PlayerPrefsStore;

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Use(PlayerPrefsStore& store)
{
    for (const char* key : {"fuzz", "level", "name", ""})
    {
        try
        {
            (void)store.TryGetInt(key);
            (void)store.TryGetFloat(key);
            (void)store.TryGetString(key);
            (void)store.HasKey(key);
        }
        catch (const Platform::IOException&)
        {
        }
    }
    try
    {
        store.SetString("fuzz", "written");
        const auto read = store.TryGetString("fuzz");
        Fuzz::Require(read == "written", "a value written to the store reads back otherwise");
        store.DeleteKey("fuzz");
        Fuzz::Require(!store.HasKey("fuzz"), "a deleted key is still there");
    }
    catch (const Platform::IOException&)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::SilenceDefaultLogger();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    std::string_view rest = Fuzz::AsText(data + 1, size - 1);
    std::string_view database = rest;
    std::optional<std::string_view> log;
    if ((data[0] & 1) && rest.size() >= 4)
    {
        uint32_t length = 0;
        std::memcpy(&length, rest.data(), 4);
        rest.remove_prefix(4);
        length = static_cast<uint32_t>(std::min<size_t>(length, rest.size()));
        database = rest.substr(0, length);
        log = rest.substr(length);
    }

    const auto& folder = Fuzz::ScratchFolder();
    Fuzz::EmptyFolder(folder);
    const auto path = folder / PlayerPrefsStore::FileName;
    WriteFile(path, database);
    if (log)
        WriteFile(path.string() + "-wal", *log);

    {
        PlayerPrefsStore store(folder);
        Use(store);
    }
    // What the open kept, or the fresh database it started, opens again as it is.
    {
        PlayerPrefsStore again(folder);
        Use(again);
    }
    return 0;
}
