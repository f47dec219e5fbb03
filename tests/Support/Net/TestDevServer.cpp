/*
 * Runs a development server for a test, either as an object in this process or as a forked child.
 * Both ask for port 0 and learn the real port afterwards: the object is queried for it, while the
 * child's is parsed from the first line it prints to a pipe. Restarting stops the old server
 * before a new one starts with the stored options or arguments, so addresses read earlier may no
 * longer hold.
 */
#include "Support/Net/TestDevServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace Support
{

InProcessDevServer::InProcessDevServer(DevServer::ServerOptions options) : _options(std::move(options))
{
    _options.Port = 0;
    _server = std::make_unique<DevServer::Server>(_options);
    _server->Start();
}

InProcessDevServer::~InProcessDevServer()
{
    _server->Stop();
}

void InProcessDevServer::Restart()
{
    _server->Stop();
    // NOTE: the old server closes its database before the new one opens the same file.
    _server.reset();
    _server = std::make_unique<DevServer::Server>(_options);
    _server->Start();
}

void InProcessDevServer::RestartOnSamePort()
{
    // The port has to be read while the old server still exists. Setting the option back to 0
    // afterwards lets a later plain restart pick a free port again.
    _options.Port = Port();
    Restart();
    _options.Port = 0;
}

std::string InProcessDevServer::Url(const std::string& scheme, const std::string& host, const std::string& path) const
{
    return scheme + "://" + host + ":" + std::to_string(Port()) + path;
}

DevServerProcess::DevServerProcess(std::vector<std::string> extraArguments, int descriptorLimit)
    : _arguments(std::move(extraArguments)), _descriptorLimit(descriptorLimit)
{
    Launch();
}

void DevServerProcess::Restart()
{
    Stop();
    Launch();
}

void DevServerProcess::Launch()
{
    std::vector<std::string> arguments = {DRAPO_DEVSERVER_PATH, "--port", "0"};
    arguments.insert(arguments.end(), _arguments.begin(), _arguments.end());
    const int descriptorLimit = _descriptorLimit;
    std::vector<char*> argv;
    // These pointers refer into the strings of the vector above, which must not change or go away
    // before execv.
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    // Taken before the fork so that the child can tell whether its parent died before the death
    // signal was set up; no signal would come for that.
    const pid_t parent = getpid();
    _pid = fork();
    if (_pid < 0)
        throw std::runtime_error("fork failed");
    if (_pid == 0)
    {
        // Only async-signal-safe calls between fork and exec: the test process has threads.
        // A test process that dies (a crash, a time-out's kill) takes its server with it: left
        // running, the server would keep the test runner's output open and hold up the run.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        if (descriptorLimit > 0)
        {
            rlimit limit{static_cast<rlim_t>(descriptorLimit), static_cast<rlim_t>(descriptorLimit)};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    // Without closing this copy of the write end, a child that exits early would never show as end
    // of file, and the loop would run until its deadline.
    close(pipeEnds[1]);

    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
    {
        pollfd fd{pipeEnds[0], POLLIN, 0};
        // The wait is cut into 100 ms slices so that the deadline is checked even when the child
        // prints nothing.
        if (poll(&fd, 1, 100) <= 0)
            continue;
        char buffer[128];
        ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        line.append(buffer, static_cast<size_t>(n));
    }
    close(pipeEnds[0]);
    const std::string prefix = "listening on ";
    if (line.rfind(prefix, 0) != 0 || line.find('\n') == std::string::npos)
    {
        Stop();
        throw std::runtime_error("drapo-devserver did not report its port: \"" + line + "\"");
    }
    // For "listening on 40123" the prefix takes 13 characters, and stoi reads 40123 and stops at
    // the newline.
    _port = static_cast<uint16_t>(std::stoi(line.substr(prefix.size())));
}

DevServerProcess::~DevServerProcess()
{
    Stop();
}

int DevServerProcess::Stop()
{
    // Besides making a second call harmless, this keeps -1 from reaching kill, where it would
    // address every process the caller may signal.
    if (_pid <= 0)
        return -1;
    kill(_pid, SIGTERM);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    return status;
}

} // namespace Support
