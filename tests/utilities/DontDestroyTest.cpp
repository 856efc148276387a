/*
 * Checks that a persistent object survives a scene change and that a later copy gives way to it.
 * Each of the two scenes builds its own keeper, and differently named children show which copy
 * remains.
 */
#include "utilities/DontDestroy.h"

#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

GameObject* BuildKeeper(const char* childName) {
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* child = GameObject::Create(childName, &keeper->transform());
    // The child is hidden before the component is added, so finding it active later shows that the
    // component switched it on.
    child->SetActive(false);
    keeper->AddComponent<DontDestroy>();
    return keeper;
}

class DontDestroyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The instance is static and could otherwise carry over from an earlier test.
        DontDestroy::Instance = nullptr;
    }
};

TEST_F(DontDestroyTest, TheFirstCopySurvivesAndLaterCopiesRemoveThemselves) {
    SceneManager::SetBuildList({{"A", [] { BuildKeeper("first child"); }}, {"B", [] { BuildKeeper("second child"); }}});
    SceneManager::LoadScene(0);
    Step();
    Ref<DontDestroy> first = DontDestroy::Instance;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->transform().GetChild(0)->gameObject().activeSelf());

    SceneManager::LoadScene(1);
    Step();
    // One more frame gives the later copy time to be removed.
    Step();
    EXPECT_TRUE(first);
    EXPECT_EQ(DontDestroy::Instance.get(), first.get());
    EXPECT_EQ(GameObject::Find("second child"), nullptr);
    EXPECT_EQ(FindObjectsOfType<DontDestroy>(true).size(), 1u);
    EXPECT_TRUE(first->transform().GetChild(0)->gameObject().activeSelf());
}

}  // namespace
