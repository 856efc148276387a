#pragma once
// A scene loaded from the build list as the app opens it, with the stored settings in their cache; for a minigame
// scene, with its player's parts found. The phone (vibrator and network) is a scripted one.

#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Effects/PlayerGroundCrackSetter.h"
#include "game/Eggs/EggPurchasableZone.h"
#include "game/Eggs/EggTutorialObject.h"
#include "game/Eggs/GuideLine.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "platform/Platform.h"
#include "platform/device/ScriptedDevice.h"
#include "scenes/BuildList.h"
#include "scenes/prefabs/SettingsCache.h"
#include "services/analytics/TrackingEvent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayerParts.h"
#include "utilities/Data/DataController.h"
#include "utilities/Data/SO_MiniGameData.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MinigameSceneFixture : public EngineFixture, protected PlayerParts {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::SetVibrator(device);
        Platform::SetNetwork(device);
        BuildList::Install();
        // The start-up scene's settings cache with the minigame registry, which every scene of the app finds.
        GameObject* cache = GameObject::Create("Settings Cache");
        SettingsCache::Add(*cache);
        DontDestroyOnLoad(cache);
        TrackingEvent::SetObserver([this](std::string_view name) { events.emplace_back(name); });
    }
    void TearDown() override {
        TrackingEvent::SetObserver(nullptr);
        Platform::Shutdown();
        EngineFixture::TearDown();
    }

    // Loads the scene: two frames, the load, then the first Start.
    void LoadScene(const std::string& name) {
        SceneManager::LoadScene(name);
        Step();
        Step();
    }
    // Loads the scene and finds the player's parts.
    void OpenScene(const std::string& name) {
        LoadScene(name);
        FindPlayer();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(normal && motor && coins);
    }

    static bool ShowsText(const GameObject& object) {
        for (const Text* label : object.GetComponentsInChildren<Text>()) {
            if (!label->text().empty()) {
                return true;
            }
        }
        return false;
    }

    // The labels of an open popup that show nothing; a button's own caption may stay empty where faces of the
    // button carry its words.
    static std::vector<std::string> BlankLabels(const GameObject& popup) {
        std::vector<std::string> blank;
        for (const Text* label : popup.GetComponentsInChildren<Text>()) {
            if (!label->text().empty()) {
                continue;
            }
            const GameObject& owner = label->transform().parent()->gameObject();
            if (owner.GetComponent<ButtonEffectLogic>() != nullptr && ShowsText(owner)) {
                continue;
            }
            blank.push_back(owner.name() + "/" + label->gameObject().name());
        }
        return blank;
    }

    // Just after a paying landing at `feet`: the crack opens on the ground there (at height 0, as in every minigame)
    // with the dust, and the device has buzzed once more than `buzzesBefore` unless vibration is off.
    void ExpectGroundCrackAt(const Vector3& feet, size_t buzzesBefore, bool vibration) const {
        const auto* crack = controller ? controller->GetComponent<PlayerGroundCrackSetter>() : nullptr;
        ASSERT_TRUE(crack && crack->m_crackAnim && crack->m_particle);
        EXPECT_TRUE(crack->m_particle->isAlive());
        EXPECT_TRUE(crack->m_crackAnim->IsPlaying());
        const Transform& decal = crack->m_crackAnim->transform();
        EXPECT_GT(decal.localScale().x, 0.5f);
        EXPECT_NEAR(decal.position().x, feet.x, 0.3f);
        EXPECT_NEAR(decal.position().z, feet.z, 0.3f);
        EXPECT_NEAR(decal.position().y, PlayerGroundCrackSetter::kLift, 0.1f);
        ASSERT_EQ(device->vibrations().size(), buzzesBefore + (vibration ? 1 : 0));
        if (vibration) {
            EXPECT_EQ(device->vibrations().back(), PlayerGroundCrackSetter::kVibrationMilliseconds);
        }
    }

    // After a run that ended with enough coins for an egg: the guide line shows the way to the first egg stand,
    // and walking into that stand ends the tutorial for good.
    void ExpectGuideLineEndingAtTheFirstStand() {
        auto* tutorial = FindObjectOfType<EggTutorialObject>();
        ASSERT_TRUE(tutorial && tutorial->m_guideLine && tutorial->m_firstEgg);
        EXPECT_TRUE(tutorial->m_guideLine->gameObject().activeSelf());
        motor->SetPosition(tutorial->m_firstEgg->transform().position() + Vector3(0.0f, 0.1f, 0.0f));
        Frames(5);
        EXPECT_EQ(FindObjectOfType<EggTutorialObject>(), nullptr);
        EXPECT_TRUE(VezezIvuDido_DataController::EggTutorialDone());
    }

    // The open scene's audio manager plays `music` and carries every clip of the game, so no feature's sound goes
    // missing in it.
    static void ExpectEveryClip(const char* music) {
        const AudioManager* audio = AudioManager::Instance.get();
        ASSERT_NE(audio, nullptr);
        const std::pair<const char*, const AudioClip*> clips[] = {{"button", audio->buttonSound},
                                                                  {"footsteps", audio->m_footStepSound},
                                                                  {"wind", audio->m_windSound},
                                                                  {"fall impact", audio->m_fallImpactSound},
                                                                  {"popup", audio->m_popupSound},
                                                                  {"coin collect", audio->m_coinCollectSound},
                                                                  {"egg crack", audio->m_eggCrackSound},
                                                                  {"divine", audio->m_divine},
                                                                  {"pet unlocked", audio->m_petUnlocked},
                                                                  {"jump", audio->m_jumpSound},
                                                                  {"congrats", audio->m_congrats},
                                                                  {"lucky spin", audio->m_luckySpin},
                                                                  {"notify", audio->m_notify}};
        for (const auto& [name, clip] : clips) {
            EXPECT_NE(clip, nullptr) << name;
        }
        ASSERT_TRUE(audio->musicSource);
        EXPECT_TRUE(audio->musicSource->isPlaying());
        EXPECT_EQ(audio->musicSource->clip(), AudioClip::Load(music));
    }

    // How often the analytics event was logged so far.
    int EventCount(std::string_view event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    std::shared_ptr<ScriptedDevice> device = std::make_shared<ScriptedDevice>();
    // Analytics events, by name, in the order they were logged.
    std::vector<std::string> events;
};
