#pragma once

#include <exception>
#include <string>

namespace Framework::Logger
{

// The full text of an exception as the log file and the capture scopes write it (possibly several
// lines):
//   1. the full type name;
//   2. for a web request: ": " and the request's error text when there is one, then
//      " :: Response code: " and the code; for any other exception ": " and the message when
//      there is one;
//   3. for an inner exception: " ---> ", its text by these rules, a line break and
//      "   --- End of inner exception stack trace ---";
//   4. for a stack trace: a line break and the trace.
// Registered secrets (Platform/Core/SecretRedaction.h) are written as their tags. Never throws; a
// null exception gives the empty text.
std::string ExceptionText(const std::exception_ptr& exception) noexcept;

} // namespace Framework::Logger
