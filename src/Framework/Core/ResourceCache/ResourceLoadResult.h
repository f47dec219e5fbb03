#pragma once

#include <memory>
#include <string>

namespace Framework::Core::ResourceCache
{

// The outcome of reading a stored resource: the resource, or none with the read's error text (a
// file that is missing or cannot be read). Failures of another kind are exceptions.
template <typename T> struct ResourceLoadResult
{
    std::shared_ptr<T> Resource;
    std::string Error;

    bool Succeeded() const { return Resource != nullptr; }
};

} // namespace Framework::Core::ResourceCache
