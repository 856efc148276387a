#pragma once
// The rating popup's template: backdrop, sliding panel with five stars, feedback panel and submit buttons.

class GameObject;
class Transform;

namespace RatePopup {
// Builds one popup (an object carrying PW::Rate::RateManager) under parent, hidden.
GameObject* Build(Transform* parent);
}  // namespace RatePopup
