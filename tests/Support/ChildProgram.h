#pragma once

// Programs of the build run as child processes (the client, the server's tool), and what the
// client leaves in its data folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Support
{

// Runs a program to its end: its standard output and error go into `output` when one is named,
// and each "NAME=value" of `extraEnvironment` replaces or adds that variable. Its exit status, or
// -1 when it did not start or did not exit normally.
int RunProgram(std::vector<std::string> arguments, const std::filesystem::path& output = {},
               const std::vector<std::string>& extraEnvironment = {});

// A file's whole text; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);

// The client's log: the ".log" files of its data folder, one after the other (every run appends).
std::string ClientLog(const std::filesystem::path& dataFolder);

// The lines of `text` that hold `part`.
std::vector<std::string> LinesWith(const std::string& text, std::string_view part);

} // namespace Support
