#include "Support/FuzzSupport.h"

#include "Platform/Core/Logger.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Fuzz
{

namespace
{

class NullLogHandler final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view,
                   std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
};

struct Scratch
{
    std::filesystem::path path;

    Scratch()
    {
        std::error_code ignored;
        path = std::filesystem::temp_directory_path(ignored) / ("drapo-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path, ignored);
        std::filesystem::create_directories(path);
    }

    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

void Fail(std::string_view what)
{
    std::fprintf(stderr, "FUZZ FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void SilenceDefaultLogger()
{
    Platform::DefaultLogger().SetHandler(std::make_shared<NullLogHandler>());
}

const std::filesystem::path& ScratchFolder()
{
    static const Scratch scratch;
    return scratch.path;
}

void EmptyFolder(const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
}

} // namespace Fuzz
