#include "utilities/DEV/DEV_SCREENSHOT.h"

#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

void DEV_SCREENSHOT::Start() {
    // A scene missing one of the three gets a warning and the parts it can do, not a crash.
    if (!renderTexture) {
        Debug::LogWarning("DEV_SCREENSHOT: no render texture assigned", gameObject());
    }
    if (RawImage* image = rawImage.get()) {
        image->SetTexture(renderTexture);
    } else {
        Debug::LogWarning("DEV_SCREENSHOT: no raw image assigned", gameObject());
    }
    if (Camera* camera = renderCamera.get()) {
        camera->SetTargetTexture(renderTexture);
        camera->Render();
    } else {
        Debug::LogWarning("DEV_SCREENSHOT: no render camera assigned", gameObject());
    }
}
