#pragma once
// Authoring aid: draws a camera once into a texture and shows that texture in an interface image.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

class Camera;
class RawImage;
struct RenderTexture;

class DEV_SCREENSHOT : public Component {
public:
    Ref<Camera> renderCamera;
    Ref<RawImage> rawImage;
    std::shared_ptr<RenderTexture> renderTexture;

    void Start() override;
};
