/*
 * Checks which enter and exit events colliders receive as they meet and part, for triggers and for
 * solid contacts. The fixture puts a trigger box in the scene, and recorders on the objects
 * collect event names as strings. A test moves something, runs physics steps and compares the
 * recorded list, so order and duplicates count as well as presence. Motion comes from a character
 * motor or from writing a transform.
 */
#include "tests/engine/physics/PhysicsScene.h"

#include "engine/physics/SphereCollider.h"

namespace {

class ContactEventsTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Spans x -1..1, y 0..2 and z 4..6. The positions in the tests are chosen against these
        // faces.
        zone = Box("Zone", Vector3(0, 1, 5), Vector3(2, 2, 2));
        zone->SetIsTrigger(true);
        zoneEvents = zone->gameObject().AddComponent<ContactRecorder>();
    }

    // A sphere that moves only by writing its transform, like a bot.
    SphereCollider* Bot(const Vector3& position) {
        GameObject* object = GameObject::Create("Bot");
        object->transform().SetPosition(position);
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(0.4f);
        // Overwritten by each call, so with two bots it refers to the later one.
        botEvents = object->AddComponent<ContactRecorder>();
        return sphere;
    }

    BoxCollider* zone = nullptr;
    ContactRecorder* zoneEvents = nullptr;
    // Null until Bot is called.
    ContactRecorder* botEvents = nullptr;
};

TEST_F(ContactEventsTest, AMotorEntersAndLeavesATrigger) {
    Floor();
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    auto* playerEvents = player.motor->gameObject().AddComponent<ContactRecorder>();
    // 5 units per second at 0.02 s a step is 0.1 per step, so 200 steps cover 20 units, well past
    // the far face at z = 6.
    player.controller->MoveVelocity = Vector3(0, 0, 5);
    PhysicsSteps(200);  // from z = 0 through the zone (z 4..6) and out
    EXPECT_EQ(zoneEvents->Events, (std::vector<std::string>{"TriggerEnter Player", "TriggerExit Player"}));
    // The floor gives the player collision events too, so the trigger events are picked out before
    // comparing.
    std::vector<std::string> triggers;
    for (const std::string& event : playerEvents->Events) {
        if (event.starts_with("Trigger")) {
            triggers.push_back(event);
        }
    }
    EXPECT_EQ(triggers, (std::vector<std::string>{"TriggerEnter Zone", "TriggerExit Zone"}));
    EXPECT_TRUE(player.controller->MovementHits.empty());  // a trigger never blocks
}

TEST_F(ContactEventsTest, AColliderMovedByItsTransformEntersAndLeaves) {
    // With a radius of 0.4 the sphere ends at z = 0.4, far short of the zone.
    SphereCollider* bot = Bot(Vector3(0, 1, 0));
    PhysicsSteps(1);
    EXPECT_TRUE(zoneEvents->Events.empty());
    bot->transform().SetPosition(Vector3(0, 1, 4.5f));
    PhysicsSteps(1);
    // A move from one place inside to another must not report a second enter.
    bot->transform().SetPosition(Vector3(0.5f, 1, 5.0f));
    PhysicsSteps(1);
    EXPECT_EQ(zoneEvents->Events, (std::vector<std::string>{"TriggerEnter Bot"}));
    EXPECT_EQ(botEvents->Events, (std::vector<std::string>{"TriggerEnter Zone"}));
    bot->transform().SetPosition(Vector3(0, 1, 9));
    PhysicsSteps(1);
    EXPECT_EQ(zoneEvents->Events, (std::vector<std::string>{"TriggerEnter Bot", "TriggerExit Bot"}));
}

TEST_F(ContactEventsTest, AStillTriggerLosesOnlyWhatMovedOutAndEverythingWhenItMovesAway) {
    SphereCollider* stays = Bot(Vector3(0.5f, 1, 5));
    stays->gameObject().SetName("Stays");
    SphereCollider* leaves = Bot(Vector3(-0.5f, 1, 5));
    leaves->gameObject().SetName("Leaves");
    // It starts at z = 7.5 and the zone ends at 6, so there is no event until the zone itself
    // moves.
    Box("Wall", Vector3(0, 1, 8), Vector3(2, 2, 1));  // solid, touching nothing
    PhysicsSteps(2);
    EXPECT_EQ(zoneEvents->Events, (std::vector<std::string>{"TriggerEnter Stays", "TriggerEnter Leaves"}));
    leaves->transform().SetPosition(Vector3(-0.5f, 1, 20));
    PhysicsSteps(2);
    EXPECT_EQ(zoneEvents->Events.back(), "TriggerExit Leaves");
    EXPECT_EQ(zoneEvents->Events.size(), 3u);
    // The zone now spans z 7.1..9.1: it reaches the wall at 7.5 and has left the bot, which ends
    // at 5.4. The exit has to be recorded before the new enter.
    zone->transform().SetPosition(Vector3(0, 1, 8.1f));  // onto the wall, off the bot
    PhysicsSteps(2);
    EXPECT_EQ(zoneEvents->Events,
              (std::vector<std::string>{"TriggerEnter Stays", "TriggerEnter Leaves", "TriggerExit Leaves",
                                        "TriggerExit Stays", "TriggerEnter Wall"}));
}

TEST_F(ContactEventsTest, LeavingTheWorldInsideATriggerReportsAnExit) {
    // Disabling the collider, deactivating its object, and destroying it all end the overlap.
    const std::vector<std::function<void(SphereCollider&)>> ways = {
        [](SphereCollider& c) { c.SetEnabled(false); },
        [](SphereCollider& c) { c.gameObject().SetActive(false); },
        [](SphereCollider& c) { Destroy(&c.gameObject()); },
    };
    for (size_t way = 0; way < ways.size(); ++way) {
        // The zone and its recorder live through the three rounds, so what the last round left
        // behind must go first.
        zoneEvents->Events.clear();
        SphereCollider* bot = Bot(Vector3(0, 1, 5));
        PhysicsSteps(1);
        ASSERT_EQ(zoneEvents->Events, (std::vector<std::string>{"TriggerEnter Bot"})) << way;
        ways[way](*bot);
        PhysicsSteps(2);
        EXPECT_EQ(zoneEvents->Events, (std::vector<std::string>{"TriggerEnter Bot", "TriggerExit Bot"})) << way;
        if (way == 0) {
            // Back on while still inside: it enters again.
            bot->SetEnabled(true);
            PhysicsSteps(1);
            EXPECT_EQ(zoneEvents->Events.back(), "TriggerEnter Bot");
            // This bot is active again and would stay in the zone during the next round.
            // Destroying it and stepping once gets its exit recorded before the list is cleared.
            Destroy(&bot->gameObject());
            PhysicsSteps(1);
        }
    }
}

TEST_F(ContactEventsTest, ADeactivatedTriggerTellsOnlyTheSideStillActive) {
    Bot(Vector3(0, 1, 5));
    PhysicsSteps(1);
    zone->gameObject().SetActive(false);
    // No step runs in between: the exit must be delivered by the deactivation itself. The zone's
    // own recorder sits on the inactive object, so its list stops at the enter.
    EXPECT_EQ(botEvents->Events, (std::vector<std::string>{"TriggerEnter Zone", "TriggerExit Zone"}));
    EXPECT_EQ(zoneEvents->Events, (std::vector<std::string>{"TriggerEnter Bot"}));
}

TEST_F(ContactEventsTest, AMotorTouchingASolidColliderGetsCollisionEvents) {
    Floor();
    BoxCollider* wall = Box("Wall", Vector3(0, 1.5f, 3), Vector3(20, 3, 1));
    auto* wallEvents = wall->gameObject().AddComponent<ContactRecorder>();
    Character player = MakeCharacter(Vector3(0, 0.01f, 0));
    auto* playerEvents = player.motor->gameObject().AddComponent<ContactRecorder>();
    // The player settles first, so the floor contact comes ahead of the wall in its list.
    PhysicsSteps(2);
    EXPECT_EQ(playerEvents->Events, (std::vector<std::string>{"CollisionEnter Floor"}));
    player.controller->MoveVelocity = Vector3(0, 0, 5);
    // The wall's face is at z = 2.5 and the capsule's radius is 0.5, so contact comes after about
    // 2 units. 40 steps would cover 4, so the player keeps pushing for a while, and that must
    // still count as one enter.
    PhysicsSteps(40);
    EXPECT_EQ(wallEvents->Events, (std::vector<std::string>{"CollisionEnter Player"}));
    player.controller->MoveVelocity = Vector3(0, 0, -5);
    PhysicsSteps(10);
    EXPECT_EQ(wallEvents->Events, (std::vector<std::string>{"CollisionEnter Player", "CollisionExit Player"}));
    // The floor has no exit because walking along it keeps the contact.
    EXPECT_EQ(playerEvents->Events,
              (std::vector<std::string>{"CollisionEnter Floor", "CollisionEnter Wall", "CollisionExit Wall"}));
}

TEST_F(ContactEventsTest, AThrowingReceiverDoesNotStopTheOthers) {
    struct Thrower : Component {
        void OnTriggerEnter(Collider*) override { throw std::runtime_error("boom"); }
    };
    SphereCollider* bot = Bot(Vector3(0, 1, 0));
    // Added while the bot is still outside, so the enter that follows is the one that throws. The
    // exception must end up in the log, and the bot on the other side must still get its event.
    zone->gameObject().AddComponent<Thrower>();
    bot->transform().SetPosition(Vector3(0, 1, 5));
    PhysicsSteps(1);
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(botEvents->Events, (std::vector<std::string>{"TriggerEnter Zone"}));
}

}  // namespace
