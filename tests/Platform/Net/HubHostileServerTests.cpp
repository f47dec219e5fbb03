#include "HubTestSupport.h"
#include "Support/Net/LogCapture.h"

#include <algorithm>

// What a hostile or broken server can do to the hub connection, and what it must not achieve:
// no hung call, no flood in the log, no forged log line.
namespace HubTests
{
namespace
{

size_t CountLines(const Support::LogCapture& logs, const std::string& part)
{
    auto lines = logs.Lines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string& line)
                                             { return line.find(part) != std::string::npos; }));
}

TEST_F(HubTest, AFloodOfCallsToAnUnknownTargetWritesAFewLines)
{
    auto connection = Connect();
    Support::LogCapture logs;
    Invoke(*connection, "CallClient", R"({"target":"Nope","count":5000})");
    // The completion comes after the calls, in order: all of them have been handled.
    const size_t lines = CountLines(logs, "No handler for the server call Nope");
    EXPECT_GE(lines, 3u);
    EXPECT_LE(lines, 10u);
    EXPECT_EQ(CountLines(logs, "1000 times"), 1u);
    EXPECT_EQ(connection->State(), HubConnectionState::Connected);
}

TEST_F(HubTest, AServersCloseTextWithALineFeedStaysOnOneLogLine)
{
    auto connection = Connect();
    Support::LogCapture logs;
    Invoke(*connection, "CloseConnection", R"({"error":"bye\n2024-01-15 10:00:00.000 ERROR forged"})");
    ASSERT_TRUE(
        Support::PumpUntil(loop, [&] { return connection->State() == HubConnectionState::Disconnected; }));
    EXPECT_EQ(CountLines(logs, "bye\\n2024-01-15 10:00:00.000 ERROR forged"), 1u) << logs.Text();
    for (const auto& line : logs.Lines())
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(HubTest, TestMethodsRefuseNumbersOutOfTheirRange)
{
    auto connection = Connect();
    for (const char* request : {R"({"delayMs":1e300})", R"({"delayMs":-1})", R"({"delayMs":2.5})",
                                R"({"delayMs":"soon"})", R"({"delayMs":18446744073709551615})"})
    {
        SCOPED_TRACE(request);
        try
        {
            Invoke(*connection, "SlowEcho", request);
            ADD_FAILURE() << "accepted";
        }
        catch (const HubException& e)
        {
            EXPECT_NE(e.Message().find("'delayMs' is not a whole number"), std::string::npos) << e.Message();
        }
    }
    EXPECT_EQ(Invoke(*connection, "SlowEcho", R"({"delayMs":1.0,"value":7})"), "7");
}

} // namespace
} // namespace HubTests
