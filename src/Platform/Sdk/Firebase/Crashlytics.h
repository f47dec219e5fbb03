#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Sdk::Firebase
{

// The crash reporter's SDK. The stand-in keeps what it is given, one record per line, in the
// file `RecordsFileName` of the application's private data folder (created readable by its owner
// only): "<UTC time> <kind>: <text>", line breaks of the text written as "\n", registered secrets
// (Platform/Core/SecretRedaction.h: the device id as the user id, tokens) as their tags, since
// the file is what a player hands to support. The user id itself is kept in memory, as the real
// SDK would send it. It records whatever it is handed: whether anything reaches it is the
// caller's switch.
class Crashlytics
{
public:
    static constexpr const char* RecordsFileName = "crash-reports.txt";

    // The SDK's own collection flag (kept, reported, never consulted by the stand-in).
    static bool IsCrashlyticsCollectionEnabled();
    static void SetIsCrashlyticsCollectionEnabled(bool enabled);

    static void SetUserId(std::string_view identifier);
    // The last user id given, as it was given; none since the start or `Reset`.
    static std::optional<std::string> UserId();
    // A breadcrumb line, shown beside the next crash or recorded exception.
    static void Log(std::string_view message);
    // A non-fatal exception: its type, message and inner exceptions.
    static void LogException(const std::exception_ptr& exception);

    // Where the records go (the data folder is resolved at the first record).
    static std::filesystem::path RecordsPath();
    // Forgets the resolved folder and the collection flag (test fixtures).
    static void Reset();
};

} // namespace Platform::Sdk::Firebase
