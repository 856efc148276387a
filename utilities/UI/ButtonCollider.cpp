/*
 * On the frame button 0 goes down, a ray through the pointer is cast from the main camera, and the
 * click is raised if it hits this object.
 */
#include "utilities/UI/ButtonCollider.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void ButtonCollider::Update() {
    if (!Input::GetMouseButtonDown(0)) {
        return;
    }
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return;
    }
    const Vector2 pointer = Input::mousePosition();
    const Ray ray = camera->ScreenPointToRay(Vector3(pointer.x, pointer.y, 0.0f));
    RaycastHit hit;
    // Objects are compared by address, so a hit on a child's collider does not count.
    if (Physics::Raycast(ray.origin, ray.direction, hit) && hit.collider != nullptr &&
        &hit.collider->gameObject() == &gameObject()) {
        OnMouseDown();
    }
}
