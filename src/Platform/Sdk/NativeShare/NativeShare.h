#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk::NativeShare
{

// One share as the plugin hands it to the share sheet.
struct SharedFile
{
    std::string name;
    std::vector<std::uint8_t> bytes;
};

struct ShareRequest
{
    std::optional<std::string> title;
    std::optional<std::string> text;
    std::vector<SharedFile> files;
};

// The native-share plugin: a request is built (title, text, attached files) and `Share` opens the
// system's share sheet with it. This machine has no share sheet: the stand-in keeps every request
// shared, in order, for whoever checks them, and when an output folder is set it also writes the
// latest one there (each attached file under its name, the title and text as "Share.txt"), so
// that a player of the desktop build can open what would have been shared. A folder that cannot
// be written is logged (tag "NativeShare") and the share still counts: the share sheet reports
// nothing back either. Main thread only.
class NativeShare
{
public:
    static constexpr const char* LogTag = "NativeShare";
    static constexpr const char* TextFileName = "Share.txt";

    NativeShare& SetTitle(std::string title);
    NativeShare& SetText(std::string text);
    NativeShare& AddFile(std::vector<std::uint8_t> bytes, std::string fileName);
    void Share();

    // The requests shared since the last reset, oldest first.
    static const std::vector<ShareRequest>& Shared();
    // The folder the latest share is written to ("" for none, the default).
    static void SetOutputFolder(std::string folder);
    // Forgets the shares and the output folder (test fixtures).
    static void Reset();

private:
    ShareRequest _request;
};

} // namespace Platform::Sdk::NativeShare
