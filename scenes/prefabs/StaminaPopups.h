#pragma once
// The stamina popup and the auto-climb button of a minigame scene, on the in-game canvas.

class SimpleTrussClimb;
class SlideClimb;
class StaminaPopup;
class StaminaSlidePopup;

namespace StaminaPopups {

// The climb-and-jump popup (found by the canvas's popup manager, added here when the scene has none yet) and the
// auto-climb button handed the truss climb.
StaminaPopup* BuildClimbAndJump(SimpleTrussClimb& climb);
// The slide popup and the auto-climb button handed the slope climb.
StaminaSlidePopup* BuildSlide(SlideClimb& climb);
// Opens the scene's climb-and-jump offer (for pictures of it).
void OpenInScene();

}  // namespace StaminaPopups
