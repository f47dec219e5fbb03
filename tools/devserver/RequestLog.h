#pragma once

// The calls a server answered, one line each, appended to a file (drapo-devserver --request-log
// FILE): "hub InitializeClient" for a hub invocation, "GET /api/Initialization/GetStyles 200" for
// an HTTP request. A test or a developer reads there what a client asked of a server that runs as
// a process of its own. A line names the hub method, or the verb, the path and the status, never
// an argument, a query, a body or a header. Thread-safe; each line is flushed as it is written.

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace DevServer
{

class RequestLog
{
public:
    // Opens the file for appending; a file that cannot be opened gives a log that writes nothing.
    explicit RequestLog(const std::filesystem::path& path);

    void Write(const std::string& line);

private:
    std::mutex _mutex;
    std::ofstream _file;
};

} // namespace DevServer
