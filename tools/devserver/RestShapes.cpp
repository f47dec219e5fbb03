/*
 * Builds, once per process, a table of the operations whose REST form differs from their record's
 * own JSON, and looks operations up in it. FromQuery turns a query into request JSON: ParametersOf
 * reads the parameter names from the operation's query format, QueryValue finds the decoded text
 * of each, and AppendMember finds the member's type so that AppendValue can write it. ReplyOf goes
 * the other way, from the reply record's JSON to the one part that REST sends. Shapes ties both to
 * an operation by the address of its Info, and RestShapeOf gives an empty shape when there is no
 * entry.
 */
#include "RestShapes.h"

#include "OperationTable.h"
#include "Operations.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/EnumTraits.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/PercentEncoding.h"

#include <charconv>
#include <map>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

namespace DevServer
{

namespace
{

namespace Json = Platform::Text::Json;
using Platform::Text::JsonOptions;

// Lets the templates below treat std::optional and Platform::Nullable alike: value tells whether a
// type is one of the two, and Inner, which only the specialisations have, is the type inside.
template <typename T> struct Optional : std::false_type
{
};
template <typename T> struct Optional<std::optional<T>> : std::true_type
{
    using Inner = T;
};
template <typename T> struct Optional<Platform::Nullable<T>> : std::true_type
{
    using Inner = T;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The kinds of value a query carries.
template <typename M> constexpr bool QueryKind()
{
    // An optional counts as its inner type, so an optional list is refused just as a list is.
    if constexpr (Optional<M>::value)
        return QueryKind<typename Optional<M>::Inner>();
    else
        return std::is_integral_v<M> || std::is_enum_v<M> || std::is_same_v<M, std::string>;
}

[[noreturn]] void Unreadable(std::string_view member, const std::string& text)
{
    throw BadRequestError("The query value of " + std::string(member) + " cannot be read: '" + text + "'");
}

// One member's query text as its JSON value.
template <typename M> void AppendValue(std::string& json, std::string_view member, const std::string& text)
{
    if constexpr (Optional<M>::value)
    {
        // A parameter missing from the query never gets here, so an empty text means one that was
        // sent without a value. It becomes null for an optional member, even an optional text,
        // while a plain text member gets an empty string.
        if (text.empty())
            json += "null";
        else
            AppendValue<typename Optional<M>::Inner>(json, member, text);
    }
    else if constexpr (std::is_same_v<M, bool>)
    {
        // This branch has to come before the integral one, because bool counts as an integral type
        // too. Case does not matter, so "TRUE" gives true, but "1" is refused.
        if (EqualsIgnoreCase(text, "True"))
            json += "true";
        else if (EqualsIgnoreCase(text, "False"))
            json += "false";
        else
            Unreadable(member, text);
    }
    else if constexpr (std::is_integral_v<M>)
    {
        M value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so the end check is what refuses
        // "12a", where 12 was read and the a is left over. A number too large for M comes back as
        // an error code.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            Unreadable(member, text);
        json += Json::Serialize(value);
    }
    else if constexpr (std::is_enum_v<M>)
    {
        auto value = Platform::Text::EnumTryParse<M>(text);
        if (!value)
            Unreadable(member, text);
        json += Json::Serialize(*value);
    }
    else
    {
        static_assert(std::is_same_v<M, std::string>,
                      "a query carries numbers, truth values, enumerations and texts");
        json += Json::Serialize(text);
    }
}

template <typename TRequest>
void AppendMember(std::string& json, std::string_view member, const std::string& text)
{
    // The member's name is known only at run time and its type only at compile time, so the
    // described members are all visited and the one with the matching name supplies M.
    bool found = false;
    std::apply(
        [&](const auto&... described)
        {
            auto one = [&](const auto& d)
            {
                using M = typename std::remove_cvref_t<decltype(d)>::Type;
                if (found || d.Name != member)
                    return;
                found = true;
                // Chosen at compile time because the lambda is instantiated for every member of
                // the request. Without it, a member of another kind, such as a list, would trip
                // the static_assert in AppendValue even if no query names it.
                if constexpr (QueryKind<M>())
                {
                    json += Json::Serialize(std::string(d.Name));
                    json += ':';
                    AppendValue<M>(json, member, text);
                }
                else
                {
                    throw std::logic_error("a query cannot carry the member " + std::string(member));
                }
            };
            (one(described), ...);
        },
        Json::Detail::FlattenAll(TRequest::JsonMembers()));
    if (!found)
        throw std::logic_error("the request has no member " + std::string(member));
}

// The parameter names of a query format, by placeholder: "?take={0}&skip={1}" gives take, skip.
std::vector<std::string> ParametersOf(std::string_view format)
{
    std::vector<std::string> names;
    if (format.starts_with('?'))
        format.remove_prefix(1);
    while (!format.empty())
    {
        auto amp = format.find('&');
        std::string_view part = format.substr(0, amp);
        format = amp == std::string_view::npos ? std::string_view{} : format.substr(amp + 1);
        auto equals = part.find('=');
        auto open = part.find('{');
        if (equals == std::string_view::npos || open == std::string_view::npos)
            throw std::logic_error("a query format reads name={N}");
        // stoi stops at the closing brace, so "0}" gives 0. Names are stored by that number and
        // not by their place in the text: "?b={1}&a={0}" gives a, b. A number left out leaves an
        // empty name.
        size_t index = static_cast<size_t>(std::stoi(std::string(part.substr(open + 1))));
        if (names.size() <= index)
            names.resize(index + 1);
        names[index] = std::string(part.substr(0, equals));
    }
    return names;
}

// The request of a query route, its members named by placeholder ({0}, {1}, ...).
template <typename TRequest, typename TResult>
std::function<std::string(std::string_view)> FromQuery(const Operation<TRequest, TResult>& operation,
                                                       std::vector<std::string_view> members)
{
    auto parameters = ParametersOf(operation.Info.RestQuery);
    if (parameters.size() != members.size())
        throw std::logic_error("one member per placeholder of " + std::string(operation.Info.Name));
    // The closure copies the parameter names, but the members are views: their text has to outlive
    // the table, as the string literals in Shapes do.
    return [parameters, members](std::string_view query)
    {
        std::string json = "{";
        for (size_t i = 0; i < parameters.size(); ++i)
        {
            auto value = QueryValue(query, parameters[i]);
            if (!value)
                continue;
            // More than the opening brace means that a member was written before. The index would
            // not tell, since earlier parameters may have been skipped.
            if (json.size() > 1)
                json += ',';
            AppendMember<TRequest>(json, members[i], *value);
        }
        json += '}';
        return json;
    };
}

// A reply carried as one part of the record (a bare list, a bare date, a plain value).
template <typename TRequest, typename TResult, typename Pick>
std::function<std::string(const std::string&)> ReplyOf(const Operation<TRequest, TResult>&, Pick pick)
{
    return [pick](const std::string& declaredJson)
    { return Json::Serialize(pick(Json::Deserialize<TResult>(declaredJson)), JsonOptions::Declared()); };
}

const std::map<const OperationInfo*, RestShape>& Shapes()
{
    static const std::map<const OperationInfo*, RestShape> shapes = []
    {
        namespace O = Operations;
        using namespace Drapo::Shared::Models;
        auto plain = [](const auto& compressed) { return compressed.Value(); };
        std::map<const OperationInfo*, RestShape> s;
        // The key is an address, so O::All and the callers of RestShapeOf have to refer to this
        // same Info object; a copy of it would not be found.
        auto add = [&s](const auto& operation, RestShape shape) { s[&operation.Info] = std::move(shape); };

        add(O::IServerAccount::IsAccountDeleted,
            {FromQuery(O::IServerAccount::IsAccountDeleted, {"AccessToken"}), {}});
        add(O::IServerAuthentication::IsUserRegistered,
            {FromQuery(O::IServerAuthentication::IsUserRegistered, {"DeviceId"}), {}});
        add(O::IServerBalance::BuyMerchandise, {FromQuery(O::IServerBalance::BuyMerchandise, {"Id"}), {}});
        add(O::IServerChallenges::GetViewedChallenges,
            {FromQuery(O::IServerChallenges::GetViewedChallenges, {"Take", "Skip"}),
             ReplyOf(O::IServerChallenges::GetViewedChallenges,
                     [](const Rewards::Responses::ViewedChallengesResponse& r) { return r.Viewed; })});
        add(O::IServerChallenges::GetAllChallenges,
            {FromQuery(O::IServerChallenges::GetAllChallenges, {"LoadTutorial", "DeviceType", "DeviceTypes"}),
             {}});
        add(O::IServerCloset::OwnClothes, {FromQuery(O::IServerCloset::OwnClothes, {"ClothesId"}), {}});
        add(O::IServerCloset::OwnHair, {FromQuery(O::IServerCloset::OwnHair, {"HairId"}), {}});
        add(O::IServerCloset::OwnMakeup, {FromQuery(O::IServerCloset::OwnMakeup, {"MakeupId"}), {}});
        add(O::IServerDailyGifts::GetDailyGift,
            {{},
             ReplyOf(O::IServerDailyGifts::GetDailyGift,
                     [](const Rewards::Responses::DailyGiftResponse& r) { return r.Gifts; })});
        add(O::IServerHolidayGifts::ClaimHolidayGift,
            {{},
             ReplyOf(O::IServerHolidayGifts::ClaimHolidayGift,
                     [](const Events::DrapoEvents& r) { return r.BalanceUpdates; })});
        add(O::IServerInitialization::InitializeClient,
            {{}, ReplyOf(O::IServerInitialization::InitializeClient, plain)});
        add(O::IServerInitialization::InitializeTutorial,
            {{}, ReplyOf(O::IServerInitialization::InitializeTutorial, plain)});
        add(O::IServerNews::GetActualPopups,
            {FromQuery(O::IServerNews::GetActualPopups, {"DeviceType"}),
             ReplyOf(O::IServerNews::GetActualPopups,
                     [](const Users::Responses::InformationalPopupsResponse& r) { return r.Popups; })});
        add(O::IServerStorage::Load, {FromQuery(O::IServerStorage::Load, {"DeviceId", "Key"}), {}});
        add(O::IServerTime::GetUtcTime,
            {{},
             ReplyOf(O::IServerTime::GetUtcTime,
                     [](const Users::Responses::UtcTimeResponse& r) { return r.UtcTime; })});
        add(O::IServerUsers::GetFullUserDetails,
            {FromQuery(O::IServerUsers::GetFullUserDetails, {"ProfileId"}), {}});
        add(O::IServerUsers::GetUserLooks,
            {FromQuery(O::IServerUsers::GetUserLooks, {"ProfileId", "Take", "Skip"}), {}});
        // An operation with a query format but no reader above ends the building of the table with
        // an error, before a request can reach it.
        for (const OperationInfo* info : O::All)
        {
            if (!info->RestQuery.empty() && (!s.contains(info) || !s.at(info).FromQuery))
                throw std::logic_error("no query reader for " + std::string(info->Name));
        }
        return s;
    }();
    return shapes;
}

} // namespace

std::optional<std::string> QueryValue(std::string_view query, std::string_view name)
{
    while (!query.empty())
    {
        auto amp = query.find('&');
        std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        auto equals = part.find('=');
        // The query is split before it is decoded, so an escaped "&" stays inside its value:
        // "a=1%262" gives "1&2". Without a "=", equals is npos and the whole part is the key.
        std::string key = Platform::Text::PercentEncoding::Unescape(part.substr(0, equals));
        if (key != name)
            continue;
        // A bare name counts as present with an empty text; nullopt is kept for a name that is not
        // there.
        if (equals == std::string_view::npos)
            return std::string();
        return Platform::Text::PercentEncoding::Unescape(part.substr(equals + 1));
    }
    return std::nullopt;
}

const RestShape& RestShapeOf(const OperationInfo& operation)
{
    static const RestShape plain;
    const auto& shapes = Shapes();
    auto found = shapes.find(&operation);
    return found == shapes.end() ? plain : found->second;
}

} // namespace DevServer
