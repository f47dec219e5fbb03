#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Net
{

// Header fields in order, names compared without regard to case. Several fields may share a
// name (as on the wire).
class HttpHeaders
{
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : _fields(fields) {}

    // Adds a field after the others.
    void Add(std::string name, std::string value);
    // Replaces every field of that name by one.
    void Set(std::string name, std::string value);
    void Remove(std::string_view name);
    // The first field of that name.
    std::optional<std::string> Get(std::string_view name) const;
    bool Contains(std::string_view name) const { return Get(name).has_value(); }

    const std::vector<Field>& Fields() const { return _fields; }
    bool Empty() const { return _fields.empty(); }
    size_t Size() const { return _fields.size(); }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

    // A field name is an HTTP token and a value holds no control character other than a tab,
    // so that no field can end the header block early. Callers check fields from outside.
    static bool IsValidName(std::string_view name);
    static bool IsValidValue(std::string_view value);
    static bool NameEquals(std::string_view a, std::string_view b);

private:
    std::vector<Field> _fields;
};

} // namespace Platform::Net
