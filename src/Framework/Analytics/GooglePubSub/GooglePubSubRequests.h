#pragma once

#include "Platform/Core/Logger.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Framework::Analytics::GooglePubSub
{

// The exchanges with the publishing service and its OAuth token endpoint that both publishers
// speak, and the service-account credential's fields they read. Nothing here quotes a
// credential, a key, a JWT or a token in an error text.

// What the system reads of a service-account credential (its JSON key file).
struct ServiceAccountCredential
{
    std::string PrivateKey;
    std::string ClientEmail;
    std::string TokenUri;

    // Checks, in order: the text parses to something ("Failed to parse credentials JSON"; text
    // that is not JSON at all fails with the JSON reader's JsonException), then
    // "Credentials JSON doesn't contain private_key", "... client_email", "... token_uri": each an
    // ArgumentException naming the argument "credentialsJson".
    static ServiceAccountCredential Parse(std::string_view credentialsJson);
    // Only `token_uri`, with the same failures for the parse and for that member.
    static std::string ReadTokenUri(std::string_view credentialsJson);
};

// The text of an ArgumentException about the credential: `message` and the argument's name.
std::string CredentialsArgumentMessage(std::string_view message);

// "https://" + endpoint + "/v1/projects/" + project + "/topics/" + topic + ":publish".
std::string PublishAddress(std::string_view endpoint, std::string_view projectId, std::string_view topicId);

// {"messages":[{"data":"<Base64 of the text's UTF-8>"},...]} in the given order.
std::string PublishBody(const std::vector<std::string>& messages);

// The form of the JWT-bearer grant: grant_type and assertion, form-encoded.
std::string AccessTokenRequestForm(std::string_view jwt);

// The access token of a token endpoint's reply. A reply that is not a success, or one without a
// non-empty text `access_token`, fails with InvalidOperationException
// "Access token not found in response: " + the status code, then, when the reply is JSON with an
// OAuth `error` code, a blank and that code (at most 64 characters of the code's own alphabet;
// nothing else of the reply, which may hold a token).
std::string ReadAccessToken(int statusCode, std::string_view body);

// The credential file's text. A file that cannot be read fails with IOException naming the path
// only; a file that others can read is read with one warning under `tag` (it holds a private
// key: keep it readable by its owner only).
std::string ReadCredentialsFile(const std::filesystem::path& path, Platform::ILogger& logger,
                                const std::string& tag);

} // namespace Framework::Analytics::GooglePubSub
