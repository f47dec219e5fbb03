#pragma once

#include <utility>

namespace Framework::Core::Extensions
{

class CollectionsExtensions
{
public:
    // Walks the sequence once inside the call (a lazy view is produced there), calling the action
    // on each element in order; returns the sequence itself.
    template <typename TSequence, typename TAction>
    static TSequence& ForEach(TSequence& source, TAction&& action)
    {
        for (auto&& element : source)
            action(element);
        return source;
    }
};

} // namespace Framework::Core::Extensions
