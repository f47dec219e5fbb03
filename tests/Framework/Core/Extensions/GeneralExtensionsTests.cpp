#include "Framework/Core/Extensions/ArrayExtension.h"
#include "Framework/Core/Extensions/CollectionsExtensions.h"
#include "Framework/Core/Extensions/DictionaryExtensions.h"
#include "Framework/Core/Extensions/GraphicsExtensions.h"
#include "Framework/Core/Extensions/JsonExtensions.h"
#include "Framework/Core/Extensions/ListExtensions.h"
#include "Framework/Core/Extensions/LudorObjectExtensions.h"
#include "Framework/Core/Extensions/LudorSerializedDictionary.h"
#include "Framework/Core/Extensions/MultiKeyDictionary.h"
#include "Framework/Core/Extensions/ObservableExtensions.h"
#include "Framework/Core/Extensions/ShuffleListExtension.h"
#include "Framework/Core/Extensions/SpriteExtension.h"
#include "Framework/Core/Extensions/StringExtensions.h"
#include "Framework/Core/Extensions/Texture2DExtension.h"
#include "Framework/Core/Extensions/TextureExtensions.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Random.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/ScopedEngineSettings.h"

#include <algorithm>
#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <ranges>

using namespace Framework::Core::Extensions;
using testing::ElementsAre;
using testing::Pair;

namespace
{

class SpritesPerTone final
    : public Drapo::Common::Installers::Common::LudorSerializedDictionary<int, std::string>
{
};

TEST(LudorSerializedDictionaryTest, RebuiltFromListsOfDifferentLengthsOrWithARepeatedKey)
{
    SpritesPerTone map;
    map.keyData = {1, 2, 3};
    map.valueData = {"light", "dark"};
    map.OnAfterDeserialize();
    EXPECT_THAT(map, ElementsAre(Pair(1, "light"), Pair(2, "dark"))) << "the third key has no value";

    map.keyData = {5, 6, 5};
    map.valueData = {"first", "other", "later"};
    map.OnAfterDeserialize();
    EXPECT_THAT(map, ElementsAre(Pair(5, "later"), Pair(6, "other")));

    map.OnBeforeSerialize();
    EXPECT_THAT(map.keyData, ElementsAre(5, 6));
    EXPECT_THAT(map.valueData, ElementsAre("later", "other"));
}

TEST(DictionaryExtensionsTest, PresentKeysWinAndMissingOnesGiveEmptyValues)
{
    std::map<std::string, int> counts{{"a", 1}};
    EXPECT_EQ(DictionaryExtensions::GetOrAdd(counts, std::string("a"), 9), 1);
    EXPECT_EQ(DictionaryExtensions::GetOrAdd(counts, std::string("b"), 9), 9);
    EXPECT_EQ(DictionaryExtensions::GetOrDefault(counts, std::string("c")), 0);
    std::map<int, std::vector<int>> lists;
    DictionaryExtensions::AddSafelyToValueList(lists, 1, 10);
    DictionaryExtensions::AddSafelyToValueList(lists, 1, 11);
    EXPECT_THAT(lists[1], ElementsAre(10, 11));

    MultiKeyDictionary<int, int, std::string> byTwo;
    EXPECT_FALSE(byTwo.ContainsKey(1, 2));
    byTwo[1];
    EXPECT_TRUE(byTwo.ContainsKey(1)) << "indexing stores an empty inner map";
    byTwo[1][2] = "x";
    EXPECT_TRUE(byTwo.ContainsKey(1, 2));
}

TEST(CollectionsExtensionsTest, ForEachWalksALazySequenceOnceAndReturnsIt)
{
    int produced = 0;
    auto lazy = std::views::iota(0, 3) | std::views::transform(
                                             [&](int i)
                                             {
                                                 ++produced;
                                                 return i * 2;
                                             });
    std::vector<int> seen;
    auto& same = CollectionsExtensions::ForEach(lazy, [&](int value) { seen.push_back(value); });
    EXPECT_EQ(&same, &lazy);
    EXPECT_THAT(seen, ElementsAre(0, 2, 4));
    EXPECT_EQ(produced, 3);
}

TEST(StringExtensionsTest, WhiteSpaceIsUnicodeWhiteSpace)
{
    EXPECT_TRUE(StringExtensions::IsNullOrWhitespace(""));
    EXPECT_TRUE(StringExtensions::IsNullOrWhitespace("   \t"));
    EXPECT_TRUE(StringExtensions::IsNullOrWhitespace("\u00A0\u2003\u3000"));
    EXPECT_FALSE(StringExtensions::IsNullOrWhitespace(" a "));
    EXPECT_FALSE(StringExtensions::IsNullOrWhitespace("\xC2"));
}

struct Unwritable
{
};

} // namespace

template <> struct Platform::Text::JsonTraits<Unwritable>
{
    static void Write(JsonWriter&, const Unwritable&) { throw Platform::InvalidOperationException("no"); }
    static void Read(JsonReader&, Unwritable&) {}
};

namespace
{

TEST(JsonExtensionsTest, AValueThatCannotBeWrittenNamesItsType)
{
    EXPECT_EQ(JsonExtensions::ToJsonForLog(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(JsonExtensions::ToJsonForLog(Unwritable{}), "<failed to serialize Unwritable for log>");
}

TEST(ShuffleTest, ShufflesArePermutationsAndZeroIterationsChangeNothing)
{
    Support::ScopedRandomSeed seed(7);
    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    bool moved = false;
    for (int round = 0; round < 5; ++round)
    {
        ShuffleListExtension::Shuffle(values);
        ShuffleListExtension::ShuffleIterative(values, 3);
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_THAT(sorted, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
        moved = moved || !std::is_sorted(values.begin(), values.end());
    }
    EXPECT_TRUE(moved);
    const std::vector<int> before = values;
    ShuffleListExtension::ShuffleIterative(values, 0);
    ShuffleListExtension::ShuffleIterative(values, -2);
    EXPECT_EQ(values, before);
    std::vector<int> empty;
    ShuffleListExtension::Shuffle(empty);
    ShuffleListExtension::ShuffleIterative(empty, 4);
    EXPECT_TRUE(empty.empty());
}

class Marker final : public Platform::Engine::Behaviour
{
};

class RecordingObserver final : public Platform::Rx::IObserver<int>
{
public:
    void OnNext(const int& value) override { events.push_back(std::to_string(value)); }
    void OnError(std::exception_ptr) override { events.push_back("error"); }
    void OnCompleted() override { events.push_back("completed"); }
    std::vector<std::string> events;
};

TEST(SmallExtensionsTest, RandomPicksObserversComponentsAndTextures)
{
    Support::ScopedRandomSeed seed(3);
    const std::vector<int> list{4, 5, 6};
    std::array<int, 2> array{8, 9};
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_THAT(ListExtensions::GetRandomValue(list), testing::AnyOf(4, 5, 6));
        EXPECT_THAT(ArrayExtension::GetRandomValue(std::span<int>(array)), testing::AnyOf(8, 9));
    }

    RecordingObserver observer;
    ObservableExtensions::OnNextAndComplete(observer, 5);
    EXPECT_THAT(observer.events, ElementsAre("5", "completed"));

    Support::EngineLoop loop;
    auto& object = Platform::Engine::GameObject::Create("holder");
    Marker& marker = LudorObjectExtensions::GetOrAddComponent<Marker>(object);
    EXPECT_EQ(&LudorObjectExtensions::GetOrAddComponent<Marker>(object), &marker);

    const auto texture = GraphicsExtensions::CreateLRDTexture(3, 2);
    EXPECT_EQ(texture->Format(), Platform::Engine::TextureFormat::RGBA32);
    EXPECT_EQ(texture->Width(), 3);
}

TEST(TextureExtensionsTest, SpritesOverWholeTexturesAndSafeDestruction)
{
    auto texture = std::make_shared<Platform::Engine::Texture2D>(40, 20);
    const auto sprite = Texture2DExtension::ToSprite(texture, {0.5f, 0.25f});
    EXPECT_EQ(sprite.Rect(), (Platform::Engine::Rect{0, 0, 40, 20}));
    EXPECT_EQ(sprite.Pivot(), (Platform::Engine::Vector2{20, 5}));
    const auto part = Platform::Engine::Sprite::Create(texture, {10, 0, 20, 10}, {0.5f, 0.5f});
    const auto copy = SpriteExtension::Copy(part);
    EXPECT_EQ(copy.Rect(), (Platform::Engine::Rect{0, 0, 40, 20}));
    EXPECT_EQ(copy.NormalizedPivot(), (Platform::Engine::Vector2{10.0f / 40, 5.0f / 20}));

    std::optional<Platform::Engine::Sprite> held = sprite;
    TextureExtensions::SafeDestroySprite(held, true);
    EXPECT_FALSE(held);
    EXPECT_FALSE(texture->IsDestroyed()) << "the texture was kept";
    held = sprite;
    TextureExtensions::SafeDestroySprite(held, false);
    EXPECT_TRUE(texture->IsDestroyed());
}

} // namespace
