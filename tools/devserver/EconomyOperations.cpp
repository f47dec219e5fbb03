/*
 * Serves the operations that spend, earn or claim a player's goods: purchases, renewals,
 * exchanges, reward claims, look submissions and the daily gift. The functions at the end register
 * handlers that check the request and then work inside one AccountStore transaction, which turns
 * the access token into a player. Handlers that change balances or items open the player's Book
 * there, wrap it in a Delta and send prices and rewards through it. Delta::Finish has to come
 * after those changes, since it writes the closet value and levels and turns what was gathered
 * into the answered events.
 */
#include "EconomyOperations.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>

#include "AccountStore.h"
#include "CatalogueState.h"
#include "ChallengeStore.h"
#include "DailyGiftStore.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "LookStore.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/NewGuid.h"
#include "Platform/Text/Json.h"
#include "OperationRequests.h"
#include "OperationTable.h"
#include "Operations.h"
#include "PlayerLedger.h"
#include "ServerClock.h"
#include "StreakStore.h"

namespace DevServer
{

namespace
{

using namespace Drapo::Shared::Models;
using Balance::Currency;
using Events::DrapoEvents;
using Transaction = AccountStore::Transaction;

// Bounds the work one request can cause inside a transaction: the id lists, the exchanges and each
// kind of item on a look are checked against it before the transaction starts.
constexpr size_t MaxItemsPerRequest = 100;
constexpr int MaxExchangeAmount = 1'000'000;

// Answers a pointer into the given vector, or null when no element has the id, so the vector must
// outlive the pointer. The search is linear and the first match wins, so a second element with the
// same id would not be reached.
template <typename T> const T* FindById(const std::vector<T>& items, int id)
{
    auto it = std::find_if(items.begin(), items.end(), [id](const T& item) { return item.Id == id; });
    return it == items.end() ? nullptr : &*it;
}

// Hair colours lie inside their groups, so the groups are searched in turn. The pointer refers
// into the catalogue and needs the caller to keep that snapshot alive. Null means that no group
// has the id, which BuyOnce and RequireWearable turn into an error and Pay into a skipped item.
const Dressup::Bidirectional::HairModel* FindHair(const CatalogueFixtures& catalogue, int id)
{
    for (const auto& group : catalogue.HairGroups.Items.Get())
        if (const auto* hair = FindById(group.HairModels.Get(), id))
            return hair;
    return nullptr;
}

const Dressup::Bidirectional::TattooModel* FindTattoo(const CatalogueFixtures& catalogue, int id)
{
    for (const auto& collection : catalogue.TattooCollections)
        if (const auto* tattoo = FindById(collection.Tattoos.Get(), id))
            return tattoo;
    return nullptr;
}

std::string Name(const OperationCall& call)
{
    return std::string(call.Operation().Name);
}

// What one accepted operation changed, gathered while it writes, and answered as its events.
class Delta
{
public:
    // The closet value is copied at the start as a running total, while the book keeps the old one
    // until Finish; the difference between the two tells Finish that levels may have been reached.
    // The call, book and catalogue are held by reference, so a Delta must not outlive them.
    Delta(const OperationCall& call, PlayerLedger::Book& book, const CatalogueFixtures& catalogue,
          Platform::DateTimeOffset now)
        : _call(call), _book(book), _catalogue(catalogue), _now(now), _closetValue(book.ClosetValue())
    {
    }

    Platform::DateTimeOffset Now() const { return _now; }
    PlayerLedger::Book& Book() { return _book; }
    const CatalogueFixtures& Catalogue() const { return _catalogue; }

    void Spend(Currency currency, int64_t price, const std::string& what)
    {
        // A negative price would pass the comparison below and raise the balance, so it is refused
        // first. AddClosetValue relies on this too, as the purchases call it with the same price
        // after Spend.
        if (price < 0)
            throw HubError("The price of " + what + " is not valid.");
        const int64_t balance = Remember(currency);
        if (balance < price)
            throw HubError("Not enough " + std::string(Platform::Text::EnumToString(currency)) + " for " + what +
                           " in " + Name(_call) + ": " + std::to_string(price) + " needed, " +
                           std::to_string(balance) + " held.");
        _book.SetBalance(currency, static_cast<int>(balance - price));
    }

    void Earn(Currency currency, int64_t amount)
    {
        // Widened to 64 bits so that the sum can pass INT_MAX without overflowing and be compared:
        // a balance of 2,147,483,600 takes 47 more and refuses 48.
        const int64_t balance = Remember(currency);
        if (amount < 0 || balance + amount > INT_MAX)
            throw HubError("The balance of " + std::string(Platform::Text::EnumToString(currency)) + " cannot take " +
                           std::to_string(amount) + " more in " + Name(_call) + ".");
        _book.SetBalance(currency, static_cast<int>(balance + amount));
    }

    // A bought item: its price joins the closet value.
    void AddClosetValue(int price)
    {
        // Widened before the addition, because the sum of two ints could overflow before it is
        // compared. The new total stays in this Delta and reaches the book in Finish, so a look of
        // several items is levelled once, on its sum.
        if (static_cast<int64_t>(_closetValue) + price > INT_MAX)
            throw HubError("The closet value cannot grow further in " + Name(_call) + ".");
        _closetValue += price;
    }

    void AddClothes(int id)
    {
        _book.AddClothes(id, _now);
        Added(_events.AddedClothesIds, id);
    }
    // Adds hair, make-up, tattoos and stickers; clothes go through AddClothes because they also
    // carry a moment and a worn state. Pay may pass a count above 1 for stickers, while the other
    // kinds keep the default of one.
    void AddItem(LedgerItemKind kind, int id, int count = 1)
    {
        _book.AddItem(kind, id, count);
        switch (kind)
        {
        case LedgerItemKind::Hair: Added(_events.AddedHairIds, id); break;
        case LedgerItemKind::Makeup: Added(_events.AddedMakeupIds, id); break;
        case LedgerItemKind::Tattoo: Added(_events.AddedTattooIds, id); break;
        case LedgerItemKind::Sticker:
        {
            auto& stickers = _events.AddedStickers;
            if (!stickers)
                stickers.emplace();
            // Copies of one sticker share an entry: buying sticker 7 twice in one look gives a
            // single entry with the amount 2.
            auto it = std::find_if(stickers->begin(), stickers->end(), [id](const auto& s) { return s.Id == id; });
            if (it == stickers->end())
                stickers->emplace_back(id, count);
            else
                it->Amount += count;
            break;
        }
        }
    }
    void Renewed(int clothesId)
    {
        // The event states the change from worn to fresh as fixed values, so the caller has to
        // check first that the item is worn, as RenewClothes does.
        _book.SetWorn(clothesId, false, _now);
        _events.WornStatusEvents->emplace_back(clothesId, true, false);
    }

    // Writes the closet value and the levels it reached (granting their rewards) and answers the
    // events of the whole operation.
    DrapoEvents Finish()
    {
        const int previousValue = _book.ClosetValue();
        int level = _book.Level();
        if (_closetValue != previousValue)
        {
            _events.WardrobeCostUpdates = Events::WardrobeCostUpdateEvent(previousValue, _closetValue);
            const int reached = PlayerLedger::LevelOf(_catalogue, _closetValue);
            // Copied because the catalogue is const here, and sorted by id so that the updates
            // climb from level to level whatever order the catalogue lists them in.
            std::vector<Rewards::Responses::LevelModel> levels = _catalogue.Levels.Items.Get();
            std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
            for (const auto& model : levels)
            {
                // Lets through the levels above the current one, up to the reached one. From level
                // 2 with 4 reached, levels 3 and 4 pass and give the updates 2 to 3 and 3 to 4. If
                // LevelOf answers a level at or below the current one, none passes and the player
                // keeps the level held.
                if (model.Id <= level || model.Id > reached)
                    continue;
                std::vector<Rewards::Responses::UserRewardModel> granted;
                for (const auto& reward : model.LevelRewards.Get())
                {
                    // A skipped reward does not hold back its level: the update is still sent,
                    // with a shorter or empty list of rewards.
                    if (reward.Obsolete || reward.Reward.IsNull())
                        continue;
                    Rewards::Responses::UserRewardModel user;
                    // The reward goes to the book as a grant and its id into the event; Pay is not
                    // called here. Payment belongs to ClaimLevelRewards, which looks for a pending
                    // reward by id.
                    user.Id = _book.GrantReward(model.Id, reward.Reward.Get());
                    user.Reward = reward.Reward;
                    user.Type = Rewards::Responses::UserRewardType::Level;
                    granted.push_back(std::move(user));
                }
                _events.LevelUpdates->emplace_back(level, model.Id, std::move(granted));
                level = model.Id;
            }
            _book.SetClosetValueAndLevel(_closetValue, level);
        }
        std::vector<Events::BalanceUpdateEvent> balances;
        // Compares the first balance seen of each touched currency with the present one, so
        // several changes become one event: 500 spent down to 480 and then to 470 answers 500 to
        // 470. A currency that ends where it began gives no event.
        for (const auto& [currency, from] : _balancesFrom)
        {
            const int to = _book.Balance(currency);
            if (to != from)
                balances.push_back({from, to, currency});
        }
        _events.BalanceUpdates = balances;
        return _events;
    }

private:
    // try_emplace keeps the first entry, so the stored value is the balance before the operation's
    // first change of that currency, however often this is called later. Spend and Earn must
    // therefore call it before SetBalance.
    int Remember(Currency currency)
    {
        const int balance = _book.Balance(currency);
        _balancesFrom.try_emplace(currency, balance);
        return balance;
    }

    static void Added(std::optional<std::vector<int>>& list, int id)
    {
        if (!list)
            list.emplace();
        if (std::find(list->begin(), list->end(), id) == list->end())
            list->push_back(id);
    }

    const OperationCall& _call;
    PlayerLedger::Book& _book;
    const CatalogueFixtures& _catalogue;
    Platform::DateTimeOffset _now;
    int _closetValue;
    std::map<Currency, int> _balancesFrom;
    DrapoEvents _events;
};

std::string Item(const char* kind, int id)
{
    return std::string(kind) + " " + std::to_string(id);
}

// What a purchase does with an item the player owns already: a single purchase is refused, a
// whole look buys only what it lacks.
enum class Owned
{
    Refuse,
    Skip,
};

// Checks that the item exists, then who owns it, then the balance, and adds the item after its
// price is taken. The closet value grows by the same number whatever currency the price is in.
void BuyClothes(const OperationCall& call, Delta& delta, int id, Owned owned = Owned::Refuse)
{
    const auto* clothes = FindById(delta.Catalogue().Clothes.Clothes.Get(), id);
    if (!clothes)
        throw HubError("The clothes item " + std::to_string(id) + " of " + Name(call) + " does not exist.");
    // The optional tells ownership by holding a value at all; the bool inside says whether the
    // item is worn. An owned, fresh item holds false and still counts as owned here.
    if (delta.Book().ClothesWorn(id))
    {
        // Skipping costs nothing and adds no event, so a look of five clothes items of which two
        // are owned pays for the other three.
        if (owned == Owned::Skip)
            return;
        throw HubError("The player already owns the clothes item " + std::to_string(id) + ".");
    }
    delta.Spend(clothes->Currency, clothes->Price, Item("the clothes item", id));
    delta.AddClothes(id);
    delta.AddClosetValue(clothes->Price);
}

// One path for hair, make-up and tattoos, which differ in where the catalogue keeps them: the
// caller does the lookup and passes the pointer, null for an unknown id. T needs the members
// Currency and Price.
template <typename T>
void BuyOnce(const OperationCall& call, Delta& delta, const T* item, LedgerItemKind kind, const char* what, int id,
             Owned owned)
{
    if (!item)
        throw HubError("The " + std::string(what) + " " + std::to_string(id) + " of " + Name(call) +
                       " does not exist.");
    if (delta.Book().ItemCount(kind, id) > 0)
    {
        if (owned == Owned::Skip)
            return;
        throw HubError("The player already owns the " + std::string(what) + " " + std::to_string(id) + ".");
    }
    delta.Spend(item->Currency, item->Price, Item(what, id));
    delta.AddItem(kind, id);
    delta.AddClosetValue(item->Price);
}

void BuyHair(const OperationCall& call, Delta& delta, int id, Owned owned = Owned::Refuse)
{
    BuyOnce(call, delta, FindHair(delta.Catalogue(), id), LedgerItemKind::Hair, "hair colour", id, owned);
}

void BuyMakeup(const OperationCall& call, Delta& delta, int id, Owned owned = Owned::Refuse)
{
    BuyOnce(call, delta, FindById(delta.Catalogue().Makeups.Items.Get(), id), LedgerItemKind::Makeup, "make-up", id, owned);
}

void BuyTattoo(const OperationCall& call, Delta& delta, int id, Owned owned = Owned::Refuse)
{
    BuyOnce(call, delta, FindTattoo(delta.Catalogue(), id), LedgerItemKind::Tattoo, "tattoo", id, owned);
}

// A sticker may be bought again: each purchase adds one copy.
void BuySticker(const OperationCall& call, Delta& delta, int id)
{
    const auto* sticker = FindById(delta.Catalogue().Stickers.Items.Get(), id);
    if (!sticker)
        throw HubError("The sticker " + std::to_string(id) + " of " + Name(call) + " does not exist.");
    delta.Spend(sticker->Currency, sticker->Price, Item("the sticker", id));
    delta.AddItem(LedgerItemKind::Sticker, id);
    // Each copy adds its price again: two copies of a sticker priced 30 raise the closet value by
    // 60.
    delta.AddClosetValue(sticker->Price);
}

// The ids of a list member: present, not empty, within bounds and without repeats.
const std::vector<int>& RequireIds(const OperationCall& call, const char* member, const Platform::Nullable<std::vector<int>>& ids)
{
    if (ids.IsNull() || ids.Get().empty())
        throw BadRequestError("The request of " + Name(call) + " needs at least one id in " + member + ".");
    RequireAtMost(call, member, ids.Get(), MaxItemsPerRequest);
    // The size is bounded before this set is built. A set drops repeats, so the list 3, 5, 3 makes
    // a set of 2 against a list of 3 and is refused.
    if (std::set<int>(ids.Get().begin(), ids.Get().end()).size() != ids.Get().size())
        throw BadRequestError("The request of " + Name(call) + " names an id twice in " + member + ".");
    // Refers to the caller's list and not to a copy, so the request has to live as long as the
    // result is used.
    return ids.Get();
}

// A claimed reward is paid; an item the catalogue no longer has, or one already owned, is not
// added again.
void Pay(Delta& delta, const Rewards::Responses::RewardModel& reward)
{
    // The parts of a reward are looked at one by one, so a single reward may bring currency and
    // items together. Items come without Spend or AddClosetValue, so a claim leaves the closet
    // value alone and reaches no new level.
    const CatalogueFixtures& catalogue = delta.Catalogue();
    if (reward.Currency && reward.CurrencyAmount && *reward.CurrencyAmount > 0)
        delta.Earn(*reward.Currency, *reward.CurrencyAmount);
    // Unknown or already owned clothes are passed over without an error, so the other parts of the
    // reward are still paid and the claim can be completed.
    if (reward.ClothesId && FindById(catalogue.Clothes.Clothes.Get(), *reward.ClothesId) &&
        !delta.Book().ClothesWorn(*reward.ClothesId))
        delta.AddClothes(*reward.ClothesId);
    // The caller works out `known`, because the three kinds are looked up in different places.
    // Arguments are evaluated before the call, which is why each one tests its optional itself
    // before reading it.
    const auto once = [&](const std::optional<int>& id, LedgerItemKind kind, bool known)
    {
        if (id && known && delta.Book().ItemCount(kind, *id) == 0)
            delta.AddItem(kind, *id);
    };
    once(reward.HairId, LedgerItemKind::Hair, reward.HairId && FindHair(catalogue, *reward.HairId));
    once(reward.MakeupId, LedgerItemKind::Makeup,
         reward.MakeupId && FindById(catalogue.Makeups.Items.Get(), *reward.MakeupId));
    once(reward.TattooId, LedgerItemKind::Tattoo, reward.TattooId && FindTattoo(catalogue, *reward.TattooId));
    // Stickers stack, so owning some does not stop the payment. A missing amount counts as 1, an
    // amount of 0 or less is raised to 1, and an amount of 3 adds 3 copies.
    if (reward.StickerId && FindById(catalogue.Stickers.Items.Get(), *reward.StickerId))
        delta.AddItem(LedgerItemKind::Sticker, *reward.StickerId, std::max(1, reward.StickerAmount.value_or(1)));
}


// The largest decompressed look the hub takes.
constexpr size_t MaxCompressedLookBytes = size_t{8} * 1024 * 1024;

// A worn item the look may carry: one the player owns, one the catalogue gives away, or any in a
// free challenge.
template <typename T>
void RequireWearable(const OperationCall& call, Delta& delta, const T* item, LedgerItemKind kind, const char* what,
                     int id, bool free)
{
    if (!item)
        throw HubError("The " + std::string(what) + " " + std::to_string(id) + " of " + Name(call) +
                       " does not exist.");
    // A free challenge, a price of 0 or a copy in the book is each enough to pass. An item priced
    // 50 that the player lacks is refused in a paid challenge and accepted in a free one.
    if (!free && item->Price > 0 && delta.Book().ItemCount(kind, id) == 0)
        throw HubError("The player does not own the " + std::string(what) + " " + std::to_string(id) + ".");
}

// The submission of a look (the plain request and its JSON text): see EconomyOperations.h.
Events::SubmitChallengeLookEvents Submit(OperationCall& call, const Rewards::Requests::SubmitChallengeLookModel& look,
                                         const std::string& lookJson, AccountStore& accounts, PlayerLedger& ledger,
                                         StreakStore& streaks, ChallengeStore& challenges, LookStore& looks,
                                         const CatalogueFixtures& catalogue, Platform::DateTimeOffset now)
{
    // The picture is decoded and checked before the transaction starts, so a bad one is refused
    // without touching the stores. This stays empty when the look has no icon or the icon has no
    // content, and looks.Add is then given no picture.
    std::optional<std::string> png;
    if (look.LookIcon && look.LookIcon->Base64Content && !look.LookIcon->Base64Content->empty())
    {
        std::vector<uint8_t> bytes;
        try
        {
            bytes = Platform::Crypto::Base64Decode(*look.LookIcon->Base64Content);
        }
        catch (const Platform::Exception&)
        {
            throw BadRequestError("The look's picture in " + Name(call) + " is not a Base64 text.");
        }
        if (auto why = LookStore::CheckPicture(bytes))
            throw BadRequestError(*why);
        png = std::string(bytes.begin(), bytes.end());
    }
    // A missing list counts as an empty one, so the checks below need no null case. A look without
    // clothes, stickers or tattoos is still accepted.
    const auto clothes = look.Clothes.IsNull() ? std::vector<Looks::LookClothes>() : look.Clothes.Get();
    const auto stickers = look.StickerIds.IsNull() ? std::vector<int>() : look.StickerIds.Get();
    const auto tattoos = look.TattooIds.IsNull() ? std::vector<int>() : look.TattooIds.Get();
    if (clothes.size() > MaxItemsPerRequest || stickers.size() > MaxItemsPerRequest ||
        tattoos.size() > MaxItemsPerRequest)
        throw BadRequestError("The look of " + Name(call) + " has more than " + std::to_string(MaxItemsPerRequest) +
                              " items of a kind.");

    return accounts.Run(
        [&](Transaction& t)
        {
            const int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
            const auto challenge = challenges.Open(t, look.ChallengeId, now);
            if (!challenge)
                throw HubError("The challenge " + std::to_string(look.ChallengeId) + " is not open for looks.");
            // Keeps a player to one look in a challenge. It stands before the book is opened, so a
            // repeat is refused before a sticker, a price or a reward is touched.
            if (looks.Has(t, player, challenge->Id))
                throw HubError("The player has entered the challenge " + std::to_string(challenge->Id) +
                               " already.");
            // The server's own flag and prices, whatever the request says.
            const bool free = challenge->IsFree;
            PlayerLedger::Book book = ledger.Open(t, player, catalogue, now);
            Delta delta(call, book, catalogue, now);

            std::vector<int> owned;
            std::set<int> seen;
            for (const auto& item : clothes)
            {
                if (!seen.insert(item.Id).second)
                    throw BadRequestError("The look of " + Name(call) + " wears the clothes item " +
                                          std::to_string(item.Id) + " twice.");
                if (!FindById(catalogue.Clothes.Clothes.Get(), item.Id))
                    throw HubError("The clothes item " + std::to_string(item.Id) + " of " + Name(call) +
                                   " does not exist.");
                // There are three outcomes. No value means not owned, which a free challenge
                // allows; true means worn, which is refused in a free challenge too; false means
                // owned and fresh, and the item is noted for MarkWorn below.
                const std::optional<bool> worn = book.ClothesWorn(item.Id);
                if (!worn && !free)
                    throw HubError("The player does not own the clothes item " + std::to_string(item.Id) + ".");
                if (worn && *worn)
                    throw HubError("The clothes item " + std::to_string(item.Id) + " is worn and needs renewing.");
                if (worn)
                    owned.push_back(item.Id);
            }
            // Here 0 means that the look has none, as these ids are plain numbers and not
            // optionals like those of OwnDressup.
            if (look.HairId != 0)
                RequireWearable(call, delta, FindHair(catalogue, look.HairId), LedgerItemKind::Hair, "hair colour",
                                look.HairId, free);
            if (look.MakeupId != 0)
                RequireWearable(call, delta, FindById(catalogue.Makeups.Items.Get(), look.MakeupId),
                                LedgerItemKind::Makeup, "make-up", look.MakeupId, free);
            for (int id : tattoos)
                RequireWearable(call, delta, FindTattoo(catalogue, id), LedgerItemKind::Tattoo, "tattoo", id, free);

            // A sticker on the look uses up one copy.
            std::vector<Events::UsedStickerEvent> used;
            for (int id : stickers)
            {
                // The copies are read anew for each sticker, so a sticker placed twice needs two
                // copies, in a free challenge as well. With 3 held, the first pass leaves 2 and
                // the second 1, and the single entry in `used` ends at 1.
                const int copies = book.ItemCount(LedgerItemKind::Sticker, id);
                if (copies <= 0)
                    throw HubError("The player has no copy of the sticker " + std::to_string(id) + " left.");
                // Goes to the book directly instead of through Delta::AddItem, which would report
                // the sticker as added. The used copy is answered as a UsedStickerEvent instead.
                book.AddItem(LedgerItemKind::Sticker, id, -1);
                auto it = std::find_if(used.begin(), used.end(), [id](const auto& u) { return u.StickerId == id; });
                if (it == used.end())
                    used.push_back({id, copies - 1});
                else
                    it->CurrentNumber = copies - 1;
            }

            // The price is taken before the reward is added, so the reward cannot help to pay it:
            // with 50 held, a price of 100 and a reward of 200 in the same currency, the look is
            // refused. The reward does not depend on the free flag.
            if (!free && challenge->EnteringPrice > 0)
                delta.Spend(challenge->EnteringPriceCurrency, challenge->EnteringPrice,
                            "entering the challenge " + std::to_string(challenge->Id));
            if (challenge->EnteringRewardAmount > 0)
                delta.Earn(challenge->EnteringRewardCurrency, challenge->EnteringRewardAmount);
            // Runs after the item checks and covers the player's own clothes. Those borrowed in a
            // free challenge are not in the closet and were left out of `owned`.
            for (int id : owned)
                book.MarkWorn(id);

            Events::SubmitChallengeLookEvents reply;
            reply.LookId = Platform::Crypto::NewGuid();
            looks.Add(t, reply.LookId, player, challenge->Id, now, lookJson, png);
            // The tutorial challenge has its own way of being entered, which also takes the moment
            // of submission; other challenges are entered by their id.
            if (challenge->Id != ChallengeStore::TutorialChallengeId)
                challenges.EnterWithoutResult(t, player, challenge->Id);
            else
                challenges.EnterTutorial(t, player, now);

            Rewards::Responses::UserChallengeResultModel entry;
            entry.ProfileId = player;
            entry.ChallengeId = challenge->Id;
            entry.LookUid = reply.LookId;
            entry.ClothesCount = static_cast<int>(clothes.size());
            entry.SubmissionDate = now;
            reply.UserChallenge = entry;
            reply.UsedStickerEvent = used;
            const StreakStore::Moved streak = streaks.RecordSubmission(t, player, catalogue, now);
            reply.UserStreak = streak.UserStreak;
            reply.StreakRewardIdToClaim = streak.StreakRewardIdToClaim;
            // Comes last because the events compare the balances as they are at this call; a Spend
            // or Earn after it would change the book without being answered.
            reply.Events = delta.Finish();
            return reply;
        });
}

} // namespace

const std::vector<Balance::ExchangeRateModel>& ExchangeRates()
{
    // Built on the first call and kept until the program ends, so a pointer that FindById gives
    // into it stays valid between calls.
    static const std::vector<Balance::ExchangeRateModel> rates{
        {1, Currency::Diamond, Currency::Coin, 1},
        {2, Currency::Diamond, Currency::Key, 2},
    };
    return rates;
}

const std::vector<Balance::MerchandiseModel>& Merchandises()
{
    // The lambda runs once, on the first call, and fills the constant table that BuyMerchandise
    // searches by Id, so a new pack needs an id of its own. Pack 1 gives 10 diamonds for 1000
    // coins, 100 coins each; pack 2 gives 50 for 4500, 90 each; pack 4 gives a single one for 120.
    static const std::vector<Balance::MerchandiseModel> packs = []
    {
        const auto pack = [](int id, Currency paid, int price, Currency received, int amount)
        {
            Balance::MerchandiseModel model;
            model.Id = id;
            model.Currency = paid;
            model.Price = price;
            model.MerchandiseCurrency = received;
            model.MerchandiseAmount = amount;
            return model;
        };
        return std::vector<Balance::MerchandiseModel>{
            pack(1, Currency::Coin, 1000, Currency::Diamond, 10),
            pack(2, Currency::Coin, 4500, Currency::Diamond, 50),
            pack(3, Currency::Key, 5, Currency::Diamond, 20),
            pack(4, Currency::Coin, 120, Currency::Diamond, 1),
        };
    }();
    return packs;
}

// Handlers that just change the book and answer its events go through `run`. Claiming a streak
// reward and reading the balances write out their own transaction, because the first also needs
// the streak store inside it and the second answers a balance model instead of events. The
// catalogue pointer is copied into the handlers, as this parameter ends with the call.
void ServeEconomyOperations(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                            StreakStore& streaks, std::shared_ptr<const CatalogueState> catalogue,
                            const ServerClock& clock)
{
    // NOTE: the references captured here live in the server's context, as the table does.
    // One transaction: the caller's book, the work on it, and its events.
    auto run = [&accounts, &ledger, catalogue, &clock](OperationCall& call, auto&& work)
    {
        // The shared pointer holds this catalogue for the whole call, so the pointers that the
        // Find functions give out stay valid even if another catalogue becomes current meanwhile.
        const std::shared_ptr<const CatalogueFixtures> state = catalogue->Current();
        const Platform::DateTimeOffset now = clock.UtcNow();
        return accounts.Run(
            [&](Transaction& t)
            {
                const int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                PlayerLedger::Book book = ledger.Open(t, player, *state, now);
                Delta delta(call, book, *state, now);
                // If `work` throws, Finish is not reached and no events are answered. `work` gets
                // the Delta but not the transaction, so an operation that needs another store in
                // the same transaction cannot use `run`.
                work(delta);
                return delta.Finish();
            });
    };

    namespace Closet = Operations::IServerCloset;
    operations.Serve(Closet::OwnClothes,
                     [run](OperationCall& call, const auto& request)
                     {
                         const int id = RequireRequest(call, request).ClothesId;
                         return run(call, [&](Delta& delta) { BuyClothes(call, delta, id); });
                     });
    operations.Serve(Closet::OwnHair,
                     [run](OperationCall& call, const auto& request)
                     {
                         const int id = RequireRequest(call, request).HairId;
                         return run(call, [&](Delta& delta) { BuyHair(call, delta, id); });
                     });
    operations.Serve(Closet::OwnMakeup,
                     [run](OperationCall& call, const auto& request)
                     {
                         const int id = RequireRequest(call, request).MakeupId;
                         return run(call, [&](Delta& delta) { BuyMakeup(call, delta, id); });
                     });
    operations.Serve(Closet::OwnSticker,
                     [run](OperationCall& call, const auto& request)
                     {
                         const int id = RequireRequest(call, request).StickerId;
                         return run(call, [&](Delta& delta) { BuySticker(call, delta, id); });
                     });
    operations.Serve(Closet::OwnTattoos,
                     [run](OperationCall& call, const auto& request)
                     {
                         const auto& ids = RequireIds(call, "TattooIds", RequireRequest(call, request).TattooIds);
                         return run(call,
                                    [&](Delta& delta)
                                    {
                                        for (int id : ids)
                                            BuyTattoo(call, delta, id);
                                    });
                     });
    operations.Serve(Closet::OwnDressup,
                     [run](OperationCall& call, const auto& request)
                     {
                         const auto& look = RequireRequest(call, request);
                         const auto optionalIds = [&](const char* member, const Platform::Nullable<std::vector<int>>& ids)
                         {
                             // An absent or empty list means nothing of that kind is wanted; a
                             // filled one gets the full check of RequireIds, repeats included.
                             return ids.IsNull() || ids.Get().empty() ? std::vector<int>()
                                                                      : RequireIds(call, member, ids);
                         };
                         const std::vector<int> clothes = optionalIds("ClothesIds", look.ClothesIds);
                         const std::vector<int> tattoos = optionalIds("TattooIds", look.TattooIds);
                         std::vector<int> stickers;
                         if (!look.StickerIds.IsNull())
                         {
                             // Stickers do not go through RequireIds, because a repeated id is a
                             // valid wish for two copies; just their number is bounded.
                             RequireAtMost(call, "StickerIds", look.StickerIds.Get(), MaxItemsPerRequest);
                             stickers = look.StickerIds.Get();
                         }
                         // Refuses an empty request before a transaction is opened. A look whose
                         // clothes, hair, make-up and tattoos are owned already passes this check
                         // and, without stickers, is answered with no change.
                         if (clothes.empty() && tattoos.empty() && stickers.empty() && !look.MakeupId && !look.HairId)
                             throw BadRequestError("The request of " + Name(call) + " names nothing to buy.");
                         return run(call,
                                    [&](Delta& delta)
                                    {
                                        // The items are bought one after another from the same
                                        // balances, so each price is checked against what the
                                        // earlier ones left: 100 coins pay for items of 60 and 40,
                                        // and a third one of 10 then fails.
                                        for (int id : clothes)
                                            BuyClothes(call, delta, id, Owned::Skip);
                                        if (look.HairId)
                                            BuyHair(call, delta, *look.HairId, Owned::Skip);
                                        if (look.MakeupId)
                                            BuyMakeup(call, delta, *look.MakeupId, Owned::Skip);
                                        for (int id : stickers)
                                            BuySticker(call, delta, id);
                                        for (int id : tattoos)
                                            BuyTattoo(call, delta, id, Owned::Skip);
                                    });
                     });
    // A renewal costs the item's price again and makes it fresh; the closet value stays.
    operations.Serve(Closet::RenewClothes,
                     [run](OperationCall& call, const auto& request)
                     {
                         const auto& ids = RequireIds(call, "ClothesIds", RequireRequest(call, request).ClothesIds);
                         return run(call,
                                    [&](Delta& delta)
                                    {
                                        for (int id : ids)
                                        {
                                            const auto* clothes = FindById(delta.Catalogue().Clothes.Clothes.Get(), id);
                                            // No value means not owned. An owned item that the
                                            // catalogue no longer has offers no price to renew it
                                            // at, and gets the same error.
                                            const std::optional<bool> worn = delta.Book().ClothesWorn(id);
                                            if (!clothes || !worn)
                                                throw HubError("The player does not own the clothes item " +
                                                               std::to_string(id) + ".");
                                            if (!*worn)
                                                throw HubError("The clothes item " + std::to_string(id) +
                                                               " is not worn.");
                                            delta.Spend(clothes->Currency, clothes->Price,
                                                        Item("the renewal of the clothes item", id));
                                            delta.Renewed(id);
                                        }
                                    });
                     });

    operations.Serve(Operations::IServerBalance::ExchangeCurrency,
                     [run](OperationCall& call, const auto& request)
                     {
                         const auto& exchange = RequireRequest(call, request);
                         if (exchange.ExchangeModels.IsNull() || exchange.ExchangeModels.Get().empty())
                             throw BadRequestError("The request of " + Name(call) + " needs at least one exchange.");
                         RequireAtMost(call, "ExchangeModels", exchange.ExchangeModels.Get(), MaxItemsPerRequest);
                         return run(call,
                                    [&](Delta& delta)
                                    {
                                        for (const auto& model : exchange.ExchangeModels.Get())
                                        {
                                            const auto* rate = FindById(ExchangeRates(), model.ExchangeRateId);
                                            if (!rate)
                                                throw HubError("The exchange rate " +
                                                               std::to_string(model.ExchangeRateId) + " does not exist.");
                                            if (model.PurchasedAmount < 1 || model.PurchasedAmount > MaxExchangeAmount)
                                                throw BadRequestError("The request of " + Name(call) +
                                                                      " needs a PurchasedAmount of 1 to " +
                                                                      std::to_string(MaxExchangeAmount) + ".");
                                            // The request names the amount to receive, not the
                                            // amount to give: 10 at a ratio of 2 cost 20. The cast
                                            // stands before the multiplication so that the product
                                            // is 64 bits wide. The exchanges run in order, so a
                                            // later one may spend what an earlier one earned.
                                            delta.Spend(rate->SellableCurrency,
                                                        static_cast<int64_t>(model.PurchasedAmount) * rate->Ratio,
                                                        "the exchange " + std::to_string(rate->Id));
                                            delta.Earn(rate->PurchasedCurrency, model.PurchasedAmount);
                                        }
                                    });
                     });

    operations.Serve(Operations::IServerBalance::BuyMerchandise,
                     [run](OperationCall& call, const auto& request)
                     {
                         const int id = RequireRequest(call, request).Id;
                         const auto* pack = FindById(Merchandises(), id);
                         if (!pack)
                             throw HubError("The merchandise " + std::to_string(id) + " does not exist.");
                         return run(call,
                                    [&](Delta& delta)
                                    {
                                        delta.Spend(pack->Currency, pack->Price, "the merchandise " + std::to_string(id));
                                        delta.Earn(pack->MerchandiseCurrency, pack->MerchandiseAmount);
                                    });
                     });

    operations.Serve(Operations::IServerRewards::ClaimLevelRewards,
                     [run](OperationCall& call, const auto& request)
                     {
                         const auto& ids =
                             RequireIds(call, "LevelRewardIds", RequireRequest(call, request).LevelRewardIds);
                         return run(call,
                                    [&](Delta& delta)
                                    {
                                        for (int id : ids)
                                        {
                                            // The reward is looked up, paid and marked in one
                                            // transaction; without the mark it would stay pending
                                            // and could be paid again. RequireIds has already
                                            // refused an id named twice in the list.
                                            auto reward = delta.Book().PendingReward(id);
                                            if (!reward)
                                                throw HubError("The level reward " + std::to_string(id) +
                                                               " is not pending for the player.");
                                            Pay(delta, *reward);
                                            delta.Book().MarkClaimed(id);
                                        }
                                    });
                     });

    // A streak reward is paid once; its first reply is kept and answered to every later claim.
    operations.Serve(Operations::IServerRewards::ClaimStreakReward,
                     [&accounts, &ledger, &streaks, catalogue, &clock](OperationCall& call, const auto& request)
                     {
                         const int id = RequireRequest(call, request).UserChallengeStreakId;
                         const std::shared_ptr<const CatalogueFixtures> state = catalogue->Current();
                         const Platform::DateTimeOffset now = clock.UtcNow();
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 const int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 const auto grant = streaks.FindGrant(t, player, id);
                                 if (!grant)
                                     throw HubError("The streak reward " + std::to_string(id) +
                                                    " is not the player's.");
                                 // Stands before the ledger is opened: a repeated claim pays
                                 // nothing and answers the stored events, which still describe the
                                 // balances as the first claim changed them.
                                 if (grant->Claimed)
                                     return Platform::Text::Json::Deserialize<DrapoEvents>(grant->ClaimReply);
                                 PlayerLedger::Book book = ledger.Open(t, player, *state, now);
                                 Delta delta(call, book, *state, now);
                                 Pay(delta, grant->Reward);
                                 DrapoEvents events = delta.Finish();
                                 // The stored text is made from the same events that are returned,
                                 // hence after Finish; a later claim reads it back in the branch
                                 // above.
                                 streaks.MarkClaimed(t, id, Platform::Text::Json::Serialize(events));
                                 return events;
                             });
                     });

    // The player's seven balances and profile id, read without a change.
    operations.Serve(Operations::IServerBalance::GetBalance,
                     [&accounts, &ledger, catalogue, &clock](OperationCall& call, const std::optional<NoRecord>&)
                     {
                         const std::shared_ptr<const CatalogueFixtures> state = catalogue->Current();
                         const Platform::DateTimeOffset now = clock.UtcNow();
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 const int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 PlayerLedger::Book book = ledger.Open(t, player, *state, now);
                                 return book.State().ToBalanceModel(player);
                             });
                     });

    // The credit of rewarded videos becomes as many diamonds.
    operations.Serve(Operations::IServerIronSource::ExchangeIronSourceRewards,
                     [run](OperationCall& call, const std::optional<NoRecord>&)
                     {
                         return run(call,
                                    [&](Delta& delta)
                                    {
                                        // The whole credit goes at once: 35 become 0 and the
                                        // diamonds grow by 35. With no credit nothing is done, and
                                        // Finish answers events without a balance change instead
                                        // of an error.
                                        const int credit = delta.Book().Balance(Currency::IronSource);
                                        if (credit <= 0)
                                            return;
                                        delta.Spend(Currency::IronSource, credit, "the rewarded-video credit");
                                        delta.Earn(Currency::Diamond, credit);
                                    });
                     });

    // The offer wall's, the survey wall's and the web marketplace's credits, which their partners
    // land on the server, become as many diamonds (the whole credit at once; none, nothing
    // changes).
    auto partnerExchange = [run](Currency partner, const char* what)
    {
        // The handler keeps `what` as a bare pointer, so it must point to text that lives as long
        // as the operation table, as the string literals below do. `run` and the currency are
        // copied.
        return [run, partner, what](OperationCall& call, const std::optional<NoRecord>&)
        {
            return run(call,
                       [&](Delta& delta)
                       {
                           const int credit = delta.Book().Balance(partner);
                           if (credit <= 0)
                               return;
                           delta.Spend(partner, credit, what);
                           delta.Earn(Currency::Diamond, credit);
                       });
        };
    };
    operations.Serve(Operations::IServerTapJoy::ExchangeTapJoyRewards,
                     partnerExchange(Currency::Tapjoy, "the offer wall's credit"));
    operations.Serve(Operations::IServerTapResearchExchange::TapResearchExchange,
                     partnerExchange(Currency::TapResearch, "the survey wall's credit"));
    operations.Serve(Operations::IServerZudaExchange::ZudaExchange,
                     partnerExchange(Currency::ZUDA, "the web marketplace's credit"));
}

void ServeChallengeResults(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                           ChallengeStore& challenges, std::shared_ptr<const CatalogueState> catalogue,
                           const ServerClock& clock)
{
    // NOTE: the references captured here live in the server's context, as the table does.
    operations.Serve(Operations::IServerRewards::ClaimChallengeRewards,
                     [&accounts, &ledger, &challenges, catalogue, &clock](OperationCall& call, const auto& request)
                     {
                         const auto& ids = RequireRequest(call, request).ChallengeRewardIds;
                         // Unlike in ClaimLevelRewards, the list may be missing or empty and is
                         // then passed on as an empty one. The copy gives the check and the store
                         // a plain vector in either case.
                         const std::vector<int> claimed = ids.IsNull() ? std::vector<int>{} : ids.Get();
                         RequireAtMost(call, "ChallengeRewardIds", claimed, MaxItemsPerRequest);
                         const std::shared_ptr<const CatalogueFixtures> state = catalogue->Current();
                         const Platform::DateTimeOffset now = clock.UtcNow();
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 const int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 PlayerLedger::Book book = ledger.Open(t, player, *state, now);
                                 Delta delta(call, book, *state, now);
                                 // The challenge store answers which rewards are to be paid, and
                                 // Pay adds them to one Delta, so several rewards in the same
                                 // currency give one balance event. The claim and its payment
                                 // share the transaction.
                                 for (const auto& reward : challenges.ClaimRewards(t, player, claimed))
                                     Pay(delta, reward);
                                 return delta.Finish();
                             });
                     });

    operations.Serve(Operations::IServerChallenges::MarkChallengeViewed,
                     [&accounts, &challenges](OperationCall& call, const auto& request)
                     {
                         const int id = RequireRequest(call, request).Id;
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 const int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 auto result = challenges.MarkViewed(t, player, id);
                                 if (!result)
                                     throw HubError("The player has no result in the challenge " + std::to_string(id) +
                                                    ".");
                                 return *result;
                             });
                     });
}

// Both forms of submission end in Submit and differ in how the look and its stored text are
// obtained. The handlers take the stores by reference but copy the catalogue pointer, because that
// parameter is gone once this function returns.
void ServeLookSubmission(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                         StreakStore& streaks, ChallengeStore& challenges, LookStore& looks,
                         std::shared_ptr<const CatalogueState> catalogue, const ServerClock& clock)
{
    namespace Ops = Operations::IServerChallenges;
    // NOTE: the references captured here live in the server's context, as the table does.
    operations.Serve(Ops::SubmitLook,
                     [&, catalogue](OperationCall& call, const auto& request)
                     {
                         const auto& look = RequireRequest(call, request);
                         // The plain request is written back to JSON so that Submit has a text to
                         // store. The temporary pointer from Current lives to the end of the full
                         // expression, so the catalogue reference stays valid until Submit has
                         // returned.
                         return Submit(call, look, Platform::Text::Json::Serialize(look), accounts, ledger, streaks,
                                       challenges, looks, *catalogue->Current(), clock.UtcNow());
                     });
    operations.Serve(Ops::SubmitCompressedLook,
                     [&, catalogue](OperationCall& call, const auto& request)
                     {
                         const auto& compressed = RequireRequest(call, request);
                         std::string text;
                         Rewards::Requests::SubmitChallengeLookModel look;
                         try
                         {
                             const auto& bytes = compressed.CompressedValue();
                             if (!bytes)
                                 throw BadRequestError("The request of " + Name(call) + " holds no look.");
                             text = Compressed<>::DecompressJson(*bytes);
                             if (text.size() > MaxCompressedLookBytes)
                                 throw BadRequestError("The look of " + Name(call) + " decompresses to more than " +
                                                       std::to_string(MaxCompressedLookBytes) + " bytes.");
                             look = Platform::Text::Json::Deserialize<Rewards::Requests::SubmitChallengeLookModel>(
                                 text);
                         }
                         catch (const HubError&)
                         {
                             // Refusals that are a HubError keep their own text. This handler must
                             // stay before the one for std::exception, as handlers are tried in
                             // order and the other would wrap the text in its own.
                             throw;
                         }
                         catch (const std::exception& e)
                         {
                             throw BadRequestError("The look of " + Name(call) +
                                                   " cannot be read: " + Platform::ExceptionMessage(e));
                         }
                         // The decompressed text itself is stored, not one written anew from the
                         // parsed model, so the look is kept in the form the client gave it.
                         return Submit(call, look, text, accounts, ledger, streaks, challenges, looks,
                                       *catalogue->Current(), clock.UtcNow());
                     });
}


void ServeDailyGiftOperations(OperationTable& operations, AccountStore& accounts, PlayerLedger& ledger,
                              DailyGiftStore& gifts, std::shared_ptr<const CatalogueState> catalogue,
                              const ServerClock& clock)
{
    operations.Serve(Operations::IServerDailyGifts::GetDailyGift,
                     [&accounts, &gifts, &clock](OperationCall& call, const std::optional<NoRecord>&)
                     {
                         const Platform::DateTimeOffset now = clock.UtcNow();
                         return accounts.Run(
                             [&](Transaction& t)
                             {
                                 const int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                                 Rewards::Responses::DailyGiftResponse reply;
                                 reply.Gifts = gifts.Gifts(t, player, now);
                                 return reply;
                             });
                     });

    operations.Serve(
        Operations::IServerDailyGifts::ClaimDailyGift,
        [&accounts, &ledger, &gifts, catalogue, &clock](OperationCall& call, const std::optional<NoRecord>&)
        {
            const std::shared_ptr<const CatalogueFixtures> state = catalogue->Current();
            const Platform::DateTimeOffset now = clock.UtcNow();
            return accounts.Run(
                [&](Transaction& t)
                {
                    const int player = t.RequirePlayer(call.AccessToken(), call.Operation().Name);
                    // `last` is empty for a player who never claimed, and the claim is then paid.
                    // The comparison is strict, so a claim exactly 24 hours later is due: after
                    // one at 12:00:00, a claim at 11:59:59 the next day is refused and one at
                    // 12:00:00 is paid.
                    if (const auto last = gifts.LastClaim(t, player); last && now < last->At + DailyGiftStore::Period())
                    {
                        // After a paid claim at 12:00:00, one at 12:00:59 gets the stored reply
                        // and one at 12:01:00 the error below. The book is not opened on either
                        // path, so nothing is paid.
                        if (now < last->At + DailyGiftStore::ReplayWindow())
                            return Platform::Text::Json::Deserialize<Events::ClaimDailyGiftResponse>(last->Reply);
                        throw HubError("The daily gift is not due before " +
                                       std::to_string((last->At + DailyGiftStore::Period()).ToUnixTimeSeconds()) +
                                       " (Unix time).");
                    }
                    PlayerLedger::Book book = ledger.Open(t, player, *state, now);
                    Delta delta(call, book, *state, now);
                    for (const auto& reward : DailyGiftStore::BoostedRewards())
                        Pay(delta, reward);
                    // The next gift is counted from this claim and not from the moment the last
                    // gift became due: claimed at 15:00, the next one is due at 15:00 the day
                    // after, however long this one had been waiting.
                    Events::ClaimDailyGiftResponse reply(delta.Finish(), gifts.GiftsDueFrom(now + DailyGiftStore::Period()));
                    // Records the claim in the same transaction as the payment and after the reply
                    // is complete, since the replay above answers this very text. The moment
                    // stored here is what the next claim's period is measured from.
                    gifts.RecordClaim(t, player, now, Platform::Text::Json::Serialize(reply));
                    return reply;
                });
        });
}

} // namespace DevServer
