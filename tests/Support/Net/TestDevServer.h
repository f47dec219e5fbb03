#pragma once

// A local game server for tests, on a free loopback port: in the test's own process (so a test
// can add methods and routes and flip fault switches), or as a child process running the
// `drapo-devserver` executable exactly as a developer would. Either keeps its players in memory
// unless given a data folder (`ServerOptions::DataDir`, or "--data-dir"), and restarts on the
// same folder, on a new free port, as a developer stopping and starting it would.

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Server.h"

namespace Support
{

// A server with the options a test gives (port 0 always), started at construction.
class InProcessDevServer
{
public:
    explicit InProcessDevServer(DevServer::ServerOptions options = {});
    ~InProcessDevServer();

    // Stops the server and starts a new one with the same options (the same data folder) on a
    // free port; the tables, switches and clock start afresh.
    void Restart();
    // The same, on the port it listens on now, as a developer restarting the local server on its
    // fixed port would: clients keep the server's address (and what they keep under it).
    void RestartOnSamePort();

    DevServer::Server& Server() { return *_server; }
    uint16_t Port() const { return _server->Port(); }
    std::string BaseUrl() const { return _server->BaseUrl(); }
    std::string HubUrl() const { return _server->HubUrl(); }
    // The server's address under another host name that also reaches it ("localhost").
    std::string Url(const std::string& scheme, const std::string& host, const std::string& path) const;

private:
    DevServer::ServerOptions _options;
    std::unique_ptr<DevServer::Server> _server;
};

// `drapo-devserver --port 0` as a child process; the constructor returns once it printed
// "listening on PORT". The destructor sends SIGTERM and waits for it. A descriptor limit other
// than 0 is set on the child (RLIMIT_NOFILE) before it starts.
class DevServerProcess
{
public:
    explicit DevServerProcess(std::vector<std::string> extraArguments = {}, int descriptorLimit = 0);
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    uint16_t Port() const { return _port; }
    pid_t Pid() const { return _pid; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    std::string HubUrl() const { return "ws://127.0.0.1:" + std::to_string(_port) + "/hub"; }
    // Sends SIGTERM and waits; the exit status as waitpid reports it (-1 when already stopped).
    int Stop();
    // Stops the server and starts it again with the same arguments, on a free port.
    void Restart();

private:
    void Launch();

    std::vector<std::string> _arguments;
    int _descriptorLimit = 0;
    pid_t _pid = -1;
    uint16_t _port = 0;
};

} // namespace Support
