/*
 * Gives the state tests a ready player and the world around it. ClimbRig builds the player from
 * its prefab and exposes the parts a test has to push or read; ClimbFixture prepares the layer
 * name and the managers, and advances time. A test builds its rig after SetUp(), writes ground
 * flags, hits and input, calls StepPhysics(), and then looks at the current state, the shown
 * notices or the sounds played. Nothing moves between steps, so the order of writes and steps is
 * in the test's hands.
 */
#pragma once
// The climb-and-jump player on a scripted motor, with a toast manager and an audio manager that record.

#include "character/Inputs/KuboBrain.h"
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ScriptedCharacterMotor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Initializer/VezezIvuDidoStateMachineInitializer.h"
#include "game/States/ClimbFall.h"
#include "game/States/ClimbJump.h"
#include "game/States/SimpleTrussClimb.h"
#include "scenes/prefabs/ClimbAndJumpPlayer.h"
#include "tests/support/NoticeSlots.h"
#include "tests/utilities/UtilitiesFixture.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/UI/UINotify.h"

#include <string>
#include <vector>

// Holds plain pointers into the world and owns none of them; destroying the rig variable leaves
// the player alive, and Destroy(rig.object) removes it.
struct ClimbRig {
    static constexpr int kTrussLayer = 9;

    ClimbRig() {
        ClimbAndJumpPlayerSettings settings;
        settings.rig.drive = PlayerRigDrive::Scripted;
        settings.rig.trussLayer = kTrussLayer;
        settings.maxStamina = 10.0f;
        const ClimbAndJumpPlayer player = ClimbAndJumpPlayer::Build(settings);
        object = player.rig.object;
        // The cast relies on the Scripted drive chosen in the settings above; with another drive
        // the motor would be of another type.
        motor = static_cast<ScriptedCharacterMotor*>(player.rig.motor);
        animator = player.rig.animator;
        brain = player.rig.brain;
        normal = player.rig.normal;
        controller = player.rig.controller;
        climb = player.climb;
        fall = player.fall;
        jump = player.jump;
        graph = player.graph;
    }

    // Returns the brain's own holder by reference, so a value written here is what the states read
    // on the next step.
    KuboInputHolder& input() const { return *brain->InputHolder(); }
    void Stand() { SetGround(true); }
    void Fly() { SetGround(false); }
    // Both flags change together, so the rig is either on stable ground or in the air. The normal
    // stays up in either case.
    void SetGround(bool onGround) {
        motor->GroundingStatus.FoundAnyGround = onGround;
        motor->GroundingStatus.IsStableOnGround = onGround;
        motor->GroundingStatus.GroundNormal = Vec3::up;
    }
    void Hit(Collider* collider, const Vector3& normalVector) {
        ScriptedCharacterMotor::ScriptedHit hit;
        hit.collider = collider;
        hit.normal = normalVector;
        // Hits are appended, and the order of the calls is kept: a test can put a truss and a
        // floor into one step and choose which comes last.
        motor->MovementHits.push_back(hit);
    }
    // Ground reported by every physics step until Lift().
    void Land(Collider* ground) {
        Stand();
        ScriptedCharacterMotor::ScriptedHit hit;
        hit.collider = ground;
        motor->GroundHits.push_back(hit);
    }
    void Lift() {
        Fly();
        motor->GroundHits.clear();
    }
    bool In(const BaseMovementKuboState* state) const { return controller->currentState() == state; }

    GameObject* object = nullptr;
    ScriptedCharacterMotor* motor = nullptr;
    Animator* animator = nullptr;
    KuboBrain* brain = nullptr;
    NormalMovement* normal = nullptr;
    SimpleTrussClimb* climb = nullptr;
    ClimbFall* fall = nullptr;
    ClimbJump* jump = nullptr;
    KuboStateController* controller = nullptr;
    VezezIvuDidoStateMachineInitializer* graph = nullptr;
};

// One physics step per frame, in-memory settings, a truss-layer name, and the toast and audio managers the states call.
class ClimbFixture : public UtilitiesFixture {
protected:
    // At 0.02 s a step, 50 steps make one second, which the tests use to turn speeds and waits
    // into step counts.
    static constexpr double kStep = 0.02;
    // Notices() reads from slot zero, so its list is complete only while a test shows no more
    // notices than there are slots.
    static constexpr int kNoticeSlots = 32;

    void SetUp() override {
        UtilitiesFixture::SetUp();
        LayerMask::SetLayerName(ClimbRig::kTrussLayer, "Truss");
        // These statics outlive a single test, so pointers left by the last one are dropped before
        // the new managers are built.
        UINotify::Instance = nullptr;
        AudioManager::Instance = nullptr;
        BuildNotices();
        BuildAudio();
    }

    void StepPhysics(int frames = 1) { Frames(frames, kStep); }

    // Walks the rig into the truss head-on with the stick forward; the climb starts in the frame after the hit.
    void StartClimb(ClimbRig& rig, BoxCollider* truss) {
        rig.Stand();
        // Identity rotation faces +Z, which makes a wall normal of Vec3::back exactly head-on
        // whatever way the rig was turned before.
        rig.motor->SetRotation(Quat::identity);
        StepPhysics();
        rig.input().moveInputVector = Vector3(0, 0, 1);
        rig.Hit(truss, Vec3::back);
        StepPhysics();
        ASSERT_TRUE(rig.In(rig.climb));
        // The ground is taken away only once the climb has begun, so the climb starts from a
        // standing walk and goes on in the air.
        rig.Fly();
    }

    // The center is the object's position and the size goes to the collider, so a ground box at y
    // -0.5 with height 1 has its top at y 0.
    BoxCollider* MakeBox(const char* name, const Vector3& center, const Vector3& size, int layer) {
        GameObject* box = GameObject::Create(name);
        box->transform().SetPosition(center);
        box->SetLayer(layer);
        BoxCollider* collider = box->AddComponent<BoxCollider>();
        collider->SetSize(size);
        return collider;
    }
    // The default truss reaches from y 0 to y 20, with its near face at z 0.5.
    BoxCollider* MakeTruss(const Vector3& center = Vector3(0, 10, 1), const Vector3& size = Vector3(1, 20, 1)) {
        return MakeBox("Truss", center, size, ClimbRig::kTrussLayer);
    }

    // Every notice shown so far, oldest first (each gets a slot of its own in a short test).
    std::vector<std::string> Notices() const {
        std::vector<std::string> shown;
        for (int i = 0; i < notify->index(); ++i) {
            shown.push_back(notify->txtNotifies[static_cast<size_t>(i)]->text());
        }
        return shown;
    }

    UINotify* notify = nullptr;
    AudioManager* audio = nullptr;
    // The clips are told apart by name: a test counts the jump sound with Played("jump"). As
    // member initializers they exist before SetUp() hands them to the manager.
    const AudioClip* jumpClip = AudioClip::Create("jump", 0.2f);
    const AudioClip* windClip = AudioClip::Create("wind", 2.0f);
    const AudioClip* impactClip = AudioClip::Create("impact", 0.3f);
    const AudioClip* footstepClip = AudioClip::Create("footsteps", 0.5f);

private:
    void BuildNotices() { notify = &BuildNoticeSlots(kNoticeSlots); }
    void BuildAudio() {
        GameObject* holder = GameObject::Create("Audio");
        // The holder is switched off before the manager is added and on again after the last field
        // is set, so the manager is never active with sources or clips still to come.
        holder->SetActive(false);
        audio = holder->AddComponent<AudioManager>();
        for (int i = 0; i < 4; ++i) {
            audio->soundSources.emplace_back(holder->AddComponent<AudioSource>());
        }
        for (int i = 0; i < 2; ++i) {
            audio->loopSources.emplace_back(holder->AddComponent<AudioSource>());
        }
        audio->m_jumpSound = jumpClip;
        audio->m_windSound = windClip;
        audio->m_fallImpactSound = impactClip;
        audio->m_footStepSound = footstepClip;
        holder->SetActive(true);
    }
};
