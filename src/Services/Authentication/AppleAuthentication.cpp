/*
 * Runs Sign in with Apple as an awaitable call and keeps what it yields for later reading. SignIn
 * stores a raw nonce, gives the plugin only its hash, and waits until one of two callbacks settles
 * the task; ExecutePendingCallbacks has to keep being called meanwhile, or the wait does not end.
 * The success callback fills the shared results that IdToken, RawNonce and AuthorizationCode read,
 * and these throw while their value is absent. The dummy variant answers false and throws from all
 * three getters.
 */
#include "Services/Authentication/AppleAuthentication.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Crypto/SecureRandom.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <array>
#include <string_view>

namespace Drapo::ApplicationLayer::Authentication
{
namespace
{

// 10 digits, 25 capitals (no W), 26 small letters and 3 punctuation marks make 64, which the
// assertion below pins down.
constexpr std::string_view NonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
static_assert(NonceAlphabet.size() == 64);

// Copies the bytes one to one, with no decoding or check of the content.
std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

} // namespace

NativeAppleAuthentication::NativeAppleAuthentication(std::shared_ptr<Platform::Sdk::Apple::AppleAuthManager> apple,
                                                     std::shared_ptr<Api::Popups::IPopupService> popup,
                                                     std::shared_ptr<Api::Localization::ILocalization> localization,
                                                     std::shared_ptr<Platform::ILogger> logger)
    : _apple(std::move(apple)), _popup(std::move(popup)), _localization(std::move(localization)),
      _logger(std::move(logger))
{
}

std::string NativeAppleAuthentication::GenerateRandomString(int length)
{
    // Must precede the casts below, since a negative length would turn into a huge unsigned size.
    if (length < 1)
        throw Platform::ArgumentException("Expected nonce to have positive length");
    std::string result;
    result.reserve(static_cast<size_t>(length));
    // Draws 16 random bytes at a time until enough are accepted. About a quarter of all byte
    // values pass, so 32 characters take around 8 rounds on average.
    while (result.size() < static_cast<size_t>(length))
    {
        std::array<std::uint8_t, 16> bytes{};
        Platform::Crypto::FillRandom(bytes);
        for (std::uint8_t byte : bytes)
        {
            // The last batch usually holds more usable bytes than needed; the rest are dropped so
            // the result has exactly the requested length.
            if (result.size() == static_cast<size_t>(length))
                break;
            // The byte itself is the index: 10 gives A, while 200 is skipped. Each character
            // belongs to exactly one byte value, so all are equally likely.
            if (byte < NonceAlphabet.size())
                result += NonceAlphabet[byte];
        }
    }
    return result;
}

std::string NativeAppleAuthentication::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce)
{
    return Platform::Crypto::Sha256Hex(rawNonce, Platform::Crypto::HexCase::Lower);
}

Platform::Task<bool> NativeAppleAuthentication::SignIn()
{
    const std::string rawNonce = GenerateRandomString(32);
    // Stored before the login starts, so the raw nonce is readable whatever the outcome and
    // belongs to the latest attempt.
    _results->rawNonce = rawNonce;
    Platform::Sdk::Apple::AppleAuthLoginArgs args;
    args.Options = Platform::Sdk::Apple::LoginOptions::IncludeEmail;
    args.Nonce = GenerateSHA256NonceFromRawNonce(rawNonce);

    Platform::TaskCompletionSource<bool> done;
    // The callbacks capture copies and this weak pointer instead of the object itself, so they
    // stay valid if the object is destroyed before the plugin answers.
    std::weak_ptr<Results> results = _results;
    auto popup = _popup;
    auto localization = _localization;
    auto logger = _logger;
    _apple->LoginWithAppleId(
        std::move(args),
        [done, results, logger](std::shared_ptr<Platform::Sdk::Apple::ICredential> credential)
        {
            auto apple = std::dynamic_pointer_cast<Platform::Sdk::Apple::IAppleIDCredential>(credential);
            auto kept = results.lock();
            // Covers two cases, a credential of another kind and results that died with their
            // owner; both end as a failed sign-in.
            if (!apple || !kept)
            {
                Framework::Logger::LoggerExtensions::LogWarning(
                    logger.get(), "Sign in with Apple answered a credential that is not an Apple ID credential.");
                done.TrySetResult(false);
                return;
            }
            // Both values are stored before the task is settled, so code resumed by a true result
            // can read them at once.
            kept->idToken = Text(apple->IdentityToken());
            kept->authorizationCode = Text(apple->AuthorizationCode());
            done.TrySetResult(true);
        },
        [done, popup, localization](const Platform::Sdk::Apple::AppleError& error)
        {
            // A cancel by the user stays silent. Without a popup service other errors are silent
            // too, but still answer false.
            if (error.Code != Platform::Sdk::Apple::AppleAuthManager::CanceledCode && popup)
            {
                // Without localization the key itself serves as the title.
                Api::Popups::PopupBlockerModel model(
                    localization ? localization->GetLocalization("Login/FailedSignWithApple") : "Login/FailedSignWithApple",
                    Platform::Engine::RichText::Escape(error.LocalizedDescription), "ok",
                    Api::Popups::PopupBlockerModel::PopupColor::Yellow);
                (void)popup->Show(std::move(model));
            }
            done.TrySetResult(false);
        });
    co_return co_await done.Task();
}

// Turns an absent value into an exception whose message is the localized text for the key, or the
// bare key without localization.
std::string NativeAppleAuthentication::Kept(const std::optional<std::string>& value, const char* key)
{
    if (!value)
        throw Platform::InvalidOperationException(_localization ? _localization->GetLocalization(key) : key);
    return *value;
}

std::string NativeAppleAuthentication::IdToken()
{
    return Kept(_results->idToken, "Login/NoIdentityTokenAvailable");
}

std::string NativeAppleAuthentication::RawNonce()
{
    return Kept(_results->rawNonce, "Login/NoNonceAvailable");
}

std::string NativeAppleAuthentication::AuthorizationCode()
{
    return Kept(_results->authorizationCode, "Login/NoAutorizationCodeAvailable");
}

void NativeAppleAuthentication::ExecutePendingCallbacks()
{
    _apple->Update();
}

Platform::Task<bool> DummyAppleAuthentication::SignIn()
{
    co_return false;
}

std::string DummyAppleAuthentication::IdToken()
{
    throw Platform::NotSupportedException("Sign in with Apple is not supported on this platform.");
}

std::string DummyAppleAuthentication::RawNonce()
{
    throw Platform::NotSupportedException("Sign in with Apple is not supported on this platform.");
}

std::string DummyAppleAuthentication::AuthorizationCode()
{
    throw Platform::NotSupportedException("Sign in with Apple is not supported on this platform.");
}

} // namespace Drapo::ApplicationLayer::Authentication
