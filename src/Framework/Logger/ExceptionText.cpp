/*
 * Turns an exception and its chain of inner exceptions into one text for the logs. ExceptionText
 * guards against null and failures and redacts the result, while AppendText writes one exception
 * and calls itself for the inner one.
 */
#include "Framework/Logger/ExceptionText.h"

#include "Framework/Core/Web/WebRequestException.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/SecretRedaction.h"

namespace Framework::Logger
{

namespace
{

// Appends to the shared text in a fixed order: the head line, the inner exception's whole text,
// then this exception's own stack. With A holding B, the text reads "A: a ---> B: b", B's stack,
// the end marker, and last A's stack.
void AppendText(std::string& text, const std::exception_ptr& exception, int depth)
{
    Platform::VisitException(exception,
                             [&](const std::exception& e)
                             {
                                 text += Platform::ExceptionTypeName(e);
                                 if (const auto* web =
                                         dynamic_cast<const Core::Web::WebRequestException*>(&e))
                                 {
                                     if (!web->Error().empty())
                                     {
                                         text += ": ";
                                         text += Platform::EscapeControlCharacters(web->Error());
                                     }
                                     // The code is written even when the error text is empty: an
                                     // error "Not Found" with code 404 gives ": Not Found ::
                                     // Response code: 404", and without the text just " ::
                                     // Response code: 404".
                                     text += " :: Response code: ";
                                     text += std::to_string(web->ResponseCode());
                                 }
                                 else
                                 {
                                     // A message may carry outside text (a server's error): it
                                     // stays on its line, while the block's own lines follow.
                                     const std::string message =
                                         Platform::EscapeControlCharacters(Platform::ExceptionMessage(e));
                                     if (!message.empty())
                                     {
                                         text += ": ";
                                         text += message;
                                     }
                                 }
                                 // Inner exceptions and stack traces come from Platform::Exception
                                 // alone; another std::exception gives just its head line.
                                 const auto* own = dynamic_cast<const Platform::Exception*>(&e);
                                 // A chain deeper than this is cut rather than followed without end.
                                 if (own && own->InnerException() && depth < 64)
                                 {
                                     text += " ---> ";
                                     AppendText(text, own->InnerException(), depth + 1);
                                     text += "\n   --- End of inner exception stack trace ---";
                                 }
                                 if (own)
                                 {
                                     const std::string stack = own->StackTrace();
                                     if (!stack.empty())
                                     {
                                         text += '\n';
                                         text += stack;
                                     }
                                 }
                             });
}

} // namespace

std::string ExceptionText(const std::exception_ptr& exception) noexcept
{
    if (!exception)
        return {};
    try
    {
        std::string text;
        AppendText(text, exception, 0);
        // Redaction runs once over the finished text, so the messages and stack traces of the
        // whole chain pass through it.
        return Platform::SecretRedaction::Redact(text);
    }
    catch (...)
    {
        // The part already built has not been redacted yet, so it is dropped rather than returned.
        return {};
    }
}

} // namespace Framework::Logger
