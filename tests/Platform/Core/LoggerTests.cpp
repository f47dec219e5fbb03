/*
 * Follows log lines and exceptions from the logger to a recording handler and checks the text that
 * arrives: tags, filled placeholders, limits on repeated warnings, escaped control characters and
 * replaced secrets. The default logger and the secret registry are shared by the whole process, so
 * tests that change them must put them back at the end. The flood test builds its own logger,
 * which keeps its counts apart.
 */
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/SecretRedaction.h"
#include "Support/ScopedSetting.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace
{
// Stores finished text instead of writing it. Placeholders are filled here, because the logger
// passes format and arguments separately.
struct RecordingHandler : ILogHandler
{
    std::vector<std::pair<LogType, std::string>> lines;
    std::vector<std::string> exceptions;
    void LogFormat(LogType type, const ILogContext*, std::string_view format,
                   std::span<const std::string> args) override
    {
        lines.emplace_back(type, FormatPlaceholders(format, args));
    }
    // Keeps the description, including inner exceptions, so tests can compare plain strings.
    void LogException(const std::exception_ptr& e, const ILogContext*) override
    {
        exceptions.push_back(DescribeException(e));
    }
};
} // namespace

TEST(Logger, TaggedFormsReachTheReplaceableHandler)
{
    auto handler = std::make_shared<RecordingHandler>();
    Support::ScopedLogHandler logged(handler);
    DefaultLogger().Log("Boot", "started");
    DefaultLogger().LogWarning("Net", "slow");
    DefaultLogger().LogError("Net", "down");
    DefaultLogger().Log("plain");
    // The inner exception has no message of its own, so the expected text ends with the default
    // one. The arrow separates outer from inner.
    DefaultLogger().LogException(std::make_exception_ptr(
        InvalidOperationException("outer", std::make_exception_ptr(TimeoutException()))));
    ASSERT_EQ(handler->lines.size(), 4u);
    EXPECT_EQ(handler->lines[0], std::make_pair(LogType::Log, std::string("Boot: started")));
    EXPECT_EQ(handler->lines[1].first, LogType::Warning);
    EXPECT_EQ(handler->lines[2], std::make_pair(LogType::Error, std::string("Net: down")));
    EXPECT_EQ(handler->lines[3].second, "plain");
    ASSERT_EQ(handler->exceptions.size(), 1u);
    EXPECT_EQ(handler->exceptions[0], "System.InvalidOperationException: outer ---> System.TimeoutException: "
                                      "The operation has timed out.");
}

// A log call must not fail because of its format. Doubled braces become single ones, while an
// index past the arguments, a name or an unclosed brace stays as written.
TEST(Logger, PlaceholdersNeverThrowOnBadFormats)
{
    const std::string args[] = {"a", "b"};
    struct Row
    {
        const char* format;
        const char* expected;
    } rows[] = {
        {"{0}: {1}", "a: b"}, {"{1}{0}", "ba"}, {"{{0}}", "{0}"}, {"{2}", "{2}"},
        {"{", "{"},           {"{x}", "{x}"},   {"}", "}"},       {"{0", "{0"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(FormatPlaceholders(r.format, args), r.expected) << r.format;
}

// A flood of one warning costs a handful of lines; other warnings and other types pass.
TEST(Logger, RepeatedIdenticalWarningsAreBoundedAndCounted)
{
    auto handler = std::make_shared<RecordingHandler>();
    Logger logger(handler);
    for (int i = 0; i < 20000; ++i)
    {
        logger.LogWarning("Hub", "No handler for X");
        // Runs for i of 0, 5000, 10000 and 15000, which gives the four other warnings expected
        // below. Their texts differ, so none counts as a repeat.
        if (i % 5000 == 0)
            logger.LogWarning("Hub", "another " + std::to_string(i));
        if (i < 5)
            logger.LogError("Hub", "same error");
    }
    std::vector<std::string> flood;
    int others = 0;
    int errors = 0;
    for (const auto& [type, text] : handler->lines)
    {
        if (type == LogType::Error)
            ++errors;
        else if (text.starts_with("Hub: No handler for X"))
            flood.push_back(text);
        else
            ++others;
    }
    // All five identical errors are written, since only warnings are limited.
    EXPECT_EQ(errors, 5);
    EXPECT_EQ(others, 4);
    // 20000 repeats leave seven lines: three plain ones, then four that carry a count, the first
    // at 10 and the last at 10000.
    ASSERT_EQ(flood.size(), 7u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(flood[static_cast<size_t>(i)], "Hub: No handler for X");
    EXPECT_EQ(flood[3],
              "Hub: No handler for X (the same warning 10 times; further repeats are counted, not written)");
    EXPECT_NE(flood[6].find("10000 times"), std::string::npos);

    // A new handler starts the counts again.
    logger.SetHandler(handler);
    // Clears the recorded lines only. The line expected next appears because SetHandler reset the
    // counts, even though it was given the same handler.
    handler->lines.clear();
    logger.LogWarning("Hub", "No handler for X");
    EXPECT_EQ(handler->lines.size(), 1u);
}

TEST(Logger, OutsideTextIsEscapedOntoOneLine)
{
    struct Row
    {
        // A std::string with an explicit length in one row, because a plain literal would end at
        // its embedded zero byte.
        std::string text;
        std::string expected;
    } rows[] = {
        {"plain text, ünïcode ✓", "plain text, ünïcode ✓"},
        {"bye\n2024-01-15 ERROR forged", "bye\\n2024-01-15 ERROR forged"},
        {"a\r\tb", "a\\r\\tb"},
        {std::string("nul\0esc\x1b[2Jdel\x7f", 15), "nul\\x00esc\\x1B[2Jdel\\x7F"},
        {"next\xC2\x85line\xE2\x80\xA8sep\xE2\x80\xA9para", "next\\u0085line\\u2028sep\\u2029para"},
        // Other characters that share a lead byte, and bytes that are not UTF-8, stay.
        {"\xC2\xA0\xE2\x80\x94\xE2\x82\xAC\xFF\xC2", "\xC2\xA0\xE2\x80\x94\xE2\x82\xAC\xFF\xC2"},
    };
    // Line breaks and other controls become visible escapes, so text from outside cannot start a
    // log line of its own. The last row ends in a lone lead byte, which must be kept without
    // reading past the end.
    for (const auto& r : rows)
        EXPECT_EQ(EscapeControlCharacters(r.text), r.expected) << r.expected;

    // Exception descriptions are escaped as well, not only logged lines.
    EXPECT_EQ(DescribeException(std::make_exception_ptr(InvalidOperationException("line\nfeed"))),
              "System.InvalidOperationException: line\\nfeed");
}

TEST(Exceptions, TypeNamesAndCancellation)
{
    EXPECT_EQ(ExceptionShortTypeName(TaskCanceledException()), "TaskCanceledException");
    // Standard exceptions get the prefix "std." in place of a runtime namespace.
    EXPECT_EQ(ExceptionTypeName(std::runtime_error("x")), "std.runtime_error");
    EXPECT_TRUE(IsCancellation(std::make_exception_ptr(TaskCanceledException())));
    EXPECT_FALSE(IsCancellation(std::make_exception_ptr(TimeoutException())));
    auto e = std::make_exception_ptr(ArgumentNullException("name"));
    // Matches derived types like a catch clause would, and gives null when the type does not fit.
    ASSERT_NE(TryGetException<ArgumentException>(e), nullptr);
    EXPECT_EQ(TryGetException<ArgumentException>(e)->Message(), "name");
    EXPECT_EQ(TryGetException<TimeoutException>(e), nullptr);
}

// A registered secret reaches no handler and no exception description; everything else of the
// line does. Values too short to be told from ordinary text are not taken.
TEST(Logger, RegisteredSecretsReachNoHandlerAndNoExceptionDescription)
{
    auto handler = std::make_shared<RecordingHandler>();
    DefaultLogger().SetHandler(handler);
    const std::string device = "4f1c0e9a2b7d4c8e9f00112233445566";
    // Holds the device value inside it, so the order of replacement matters: replacing the shorter
    // one first would leave the rest of the token readable.
    const std::string token = "eyJhbGciOiJSUzI1NiJ9.payload-" + device + ".signature";
    SecretRedaction::Add(device, "#dev");
    SecretRedaction::Add(token, "#tok");
    SecretRedaction::Add("short", "#no");
    EXPECT_TRUE(SecretRedaction::IsRegistered(device));
    EXPECT_FALSE(SecretRedaction::IsRegistered("short"));

    DefaultLogger().Log("Analytics", R"({"player_id":")" + device + R"(","level":1})");
    DefaultLogger().LogWarning("Hub", "token " + token + " refused");
    // A secret that arrives as an argument must be replaced too, not only one in the message.
    const std::string args[] = {"split", device};
    DefaultLogger().LogFormat(LogType::Error, nullptr, "{0} {1} short", args);
    // One secret sits in the outer message and one in the inner, so the whole chain has to be
    // covered.
    DefaultLogger().LogException(std::make_exception_ptr(
        InvalidOperationException("outer " + device, std::make_exception_ptr(TimeoutException(token)))));
    ASSERT_EQ(handler->lines.size(), 3u);
    EXPECT_EQ(handler->lines[0].second, R"(Analytics: {"player_id":"#dev","level":1})");
    // The longer secret goes whole, though it holds the shorter one.
    EXPECT_EQ(handler->lines[1].second, "Hub: token #tok refused");
    EXPECT_EQ(handler->lines[2].second, "split #dev short");
    ASSERT_EQ(handler->exceptions.size(), 1u);
    EXPECT_EQ(handler->exceptions[0],
              "System.InvalidOperationException: outer #dev ---> System.TimeoutException: #tok");
    // Both are process-wide. Without these calls later tests would still see the secrets and this
    // handler.
    SecretRedaction::Reset();
    ResetDefaultLogger();
}

// The registry is bounded: the values that make room are those not registered again since, never
// one read again at every boot (as the device id is) however many tokens came after it.
TEST(Logger, RegisteredSecretsInUseOutlastTheOnesThatMakeRoom)
{
    const std::string device = "device-4f1c0e9a2b7d";
    // Numbers the tokens from 1000, so each is a distinct value: token(0) is "token-1000".
    const auto token = [](size_t i) { return "token-" + std::to_string(1000 + i); };
    SecretRedaction::Add(device, "#dev");
    // Adds three times as many tokens as the registry holds, which forces out old values
    // repeatedly.
    for (size_t i = 0; i < 3 * SecretRedaction::MaxSecrets; ++i)
    {
        SecretRedaction::Add(token(i), "#tok");
        // Adding the device again marks it as in use. At most 16 new tokens come between two such
        // calls, so the registry must hold more than 16 values for it to last.
        if (i % 16 == 0)
            SecretRedaction::Add(device, "#other");
    }
    EXPECT_TRUE(SecretRedaction::IsRegistered(device));
    // The first label stays. Had the device been dropped and added again, "#other" would appear
    // here.
    EXPECT_EQ(SecretRedaction::Redact("id " + device), "id #dev");
    EXPECT_FALSE(SecretRedaction::IsRegistered(token(0)));
    EXPECT_TRUE(SecretRedaction::IsRegistered(token(3 * SecretRedaction::MaxSecrets - 1)));
    SecretRedaction::Reset();
}
