#pragma once

#include <string>

namespace Framework::Logger
{

// The rotating log files as the boot sequence and the support screens use them.
class ILogFiles
{
public:
    virtual ~ILogFiles() = default;

    // Deletes every log file but the seven newest.
    virtual void DeleteOld() = 0;
    // The two newest readable log files, older first, joined by a line feed; empty when there is
    // none. Throws IOException when the folder cannot be listed.
    virtual std::string ExportForSupport() = 0;
    // Closes the current file; the next line opens a file anew.
    virtual void Reset() = 0;
};

} // namespace Framework::Logger
