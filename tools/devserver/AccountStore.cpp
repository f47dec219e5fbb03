#include "AccountStore.h"

#include "Drapo/Shared/Models/Account/Responses/AccountErrors.h"
#include "HubCall.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Crypto/NewGuid.h"
#include "Platform/Text/Json.h"
#include "ServerKey.h"
#include "SqliteDatabase.h"

namespace DevServer
{

namespace
{

using Drapo::Shared::Models::Account::Responses::SignInProvider;

constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    created INTEGER NOT NULL,
    device_type INTEGER NOT NULL,
    device_types INTEGER NOT NULL,
    deleted INTEGER NOT NULL DEFAULT 0,
    name TEXT,
    language INTEGER NOT NULL DEFAULT 1,
    look TEXT,
    onboarding TEXT NOT NULL DEFAULT '[]',
    push_token TEXT,
    push_device TEXT
);
CREATE TABLE IF NOT EXISTS tokens (
    digest TEXT PRIMARY KEY NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts (id)
);
CREATE TABLE IF NOT EXISTS identities (
    firebase_user TEXT PRIMARY KEY NOT NULL,
    account INTEGER NOT NULL UNIQUE REFERENCES accounts (id),
    provider INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS storage (
    device TEXT NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (device, key)
);
CREATE TABLE IF NOT EXISTS token_failures (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    received INTEGER NOT NULL,
    token_digest TEXT,
    device TEXT,
    device_type INTEGER,
    device_types INTEGER,
    profile INTEGER,
    application_version TEXT
);
)";

// The claims of an access token: the account's number where the client reads it, a random
// identifier so that no two tokens are alike, and when it was issued.
struct AccessTokenClaims
{
    int Id = 0;
    std::string jti;
    int64_t iat = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &AccessTokenClaims::Id),
            Field("jti", &AccessTokenClaims::jti),
            Field("iat", &AccessTokenClaims::iat),
        };
    }
};

void Bind(SqliteDatabase::Statement& statement, int index, const std::optional<int64_t>& value)
{
    if (value)
        statement.Bind(index, *value);
    else
        statement.Bind(index, std::optional<std::string>());
}

std::optional<LinkedIdentity> ReadIdentity(SqliteDatabase::Statement& statement)
{
    if (!statement.Step())
        return std::nullopt;
    return LinkedIdentity{statement.Text(0), static_cast<SignInProvider>(statement.Int(1)),
                          static_cast<int>(statement.Int(2))};
}

} // namespace

AccountStore::AccountStore(std::filesystem::path dataFolder, ServerKey& key, std::shared_ptr<Platform::ILogger> logger)
    : _key(key),
      _database(std::make_unique<SqliteDatabase>(dataFolder.empty() ? std::filesystem::path() : dataFolder / FileName,
                                                 Schema, std::move(logger)))
{
}

AccountStore::~AccountStore() = default;

void AccountStore::SetNewAccountOnboardingSteps(std::vector<int> steps)
{
    std::lock_guard lock(_mutex);
    _newAccountOnboardingSteps = std::move(steps);
}

std::string AccountStore::Digest(std::string_view token)
{
    return Platform::Crypto::Sha256Hex(token, Platform::Crypto::HexCase::Lower);
}

void AccountStore::RunTransaction(const std::function<void(Transaction&)>& work)
{
    std::lock_guard lock(_mutex);
    Transaction transaction(*this);
    std::exception_ptr failure;
    try
    {
        _database->Execute("BEGIN IMMEDIATE");
        work(transaction);
        _database->Execute("COMMIT");
        return;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    try
    {
        _database->Execute("ROLLBACK");
    }
    catch (...)
    {
        // The failure that caused the rollback is the one to report.
    }
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const HubError&)
    {
        throw;
    }
    catch (const std::exception& e)
    {
        // SQLite's texts name tables and statements, never a bound value.
        throw HubError("The local server's database failed: " + Platform::ExceptionMessage(e));
    }
}

int AccountStore::Transaction::CreateAccount(Drapo::Shared::Models::Users::Bidirectional::DeviceType deviceType,
                                             Drapo::Shared::Models::Common::Bidirectional::DeviceTypes deviceTypes,
                                             Platform::DateTimeOffset now)
{
    auto& db = *_store._database;
    db.Prepare("INSERT INTO accounts (created, device_type, device_types) VALUES (?1, ?2, ?3)")
        .Bind(1, now.ToUnixTimeMilliseconds())
        .Bind(2, static_cast<int64_t>(deviceType))
        .Bind(3, static_cast<int64_t>(deviceTypes))
        .Run();
    const int account = static_cast<int>(db.LastInsertId());
    if (!_store._newAccountOnboardingSteps.empty())
        SetOnboardingSteps(account, _store._newAccountOnboardingSteps);
    return account;
}

std::optional<StoredAccount> AccountStore::Transaction::FindAccount(int account)
{
    auto statement = _store._database->Prepare(
        "SELECT id, created, deleted, name, language, look, onboarding FROM accounts WHERE id = ?1");
    statement.Bind(1, static_cast<int64_t>(account));
    if (!statement.Step())
        return std::nullopt;
    StoredAccount found;
    found.Id = static_cast<int>(statement.Int(0));
    found.Created = Platform::DateTimeOffset::FromUnixTimeMilliseconds(statement.Int(1));
    found.Deleted = statement.Int(2) != 0;
    found.Name = statement.OptionalText(3);
    found.Language = static_cast<Drapo::Shared::Models::Common::Bidirectional::Language>(statement.Int(4));
    found.LookJson = statement.OptionalText(5);
    found.OnboardingSteps = Platform::Text::Json::Deserialize<std::vector<int>>(statement.Text(6));
    return found;
}

void AccountStore::Transaction::DeleteAccount(int account)
{
    auto& db = *_store._database;
    db.Prepare("UPDATE accounts SET deleted = 1, name = NULL, look = NULL, onboarding = '[]', push_token = NULL, "
               "push_device = NULL WHERE id = ?1")
        .Bind(1, static_cast<int64_t>(account))
        .Run();
    db.Prepare("DELETE FROM identities WHERE account = ?1").Bind(1, static_cast<int64_t>(account)).Run();
}

std::string AccountStore::Transaction::IssueAccessToken(int account, Platform::DateTimeOffset now)
{
    AccessTokenClaims claims;
    claims.Id = account;
    claims.jti = Platform::Crypto::NewGuid().ToString();
    claims.iat = now.ToUnixTimeSeconds();
    std::string token = _store._key.Sign(Platform::Text::Json::Serialize(claims));
    _store._database->Prepare("INSERT INTO tokens (digest, account) VALUES (?1, ?2)")
        .Bind(1, Digest(token))
        .Bind(2, static_cast<int64_t>(account))
        .Run();
    return token;
}

AccountStore::TokenStatus AccountStore::Transaction::StatusOf(std::string_view accessToken, int* account)
{
    auto statement = _store._database->Prepare(
        "SELECT accounts.id, accounts.deleted FROM tokens JOIN accounts ON accounts.id = tokens.account "
        "WHERE tokens.digest = ?1");
    statement.Bind(1, Digest(accessToken));
    if (!statement.Step())
        return TokenStatus::Unknown;
    if (account != nullptr)
        *account = static_cast<int>(statement.Int(0));
    return statement.Int(1) != 0 ? TokenStatus::OfDeletedAccount : TokenStatus::Live;
}

int AccountStore::Transaction::RequirePlayer(const std::optional<std::string>& accessToken, std::string_view operation)
{
    if (!accessToken || accessToken->empty())
        throw UnauthorizedError("unauthorized: the operation " + std::string(operation) +
                                " needs a signed-in player.");
    int account = 0;
    switch (StatusOf(*accessToken, &account))
    {
    case TokenStatus::Live:
        return account;
    case TokenStatus::OfDeletedAccount:
        throw UnauthorizedError(std::string(Drapo::Shared::Models::Account::Responses::LoginNotAllowedMessage));
    case TokenStatus::Unknown:
        break;
    }
    throw UnauthorizedError("unauthorized");
}

std::optional<LinkedIdentity> AccountStore::Transaction::IdentityOfUser(std::string_view firebaseUser)
{
    auto statement =
        _store._database->Prepare("SELECT firebase_user, provider, account FROM identities WHERE firebase_user = ?1");
    statement.Bind(1, firebaseUser);
    return ReadIdentity(statement);
}

std::optional<LinkedIdentity> AccountStore::Transaction::IdentityOfAccount(int account)
{
    auto statement =
        _store._database->Prepare("SELECT firebase_user, provider, account FROM identities WHERE account = ?1");
    statement.Bind(1, static_cast<int64_t>(account));
    return ReadIdentity(statement);
}

void AccountStore::Transaction::Link(const LinkedIdentity& identity)
{
    _store._database->Prepare("INSERT INTO identities (firebase_user, account, provider) VALUES (?1, ?2, ?3)")
        .Bind(1, identity.FirebaseUser)
        .Bind(2, static_cast<int64_t>(identity.Account))
        .Bind(3, static_cast<int64_t>(identity.Provider))
        .Run();
}

void AccountStore::Transaction::SetName(int account, const std::string& name)
{
    _store._database->Prepare("UPDATE accounts SET name = ?2 WHERE id = ?1")
        .Bind(1, static_cast<int64_t>(account))
        .Bind(2, name)
        .Run();
}

void AccountStore::Transaction::SetLanguage(int account, Drapo::Shared::Models::Common::Bidirectional::Language language)
{
    _store._database->Prepare("UPDATE accounts SET language = ?2 WHERE id = ?1")
        .Bind(1, static_cast<int64_t>(account))
        .Bind(2, static_cast<int64_t>(language))
        .Run();
}

void AccountStore::Transaction::SetLook(int account, const std::string& lookJson)
{
    _store._database->Prepare("UPDATE accounts SET look = ?2 WHERE id = ?1")
        .Bind(1, static_cast<int64_t>(account))
        .Bind(2, lookJson)
        .Run();
}

void AccountStore::Transaction::SetOnboardingSteps(int account, const std::vector<int>& steps)
{
    _store._database->Prepare("UPDATE accounts SET onboarding = ?2 WHERE id = ?1")
        .Bind(1, static_cast<int64_t>(account))
        .Bind(2, Platform::Text::Json::Serialize(steps))
        .Run();
}

void AccountStore::Transaction::SetPushToken(int account, const std::string& token,
                                             const std::optional<std::string>& deviceId)
{
    _store._database->Prepare("UPDATE accounts SET push_token = ?2, push_device = ?3 WHERE id = ?1")
        .Bind(1, static_cast<int64_t>(account))
        .Bind(2, token)
        .Bind(3, deviceId)
        .Run();
}

std::optional<std::string> AccountStore::Transaction::StoredText(std::string_view deviceId, std::string_view key)
{
    auto statement = _store._database->Prepare("SELECT value FROM storage WHERE device = ?1 AND key = ?2");
    statement.Bind(1, deviceId).Bind(2, key);
    if (!statement.Step())
        return std::nullopt;
    return statement.Text(0);
}

void AccountStore::Transaction::StoreText(std::string_view deviceId, std::string_view key, std::string_view value)
{
    _store._database
        ->Prepare("INSERT INTO storage (device, key, value) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT (device, key) DO UPDATE SET value = excluded.value")
        .Bind(1, deviceId)
        .Bind(2, key)
        .Bind(3, value)
        .Run();
}

void AccountStore::Transaction::DeleteText(std::string_view deviceId, std::string_view key)
{
    _store._database->Prepare("DELETE FROM storage WHERE device = ?1 AND key = ?2").Bind(1, deviceId).Bind(2, key).Run();
}

void AccountStore::Transaction::AddTokenFailureReport(const TokenFailureReport& report)
{
    auto statement = _store._database->Prepare(
        "INSERT INTO token_failures (received, token_digest, device, device_type, device_types, profile, "
        "application_version) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    statement.Bind(1, report.Received.ToUnixTimeMilliseconds()).Bind(2, report.TokenDigest).Bind(3, report.DeviceId);
    Bind(statement, 4, report.DeviceType);
    Bind(statement, 5, report.DeviceTypes);
    Bind(statement, 6, report.ProfileId);
    statement.Bind(7, report.ApplicationVersion);
    statement.Run();
}

} // namespace DevServer
