/*
 * Draws a frame with OpenGL: pictures that cameras asked for go into off-screen targets, then the
 * world and the UI go into the window's framebuffer. Render drives it all, and DrawWorld fixes the
 * order within one picture: meshes nearest first, sky behind them, then blended shadows, sprites
 * and strips. Meshes, textures, targets and shader variants are made on first use and kept in maps
 * or a table until their owner or the renderer goes. The methods hand GL state on to one another,
 * so each restores the depth, scissor and culling settings the next relies on. Everything needs
 * the GL context current.
 */
#include "engine/window/GlRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/AssetPaths.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkyArea.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UI.h"
#include "engine/window/BlobShadowDisc.h"
#include "engine/window/MipChain.h"
#include "engine/window/PictureFile.h"
#include "engine/window/SpriteDrawBuilder.h"
#include "engine/window/TextAtlas.h"
#include "engine/window/UiDrawBuilder.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {
// World position and normal are passed on unprojected because lighting, tiles and fog are all
// worked out per pixel in world space. The attribute locations 0 to 3 have to match the ones
// Upload sets for MeshVertex.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
})";

// Sun plus hemisphere light (sky colour from above, ground colour from below), optional world-space tiles and
// a rim light, then fog towards the horizon colour. Each surface's options pick a program built with only what
// they use: a software renderer runs both sides of a branch, and the fragments are most of a frame's work.
const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform float uTileSize;
uniform sampler2D uTexture;
uniform vec3 uCamera;
uniform vec3 uPlaneNormal;
out vec4 fragColor;
void main() {
#ifdef VERTEX_COLOR
    vec4 albedo = uColor * vColor;
#else
    vec4 albedo = uColor;
#endif
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv);
#endif
#ifdef TILED
    vec2 cell = vWorld.xz / uTileSize;
    float checker = mod(floor(cell.x) + floor(cell.y), 2.0);
    vec2 edge = abs(fract(cell) - 0.5);
    vec2 width = fwidth(cell) * 1.5;
    float line = 1.0 - min(smoothstep(0.5 - width.x - 0.02, 0.5 - 0.02, edge.x) +
                           smoothstep(0.5 - width.y - 0.02, 0.5 - 0.02, edge.y), 1.0);
    albedo.rgb *= mix(0.93, 1.0, checker) * mix(0.82, 1.0, line);
#endif
    vec3 lit = albedo.rgb;
    vec3 toCamera = normalize(uCamera - vWorld);
#ifdef LIT
#ifdef FLAT
    // One plane faces one way all over: its normal comes turned towards the camera.
    vec3 n = uPlaneNormal;
#else
    vec3 n = normalize(vNormal);
    if (dot(n, toCamera) < 0.0) n = -n;
#endif
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5);
    lit = albedo.rgb * (ambient + uLightColor * diffuse);
#ifdef RIM
    float edge = 1.0 - max(dot(n, toCamera), 0.0);
    float rim = edge * edge * edge;
    lit += vec3(0.45) * rim;
#endif
#endif
#ifdef FOG
    float span = max(uFogRange.y - uFogRange.x, 0.001);
    float amount = clamp((distance(vWorld, uCamera) - uFogRange.x) / span, 0.0, 1.0);
    vec3 fogColor = uFogColor;
#ifdef FOG_MATCHES_SKY
    float elevation = -toCamera.y;
    fogColor = mix(uHorizon, uZenith, sqrt(clamp(elevation, 0.0, 1.0)));
#endif
    lit = mix(lit, fogColor, amount);
#endif
    fragColor = vec4(lit, albedo.a);
})";

// The options a mesh program is built with, one bit each.
enum MeshFeature : unsigned {
    // A bit's position is also its index in kMeshFeatureNames, and the combined value is the index
    // into m_meshPrograms. A textured, lit surface in plain fog gives 1 + 4 + 16 = 21, so its
    // program is built with TEXTURED, LIT and FOG defined.
    kTextured = 1u << 0,
    kTiled = 1u << 1,
    kLit = 1u << 2,
    // RIM sits inside the LIT block of the shader and does nothing without it; CollectMeshes sets
    // the two together so that no duplicate program is built for unlit surfaces.
    kRim = 1u << 3,
    kFog = 1u << 4,
    // Has an effect only together with kFog, since its block is nested in the FOG one.
    kFogMatchesSky = 1u << 5,
    kVertexColor = 1u << 6,
    // Replaces the interpolated normal with one uniform, which also saves the per-pixel normalise
    // and the turn towards the camera. It matters only with kLit.
    kFlat = 1u << 7,
};
constexpr unsigned kMeshFeatureCount = 8;
// Must stay in the order of the MeshFeature bits and match the #ifdef names in kMeshFragment. A
// name out of step switches on the wrong shader block without any compile error.
constexpr const char* kMeshFeatureNames[kMeshFeatureCount] = {"TEXTURED", "TILED",           "LIT",          "RIM",
                                                              "FOG",      "FOG_MATCHES_SKY", "VERTEX_COLOR", "FLAT"};

// A full-screen triangle; each pixel's view direction picks its sky colour (as RenderSettings::SkyAt does).
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    // On the far plane: drawn after the meshes, only where none is.
    gl_Position = vec4(corner, 1.0, 1.0);
})";

// The square root makes the colour leave the horizon quickly: at elevation 0.25 the mix is already
// half zenith. Directions below the horizon clamp to 0 and give the plain horizon colour. The mesh
// shader's FOG_MATCHES_SKY block uses the same formula, so a fully fogged surface melts into the
// sky behind it; change both together.
const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
void main() {
    float elevation = normalize(vDirection).y;
    fragColor = vec4(mix(uHorizon, uZenith, sqrt(clamp(elevation, 0.0, 1.0))), 1.0);
})";

// Serves everything that goes through the dynamic vertex buffer: shadows, sprites, trails,
// particles and UI. Only uMatrix tells world space from screen pixels.
const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
})";

// Texturing is a uniform here rather than a program variant, so one program stays in use across a
// whole batch list. With uTextured at 0 the texture is left out and the vertex colour stands
// alone.
const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uTextured != 0) c *= texture(uTexture, vUv);
    fragColor = c;
})";

// Returns the shader's name even when compiling failed; the log is the only sign of it. The buffer
// starts zeroed, so the message is a valid string even if the driver writes nothing.
unsigned Compile(GLenum type, const char* source) {
    const unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError(fmt::format("Shader does not compile: {}", log));
    }
    return shader;
}

unsigned Link(const char* vertex, const char* fragment) {
    const unsigned program = glCreateProgram();
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it: GL frees it when the program that holds it is
    // deleted, so the program needs no separate clean-up of its parts.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}

// Gives -1 for a name the program does not use, and GL silently ignores a value set at -1. That
// lets the mesh code set the same uniforms on every variant, whatever features it was built with.
int Uniform(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

// Whether a batch holds an opaque quad in a plain colour over the whole screen (a menu's backdrop): what is
// drawn before it cannot show.
bool CoversScreen(const UiBatch& batch, int width, int height) {
    // Errs towards false: a textured batch may have see-through pixels and a clipped one may not
    // reach the edges. A wrong false only costs drawing time, while a wrong true would make the
    // world and the UI below vanish.
    if (batch.source != UiBatch::Source::Plain || batch.clip) {
        return false;
    }
    // The loop below advances by one triangle, not by two, so a quad is also found when an odd
    // number of triangles comes before it in the batch.
    constexpr size_t kTriangle = 3 * UiBatch::kStride;
    const std::vector<float>& v = batch.vertices;
    // Quads are two triangles in a row, each on three corners of the rectangle.
    for (size_t first = 0; first + 2 * kTriangle <= v.size(); first += kTriangle) {
        // First the bounding box of the six vertices and whether all are opaque; float 8 of each
        // vertex is alpha in the x y z u v r g b a layout. Only a box that reaches past every
        // screen edge goes on to the corner check.
        float low[2] = {v[first], v[first + 1]};
        float high[2] = {low[0], low[1]};
        bool opaque = true;
        for (size_t i = first; i < first + 2 * kTriangle; i += UiBatch::kStride) {
            for (size_t axis = 0; axis < 2; ++axis) {
                low[axis] = std::min(low[axis], v[i + axis]);
                high[axis] = std::max(high[axis], v[i + axis]);
            }
            opaque = opaque && v[i + 8] >= 1.0f;
        }
        if (!opaque || low[0] > 0.0f || low[1] > 0.0f || high[0] < static_cast<float>(width) ||
            high[1] < static_cast<float>(height)) {
            continue;
        }
        // Each triangle leaves one corner out; opposite ones left out make the whole rectangle.
        int missing[2] = {0, 0};
        // A box over the screen is not enough, since two triangles can span it and still leave
        // gaps. Each vertex must sit exactly on a corner of the box; exact comparison works
        // because low and high are copies of these same values.
        bool onCorners = true;
        for (size_t triangle = 0; triangle < 2; ++triangle) {
            int corners = 0;
            for (size_t i = 0; i < 3; ++i) {
                const size_t at = first + triangle * kTriangle + i * UiBatch::kStride;
                const bool right = v[at] == high[0];
                const bool top = v[at + 1] == high[1];
                onCorners = onCorners && (right || v[at] == low[0]) && (top || v[at + 1] == low[1]);
                // Corners are numbered 0 bottom-left, 1 bottom-right, 2 top-left and 3 top-right,
                // and each vertex sets the bit of its corner. A triangle on corners 0, 2 and 3
                // gives 1 + 4 + 8 = 13, which leaves bit 1 clear, so its missing corner is 1.
                corners |= 1 << ((right ? 1 : 0) | (top ? 2 : 0));
            }
            // Three different corners are required: a triangle that repeats one has no area and
            // covers nothing.
            onCorners = onCorners && std::popcount(static_cast<unsigned>(corners)) == 3;
            missing[triangle] = std::countr_zero(static_cast<unsigned>(~corners & 0xF));
        }
        // Numbers of diagonally opposite corners differ in both bits, so their XOR is 3: 1 and 2,
        // or 0 and 3. Triangles missing opposite corners share the other diagonal and fill the
        // rectangle; if both miss the same corner, half of it stays bare.
        if (onCorners && (missing[0] ^ missing[1]) == 3) {
            return true;
        }
    }
    return false;
}

// Writes nine floats, which must equal UiBatch::kStride, as the vertex array and DrawQuads' vertex
// count are both based on it. The texture coordinates are zero because these shapes are drawn
// untextured.
void AppendVertex(std::vector<float>& out, const Vector3& p, const Color& c) {
    out.insert(out.end(), {p.x, p.y, p.z, 0.0f, 0.0f, c.r, c.g, c.b, c.a});
}

// The corners go round the outline and are split along a to c into a, b, c and a, c, d. The edge
// a-b takes the first colour and c-d the second, so a trail piece fades along its length.
void AppendQuad(std::vector<float>& out, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                const Color& ca, const Color& cb) {
    AppendVertex(out, a, ca);
    AppendVertex(out, b, ca);
    AppendVertex(out, c, cb);
    AppendVertex(out, a, ca);
    AppendVertex(out, c, cb);
    AppendVertex(out, d, cb);
}
}  // namespace

// Members are initialised in the order the header declares them, so m_font has to be declared
// before m_uiBuilder, which takes its raw pointer. The font object itself must not be null even if
// no font was loaded, because UploadFont asks it. The callback captures this and may upload a
// texture while the UI list is being built.
GlRenderer::GlRenderer(std::unique_ptr<TextAtlas> font)
    : m_flatProgram(Link(kFlatVertex, kFlatFragment)), m_skyProgram(Link(kSkyVertex, kSkyFragment)),
      m_font(std::move(font)), m_uiBuilder(std::make_unique<UiDrawBuilder>(
                                   m_font.get(), [this](const std::string& name) { return TextureFor(name) != 0; })) {
    // The braces fill the uniform structs by position, so the names here must follow the order of
    // the struct's fields.
    m_flatUniforms = {Uniform(m_flatProgram, "uMatrix"), Uniform(m_flatProgram, "uTextured"),
                      Uniform(m_flatProgram, "uTexture")};
    m_skyUniforms = {Uniform(m_skyProgram, "uInverseViewProjection"), Uniform(m_skyProgram, "uHorizon"),
                     Uniform(m_skyProgram, "uZenith")};
    // Each program samples texture unit 0 only.
    glUseProgram(m_flatProgram);
    glUniform1i(m_flatUniforms.texture, 0);
    glUseProgram(0);
    // Runs before the vertex array is set up and leaves m_fontTexture unset when the font did not
    // load.
    UploadFont();
    glGenVertexArrays(1, &m_dynamicVao);
    glGenBuffers(1, &m_dynamicVbo);
    glBindVertexArray(m_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_dynamicVbo);
    // World strips and UI batches share one vertex layout: x y z u v r g b a.
    const GLsizei stride = UiBatch::kStride * sizeof(float);
    // The attribute pointers remember the buffer bound now, not its contents. DrawBatches and
    // DrawQuads can therefore refill m_dynamicVbo with glBufferData without describing the layout
    // again.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

// Makes GL calls throughout, so the context must still be current when the renderer is destroyed.
// DesktopWindow therefore has to let go of its renderer before its context.
GlRenderer::~GlRenderer() {
    for (auto& [id, mesh] : m_meshes) {
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ebo);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    for (auto& [name, texture] : m_textures) {
        // Names whose picture could not be read are cached as 0 and own nothing on the GPU.
        if (texture != 0) {
            glDeleteTextures(1, &texture);
        }
    }
    for (auto& [key, target] : m_targets) {
        ReleaseTarget(target);
    }
    if (m_fontTexture != 0) {
        glDeleteTextures(1, &m_fontTexture);
    }
    glDeleteBuffers(1, &m_dynamicVbo);
    glDeleteVertexArrays(1, &m_dynamicVao);
    for (const MeshProgram& program : m_meshPrograms) {
        if (program.program != 0) {
            glDeleteProgram(program.program);
        }
    }
    glDeleteProgram(m_flatProgram);
    glDeleteProgram(m_skyProgram);
}

CameraView GlRenderer::ViewOf(const Camera& camera) {
    CameraView view;
    view.position = camera.transform().position();
    view.rotation = camera.transform().rotation();
    view.fieldOfView = camera.fieldOfView();
    view.nearClip = camera.nearClipPlane();
    view.farClip = camera.farClipPlane();
    return view;
}

CameraView GlRenderer::FindCameraView() {
    const Camera* camera = Camera::main();
    // A main camera that draws into a texture does not show in the window, so the first active
    // camera without a target takes its place. With none left, a default CameraView is used and
    // the frame is still drawn.
    if (camera && camera->targetTexture()) {
        camera = nullptr;
        for (const Camera* candidate : FindObjectsOfType<Camera>()) {
            if (candidate->isActiveAndEnabled() && !candidate->targetTexture()) {
                camera = candidate;
                break;
            }
        }
    }
    return camera ? ViewOf(*camera) : CameraView{};
}

void GlRenderer::UploadFont() {
    if (!m_font->loaded()) {
        return;
    }
    // One byte of coverage per texel, read as the alpha of white texels so the flat shader treats it like
    // any texture: a quarter of the memory and upload of spelling the white out.
    glGenTextures(1, &m_fontTexture);
    glBindTexture(GL_TEXTURE_2D, m_fontTexture);
    // Rows of single bytes need no padding to four bytes. The setting is left at 1 for later
    // uploads, which is harmless to them because RGBA rows are always a multiple of four bytes
    // long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, TextAtlas::kAtlasSize, TextAtlas::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 m_font->bitmap().data());
    // A texel holding 128 is thus sampled as white with an alpha of about 0.5, and multiplying by
    // the vertex colour gives text in that colour with soft edges.
    const GLint whiteWithCoverage[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithCoverage);
    // Only level 0 exists. GL's default minifying filter reads smaller levels, and a texture
    // without them counts as incomplete and would not show the glyphs.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// The world is left-handed with cameras looking along +z, while glm::perspective expects to look
// along -z. Flipping z between the view and the projection joins the two. The lower bound on
// aspect keeps a window of zero width from dividing by zero in the projection.
glm::mat4 GlRenderer::ViewProjection(const CameraView& view, float aspect) {
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), view.position) * glm::mat4_cast(view.rotation);
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
    const glm::mat4 projection =
        glm::perspective(glm::radians(view.fieldOfView), std::max(aspect, 0.01f), view.nearClip, view.farClip);
    return projection * flipZ * glm::inverse(cameraToWorld);
}

// Cached by mesh id: once an id is known its vertices are not looked at again, so changed geometry
// reaches the GPU only under a new id. The properties CollectMeshes needs for culling and choosing
// features are worked out here once, rather than each frame.
const GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh) {
    if (const auto found = m_meshes.find(mesh.id()); found != m_meshes.end()) {
        return found->second;
    }
    GpuMesh gpu;
    gpu.solid = mesh.EnclosesSolid();
    gpu.vertexColors = mesh.HasVertexColors();
    gpu.flatNormal = mesh.FlatNormal();
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    // The element buffer binding is stored in the bound vertex array, so it has to be made while
    // gpu.vao is bound. Drawing then needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.indices().size());
    return m_meshes.emplace(mesh.id(), gpu).first->second;
}

// Gives 0 for a picture that cannot be read, which callers take to mean plain colour. Creating a
// texture changes the current GL_TEXTURE_2D binding, so callers that draw must look the name up
// first and bind afterwards.
unsigned GlRenderer::TextureFor(const std::string& name) {
    if (const auto found = m_textures.find(name); found != m_textures.end()) {
        return found->second;
    }
    unsigned texture = 0;
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    // The picture reader's own limit applies unless the driver's is smaller. If the driver reports
    // nothing usable, the reader's limit stands alone.
    const int largestSide =
        largestTexture > 0 ? std::min<int>(PictureFile::kLargestSide, largestTexture) : PictureFile::kLargestSide;
    const PictureFile::Decoded picture = PictureFile::Read(AssetPaths::File("sprites/" + name + ".png"), largestSide);
    if (!picture.error.empty()) {
        Debug::LogWarning(picture.error);
    }
    if (const unsigned char* pixels = picture.pixels.get()) {
        const int width = picture.width;
        const int height = picture.height;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        // The smaller levels are made here rather than by glGenerateMipmap (see MipChain).
        int level = 0;
        // Level 0 is the picture itself, so the counter is raised before each upload and the first
        // smaller picture lands in level 1. No filter is set, so GL's default one applies, which
        // reads these levels when the picture is shown small.
        for (const MipLevel& mip : MipChain::Below(pixels, width, height)) {
            glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA, mip.width, mip.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         mip.pixels.data());
        }
    }
    // A missing texture is looked up once; the surface shows its plain colour.
    m_textures.emplace(name, texture);
    return texture;
}

void GlRenderer::CountDraw(int64_t triangles) {
    ++m_frame.drawCalls;
    m_frame.triangles += triangles;
}

// The order matters: targets of textures that are gone are freed first, asked-for pictures are
// drawn before the UI that may show them, and the UI list is built before the world so that a
// backdrop can spare drawing the world at all. The counts cover all of this and are published to
// m_lastFrame only once the frame is complete.
void GlRenderer::Render(int width, int height) {
    m_frame = {};
    ReleaseExpiredTargets();
    RenderRequestedCameras();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const std::vector<UiBatch> batches = m_uiBuilder->Build(UI::CollectDrawList(), Time::unscaledTime());
    // The world and the UI under a screen-filling backdrop would be painted over whole.
    const auto backdrop = std::find_if(batches.rbegin(), batches.rend(),
                                       [&](const UiBatch& batch) { return CoversScreen(batch, width, height); });
    // Under the horizon the sky is its horizon colour throughout: the clear paints that part of it.
    const Color sky = RenderSettings::Get().skyHorizonColor.WithAlpha(1.0f);
    if (backdrop == batches.rend()) {
        DrawWorld(FindCameraView(), width, height, sky, true);
    } else {
        glViewport(0, 0, width, height);
        glClearColor(sky.r, sky.g, sky.b, sky.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The blending the world's drawing leaves on for the UI.
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DEPTH_TEST);
    }
    // Turns the reverse iterator into a forward index: with five batches and the backdrop at index
    // 3, rend minus backdrop is 4, less 1 is 3. Drawing starts with the backdrop itself; without
    // one it starts at 0.
    DrawUi(batches, backdrop == batches.rend() ? 0 : static_cast<size_t>(batches.rend() - backdrop - 1), width, height);
    m_lastFrame = m_frame;
}

void GlRenderer::RenderRequestedCameras() {
    // Asked-for pictures are drawn whether or not the camera is enabled, before the UI that shows them.
    for (Camera* camera : Camera::all()) {
        // The tests run left to right, so TakeRenderRequests is also called for a live camera that
        // has no target, and is not called for a dead one.
        if (!camera->IsAlive() || !camera->TakeRenderRequests() || !camera->targetTexture()) {
            continue;
        }
        const RenderTexture& texture = *camera->targetTexture();
        // TargetFor leaves framebuffer 0 bound when it creates a target, so it has to finish
        // before this bind; as its argument, it does.
        glBindFramebuffer(GL_FRAMEBUFFER, TargetFor(camera->targetTexture()).framebuffer);
        DrawWorld(ViewOf(*camera), texture.width, texture.height, camera->backgroundColor(), false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Fills whichever framebuffer is bound and clears it first, which needs the scissor test off and
// depth writes on, as the drawing before it leaves them. On return blending is on and the depth
// test off, the state DrawUi counts on.
void GlRenderer::DrawWorld(const CameraView& view, int width, int height, const Color& clearColor, bool sky) {
    glViewport(0, 0, width, height);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::mat4 viewProjection =
        ViewProjection(view, static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Read by CollectMeshes: sky-coloured fog makes sense only where a sky is drawn, so pictures
    // on a plain background use the plain fog colour.
    m_skyPass = sky;
    glEnable(GL_DEPTH_TEST);
    DrawMeshes(viewProjection, view, static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
    // The sky only where the meshes left the cleared depth: none of its pixels is shaded twice.
    if (sky) {
        DrawSky(viewProjection, width, height);
    }
    glEnable(GL_BLEND);
    // Alpha adds up as coverage, so a texture keeps an opaque background opaque under see-through strips.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended shapes are still hidden by nearer meshes but leave no depth of their own, so one
    // see-through piece cannot cut holes in another drawn after it.
    glDepthMask(GL_FALSE);
    DrawShadows(viewProjection);
    DrawSprites(viewProjection, view);
    DrawStrips(viewProjection, view);
    // glClear obeys the depth mask: left off, the next picture would keep this one's depth values
    // and lose meshes behind them.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Targets are keyed by address, which can be used again once a texture is freed, so the weak owner
// is compared as well. Size is read only at creation; later calls return the stored target as it
// is.
const GlRenderer::GpuTarget& GlRenderer::TargetFor(const std::shared_ptr<RenderTexture>& texture) {
    const auto found = m_targets.find(texture.get());
    if (found != m_targets.end()) {
        if (found->second.owner.lock() == texture) {
            return found->second;
        }
        // A new texture at the address of one that is gone.
        ReleaseTarget(found->second);
        m_targets.erase(found);
    }
    GpuTarget target;
    target.owner = texture;
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture->width, texture->height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    // An incomplete target is logged but still stored, so the error appears once per texture
    // rather than in every frame.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError(fmt::format("Render texture \"{}\" ({} x {}) cannot be drawn into", texture->name,
                                    texture->width, texture->height));
    }
    // Until a camera draws into it, it shows nothing.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return m_targets.emplace(texture.get(), target).first->second;
}

void GlRenderer::ReleaseTarget(const GpuTarget& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.depth);
    glDeleteTextures(1, &target.texture);
}

// The weak owner does not keep a texture alive, so GPU memory is given back at the start of the
// first frame after its last user lets go.
void GlRenderer::ReleaseExpiredTargets() {
    std::erase_if(m_targets, [](const auto& entry) {
        if (!entry.second.owner.expired()) {
            return false;
        }
        ReleaseTarget(entry.second);
        return true;
    });
}

// Builds a variant the first time a combination is needed. The features are a plain index, up to
// 255 with eight bits, and at() throws if the table is too small. Entries must stay in place,
// since DrawMeshes compares their addresses to see whether the program changed.
GlRenderer::MeshProgram& GlRenderer::MeshProgramFor(unsigned features) {
    MeshProgram& entry = m_meshPrograms.at(features);
    if (entry.program != 0) {
        return entry;
    }
    // GLSL wants #version ahead of everything but comments and blanks, so kMeshFragment carries
    // none and the defines are put between the two.
    std::string fragment = "#version 330 core\n";
    for (unsigned bit = 0; bit < kMeshFeatureCount; ++bit) {
        if ((features & (1u << bit)) != 0) {
            fragment += fmt::format("#define {}\n", kMeshFeatureNames[bit]);
        }
    }
    fragment += kMeshFragment;
    entry.program = Link(kMeshVertex, fragment.c_str());
    const unsigned p = entry.program;
    entry.uniforms = {Uniform(p, "uModel"),          Uniform(p, "uNormalMatrix"), Uniform(p, "uViewProjection"),
                      Uniform(p, "uColor"),          Uniform(p, "uTileSize"),     Uniform(p, "uTexture"),
                      Uniform(p, "uLightDirection"), Uniform(p, "uLightColor"),   Uniform(p, "uAmbient"),
                      Uniform(p, "uGroundAmbient"),  Uniform(p, "uFogColor"),     Uniform(p, "uFogRange"),
                      Uniform(p, "uHorizon"),        Uniform(p, "uZenith"),       Uniform(p, "uCamera"),
                      Uniform(p, "uPlaneNormal")};
    // glUniform calls act on the program in use, so it has to be current here. It stays current
    // afterwards, and DrawMeshes sets its program after every change of variant anyway.
    glUseProgram(p);
    glUniform1i(entry.uniforms.texture, 0);
    return entry;
}

// Sets what is the same for all meshes of one picture; the program must already be in use. Without
// a main light a white sun shines down at a slant, so a scene with no lights is still readable.
void GlRenderer::SetPictureUniforms(const MeshUniforms& u, const glm::mat4& viewProjection, const CameraView& view) {
    const RenderSettings& settings = RenderSettings::Get();
    const Light* light = Light::main();
    const Vector3 lightDirection =
        light ? glm::normalize(light->transform().forward()) : glm::normalize(Vector3(0.3f, -1.0f, 0.4f));
    const Color lightColor = light ? light->color * light->intensity : Color::white;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(u.lightDirection, lightDirection.x, lightDirection.y, lightDirection.z);
    glUniform3f(u.lightColor, lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(u.ambient, settings.ambientLight.r, settings.ambientLight.g, settings.ambientLight.b);
    glUniform3f(u.groundAmbient, settings.groundAmbientLight.r, settings.groundAmbientLight.g,
                settings.groundAmbientLight.b);
    glUniform3f(u.fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
    glUniform2f(u.fogRange, settings.fogStartDistance, settings.fogEndDistance);
    glUniform3f(u.horizon, settings.skyHorizonColor.r, settings.skyHorizonColor.g, settings.skyHorizonColor.b);
    glUniform3f(u.zenith, settings.skyColor.r, settings.skyColor.g, settings.skyColor.b);
    glUniform3f(u.camera, view.position.x, view.position.y, view.position.z);
}

void GlRenderer::CollectMeshes(const glm::mat4& viewProjection, const CameraView& view, float aspect) {
    m_meshDraws.clear();
    const RenderRegistry* registry = RenderRegistry::Find();
    if (!registry) {
        return;
    }
    const Frustum frustum(viewProjection);
    // The furthest the near plane reaches from the eye: a solid that comes this close may be cut open by it,
    // and then its far side shows through the cut.
    const float halfHeight = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    // The distance from the eye to a corner of the near plane. With a 60 degree view, halfHeight
    // is 0.577; at aspect 1 and nearClip 0.3 this gives 0.3 * sqrt(1 + 0.333 * 2), about 0.387.
    const float nearReach = view.nearClip * std::sqrt(1.0f + halfHeight * halfHeight * (1.0f + aspect * aspect));
    const RenderSettings& settings = RenderSettings::Get();
    const unsigned pictureFeatures =
        (settings.fog ? kFog : 0u) | (settings.fog && settings.fogMatchesSky && m_skyPass ? kFogMatchesSky : 0u);
    for (const MeshRenderer* renderer : registry->meshRenderers()) {
        const MeshFilter* filter = renderer->enabled() ? renderer->filter() : nullptr;
        if (!filter || !filter->mesh()) {
            continue;
        }
        const Mesh& mesh = *filter->mesh();
        MeshDraw draw;
        draw.model = renderer->transform().localToWorldMatrix();
        // Tested before Upload and TextureFor, so a mesh or picture takes GPU memory only once it
        // first comes into view.
        const Bounds bounds = TransformBounds(draw.model, mesh.boundsMin(), mesh.boundsMax());
        if (!frustum.Overlaps(bounds)) {
            continue;
        }
        draw.renderer = renderer;
        // The pointer is kept while later meshes are uploaded, so m_meshes has to be a container
        // whose elements do not move on insertion. Uploading here also keeps DrawMeshes' record of
        // bound arrays and textures true, because nothing is created during its loop.
        draw.gpu = &Upload(mesh);
        // The inverse transpose keeps normals at right angles to surfaces under uneven scaling:
        // with x doubled, a normal along (1, 1, 0) turns to (0.5, 1, 0), where the model matrix
        // itself would give (2, 1, 0).
        draw.normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.model)));
        const Material& material = renderer->material();
        draw.texture = material.texture.empty() ? 0 : TextureFor(material.texture);
        // The texture bit follows the texture found, not the name asked for, so a missing picture
        // picks the plain-colour program.
        draw.features = pictureFeatures | (draw.texture != 0 ? kTextured : 0u) |
                        (material.tileSize > 0.0f ? kTiled : 0u) | (material.unlit ? 0u : kLit) |
                        (!material.unlit && material.rim ? kRim : 0u) | (draw.gpu->vertexColors ? kVertexColor : 0u);
        // Wholly nearer than where the fog starts, the fog adds nothing to any of its pixels.
        const float farthest = glm::length(glm::abs(bounds.center() - view.position) + bounds.extents());
        if (farthest < settings.fogStartDistance * 0.999f) {
            draw.features &= ~(kFog | kFogMatchesSky);
        }
        // Seen from above, every point lies below the horizon, where the sky behind it is the horizon's
        // colour: the plain fog colour when that is the same.
        if (settings.fogColor == settings.skyHorizonColor &&
            bounds.max().y < view.position.y - 1e-3f * (1.0f + std::abs(view.position.y))) {
            draw.features &= ~kFogMatchesSky;
        }
        if (!material.unlit && draw.gpu->flatNormal) {
            draw.features |= kFlat;
            // Every point of a flat mesh lies on one plane, so a single vertex is enough to tell
            // which side the camera is on. The normal is turned to that side, as the shader does
            // per pixel for other meshes.
            draw.planeNormal = glm::normalize(draw.normalMatrix * *draw.gpu->flatNormal);
            const Vector3 onPlane = Vector3(draw.model * glm::vec4(mesh.vertices().front().position, 1.0f));
            if (glm::dot(draw.planeNormal, view.position - onPlane) < 0.0f) {
                draw.planeNormal = -draw.planeNormal;
            }
        }
        const Vector3 toNearest = bounds.ClosestPoint(view.position) - view.position;
        const float nearest = glm::length(toNearest);
        // Ordered by how far the mesh's middle may lie, not its nearest point: the ground reaches under the
        // camera yet hides little of what stands on it, so it comes after those.
        draw.distance = nearest + glm::length(bounds.extents());
        // Back faces are dropped only on closed meshes, whose insides cannot be seen. Inside the
        // bounds nearest is 0, so both sides are drawn there.
        draw.cullBackFaces = draw.gpu->solid && nearest > nearReach;
        // A negative determinant means an odd number of flipped axes, such as a scale of (-1, 1,
        // 1), which reverses the turn of every triangle.
        draw.mirrored = glm::determinant(glm::mat3(draw.model)) < 0.0f;
        m_meshDraws.push_back(draw);
    }
    // Nearest first, so the depth test turns away the hidden parts of what follows before they are shaded;
    // ties keep the order the renderers were enabled in.
    std::stable_sort(m_meshDraws.begin(), m_meshDraws.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.distance < b.distance; });
}

void GlRenderer::DrawMeshes(const glm::mat4& viewProjection, const CameraView& view, float aspect) {
    // A new number for each picture, not each frame: a program used for a camera's texture still
    // holds that camera's matrices and has to get them anew for the window.
    ++m_picture;
    CollectMeshes(viewProjection, view, aspect);
    if (m_meshDraws.empty()) {
        return;
    }
    // What the previous draw left set: a draw changes only what differs. The first one sets all.
    const MeshProgram* program = nullptr;
    const Material* last = nullptr;
    // ~0u stands for unknown, as 0 is a valid choice here (no texture) and would make the first
    // draw skip its bind.
    unsigned boundTexture = ~0u;
    unsigned boundVao = 0;
    int culling = -1;  // -1 unknown, 0 off, 1 on
    int frontFace = -1;
    for (const MeshDraw& draw : m_meshDraws) {
        MeshProgram& wanted = MeshProgramFor(draw.features);
        if (&wanted != program) {
            program = &wanted;
            glUseProgram(wanted.program);
            // Programs keep their uniform values between uses, so the shared ones are sent once
            // per program and picture, even if the sorted list switches back and forth between
            // programs.
            if (wanted.picture != m_picture) {
                SetPictureUniforms(wanted.uniforms, viewProjection, view);
                wanted.picture = m_picture;
            }
            // The surface's uniforms belong to the program.
            last = nullptr;
        }
        const MeshUniforms& u = program->uniforms;
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(draw.model));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(draw.normalMatrix));
        if ((draw.features & kFlat) != 0) {
            glUniform3f(u.planeNormal, draw.planeNormal.x, draw.planeNormal.y, draw.planeNormal.z);
        }
        const Material& material = draw.renderer->material();
        if (!last || material.color != last->color) {
            glUniform4f(u.color, material.color.r, material.color.g, material.color.b, material.color.a);
        }
        if (!last || material.tileSize != last->tileSize) {
            glUniform1f(u.tileSize, std::max(material.tileSize, 0.0f));
        }
        last = &material;
        if (draw.texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, draw.texture);
            boundTexture = draw.texture;
        }
        if (static_cast<int>(draw.cullBackFaces) != culling) {
            culling = draw.cullBackFaces ? 1 : 0;
            if (draw.cullBackFaces) {
                glEnable(GL_CULL_FACE);
            } else {
                glDisable(GL_CULL_FACE);
            }
        }
        // Fronts turn clockwise seen from the front in the left-handed world, and so on screen; a mirroring
        // placement turns them round.
        if (draw.cullBackFaces && static_cast<int>(draw.mirrored) != frontFace) {
            frontFace = draw.mirrored ? 1 : 0;
            glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
        }
        if (draw.gpu->vao != boundVao) {
            glBindVertexArray(draw.gpu->vao);
            boundVao = draw.gpu->vao;
        }
        glDrawElements(GL_TRIANGLES, draw.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        CountDraw(draw.gpu->indexCount / 3);
    }
    // Back to GL's defaults: the sky triangle and the flat quads are drawn without regard to their
    // winding, and culling left on would drop some of them.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void GlRenderer::DrawSky(const glm::mat4& viewProjection, int width, int height) {
    const RenderSettings& settings = RenderSettings::Get();
    const glm::mat4 inverse = glm::inverse(viewProjection);
    // A software renderer pays for every pixel a draw covers, even those the depth test turns away: the
    // sky covers only the rows that can look above the horizon.
    const std::optional<PixelRect> area = SkyArea(inverse, width, height);
    // No row looks above the horizon, and the clear has already painted the horizon colour there.
    if (!area) {
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(area->x, area->y, area->width, area->height);
    glUseProgram(m_skyProgram);
    glUniformMatrix4fv(m_skyUniforms.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3f(m_skyUniforms.horizon, settings.skyHorizonColor.r, settings.skyHorizonColor.g,
                settings.skyHorizonColor.b);
    glUniform3f(m_skyUniforms.zenith, settings.skyColor.r, settings.skyColor.g, settings.skyColor.b);
    // The sky lies at depth 1.0, exactly the cleared value, so the usual GL_LESS would reject it
    // everywhere. GL_LEQUAL lets it through where no mesh was drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The triangle's corners come from the vertex index; any bound array will do.
    glBindVertexArray(m_dynamicVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
    glBindVertexArray(0);
    // All three settings go back: a scissor left on would clip the shadows and strips, and the
    // next clear too; the depth mask and comparison are what the next picture's meshes need.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// Gathers all discs into one draw. They are in world space already, so the camera matrix alone
// places them.
void GlRenderer::DrawShadows(const glm::mat4& viewProjection) {
    const RenderRegistry* registry = RenderRegistry::Find();
    if (!registry || registry->blobShadows().empty()) {
        return;
    }
    std::vector<float> vertices;
    for (const BlobShadow* shadow : registry->blobShadows()) {
        BlobShadowDisc::Append(shadow->spot(), vertices);
    }
    glUseProgram(m_flatProgram);
    glUniformMatrix4fv(m_flatUniforms.matrix, 1, GL_FALSE, glm::value_ptr(viewProjection));
    DrawQuads(vertices, false);
}

void GlRenderer::DrawSprites(const glm::mat4& viewProjection, const CameraView& view) {
    const RenderRegistry* registry = RenderRegistry::Find();
    if (!registry) {
        return;
    }
    const std::vector<UiBatch> batches = SpriteDrawBuilder::Build(registry->spriteRenderers(), view.position);
    if (batches.empty()) {
        return;
    }
    glUseProgram(m_flatProgram);
    glUniformMatrix4fv(m_flatUniforms.matrix, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Without its picture a sprite shows as a quad in its plain colour.
    DrawBatches(batches, 0, [&](const UiBatch& batch) {
        return batch.source == UiBatch::Source::Sprite ? TextureFor(batch.sprite) : 0u;
    });
}

// Builds trails and particles as quads turned to the camera and draws them together. They are not
// sorted by distance: trails blend first, then particles, each in list order.
void GlRenderer::DrawStrips(const glm::mat4& viewProjection, const CameraView& view) {
    const RenderRegistry* registry = RenderRegistry::Find();
    if (!registry) {
        return;
    }
    std::vector<float> vertices;
    const Vector3 cameraRight = view.rotation * Vector3(1.0f, 0.0f, 0.0f);
    const Vector3 cameraUp = view.rotation * Vector3(0.0f, 1.0f, 0.0f);
    for (const TrailRenderer* trail : registry->trails()) {
        const auto& points = trail->points();
        // Starts at 1 because each quad joins a point to the one before; a trail with fewer than
        // two points draws nothing.
        for (size_t i = 1; i < points.size(); ++i) {
            const float ageA = trail->AgeFraction(points[i - 1]);
            const float ageB = trail->AgeFraction(points[i]);
            const Vector3 along = points[i].position - points[i - 1].position;
            // At right angles to both the trail and the line of sight, so the strip shows its full
            // width. Two points at the same place, or a trail running straight at the eye, give no
            // such direction and cameraRight stands in, avoiding a normalise of zero.
            Vector3 side = glm::cross(along, view.position - points[i].position);
            side = glm::length(side) > 1e-6f ? glm::normalize(side) : cameraRight;
            // Half the width goes to each side. From a start width of 0.4 to an end width of 0, an
            // age of 0.5 gives a width of 0.2 and an offset of 0.1.
            const float wa = glm::mix(trail->startWidth, trail->endWidth, ageA) * 0.5f;
            const float wb = glm::mix(trail->startWidth, trail->endWidth, ageB) * 0.5f;
            AppendQuad(vertices, points[i - 1].position - side * wa, points[i - 1].position + side * wa,
                       points[i].position + side * wb, points[i].position - side * wb,
                       Color::Lerp(trail->startColor, trail->endColor, ageA),
                       Color::Lerp(trail->startColor, trail->endColor, ageB));
        }
    }
    for (const ParticleSystem* system : registry->particleSystems()) {
        for (const ParticleSystem::Particle& p : system->particles()) {
            // Built from the camera's own axes, so each particle is a square parallel to the
            // screen, size across and centred on its position.
            const Vector3 r = cameraRight * p.size * 0.5f;
            const Vector3 u = cameraUp * p.size * 0.5f;
            AppendQuad(vertices, p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u,
                       p.color, p.color);
        }
    }
    glUseProgram(m_flatProgram);
    glUniformMatrix4fv(m_flatUniforms.matrix, 1, GL_FALSE, glm::value_ptr(viewProjection));
    DrawQuads(vertices, false);
}

// Batches are painted in list order with blending on and the depth test off, as both branches of
// Render leave them, so later ones cover earlier ones.
void GlRenderer::DrawUi(const std::vector<UiBatch>& batches, size_t first, int width, int height) {
    if (first >= batches.size()) {
        return;
    }
    // UI coordinates are screen pixels from the bottom-left, like GL's window coordinates.
    const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    glUseProgram(m_flatProgram);
    glUniformMatrix4fv(m_flatUniforms.matrix, 1, GL_FALSE, glm::value_ptr(pixels));
    DrawBatches(batches, first, [&](const UiBatch& batch) {
        // Set for each batch in turn, because a clip from the batch before would otherwise carry
        // over to this one.
        if (batch.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(
                static_cast<int>(std::floor(batch.clip->xMin())), static_cast<int>(std::floor(batch.clip->yMin())),
                static_cast<int>(std::ceil(batch.clip->width())), static_cast<int>(std::ceil(batch.clip->height())));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        return batch.source == UiBatch::Source::Font            ? m_fontTexture
               : batch.source == UiBatch::Source::Sprite        ? TextureFor(batch.sprite)
               : batch.source == UiBatch::Source::RenderTexture ? TargetFor(batch.texture).texture
                                                                : 0u;
    });
    // The last batch may have been clipped, and glClear obeys the scissor: the next frame would be
    // cleared only inside that rectangle.
    glDisable(GL_SCISSOR_TEST);
}

// The caller must have the flat program in use with its matrix set. prepare is called once per
// batch, just before its draw; it returns the texture to use, 0 for plain colour, and may change
// other state such as the scissor.
void GlRenderer::DrawBatches(const std::vector<UiBatch>& batches, size_t first,
                             const std::function<unsigned(const UiBatch&)>& prepare) {
    // One upload for the whole list: each buffer (re)allocation costs more on a software renderer than the
    // few triangles most batches hold.
    m_batchVertices.clear();
    for (size_t i = first; i < batches.size(); ++i) {
        m_batchVertices.insert(m_batchVertices.end(), batches[i].vertices.begin(), batches[i].vertices.end());
    }
    if (m_batchVertices.empty()) {
        return;
    }
    glBindVertexArray(m_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_dynamicVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_batchVertices.size() * sizeof(float)),
                 m_batchVertices.data(), GL_STREAM_DRAW);
    GLint start = 0;
    int textured = -1;
    for (size_t i = first; i < batches.size(); ++i) {
        const UiBatch& batch = batches[i];
        const auto vertexCount = static_cast<GLsizei>(batch.vertexCount());
        // Has to come before the bind below, since loading a picture or creating a target binds
        // another texture.
        const unsigned texture = prepare(batch);
        if (vertexCount > 0) {
            glBindTexture(GL_TEXTURE_2D, texture);
            if (textured != (texture != 0 ? 1 : 0)) {
                textured = texture != 0 ? 1 : 0;
                glUniform1i(m_flatUniforms.textured, textured);
            }
            glDrawArrays(GL_TRIANGLES, start, vertexCount);
            CountDraw(vertexCount / 3);
        }
        // Must advance in the same order the vertices were joined above: batches of 6 and 12
        // vertices start at 0 and 6, and the next one at 18.
        start += vertexCount;
    }
    glBindVertexArray(0);
}

void GlRenderer::DrawQuads(const std::vector<float>& vertices, bool textured) {
    if (vertices.empty()) {
        return;
    }
    // Set on each call, because DrawBatches leaves the uniform at whatever its last batch needed.
    glUniform1i(m_flatUniforms.textured, textured ? 1 : 0);
    glBindVertexArray(m_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_dynamicVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    const auto vertexCount = static_cast<GLsizei>(vertices.size() / UiBatch::kStride);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    CountDraw(vertexCount / 3);
    glBindVertexArray(0);
}

// Reads the framebuffer bound for reading, which is the window's after Render, and returns four
// bytes per pixel with the top row first, as picture files expect.
std::vector<uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one.
    const size_t row = static_cast<size_t>(width) * 4;
    // Swaps rows from the outside in and stops halfway, as going on would swap them back. With a
    // height of 5, rows 0 and 4 then 1 and 3 change places and the middle row stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    }
    return pixels;
}
