#pragma once

#include "Platform/Core/Disposable.h"
#include "Platform/Engine/UI/Button.h"

#include <functional>
#include <utility>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The result dialogs' Collect: armed once a showing's opening has ended, it makes the button take
// taps and runs the action at the first tap only; a new arming or `Disarm` drops the one before.
// The owner disarms it at every showing, at the hide and before it goes. Main thread only.
class OneTapCollect
{
public:
    void Arm(Platform::Engine::Button& button, std::function<void()> onTap)
    {
        Disarm();
        _onTap = std::move(onTap);
        _click = button.OnClick().AddListener([this] { Tapped(); });
        button.SetInteractable(true);
    }

    void Disarm()
    {
        _click.Dispose();
        _onTap = nullptr;
    }

private:
    void Tapped()
    {
        // One tap per arming; the action may arm again.
        _click.Dispose();
        if (auto onTap = std::exchange(_onTap, nullptr))
            onTap();
    }

    Platform::Disposable _click;
    std::function<void()> _onTap;
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
