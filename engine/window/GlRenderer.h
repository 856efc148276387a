#pragma once
// Draws the running engine's world and UI with OpenGL 3.3 core: lit meshes with fog, trails,
// particles, then the UI canvases on top.

#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Mesh;
class TextAtlas;
class UiDrawBuilder;

struct CameraView {
    Vector3 position{0.0f, 1.0f, -10.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 5000.0f;
};

class GlRenderer {
public:
    // Needs a current GL 3.3 context.
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // The main camera's view (Camera::main()), or a default one when there is no camera.
    static CameraView FindCameraView();
    // Left-handed world to GL clip space (+Z forward becomes GL's -Z).
    static glm::mat4 ViewProjection(const CameraView& view, float aspect);

    void Render(int width, int height);
    // The pixels of the last frame, top row first, RGBA.
    std::vector<uint8_t> ReadPixels(int width, int height) const;

private:
    struct GpuMesh {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ebo = 0;
        int indexCount = 0;
    };
    const GpuMesh& Upload(const Mesh& mesh);
    void DrawMeshes(const glm::mat4& viewProjection, const CameraView& view);
    void DrawStrips(const glm::mat4& viewProjection, const CameraView& view);
    void DrawUi(int width, int height);
    void DrawQuads(const std::vector<float>& vertices, bool textured);
    unsigned TextureFor(const std::string& name);
    void UploadFont();

    unsigned m_meshProgram = 0;
    unsigned m_flatProgram = 0;
    unsigned m_dynamicVao = 0;
    unsigned m_dynamicVbo = 0;
    std::unordered_map<uint64_t, GpuMesh> m_meshes;
    std::unordered_map<std::string, unsigned> m_textures;
    std::unique_ptr<TextAtlas> m_font;
    unsigned m_fontTexture = 0;
    std::unique_ptr<UiDrawBuilder> m_uiBuilder;
};
