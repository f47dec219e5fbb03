#pragma once

#include "Platform/Core/Disposable.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Core/MainThread.h"

#include <functional>
#include <string>
#include <utility>

namespace Drapo::Api::Popups
{

// What every popup model shows: its texts (already localized and, where they come from outside,
// escaped by the raiser) and its colour. Every setter stores the value and then raises
// `ModelChanged`, also when the value is the same, so that a popup on screen shows the change.
// A copy carries the values, not the listeners. Main thread only.
class PopupBaseModel
{
public:
    // Picks the popup's colour scheme (`PopupSettings`).
    enum class PopupColor
    {
        Black = 0,
        Yellow = 1,
    };

    virtual ~PopupBaseModel() = default;

    const std::string& Description() const { return _description; }
    void SetDescription(std::string value)
    {
        _description = std::move(value);
        OnModelChanged();
    }
    const std::string& ButtonLabel() const { return _buttonLabel; }
    void SetButtonLabel(std::string value)
    {
        _buttonLabel = std::move(value);
        OnModelChanged();
    }
    PopupColor Color() const { return _color; }
    void SetColor(PopupColor value)
    {
        _color = value;
        OnModelChanged();
    }

    // Raised after every set; a listener that throws is logged and the others still run.
    [[nodiscard]] Platform::Disposable ModelChanged(std::function<void()> listener)
    {
        PLATFORM_ASSERT_MAIN_THREAD();
        return _modelChanged.Add(std::move(listener));
    }

protected:
    PopupBaseModel(std::string description, std::string buttonLabel, PopupColor color)
        : _description(std::move(description)), _buttonLabel(std::move(buttonLabel)), _color(color)
    {
    }
    PopupBaseModel(const PopupBaseModel& other)
        : _description(other._description), _buttonLabel(other._buttonLabel), _color(other._color)
    {
    }
    PopupBaseModel(PopupBaseModel&& other) noexcept
        : _description(std::move(other._description)), _buttonLabel(std::move(other._buttonLabel)),
          _color(other._color)
    {
    }
    PopupBaseModel& operator=(const PopupBaseModel& other)
    {
        _description = other._description;
        _buttonLabel = other._buttonLabel;
        _color = other._color;
        return *this;
    }
    PopupBaseModel& operator=(PopupBaseModel&& other) noexcept
    {
        _description = std::move(other._description);
        _buttonLabel = std::move(other._buttonLabel);
        _color = other._color;
        return *this;
    }

    virtual void OnModelChanged()
    {
        if (!_modelChanged.Empty())
            _modelChanged.Raise([](const std::function<void()>& listener) { listener(); });
    }

private:
    std::string _description;
    std::string _buttonLabel;
    PopupColor _color;
    Platform::ListenerList<std::function<void()>> _modelChanged;
};

} // namespace Drapo::Api::Popups
