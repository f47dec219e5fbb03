/*
 * Shortens a qualified type name for messages, in one pass that tracks template nesting.
 */
#include "Framework/Dialogs/Commands/ShowDialogCommand.h"

namespace Drapo::PresentationLayer::Views::Commands::Detail
{

std::string ShortTypeName(const std::string& fullName)
{
    // Cut at the last separator outside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i)
    {
        // For "A.B.Foo<C.D>" `start` moves to 2, then 4; the dot inside the brackets is met at
        // depth 1 and skipped, which leaves "Foo<C.D>".
        const char c = fullName[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == '.' && depth == 0)
            start = i + 1;
    }
    return fullName.substr(start);
}

} // namespace Drapo::PresentationLayer::Views::Commands::Detail
