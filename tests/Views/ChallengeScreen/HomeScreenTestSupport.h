#pragma once

// The home screen's tests: the challenges scene loaded as the game loads it (its template, its
// installer run by the scene's injection) over the home screen's services (HomeScreenServices.h),
// the server clock on the virtual frame clock.

#include "HomeScreenServices.h"
#include "Support/ViewTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace HomeScreenTests
{

class HomeScreenTest : public ViewTests::ViewTest, public HomeScreenServices
{
protected:
    HomeScreenTest() : HomeScreenServices(Start(), loop.Clock())
    {
        loop.Scenes().SetRootContainer(&container);
        loop.Scenes().RegisterScene(ChallengesScene::SceneName, ChallengesScene::Setup());
    }
    ~HomeScreenTest() override
    {
        // The scene's container is a child of the fixture's, which goes first.
        if (loop.Scenes().IsLoaded(ChallengesScene::SceneName))
        {
            auto unloaded = loop.Scenes().UnloadSceneAsync(ChallengesScene::SceneName);
            loop.RunUntil([&] { return unloaded.IsCompleted(); }, 10);
        }
        loop.Scenes().SetRootContainer(nullptr);
    }

    // The server clock's now, not the frame clock's seconds.
    using HomeScreenServices::Now;

    // 2024-01-15 10:00 UTC: where the server clock starts.
    static Platform::DateTime Start() { return Support::EngineLoop::StartUtc(); }

    // Loads the challenges scene and runs the frame in which its views start.
    void LoadScreen()
    {
        auto loading = loop.Scenes().LoadSceneAsync(ChallengesScene::SceneName);
        ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 10));
        ASSERT_TRUE(loading.IsCompletedSuccessfully());
        loop.Step();
    }

    void UnloadScreen()
    {
        auto unloaded = loop.Scenes().UnloadSceneAsync(ChallengesScene::SceneName);
        ASSERT_TRUE(loop.RunUntil([&] { return unloaded.IsCompleted(); }, 10));
        ASSERT_TRUE(unloaded.IsCompletedSuccessfully());
    }

    template <typename T> T& Named(const std::string& name) const
    {
        GameObject* object = GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }
    RectTransform& RectNamed(const std::string& name) const
    {
        GameObject* object = GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return static_cast<RectTransform&>(object->GetTransform());
    }
    CardChallengeListView& List() const { return Named<CardChallengeListView>("OpenChallenges"); }
    UpcomingChallengesCardsListView* UpcomingRow() const;
    ScrollerView& Scroller() const { return Named<ScrollerView>("Scroller"); }

    // The ids of the cards in their places.
    std::vector<int> CardIds() const
    {
        std::vector<int> ids;
        for (const CardChallengeView* card : List().Cards())
            ids.push_back(card->Model()->Id);
        return ids;
    }
    CardChallengeView& CardOf(int id) const
    {
        CardChallengeView* card = List().ActiveCard(id);
        EXPECT_NE(card, nullptr) << "no card for challenge " << id;
        return *card;
    }
    static std::string TextOf(const Ref<Label>& label)
    {
        return label ? label->Text() : std::string("<none>");
    }
    static bool Shows(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }
};

inline UpcomingChallengesCardsListView* HomeScreenTest::UpcomingRow() const
{
    // The row hides itself while empty, so it is looked for among the content's blocks.
    GameObject* content = GameObject::Find("Content");
    if (content == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < content->GetTransform().ChildCount(); ++i)
        if (auto* row = content->GetTransform()
                            .GetChild(i)
                            .GetGameObject()
                            .GetComponent<UpcomingChallengesCardsListView>())
            return row;
    return nullptr;
}

} // namespace HomeScreenTests
