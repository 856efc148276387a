#pragma once
// Draws the running engine's world and UI with OpenGL 3.3 core: a gradient sky, lit meshes with fog, blob shadows,
// unlit see-through sprites, trails, particles, then the UI canvases on top; cameras asked for a picture draw into
// their render textures first.

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class Camera;
class Mesh;
class MeshRenderer;
class TextAtlas;
class UiDrawBuilder;
struct UiBatch;
struct RenderTexture;

struct CameraView {
    Vector3 position{0.0f, 1.0f, -10.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 5000.0f;
};

class GlRenderer {
public:
    // Needs a current GL 3.3 context. Text is drawn with font (needs no GL, so it can be baked while the
    // window opens); an empty atlas draws no text.
    explicit GlRenderer(std::unique_ptr<TextAtlas> font);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    static CameraView ViewOf(const Camera& camera);
    // The main camera's view (Camera::main(), or the first enabled camera drawing to the screen when the
    // main one draws to a texture), or a default one when there is no camera.
    static CameraView FindCameraView();
    // Left-handed world to GL clip space (+Z forward becomes GL's -Z).
    static glm::mat4 ViewProjection(const CameraView& view, float aspect);

    // What the last Render asked of GL: draw calls and triangles, for the frame benchmarks.
    struct FrameStats {
        int drawCalls = 0;
        int64_t triangles = 0;
    };
    const FrameStats& lastFrame() const { return m_lastFrame; }

    void Render(int width, int height);
    // The pixels of the last frame, top row first, RGBA.
    std::vector<uint8_t> ReadPixels(int width, int height) const;

private:
    struct GpuMesh {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ebo = 0;
        int indexCount = 0;
        // Shuts its insides in with fronts outwards: its faces turned away need no drawing from outside.
        bool solid = false;
        bool vertexColors = false;
        // Lit alike all over: one plane with one normal (in the mesh's own space).
        std::optional<Vector3> flatNormal;
    };
    // A mesh renderer the camera sees this frame, with what its drawing and ordering need.
    struct MeshDraw {
        const MeshRenderer* renderer = nullptr;
        const GpuMesh* gpu = nullptr;
        glm::mat4 model{1.0f};
        glm::mat3 normalMatrix{1.0f};
        // The draw order's key: from the camera to the nearest point of its world box, plus the box's reach.
        float distance = 0.0f;
        unsigned texture = 0;
        unsigned features = 0;
        bool cullBackFaces = false;
        // A mirroring placement turns its fronts' winding round.
        bool mirrored = false;
        // A flat mesh's normal in the world, turned towards the camera.
        Vector3 planeNormal{0.0f, 1.0f, 0.0f};
    };
    // Uniform locations, looked up once per program.
    struct MeshUniforms {
        int model, normalMatrix, viewProjection, color, tileSize, texture;
        int lightDirection, lightColor, ambient, groundAmbient, fogColor, fogRange, horizon, zenith, camera;
        int planeNormal;
    };
    // The mesh program for one set of surface options, built when first needed.
    struct MeshProgram {
        unsigned program = 0;
        MeshUniforms uniforms{};
        // The picture whose camera, light and fog it was last given.
        unsigned picture = 0;
    };
    struct FlatUniforms {
        int matrix, textured, texture;
    };
    struct SkyUniforms {
        int inverseViewProjection, horizon, zenith;
    };
    // A framebuffer drawing into a colour texture of a render texture's size, with its own depth.
    struct GpuTarget {
        std::weak_ptr<RenderTexture> owner;
        unsigned framebuffer = 0;
        unsigned texture = 0;
        unsigned depth = 0;
    };
    const GpuMesh& Upload(const Mesh& mesh);
    void RenderRequestedCameras();
    // sky: the gradient sky behind the world (the screen); else the clear colour (a camera's texture).
    void DrawWorld(const CameraView& view, int width, int height, const Color& clearColor, bool sky);
    void DrawSky(const glm::mat4& viewProjection, int width, int height);
    void DrawShadows(const glm::mat4& viewProjection);
    const GpuTarget& TargetFor(const std::shared_ptr<RenderTexture>& texture);
    static void ReleaseTarget(const GpuTarget& target);
    void ReleaseExpiredTargets();
    void DrawMeshes(const glm::mat4& viewProjection, const CameraView& view, float aspect);
    void CollectMeshes(const glm::mat4& viewProjection, const CameraView& view, float aspect);
    MeshProgram& MeshProgramFor(unsigned features);
    void SetPictureUniforms(const MeshUniforms& uniforms, const glm::mat4& viewProjection, const CameraView& view);
    void DrawSprites(const glm::mat4& viewProjection, const CameraView& view);
    void DrawStrips(const glm::mat4& viewProjection, const CameraView& view);
    // From batches[first] on: those before it are hidden.
    void DrawUi(const std::vector<UiBatch>& batches, size_t first, int width, int height);
    void DrawQuads(const std::vector<float>& vertices, bool textured);
    // Draws batches[first] on from one upload; prepare sets the state a batch needs and gives its texture
    // (0 for none).
    void DrawBatches(const std::vector<UiBatch>& batches, size_t first,
                     const std::function<unsigned(const UiBatch&)>& prepare);
    unsigned TextureFor(const std::string& name);
    void UploadFont();
    void CountDraw(int64_t triangles);

    // One per set of surface options (a bit each).
    std::array<MeshProgram, 256> m_meshPrograms{};
    // Counts the pictures drawn (the screen's and the cameras' textures'), so each program used gets the
    // picture's camera, light and fog once.
    unsigned m_picture = 0;
    unsigned m_flatProgram = 0;
    unsigned m_skyProgram = 0;
    FlatUniforms m_flatUniforms{};
    SkyUniforms m_skyUniforms{};
    // Kept between frames so collecting them allocates nothing once the scene has been seen.
    std::vector<MeshDraw> m_meshDraws;
    // Whether the world being drawn has the gradient sky behind it (the screen), which the fog then matches.
    bool m_skyPass = false;
    unsigned m_dynamicVao = 0;
    unsigned m_dynamicVbo = 0;
    std::vector<float> m_batchVertices;
    std::unordered_map<uint64_t, GpuMesh> m_meshes;
    std::unordered_map<std::string, unsigned> m_textures;
    std::unordered_map<const RenderTexture*, GpuTarget> m_targets;
    std::unique_ptr<TextAtlas> m_font;
    unsigned m_fontTexture = 0;
    std::unique_ptr<UiDrawBuilder> m_uiBuilder;
    FrameStats m_frame;
    FrameStats m_lastFrame;
};
