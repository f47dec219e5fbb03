#pragma once

// The calls a fake received, in order, each as "Name(argument, ...)": numbers and texts as they
// are, enumerations by their names, pointers as "null" or "set", optionals as their value or
// "none", lists in brackets, anything else as "…". A test reads the whole log, the calls of one
// name, or their count; `Journal` also writes every call into a list that several fakes share, to
// show the order between them.
//
// The fakes in this folder each hold one (`calls`) and answer the contract's neutral value (false,
// 0, empty, null, a completed task, an observable that never raises) until the test sets an
// answer.

#include "Platform/Text/EnumTraits.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Support::Fakes
{

namespace Detail
{

template <typename T> struct IsOptional : std::false_type
{
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <typename T> struct IsVector : std::false_type
{
};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type
{
};
template <typename T> struct IsSmartPointer : std::false_type
{
};
template <typename T> struct IsSmartPointer<std::shared_ptr<T>> : std::true_type
{
};
template <typename T> struct IsSmartPointer<std::unique_ptr<T>> : std::true_type
{
};

template <typename T> std::string Describe(const T& value)
{
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_arithmetic_v<V>)
        return std::to_string(value);
    else if constexpr (std::is_convertible_v<const V&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::is_enum_v<V>)
    {
        if constexpr (Platform::Text::HasEnumMembers<V>)
            return Platform::Text::EnumToString(value);
        else
            return std::to_string(static_cast<std::underlying_type_t<V>>(value));
    }
    else if constexpr (std::is_pointer_v<V> || IsSmartPointer<V>::value || std::is_null_pointer_v<V>)
        return value ? "set" : "null";
    else if constexpr (IsOptional<V>::value)
        return value ? Describe(*value) : "none";
    else if constexpr (IsVector<V>::value)
    {
        std::string text = "[";
        for (size_t i = 0; i < value.size(); ++i)
            text += (i ? ", " : "") + Describe(value[i]);
        return text + "]";
    }
    else
        return "…";
}

} // namespace Detail

class CallLog
{
public:
    // Records a call of `name` with its arguments.
    template <typename... Args> void Record(std::string_view name, const Args&... args)
    {
        if (!_recording)
            return;
        std::string call(name);
        call += '(';
        bool first = true;
        ((call += (first ? "" : ", ") + Detail::Describe(args), first = false), ...);
        call += ')';
        if (_journal != nullptr)
            _journal->push_back(_prefix + call);
        _calls.push_back(std::move(call));
    }

    // Every call, in order.
    const std::vector<std::string>& All() const { return _calls; }
    // The calls of `name`, in order.
    std::vector<std::string> Of(std::string_view name) const
    {
        std::vector<std::string> calls;
        for (const auto& call : _calls)
            if (NameOf(call) == name)
                calls.push_back(call);
        return calls;
    }
    int Count(std::string_view name) const
    {
        return static_cast<int>(
            std::count_if(_calls.begin(), _calls.end(), [&](const std::string& call) { return NameOf(call) == name; }));
    }
    bool Empty() const { return _calls.empty(); }
    void Clear() { _calls.clear(); }

    // Stops recording (a benchmark's fakes, asked millions of times).
    void Stop() { _recording = false; }

    // Also writes every later call into `journal` (which must outlive the fake's calls), after
    // `prefix` ("popups " for "popups Reset()"); null stops.
    void Journal(std::vector<std::string>* journal, std::string prefix = {})
    {
        _journal = journal;
        _prefix = std::move(prefix);
    }

private:
    static std::string_view NameOf(std::string_view call) { return call.substr(0, call.find('(')); }

    std::vector<std::string> _calls;
    std::vector<std::string>* _journal = nullptr;
    std::string _prefix;
    bool _recording = true;
};

// A new fake whose calls also go into `journal` (see CallLog::Journal).
template <typename Fake>
std::shared_ptr<Fake> Journaled(std::vector<std::string>& journal, std::string prefix = {})
{
    auto fake = std::make_shared<Fake>();
    fake->calls.Journal(&journal, std::move(prefix));
    return fake;
}

} // namespace Support::Fakes
