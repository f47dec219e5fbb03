#pragma once

// What the fuzz targets share. A target checks what must hold for any input: it lets only the
// parser's declared failure types pass, and reports a broken property through `Require`, which
// ends the run as a finding (libFuzzer keeps the input that caused it). Anything else that
// escapes (another exception type, a crash, a sanitizer report, a time-out, an allocation past
// the run's limit) is a finding by itself.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace Fuzz
{

[[noreturn]] void Fail(std::string_view what);

inline void Require(bool condition, std::string_view what)
{
    if (!condition)
        Fail(what);
}

inline std::string_view AsText(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

inline std::span<const uint8_t> AsBytes(const uint8_t* data, size_t size)
{
    return {data, size};
}

// Sends the default logger's lines nowhere: the parsers log their failures, and a run makes
// millions of them.
void SilenceDefaultLogger();

// A folder of this process's own under the temporary folder ($TMPDIR), emptied when first asked
// for and removed when the process ends.
const std::filesystem::path& ScratchFolder();

// Removes everything inside `folder`, keeping the folder.
void EmptyFolder(const std::filesystem::path& folder);

} // namespace Fuzz
