#pragma once

// The one error of the JSON layer: malformed text, a value of the wrong kind, a number out of
// range, a required member that arrived null. It carries the path of the value that failed in
// the usual dotted form ("Items[3].Price"; empty for the root) and ends its message with it.

#include <string>

#include "Platform/Core/Exceptions.h"

namespace Platform::Text
{

class JsonException : public Exception
{
public:
    JsonException(const std::string& reason, std::string path, std::exception_ptr inner = nullptr);

    // The reason without the path.
    const std::string& Reason() const { return _reason; }
    const std::string& Path() const { return _path; }
    std::string TypeName() const override { return "Platform.Text.JsonException"; }

private:
    std::string _reason;
    std::string _path;
};

} // namespace Platform::Text
