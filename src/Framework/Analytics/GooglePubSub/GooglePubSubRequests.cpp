#include "Framework/Analytics/GooglePubSub/GooglePubSubRequests.h"

#include "Framework/Core/Web/WebRequest.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Text/Json.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace Framework::Analytics::GooglePubSub
{

namespace
{

using Platform::Text::JsonValue;

JsonValue ParseCredentials(std::string_view credentialsJson)
{
    JsonValue root = JsonValue::Parse(credentialsJson);
    if (root.GetKind() != JsonValue::Kind::Object)
        throw Platform::ArgumentException(CredentialsArgumentMessage("Failed to parse credentials JSON"));
    return root;
}

std::string RequireText(const JsonValue& root, std::string_view name)
{
    const JsonValue* member = root.Find(name);
    if (member == nullptr || member->GetKind() != JsonValue::Kind::String || member->AsString().empty())
        throw Platform::ArgumentException(
            CredentialsArgumentMessage("Credentials JSON doesn't contain " + std::string(name)));
    return member->AsString();
}

// The characters RFC 6749 allows in an error code.
bool IsErrorCodeCharacter(char c)
{
    return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\';
}

} // namespace

std::string CredentialsArgumentMessage(std::string_view message)
{
    return std::string(message) + " (Parameter 'credentialsJson')";
}

ServiceAccountCredential ServiceAccountCredential::Parse(std::string_view credentialsJson)
{
    const JsonValue root = ParseCredentials(credentialsJson);
    ServiceAccountCredential credential;
    credential.PrivateKey = RequireText(root, "private_key");
    credential.ClientEmail = RequireText(root, "client_email");
    credential.TokenUri = RequireText(root, "token_uri");
    return credential;
}

std::string ServiceAccountCredential::ReadTokenUri(std::string_view credentialsJson)
{
    return RequireText(ParseCredentials(credentialsJson), "token_uri");
}

std::string PublishAddress(std::string_view endpoint, std::string_view projectId, std::string_view topicId)
{
    std::string address = "https://";
    address.append(endpoint).append("/v1/projects/").append(projectId).append("/topics/").append(topicId);
    address += ":publish";
    return address;
}

std::string PublishBody(const std::vector<std::string>& messages)
{
    std::string body;
    Platform::Text::JsonWriter writer(body);
    writer.BeginObject();
    writer.Key("messages");
    writer.BeginArray();
    for (const auto& message : messages)
    {
        writer.BeginObject();
        writer.Key("data");
        writer.String(Platform::Crypto::Base64Encode(std::string_view(message)));
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return body;
}

std::string AccessTokenRequestForm(std::string_view jwt)
{
    return Core::Web::WebRequest::EncodeForm(
        {{"grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer"}, {"assertion", std::string(jwt)}});
}

std::string ReadAccessToken(int statusCode, std::string_view body)
{
    std::string error;
    try
    {
        const JsonValue reply = JsonValue::Parse(body);
        if (statusCode >= 200 && statusCode <= 299)
            if (const JsonValue* token = reply.Find("access_token");
                token != nullptr && token->GetKind() == JsonValue::Kind::String && !token->AsString().empty())
                return token->AsString();
        if (const JsonValue* code = reply.Find("error");
            code != nullptr && code->GetKind() == JsonValue::Kind::String)
        {
            const std::string& text = code->AsString();
            if (!text.empty() && text.size() <= 64 &&
                std::all_of(text.begin(), text.end(), [](char c) { return IsErrorCodeCharacter(c); }))
                error = text;
        }
    }
    catch (const Platform::Text::JsonException&)
    {
        // A reply that is not JSON holds no token; nothing of it is quoted.
    }
    std::string message = "Access token not found in response: " + std::to_string(statusCode);
    if (!error.empty())
        message += " " + error;
    throw Platform::InvalidOperationException(message);
}

std::string ReadCredentialsFile(const std::filesystem::path& path, Platform::ILogger& logger,
                                const std::string& tag)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Platform::IOException("Cannot read the service-account credential file " + path.string());
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        logger.LogWarning(tag, "The service-account credential file " + path.string() +
                                   " can be read by other users; keep it readable by its owner only");
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        throw Platform::IOException("Cannot read the service-account credential file " + path.string());
    return text.str();
}

} // namespace Framework::Analytics::GooglePubSub
