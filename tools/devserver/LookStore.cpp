/*
 * Keeps submitted looks as rows beside the accounts, with the picture as Base64 text that stays
 * NULL until one arrives. Methods that take a transaction join the caller's, so that a check such
 * as Has or AwaitsPicture and the write after it can belong to one unit; Find, Picture and
 * AddAwaitingPicture open their own through the account store. CheckPicture touches no row: it
 * walks the PNG's chunks and inflates the pixels. Add and SetPicture store the bytes they get, so
 * a caller that wants them checked runs CheckPicture first.
 */
#include "LookStore.h"

#include "Platform/Crypto/Base64.h"
#include "SqliteDatabase.h"

#include <zlib.h>

#include <array>
#include <vector>

namespace DevServer
{

namespace
{

// An existing table is kept as it is, so a column changed here does not reach a database that
// already has the table. UNIQUE enforces one look per account and challenge even when Has was not
// asked first.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS submitted_looks (
    look_id TEXT PRIMARY KEY NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts (id),
    challenge INTEGER NOT NULL,
    submitted_ms INTEGER NOT NULL,
    look TEXT NOT NULL,
    picture TEXT,
    UNIQUE (account, challenge)
);
)";

// Reads four bytes without a bounds check, so the caller must know that `at + 4` lies within the
// span. Bytes 00 00 01 2C give 300. Widening to uint32_t before the shift keeps the top byte out
// of signed arithmetic.
uint32_t BigEndian(std::span<const uint8_t> bytes, size_t at)
{
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
}

// The channels of a PNG colour type; 0 for a type PNG does not have.
int Channels(uint8_t colourType)
{
    switch (colourType)
    {
    case 0: return 1;
    case 2: return 3;
    // A palette picture stores one index per pixel, whatever the colours it points to.
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
    }
}

// Whether the zlib stream inflates to exactly `expected` bytes (any size when `expected` is 0).
bool InflatesTo(const std::vector<uint8_t>& stream, uint64_t expected)
{
    // The zeroed struct selects zlib's default allocators, which inflateInit reads.
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    std::array<uint8_t, 64 * 1024> out{};
    uint64_t produced = 0;
    int status = Z_OK;
    while (status == Z_OK)
    {
        // The same buffer is overwritten on each turn, since only the number of bytes counts and
        // not the pixels.
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        status = inflate(&z, Z_NO_FLUSH);
        produced += out.size() - z.avail_out;
        // Bounds the work for a known size: a small stream that swells far beyond it is given up
        // within one buffer of the limit.
        if (expected != 0 && produced > expected)
            break;
        if (status == Z_BUF_ERROR && z.avail_in == 0)
            break;
    }
    // Each way out of the loop must come through here, or zlib's internal state leaks.
    inflateEnd(&z);
    // Z_STREAM_END means that the stream is complete and its checksum matched; a truncated stream
    // never gets there.
    return status == Z_STREAM_END && (expected == 0 || produced == expected);
}

} // namespace

LookStore::LookStore(AccountStore& accounts) : _accounts(accounts)
{
    _accounts.Run([](AccountStore::Transaction& t) { t.Database().Execute(Schema); });
}

bool LookStore::Has(AccountStore::Transaction& transaction, int player, int challengeId)
{
    auto statement =
        transaction.Database().Prepare("SELECT 1 FROM submitted_looks WHERE account = ?1 AND challenge = ?2");
    statement.Bind(1, int64_t{player}).Bind(2, int64_t{challengeId});
    return statement.Step();
}

void LookStore::Add(AccountStore::Transaction& transaction, const Platform::Guid& lookId, int player, int challengeId,
                    Platform::DateTimeOffset submitted, const std::string& lookJson,
                    const std::optional<std::string>& png)
{
    // AwaitsPicture looks for NULL, so a missing PNG has to stay an empty optional and not become
    // an empty text.
    std::optional<std::string> picture;
    if (png)
        picture = Platform::Crypto::Base64Encode(std::string_view(*png));
    transaction.Database()
        .Prepare("INSERT INTO submitted_looks (look_id, account, challenge, submitted_ms, look, picture) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, lookId.ToString())
        .Bind(2, int64_t{player})
        .Bind(3, int64_t{challengeId})
        .Bind(4, submitted.ToUnixTimeMilliseconds())
        .Bind(5, lookJson)
        .Bind(6, picture)
        .Run();
}

bool LookStore::AwaitsPicture(AccountStore::Transaction& transaction, const Platform::Guid& lookId, int player)
{
    auto statement = transaction.Database().Prepare(
        "SELECT 1 FROM submitted_looks WHERE look_id = ?1 AND account = ?2 AND picture IS NULL");
    statement.Bind(1, lookId.ToString()).Bind(2, int64_t{player});
    return statement.Step();
}

// Overwrites whatever picture the row has and matches on the id alone. Ownership and the test for
// NULL are the part of AwaitsPicture, to be called before it in the same transaction. An unknown
// id updates no row.
void LookStore::SetPicture(AccountStore::Transaction& transaction, const Platform::Guid& lookId, const std::string& png)
{
    transaction.Database()
        .Prepare("UPDATE submitted_looks SET picture = ?2 WHERE look_id = ?1")
        .Bind(1, lookId.ToString())
        .Bind(2, Platform::Crypto::Base64Encode(std::string_view(png)))
        .Run();
}

std::optional<Platform::Guid> LookStore::Find(int player, int challengeId)
{
    return _accounts.Run(
        [&](AccountStore::Transaction& t) -> std::optional<Platform::Guid>
        {
            auto statement =
                t.Database().Prepare("SELECT look_id FROM submitted_looks WHERE account = ?1 AND challenge = ?2");
            statement.Bind(1, int64_t{player}).Bind(2, int64_t{challengeId});
            if (!statement.Step())
                return std::nullopt;
            return Platform::Guid::TryParse(statement.Text(0));
        });
}

std::optional<std::string> LookStore::Picture(const Platform::Guid& lookId)
{
    return _accounts.Run(
        [&](AccountStore::Transaction& t) -> std::optional<std::string>
        {
            auto statement = t.Database().Prepare("SELECT picture FROM submitted_looks WHERE look_id = ?1");
            statement.Bind(1, lookId.ToString());
            if (!statement.Step())
                return std::nullopt;
            // A look without a picture and an unknown look both come back as none; the caller
            // cannot tell them apart.
            auto text = statement.OptionalText(0);
            if (!text)
                return std::nullopt;
            const auto bytes = Platform::Crypto::Base64Decode(*text);
            return std::string(bytes.begin(), bytes.end());
        });
}

void LookStore::AddAwaitingPicture(const std::string& accessToken, const Platform::Guid& lookId)
{
    _accounts.Run(
        [&](AccountStore::Transaction& t)
        {
            const int player = t.RequirePlayer(accessToken, "AddAwaitingPicture");
            // The challenge is made negative from the row count, to keep clear of positive
            // challenge ids: with 3 rows it is -4, and after that insert the next is -5. The
            // omitted picture column stays NULL, which is what AwaitsPicture needs.
            t.Database()
                .Prepare("INSERT OR IGNORE INTO submitted_looks (look_id, account, challenge, submitted_ms, look) "
                         "VALUES (?1, ?2, -(SELECT COUNT(*) + 1 FROM submitted_looks), 0, '{}')")
                .Bind(1, lookId.ToString())
                .Bind(2, int64_t{player})
                .Run();
        });
}

std::optional<std::string> LookStore::CheckPicture(std::span<const uint8_t> png)
{
    static constexpr std::array<uint8_t, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Tested before any parsing; it also keeps the later casts to zlib's 32-bit lengths from
    // truncating.
    if (png.size() > MaxPictureBytes)
        return "The picture has " + std::to_string(png.size()) + " bytes, more than " +
               std::to_string(MaxPictureBytes) + ".";
    if (png.size() < Signature.size() || !std::equal(Signature.begin(), Signature.end(), png.begin()))
        return std::string("The picture is not a PNG.");
    size_t at = Signature.size();
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t depth = 0;
    uint8_t colourType = 0;
    uint8_t interlace = 0;
    bool header = false;
    bool end = false;
    std::vector<uint8_t> data;
    while (!end)
    {
        // A chunk takes at least 12 bytes: length, type and checksum of 4 each. `at` never passes
        // the end, so the subtraction cannot wrap.
        if (png.size() - at < 12)
            return std::string("The picture ends inside a chunk.");
        const uint32_t length = BigEndian(png, at);
        // Compares against what is left instead of adding to `length`, which could overflow 32
        // bits for a length near 4 GiB. Once this holds, the body and its checksum are inside the
        // span.
        if (length > png.size() - at - 12)
            return std::string("The picture ends inside a chunk.");
        const auto type = png.subspan(at + 4, 4);
        const auto body = png.subspan(at + 8, length);
        // The checksum covers the type and the body but not the length field.
        uLong crc = crc32(0L, type.data(), 4);
        crc = crc32(crc, body.data(), static_cast<uInt>(body.size()));
        if (crc != BigEndian(png, at + 8 + length))
            return std::string("A chunk of the picture is damaged.");
        const std::string name(type.begin(), type.end());
        if (!header && name != "IHDR")
            return std::string("The picture does not start with its header.");
        if (name == "IHDR")
        {
            // The exact length is what makes the fixed offsets up to `body[12]` below valid. A
            // second header is refused, so the sizes cannot change after pixels were collected.
            if (header || length != 13)
                return std::string("The picture's header is not valid.");
            header = true;
            width = BigEndian(body, 0);
            height = BigEndian(body, 4);
            depth = body[8];
            colourType = body[9];
            interlace = body[12];
            if (width == 0 || height == 0 || Channels(colourType) == 0 || depth == 0 || depth > 16)
                return std::string("The picture's header is not valid.");
            // The side limit also bounds the inflated size worked out after the loop.
            if (width > MaxPictureSide || height > MaxPictureSide)
                return "The picture is " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels, more than " + std::to_string(MaxPictureSide) + " a side.";
        }
        else if (name == "IDAT")
            data.insert(data.end(), body.begin(), body.end());
        else if (name == "IEND")
            end = true;
        at += 12 + length;
    }
    // The loop ends only after a valid header, so the sizes are set here. Rows are rounded up to
    // whole bytes and each has one filter byte in front: 100 x 50 in RGBA at depth 8 gives 400
    // bytes a row and 50 * 401 = 20050 in all; 10 pixels of 1-bit grey take 2 bytes.
    const uint64_t rowBytes = (uint64_t{width} * Channels(colourType) * depth + 7) / 8;
    // Interlaced pixels come in several passes with row sizes of their own, so this formula does
    // not fit them, and 0 asks only for a complete stream.
    const uint64_t expected = interlace == 0 ? uint64_t{height} * (rowBytes + 1) : 0;
    if (data.empty() || !InflatesTo(data, expected))
        return std::string("The picture's pixels do not decode.");
    return std::nullopt;
}

} // namespace DevServer
