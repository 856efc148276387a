/*
 * Checks the small components that start and stop visual effects: the shared confetti player, the
 * crack shown on landing and the two that tie an animation to its object being enabled. The tests
 * build scene objects by hand, run frames and judge an animation by the scale it has reached.
 * Destruction and playback take effect as frames advance, so most checks follow a Step or Frames
 * call.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIParticleEffect.h"
#include "game/Effects/CustomTweenKill.h"
#include "game/Effects/ParticleManager.h"
#include "game/Effects/PlayerGroundCrackSetter.h"
#include "game/Effects/TweenAnimationController.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using EffectsTest = GameFixture;

// Builds an animation that grows an object evenly from scale 1 to 3 in one second, so the scale
// tells how far it has run: 2 means halfway, and close to 1 means it has just started.
TweenAnimation* Grow(GameObject& object) {
    object.transform().SetLocalScale(Vector3(1));
    return object.AddComponent<TweenAnimation>(
        [](GameObject& o) {
            // The Ref turns empty once the transform is destroyed, so a tween that is still
            // running skips the write.
            Ref<Transform> t(&o.transform());
            return Tween::FromTo<float>(
                       1.0f, 3.0f,
                       [t](float s) {
                           if (t)
                               t->SetLocalScale(Vector3(s));
                       },
                       1.0f)
                .SetEase(Ease::Linear);
        },
        false);
}

TEST_F(EffectsTest, TheFirstConfettiPlayerStaysUntilItGoes) {
    ParticleManager* first = GameObject::Create("First")->AddComponent<ParticleManager>();
    first->m_confetti = UI::CreateObject("Confetti")->AddComponent<UIParticleEffect>();
    // Held through a Ref because the duplicate is removed during the step, after which a raw
    // pointer would dangle. The Ref just reads as empty.
    const Ref<ParticleManager> second = GameObject::Create("Second")->AddComponent<ParticleManager>();
    Step();
    EXPECT_EQ(ParticleManager::Instance.get(), first);
    EXPECT_FALSE(second);
    first->PlayConfetti();
    EXPECT_TRUE(first->m_confetti->isPlaying());

    // Once the first player is gone the shared slot is free again, and the next one created takes
    // it.
    Destroy(&first->gameObject());
    Step();
    ParticleManager* third = GameObject::Create("Third")->AddComponent<ParticleManager>();
    EXPECT_EQ(ParticleManager::Instance.get(), third);
    third->PlayConfetti();  // no confetti set: nothing to play
}

TEST_F(EffectsTest, EachLandingRestartsTheCrackWhereTheAvatarIs) {
    GameObject* avatar = GameObject::Create("Avatar");
    PlayerGroundCrackSetter* setter = avatar->AddComponent<PlayerGroundCrackSetter>();
    GameObject* decal = GameObject::Create("Crack");
    setter->m_crackAnim = Grow(*decal);
    setter->m_particle = GameObject::Create("Dust")->AddComponent<ParticleSystem>();

    setter->EnableCrack();
    Frames(30);
    EXPECT_GT(decal->transform().localScale().x, 1.5f);

    // The first crack is already past scale 1.5 when the avatar moves. The second landing has to
    // begin again near 1 at the new place instead of carrying on, with decal and dust 0.1 above
    // the avatar's height.
    avatar->transform().SetPosition(Vector3(10, 0, 5));
    setter->EnableCrack();
    Step();
    EXPECT_LT(decal->transform().localScale().x, 1.1f);
    EXPECT_EQ(decal->transform().position(), Vector3(10, 0.1f, 5));
    EXPECT_EQ(setter->m_particle->transform().position(), Vector3(10, 0.1f, 5));
    EXPECT_TRUE(setter->m_particle->isPlaying());
}

TEST_F(EffectsTest, AnimationsFollowTheirObjectBeingEnabled) {
    GameObject* object = GameObject::Create("Badge");
    // Inactive while the parts are added, so that the activation below is the first one the
    // controller sees, with its animation already set.
    object->SetActive(false);
    TweenAnimation* anim = Grow(*object);
    object->AddComponent<TweenAnimationController>()->m_anim = anim;
    GameObject* other = GameObject::Create("Glow");
    TweenAnimation* glow = Grow(*other);
    other->AddComponent<CustomTweenKill>()->m_anim = glow;
    // Started by hand, because this half of the test is about the stop when the object is
    // disabled.
    glow->Play();

    object->SetActive(true);
    Frames(30);
    EXPECT_TRUE(anim->IsPlaying());
    object->SetActive(false);
    EXPECT_FALSE(anim->IsPlaying());
    object->SetActive(true);
    Step();
    // After 30 frames the scale was well above this, so a value near 1 rules out a resumed
    // animation.
    EXPECT_LT(object->transform().localScale().x, 1.1f);  // from the beginning again

    other->SetActive(false);
    EXPECT_FALSE(glow->IsPlaying());
}

}  // namespace
