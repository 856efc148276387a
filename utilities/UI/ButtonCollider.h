#pragma once
// A clickable 3D object: a press of the mouse or a touch on its collider raises onClick.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ButtonCollider : public Component {
public:
    Event<> onClick;

    void Update() override;
    // The press reached this object's collider.
    void OnMouseDown() { onClick.Invoke(); }
};
