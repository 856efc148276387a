#pragma once
// One entry of the map list: the map's picture and name, its cup price while locked, the teleport state once
// unlocked, and the click that the popup answers.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

class ButtonEffectLogic;
class GameObject;
class Image;
class Text;
struct TeleportLocation;

class TeleportItemButtonAddon : public Component {
public:
    // From the template.
    Ref<ButtonEffectLogic> m_teleportButton;
    Ref<Text> m_cupText;
    Ref<GameObject> m_buy;
    Ref<GameObject> m_teleport;
    Ref<Image> m_image;
    Ref<Text> m_locationName;

    std::shared_ptr<TeleportLocation> m_locationData;
    Event<TeleportItemButtonAddon*> OnClick;

    void Init(const std::shared_ptr<TeleportLocation>& map);
    // The price and the buy state while the map is locked, the teleport state once it is unlocked.
    void SetUnlockedState();
};
