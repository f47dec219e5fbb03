#include <gtest/gtest.h>

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"

using namespace Platform;

namespace
{
struct RecordingHandler : ILogHandler
{
    std::vector<std::pair<LogType, std::string>> lines;
    std::vector<std::string> exceptions;
    void LogFormat(LogType type, const ILogContext*, std::string_view format,
                   std::span<const std::string> args) override
    {
        lines.emplace_back(type, FormatPlaceholders(format, args));
    }
    void LogException(const std::exception_ptr& e, const ILogContext*) override
    {
        exceptions.push_back(DescribeException(e));
    }
};
} // namespace

TEST(Logger, TaggedFormsReachTheReplaceableHandler)
{
    auto handler = std::make_shared<RecordingHandler>();
    DefaultLogger().SetHandler(handler);
    DefaultLogger().Log("Boot", "started");
    DefaultLogger().LogWarning("Net", "slow");
    DefaultLogger().LogError("Net", "down");
    DefaultLogger().Log("plain");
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

TEST(Exceptions, TypeNamesAndCancellation)
{
    EXPECT_EQ(ExceptionShortTypeName(TaskCanceledException()), "TaskCanceledException");
    EXPECT_EQ(ExceptionTypeName(std::runtime_error("x")), "std.runtime_error");
    EXPECT_TRUE(IsCancellation(std::make_exception_ptr(TaskCanceledException())));
    EXPECT_FALSE(IsCancellation(std::make_exception_ptr(TimeoutException())));
    auto e = std::make_exception_ptr(ArgumentNullException("name"));
    ASSERT_NE(TryGetException<ArgumentException>(e), nullptr);
    EXPECT_EQ(TryGetException<ArgumentException>(e)->Message(), "name");
    EXPECT_EQ(TryGetException<TimeoutException>(e), nullptr);
}
