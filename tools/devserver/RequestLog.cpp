/*
 * Appends lines to a file under a mutex, so lines from several threads never mix.
 */
#include "RequestLog.h"

namespace DevServer
{

RequestLog::RequestLog(const std::filesystem::path& path) : _file(path, std::ios::app) {}

void RequestLog::Write(const std::string& line)
{
    std::lock_guard lock(_mutex);
    if (!_file)
        return;
    _file << line << '\n';
    _file.flush();
}

} // namespace DevServer
