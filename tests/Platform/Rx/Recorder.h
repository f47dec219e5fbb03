#pragma once

// A test observer that writes every notification as a line: the value, "E:<message>" for an
// error, "C" for the completion.

#include <exception>
#include <string>
#include <vector>

#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/Observable.h"

namespace RxTests
{

inline std::string Text(int value)
{
    return std::to_string(value);
}
inline std::string Text(const std::string& value)
{
    return value;
}
inline std::string Text(const Platform::Unit&)
{
    return "()";
}

inline std::string ErrorText(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        return Platform::ExceptionMessage(e);
    }
}

struct Recorder
{
    std::vector<std::string> lines;

    template <typename T>
    Platform::Rx::Disposable Watch(const Platform::Rx::Observable<T>& source)
    {
        return source.Subscribe([this](const T& value) { lines.push_back(Text(value)); },
                                [this](std::exception_ptr e) { lines.push_back("E:" + ErrorText(e)); },
                                [this] { lines.push_back("C"); });
    }
};

using Lines = std::vector<std::string>;

} // namespace RxTests
