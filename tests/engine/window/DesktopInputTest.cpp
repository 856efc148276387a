/*
 * Feeds hand-made SDL events to the desktop input and reads the result through the engine's Input
 * and a UI button. Handle takes the events, and a Step follows before the state is read, so press
 * and release are stepped separately. Positions pass from SDL's top-left origin to screen pixels
 * counted from the bottom left.
 */
#include "engine/window/DesktopInput.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <SDL.h>

namespace {
SDL_Event Key(uint32_t type, SDL_Keycode key, uint8_t repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// A zero device id stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks a press that SDL made up
// from a finger.
SDL_Event MouseButton(uint32_t type, int x, int y, uint32_t which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as points.
SDL_Event Finger(uint32_t type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}
}  // namespace

TEST(DesktopInputKeys, SdlKeysMapToTheEngineKeys) {
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_w, KeyCode::W},         {SDLK_a, KeyCode::A},           {SDLK_s, KeyCode::S},
        {SDLK_d, KeyCode::D},         {SDLK_UP, KeyCode::UpArrow},    {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_SPACE, KeyCode::Space}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_F11, KeyCode::F11},
        {SDLK_3, KeyCode::Alpha3},    {SDLK_CAPSLOCK, KeyCode::None}};
    for (const auto& [sdl, key] : cases) {
        EXPECT_EQ(DesktopInput::KeyFromSdl(sdl), key) << sdl;
    }
}

class DesktopInputTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A 360 x 640 point window drawn at 720 x 1280 pixels (a high-density screen).
        input.SetSizes(360, 640, 720, 1280);
    }
    DesktopInput input;
};

// Two pixels per point here: (90, 160) becomes x = 180 and y = 1280 - 320 = 960.
TEST_F(DesktopInputTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    EXPECT_EQ(input.ToScreen(0.0f, 0.0f), Vector2(0.0f, 1280.0f));
    EXPECT_EQ(input.ToScreen(360.0f, 640.0f), Vector2(720.0f, 0.0f));
    EXPECT_EQ(input.ToScreen(90.0f, 160.0f), Vector2(180.0f, 960.0f));
}

TEST_F(DesktopInputTest, KeysAreHeldUntilReleasedAndRepeatsAreIgnored) {
    input.Handle(Key(SDL_KEYDOWN, SDLK_w));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    // The repeat must neither release the key nor report a second press: GetKey stays true while
    // GetKeyDown turns false.
    input.Handle(Key(SDL_KEYDOWN, SDLK_w, 1));
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    input.Handle(Key(SDL_KEYUP, SDLK_w));
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

TEST_F(DesktopInputTest, AMouseClickReachesAUiButton) {
    // The box is centred on (180, 960), exactly where the window point (90, 160) lands.
    GameObject* object = Box("Button", Vector2(180, 960), Vector2(200, 100));
    int clicks = 0;
    object->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 90, 160));
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 90, 160));
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::mousePosition(), Vector2(180.0f, 960.0f));
}

TEST_F(DesktopInputTest, FingersBecomeSeveralTouchesAndTheirMouseEchoesAreDropped) {
    // 0.25 of 720 is 180, and 1280 - 0.25 * 1280 is 960. The touches carry small engine ids, 0 and
    // 1, instead of SDL's 1001 and 2002.
    input.Handle(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f));
    input.Handle(Finger(SDL_FINGERDOWN, 2002, 0.75f, 0.75f));
    // SDL repeats the first finger as a mouse press; it must not add a pointer.
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 90, 160, SDL_TOUCH_MOUSEID));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(180.0f, 960.0f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButton(0));  // held by the first finger, as on a phone

    // A move of 0.25 of the width is 180 pixels.
    input.Handle(Finger(SDL_FINGERMOTION, 1001, 0.5f, 0.25f));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(180.0f, 0.0f));

    // The first finger lifts; a new one takes the lowest free id.
    input.Handle(Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f));
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));  // the dropped echo left no mouse pointer holding it
    // Finger 2002 is still down, so the count returns to two while the newcomer gets the freed id
    // 0.
    input.Handle(Finger(SDL_FINGERDOWN, 3003, 0.1f, 0.1f));
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

TEST_F(DesktopInputTest, MotionOfAFingerNeverSeenDownIsIgnored) {
    input.Handle(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
    input.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}
