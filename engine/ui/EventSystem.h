#pragma once
// Delivers pointer presses, releases, clicks, hovers and drags to the UI objects under the pointers.

#include "engine/core/EngineService.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerSample.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

class GameObject;
class Graphic;

class EventSystem : public EngineService {
public:
    // Screen pixels a pressed pointer moves before a drag begins.
    static constexpr float kDefaultDragThreshold = 10.0f;

    EventSystem();
    ~EventSystem() override;

    // The running engine's event system (made on first use).
    static EventSystem& Get();
    // Null when nothing made it in the running engine (or there is none).
    static EventSystem* Find();

    // Test and host feed; delivered in the next input phase or by Process().
    static void InjectPointerDown(int pointerId, const Vector2& screenPosition);
    static void InjectPointerMove(int pointerId, const Vector2& screenPosition);
    static void InjectPointerUp(int pointerId, const Vector2& screenPosition);
    // Applies the pointers fed so far and delivers their events now (keys still wait for the next frame).
    static void Process();

    // The topmost raycast target under a screen point: reverse draw order, canvas groups respected.
    GameObject* RaycastTopmost(const Vector2& screenPosition) const;
    // Every hit, topmost first.
    std::vector<Graphic*> RaycastAll(const Vector2& screenPosition) const;
    bool IsPointerOverGameObject(int pointerId = -1) const;

    float pixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(float pixels) { m_dragThreshold = pixels < 0.0f ? 0.0f : pixels; }

private:
    struct PointerTrack {
        PointerEventData data;
        bool pressed = false;
        bool dragStarted = false;
        bool hovering = false;
    };

    void OnInputPhase();
    void DeliverAll(const std::vector<PointerSample>& fed);
    void Deliver(const PointerSample& sample);
    void Press(PointerTrack& track);
    void Move(PointerTrack& track);
    void Release(PointerTrack& track);
    void UpdateHover(PointerTrack& track, GameObject* target);
    void StartDragIfDue(PointerTrack& track);

    std::map<int, PointerTrack> m_pointers;
    float m_dragThreshold = kDefaultDragThreshold;
    ListenerToken m_hook = 0;
};
