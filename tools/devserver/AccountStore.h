#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Drapo/Shared/Models/Account/Responses/SignInProvider.h"
#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Drapo/Shared/Models/Common/Bidirectional/Language.h"
#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Logger.h"

namespace DevServer
{

class ServerKey;
class SqliteDatabase;

// A player's account as the store keeps it.
struct StoredAccount
{
    int Id = 0;
    Platform::DateTimeOffset Created;
    bool Deleted = false;
    std::optional<std::string> Name;
    Drapo::Shared::Models::Common::Bidirectional::Language Language =
        Drapo::Shared::Models::Common::Bidirectional::Language::En;
    // The profile look (a `UserLookResponse` in declared names), none until the player sets one.
    std::optional<std::string> LookJson;
    std::vector<int> OnboardingSteps;
};

// A user of the sign-in stand-in tied to an account: an account has at most one, and a user
// belongs to at most one account.
struct LinkedIdentity
{
    std::string FirebaseUser;
    Drapo::Shared::Models::Account::Responses::SignInProvider Provider{};
    int Account = 0;
};

// A report that the client's stored access token was refused; its token is kept as a digest.
struct TokenFailureReport
{
    Platform::DateTimeOffset Received;
    std::optional<std::string> TokenDigest;
    std::optional<std::string> DeviceId;
    std::optional<int64_t> DeviceType;
    std::optional<int64_t> DeviceTypes;
    std::optional<int64_t> ProfileId;
    std::optional<std::string> ApplicationVersion;
};

// The players of the local server: accounts with their profiles, the digests of the access
// tokens issued for them, the sign-in identities tied to them, the texts each device stores, and
// the refused-token reports. One SQLite database (`FileName` in the data folder, or in memory
// with none), so that all of it survives a restart.
//
// Access tokens are JWT-shaped, signed with the server's key, with the account's number as the
// integer claim "Id" (what the client reads); the store keeps only the SHA-256 of each, and a
// caller is the account its token's digest names, never what the token says. A deleted account
// keeps its row and its digests, so that its tokens read as "deleted" rather than unknown.
//
// Every operation runs as one transaction (`Run`): it commits when the work returns and rolls
// back when it throws, so a refused request changes nothing. Thread-safe: transactions run one
// at a time.
class AccountStore
{
public:
    static constexpr const char* FileName = "devserver.sqlite";

    enum class TokenStatus
    {
        // Not issued here (forged, from another server, or no token at all).
        Unknown,
        OfDeletedAccount,
        Live,
    };

    // What one operation reads and writes; valid only inside `Run`.
    class Transaction
    {
    public:
        int CreateAccount(Drapo::Shared::Models::Users::Bidirectional::DeviceType deviceType,
                          Drapo::Shared::Models::Common::Bidirectional::DeviceTypes deviceTypes,
                          Platform::DateTimeOffset now);
        // Deleted accounts included.
        std::optional<StoredAccount> FindAccount(int account);
        // The account no longer signs in: its tokens read as of a deleted account, its identity is
        // freed and its profile cleared.
        void DeleteAccount(int account);

        // A new access token for the account; only its digest is kept.
        std::string IssueAccessToken(int account, Platform::DateTimeOffset now);
        TokenStatus StatusOf(std::string_view accessToken, int* account = nullptr);
        // The live account the token acts for. Without a token, or with one not issued here, the
        // refusal says "unauthorized"; with a deleted account's, it says the server's text for a
        // login no longer allowed. Both are UnauthorizedError.
        int RequirePlayer(const std::optional<std::string>& accessToken, std::string_view operation);

        std::optional<LinkedIdentity> IdentityOfUser(std::string_view firebaseUser);
        std::optional<LinkedIdentity> IdentityOfAccount(int account);
        void Link(const LinkedIdentity& identity);

        void SetName(int account, const std::string& name);
        void SetLanguage(int account, Drapo::Shared::Models::Common::Bidirectional::Language language);
        void SetLook(int account, const std::string& lookJson);
        void SetOnboardingSteps(int account, const std::vector<int>& steps);
        void SetPushToken(int account, const std::string& token, const std::optional<std::string>& deviceId);

        std::optional<std::string> StoredText(std::string_view deviceId, std::string_view key);
        void StoreText(std::string_view deviceId, std::string_view key, std::string_view value);
        void DeleteText(std::string_view deviceId, std::string_view key);

        void AddTokenFailureReport(const TokenFailureReport& report);

        // The database itself, for the stores that keep their own tables in it (each makes them
        // with CREATE TABLE IF NOT EXISTS); only inside this transaction.
        SqliteDatabase& Database() { return *_store._database; }

    private:
        friend class AccountStore;
        explicit Transaction(AccountStore& store) : _store(store) {}
        AccountStore& _store;
    };

    // `dataFolder` empty keeps everything in memory. Throws IOException when the database cannot
    // be opened.
    AccountStore(std::filesystem::path dataFolder, ServerKey& key, std::shared_ptr<Platform::ILogger> logger);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // Runs `work` as one transaction and gives its result. A HubError it throws passes through
    // unchanged (after the rollback); a failure of the database becomes a HubError that names
    // no value.
    template <typename F> auto Run(F&& work)
    {
        using Result = std::invoke_result_t<F&, Transaction&>;
        if constexpr (std::is_void_v<Result>)
        {
            RunTransaction([&](Transaction& transaction) { work(transaction); });
        }
        else
        {
            std::optional<Result> result;
            RunTransaction([&](Transaction& transaction) { result.emplace(work(transaction)); });
            return std::move(*result);
        }
    }

    // The SHA-256 of a token, as the store keeps it.
    static std::string Digest(std::string_view token);

    // The onboarding steps every account made from now on starts with (none unless set).
    void SetNewAccountOnboardingSteps(std::vector<int> steps);

private:
    void RunTransaction(const std::function<void(Transaction&)>& work);

    ServerKey& _key;
    std::mutex _mutex;
    std::vector<int> _newAccountOnboardingSteps;
    std::unique_ptr<SqliteDatabase> _database;
};

} // namespace DevServer
