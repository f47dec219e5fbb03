#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Drapo::Api::Popups
{

// A button of the operating system's alert: its caption and what it does, if anything.
struct NativeButton
{
    std::string Title;
    std::function<void()> Callback;

    NativeButton() = default;
    explicit NativeButton(std::string title) : Title(std::move(title)) {}
    NativeButton(std::string title, std::function<void()> callback)
        : Title(std::move(title)), Callback(std::move(callback))
    {
    }
};

} // namespace Drapo::Api::Popups
