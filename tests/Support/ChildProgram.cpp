/*
 * Runs a program as a child process and reads back the text that programs leave on disk.
 * `RunProgram` blocks until the child ends and sends its output straight to a file, so no pipe can
 * fill up and stall it. `ClientLog` joins log files through `ReadText`, and `LinesWith` picks
 * lines out of such a text.
 */
#include "Support/ChildProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace Support
{

int RunProgram(std::vector<std::string> arguments, const std::filesystem::path& output,
               const std::vector<std::string>& extraEnvironment)
{
    // The pointers lead into the strings of `arguments`, a copy owned by this call, so those must
    // not change before the spawn. The list ends with a null, as exec requires.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::vector<std::string> environment(extraEnvironment);
    for (char** at = environ; *at != nullptr; ++at)
    {
        const std::string entry = *at;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        // Names are compared up to the "=": an extra "HOME=/tmp" drops the inherited "HOME=/root",
        // leaving one entry per replaced name.
        for (const auto& extra : extraEnvironment)
            replaced = replaced || extra.substr(0, extra.find('=')) == name;
        if (!replaced)
            environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty())
    {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Actions run in the order added, so descriptor 1 is already the file when 2 is made a
        // copy of it. Sharing one offset keeps the two streams from overwriting each other.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    // A child ended by a signal has no exit status and gives -1 too.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string ClientLog(const std::filesystem::path& dataFolder)
{
    std::string text;
    if (!std::filesystem::is_directory(dataFolder))
        return text;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
    {
        if (entry.path().extension() == ".log")
            text += ReadText(entry.path());
    }
    return text;
}

std::vector<std::string> LinesWith(const std::string& text, std::string_view part)
{
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(part) != std::string::npos)
            found.push_back(line);
    }
    return found;
}

} // namespace Support
