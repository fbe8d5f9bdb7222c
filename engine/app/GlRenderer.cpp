/*
 * Draws the render world with OpenGL. Batches of resting geometry are brought up to date first;
 * then each camera lays down the opaque depths, shades the opaque surfaces nearest first, blends
 * the transparent ones farthest first and adds the particles, and debug lines follow at the end.
 * Meshes, batches and shader variants are made when first needed and kept, and what GL has bound
 * is remembered so that repeated draws set little. Init has to succeed before Render draws
 * anything, and Init, Render and Shutdown need the same GL context current.
 */
#include "engine/app/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace Engine {

namespace {

// Has to equal the array length of 8 written out in the shaders' Lights block, since LightsBlock
// is copied there byte for byte. Below 10 it also fits one digit of the variant key.
constexpr int kMaxLights = 8;
// A renderer whose pose, mesh and colours stayed this many frames joins its material's batch
// (one marked static at once); one that changes leaves it again.
constexpr int kSettleFrames = 30;
constexpr float kBatchCell = 8.0f;  // batches are split by this grid: what is out of view stays culled
const Color kMissingMaterial{1.0f, 0.0f, 1.0f, 1.0f};  // magenta, easy to spot

// Shared by every program variant: the camera and fog as one block, the chosen lights as
// another, so that switching programs between draws uploads nothing again.
const char* kCommon = R"(
layout(std140) uniform Frame {
    mat4 uView;
    mat4 uProj;
    vec4 uAmbient;
    vec4 uFogColor;
    vec4 uFog;  // density, linear scale, linear offset
};
layout(std140) uniform Lights {
    vec4 uLightColor[8];  // rgb, w: 1 / range^2 (0: no fall-off)
    vec4 uLightPos[8];    // xyz, w: 1 for a position, 0 for a direction towards the light
    vec4 uLightDir[8];    // xyz forward, w: spot cone cosine (-2: no cone)
};
)";

// The three locations are those SetupLayout fills. The view looks along negative z, so vDepth
// turns the sign round and grows with the distance in front of the camera, as the fog formulas
// expect.
const char* kVertexShader = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMat;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out float vDepth;
invariant gl_Position;  // the depth pass and the shaded pass meet the same depths
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vColor = aColor;
    vec4 v = uView * w;
    vDepth = -v.z;
    gl_Position = uProj * v;
}
)";

// LIGHTS and FOG_MODE are compile-time constants of each variant: the software driver runs
// both sides of every branch, so a variant carries only the work its draws need.
const char* kFragmentShader = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in float vDepth;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
#if !DEPTH_ONLY
    vec4 base = uColor * vColor;
    vec3 c = base.rgb;
#if LIT
    vec3 n = normalize(vNormal);
    n = gl_FrontFacing ? n : -n;
    vec3 light = uAmbient.rgb;
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 d = uLightPos[i].xyz - vWorld * uLightPos[i].w;
        float d2 = dot(d, d);
        float inv = inversesqrt(max(d2, 1e-8));
        float r2 = d2 * uLightColor[i].w;
        float att = max(1.0 - r2, 0.0) / (1.0 + 25.0 * r2);
        if (i < SPOTS) {  // the spots come first
            float cone = uLightDir[i].w;
            att *= smoothstep(cone, mix(cone, 1.0, 0.2), -dot(d, uLightDir[i].xyz) * inv);
        }
        light += uLightColor[i].rgb * (max(dot(n, d), 0.0) * inv * att);
    }
    c *= light;
#endif
#if FOG_MODE == 1
    c = mix(uFogColor.rgb, c, clamp(uFog.z - vDepth * uFog.y, 0.0, 1.0));
#elif FOG_MODE == 2
    c = mix(uFogColor.rgb, c, exp(-uFog.x * vDepth));
#elif FOG_MODE == 3
    float x = uFog.x * vDepth;
    c = mix(uFogColor.rgb, c, exp(-x * x));
#endif
    fragColor = vec4(c, base.a);
#endif
}
)";

// One interleaved vertex of 40 bytes: position at 0, normal at 12, colour at 24. SetupLayout takes
// stride and offsets from this type, so a new member also needs an attribute there and in the
// vertex shader.
struct Vertex {
    float pos[3];
    float normal[3];
    float color[4];
};

Vertex MakeVertex(const Vector3& p, const Vector3& n, const Color& c) {
    return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}};
}

// A mesh's vertices as uploaded: its own normals, or worked out when it has none.
std::vector<Vertex> MeshVertices(const Mesh& mesh) {
    // Points at the mesh itself or at a local copy with computed normals. The copy needs the
    // triangles as well, because normals are worked out from the faces; the caller's mesh is left
    // unchanged.
    const Mesh* src = &mesh;
    Mesh withNormals;
    if (mesh.normals().size() != mesh.vertices().size()) {  // shade it anyway
        withNormals.set_vertices(mesh.vertices());
        for (int i = 0; i < mesh.subMeshCount(); ++i) withNormals.SetTriangles(mesh.GetTriangles(i), i);
        withNormals.RecalculateNormals();
        src = &withNormals;
    }
    std::vector<Vertex> verts;
    verts.reserve(src->vertices().size());
    // Read from the original mesh, as the copy gets no colours. A colour list shorter than the
    // vertex list is allowed: the vertices past its end become white, which leaves the material
    // colour as it is.
    const auto& colors = mesh.colors();
    for (size_t i = 0; i < src->vertices().size(); ++i)
        verts.push_back(MakeVertex(src->vertices()[i], src->normals()[i], i < colors.size() ? colors[i] : Color::white));
    return verts;
}

// Exact comparison on purpose: the smallest change counts as movement and leads to a new upload,
// so a slow drift never leaves an old pose on screen.
bool SameMatrix(const glm::mat4& a, const glm::mat4& b) {
    return std::equal(glm::value_ptr(a), glm::value_ptr(a) + 16, glm::value_ptr(b));
}

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Builds the source from three strings: the version line, which GLSL wants ahead of all other
// code, with the variant's defines; the shared blocks; and the body. Returns 0 on failure, with
// the driver's log in error if given and the shader object already deleted.
GLuint Compile(GLenum type, const std::string& defines, const char* body, std::string* error) {
    GLuint s = glCreateShader(type);
    std::string head = "#version 330 core\n" + defines;
    const char* parts[] = {head.c_str(), kCommon, body};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        if (error) *error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Records the Vertex layout in the bound vertex array. Each pointer call also captures the buffer
// bound to GL_ARRAY_BUFFER at that moment, so both have to be bound before this is called.
void SetupLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
}

}  // namespace

struct GlRenderer::Impl {
    // A mesh as it lies in GL buffers, with the revision it was copied from. The weak pointer
    // keeps no mesh alive; it lets Prune find the dead ones. Batches use the same type but leave
    // mesh and revision unset.
    struct GpuMesh {
        std::weak_ptr<Mesh> mesh;
        uint64_t revision = 0;
        GLuint vao = 0, vbo = 0, ebo = 0;
        std::vector<std::pair<int, int>> ranges;  // first index, count per sub-mesh
    };
    // One draw put off until its list is sorted. The pointers lead into the mesh and batch maps,
    // so neither map may lose an entry between collecting and drawing.
    struct Deferred {
        const GpuMesh* gpu;
        int submesh;
        glm::mat4 model;
        Color color;
        float distance;
        Bounds bounds;
        const std::vector<int>* lights = nullptr;  // a batch's: the lights reaching any of its parts
    };

    // Resting opaque geometry of one colour and layer in one grid cell, in world space, drawn
    // as one: a renderer's own draw is left out while its part is in a batch. The look stays:
    // a light that reaches none of a part's bounds adds exactly nothing to its pixels.
    struct Batch {
        Color color;
        int layer = 0;
        std::vector<std::pair<const Renderer*, int>> members;  // renderer, sub-mesh
        std::vector<Bounds> memberBounds;
        GpuMesh gpu;
        Bounds bounds;
        bool dirty = true;
        bool split = false;  // this camera: more lights reach it than a draw takes, drawn part by part
        std::vector<int> lights;
    };
    // Parts join a batch by colour, layer, grid cell and the lights that reached them when they
    // joined: a batch's pixels work out no more lights than its parts' own would.
    struct BatchKey {
        std::array<float, 4> color;
        int layer;
        std::array<int, 3> cell;
        // Indices into frameLights as they stood at joining. They only sort parts into batches;
        // the lights a batch is drawn with are worked out afresh for each camera.
        std::vector<int> lights;
        bool operator<(const BatchKey& o) const {
            return std::tie(color, layer, cell, lights) < std::tie(o.color, o.layer, o.cell, o.lights);
        }
    };
    // What a renderer drew with when last seen, and how many frames it has kept it.
    struct Resting {
        glm::mat4 model{1.0f};
        std::weak_ptr<Mesh> mesh;
        uint64_t revision = 0;
        std::vector<Color> colors;
        int layer = 0;
        int still = 0;
        bool moved = false;  // changed since first seen: a static mark no longer batches it at once
        uint64_t seen = 0;
        std::vector<Batch*> batchOf;  // per drawn sub-mesh, null when drawn on its own
    };
    // A map because its nodes stay in place: Resting::batchOf holds plain pointers to the batches.
    // A batch is erased only when it has no members, and by then no record points to it.
    std::map<BatchKey, Batch> batches;
    std::unordered_map<const Renderer*, Resting> resting;
    uint64_t frameNo = 0;

    // A light as the shader takes it, gathered once a camera.
    struct LightSlot {
        Light* light;
        int type;
        float color[3], pos[3], dir[3];
        float range, spot;
    };
    std::vector<LightSlot> frameLights;
    // Indices into frameLights, so they mean something only until the next GatherLights.
    // uploadedLights is the set now in the GL buffer, in the same order, and lightsUploaded says
    // whether it can be trusted.
    std::vector<int> chosenLights, uploadedLights;
    bool lightsUploaded = false;

    // The six planes of a view-projection, as (normal, offset) with the inside positive.
    struct Frustum {
        glm::vec4 planes[6];
        // glm stores columns, so r0 to r3 collect the rows. A point is inside when -w <= x <= w in
        // clip space, which makes r3 + r0 the left plane and r3 - r0 the right one; y and z follow
        // suit. The planes are not normalised, as only the sign is used.
        explicit Frustum(const glm::mat4& m) {
            glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]);
            glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
            planes[0] = r3 + r0;
            planes[1] = r3 - r0;
            planes[2] = r3 + r1;
            planes[3] = r3 - r1;
            planes[4] = r3 + r2;
            planes[5] = r3 - r2;
        }
        bool Outside(const Bounds& b) const {
            Vector3 c = b.center(), e = b.extents();
            for (const glm::vec4& p : planes) {
                // How far the box extends along the plane's normal. With plane (1, 0, 0, 10) and
                // centre x = -12, an extent of 1 gives -12 + 10 + 1 = -1, outside; an extent of 3
                // gives 1, kept. A box near a corner of the view may be kept although nothing of
                // it shows, which costs a draw but loses nothing.
                float reach = std::fabs(p.x) * e.x + std::fabs(p.y) * e.y + std::fabs(p.z) * e.z;
                if (p.x * c.x + p.y * c.y + p.z * c.z + p.w + reach < 0) return true;
            }
            return false;
        }
    };

    // One program per lit or not, fog mode and light count, made when first drawn with.
    struct Program {
        GLuint id = 0;
        GLint uModel = -1, uNormalMat = -1, uColor = -1;
        // What its uniforms hold, so that a draw repeating them sets nothing.
        glm::mat4 model{0.0f};
        // A zero matrix and a colour of -1 match no ordinary draw, so the first draw with a new
        // program sets its uniforms.
        Color color{-1, -1, -1, -1};
    };
    // Keyed by the number Select builds. Map nodes stay in place, so current remains valid while
    // variants are added.
    std::map<int, Program> programs;
    Program* current = nullptr;
    static constexpr GLuint kNoVao = ~0u;  // not known: the overlay binds its own between frames
    GLuint boundVao = kNoVao;
    GLenum frontFace = 0;  // 0: not known
    bool lit = false, depthOnly = false;
    int fogMode = 0, lightCount = 0, spotCount = 0;

    // The std140 blocks as the shaders read them.
    struct FrameBlock {
        float view[16], proj[16];
        float ambient[4], fogColor[4], fog[4];
    };
    // Three arrays of eight four-float vectors, 384 bytes, in the order in which the shader block
    // declares them.
    struct LightsBlock {
        float color[kMaxLights][4], pos[kMaxLights][4], dir[kMaxLights][4];
    };
    FrameBlock frame{};
    GLuint frameUbo = 0, lightsUbo = 0;
    std::map<const Mesh*, GpuMesh> meshes;
    GLuint dynVao = 0, dynVbo = 0;
    GLuint fbo = 0, fboColor = 0, fboDepth = 0;
    int fboW = 0, fboH = 0, fboSamples = 0;

    // Names that are already 0 are ignored by GL, so a half-filled entry can be passed. They are
    // zeroed afterwards because callers test vao to see whether there is anything to delete.
    void DeleteMesh(GpuMesh& g) {
        if (g.vao == boundVao) boundVao = kNoVao;  // its name may come back for another
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
        g.vao = g.vbo = g.ebo = 0;
    }

    // Frees the buffers of meshes nobody holds any more. It runs at the start of Render, before
    // draw lists take pointers into the map.
    void Prune() {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.mesh.expired()) {
                DeleteMesh(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
    }

    const GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh) {
        GpuMesh& g = meshes[mesh.get()];
        // The map is keyed by address, and a new mesh can get the address of a dead one. Comparing
        // the locked weak pointer tells them apart, the revision catches edits to the same mesh,
        // and a zero vao marks an entry just created.
        if (g.mesh.lock() == mesh && g.revision == mesh->revision() && g.vao) return &g;
        if (g.vao) DeleteMesh(g);
        g.mesh = mesh;
        g.revision = mesh->revision();
        g.ranges.clear();
        std::vector<Vertex> verts = MeshVertices(*mesh);
        std::vector<uint32_t> indices;
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            const auto& sm = mesh->subMeshes()[static_cast<size_t>(s)];
            // All sub-meshes share one index buffer: sizes of 36 and 12 give the ranges {0, 36}
            // and {36, 12}. An empty sub-mesh still gets a range, so that range numbers stay equal
            // to sub-mesh numbers.
            g.ranges.push_back({static_cast<int>(indices.size()), static_cast<int>(sm.size())});
            for (int i : sm) indices.push_back(static_cast<uint32_t>(i));
        }
        Fill(g, verts, indices);
        return &g;
    }

    void Fill(GpuMesh& g, const std::vector<Vertex>& verts, const std::vector<uint32_t>& indices) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        // The vertex array has to be bound first, because the index buffer binding below is stored
        // in it. It is unbound at the end so that later index buffer bindings do not change this
        // mesh.
        BindVao(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
        SetupLayout();
        BindVao(0);
    }

    GLuint EnsureFbo(int w, int h, int samples) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Asking for 8 samples where the driver offers 4 gives 4. With none left the result is 0,
        // the window's own framebuffer, and the frame is drawn straight into it.
        samples = std::min(samples, static_cast<int>(maxSamples));
        if (samples <= 0) return 0;
        // Kept from frame to frame while size and sample count stay. The count compared is the
        // clamped one, or a request above the driver's limit would rebuild the buffers each frame.
        if (fbo && fboW == w && fboH == h && fboSamples == samples) return fbo;
        DeleteFbo();
        glGenFramebuffers(1, &fbo);
        glGenRenderbuffers(1, &fboColor);
        glGenRenderbuffers(1, &fboDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, fboColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, fboDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fboColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fboDepth);
        bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {  // draw without anti-aliasing rather than nothing
            DeleteFbo();
            return 0;
        }
        fboW = w;
        fboH = h;
        fboSamples = samples;
        return fbo;
    }

    void DeleteFbo() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (fboColor) glDeleteRenderbuffers(1, &fboColor);
        if (fboDepth) glDeleteRenderbuffers(1, &fboDepth);
        fbo = fboColor = fboDepth = 0;
        fboW = fboH = fboSamples = 0;
    }

    // fog < 0: the depth pass, which writes no colour.
    static GLuint Link(bool isLit, int fog, int lights, int spots, std::string* error) {
        std::string defines = "#define LIT " + std::to_string(isLit ? 1 : 0) + "\n#define FOG_MODE " +
                              std::to_string(fog) + "\n#define LIGHTS " + std::to_string(lights) +
                              "\n#define SPOTS " + std::to_string(spots) + "\n#define DEPTH_ONLY " + std::to_string(fog < 0 ? 1 : 0) + "\n";
        GLuint vs = Compile(GL_VERTEX_SHADER, defines, kVertexShader, error);
        if (!vs) return 0;
        GLuint fs = Compile(GL_FRAGMENT_SHADER, defines, kFragmentShader, error);
        if (!fs) {
            glDeleteShader(vs);
            return 0;
        }
        GLuint p = glCreateProgram();
        glAttachShader(p, vs);
        glAttachShader(p, fs);
        glLinkProgram(p);
        // Attached shaders are only marked for deletion here and go when the program goes, so
        // deleting the program later is enough.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(p, sizeof log, nullptr, log);
            if (error) *error = std::string("shader link: ") + log;
            glDeleteProgram(p);
            return 0;
        }
        // Fixed binding points, 0 for the camera and fog and 1 for the lights, let the variants
        // read the same two buffers, which Render binds once. A variant without one of the blocks
        // reports an invalid index and is skipped.
        GLuint frameIndex = glGetUniformBlockIndex(p, "Frame");
        if (frameIndex != GL_INVALID_INDEX) glUniformBlockBinding(p, frameIndex, 0);
        GLuint lightsIndex = glGetUniformBlockIndex(p, "Lights");
        if (lightsIndex != GL_INVALID_INDEX) glUniformBlockBinding(p, lightsIndex, 1);
        return p;
    }

    // The variant for the current state, bound; null when it does not build (nothing drawn).
    Program* Select() {
        // State that cannot affect the result is levelled out first, so draws differing only in
        // that share a program: the depth pass ignores fog and lights, and unlit draws ignore the
        // lights.
        int fog = depthOnly ? -1 : fogMode, lights = lit && !depthOnly ? lightCount : 0;
        int spots = lights ? spotCount : 0;
        // One decimal digit per choice: lit, fog mode 2, 3 lights with 1 spot among them gives
        // 1000 + 200 + 30 + 1 = 1231. Light and spot counts stay at 8 or less, so digits cannot
        // run into each other, and -1 is left for the depth pass.
        int key = depthOnly ? -1 : (lit ? 1000 : 0) + fog * 100 + lights * 10 + spots;
        auto it = programs.find(key);
        if (it == programs.end()) {
            Program prog;
            std::string error;
            prog.id = Link(lit, fog, lights, spots, &error);
            if (prog.id) {
                prog.uModel = glGetUniformLocation(prog.id, "uModel");
                prog.uNormalMat = glGetUniformLocation(prog.id, "uNormalMat");
                prog.uColor = glGetUniformLocation(prog.id, "uColor");
            } else {
                Debug::LogError("GlRenderer: a shader variant does not build (" + error + "); its draws are left out");
            }
            // A variant that failed is stored too, with id 0: it is logged once and its later
            // draws return null at once instead of compiling again.
            it = programs.emplace(key, prog).first;
        }
        if (!it->second.id) return nullptr;
        if (current != &it->second) glUseProgram(it->second.id);
        current = &it->second;
        return current;
    }

    // Sends the whole block, so ambient and fog go along with the new matrices. Giving the buffer
    // fresh data lets draws already queued keep the old content.
    void UploadFrame(const glm::mat4& view, const glm::mat4& proj) {
        std::copy_n(glm::value_ptr(view), 16, frame.view);
        std::copy_n(glm::value_ptr(proj), 16, frame.proj);
        glBindBuffer(GL_UNIFORM_BUFFER, frameUbo);
        glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    }

    void SetModel(Program& prog, const glm::mat4& model) {
        // A mirrored transform turns the winding over.
        GLenum face = glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW;
        // Winding belongs to the context and the matrix to the program, so this comes before the
        // early return: the program may still hold this matrix while a mirrored draw with another
        // program has turned the winding.
        if (face != frontFace) glFrontFace(face);
        frontFace = face;
        if (SameMatrix(prog.model, model)) return;
        // The inverse transpose keeps normals upright under uneven scale. With x doubled, the
        // normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched surface;
        // the model matrix itself would tilt it.
        glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(prog.uModel, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(prog.uNormalMat, 1, GL_FALSE, glm::value_ptr(normal));
        prog.model = model;
    }

    static void SetColor(Program& prog, const Color& c) {
        if (SameColor(prog.color, c)) return;
        glUniform4f(prog.uColor, c.r, c.g, c.b, c.a);
        prog.color = c;
    }

    void BindVao(GLuint vao) {
        if (vao != boundVao) glBindVertexArray(vao);
        boundVao = vao;
    }

    void DrawSub(const GpuMesh& g, int submesh, const glm::mat4& model, const Color& c) {
        // The range counts indices, while GL wants a byte offset: a sub-mesh starting at index 36
        // begins at byte 144. An empty range returns before a program is chosen, so it never
        // causes a variant to be built.
        auto [first, count] = g.ranges[static_cast<size_t>(submesh)];
        if (count <= 0) return;
        Program* prog = Select();
        if (!prog) return;
        SetModel(*prog, model);
        SetColor(*prog, c);
        BindVao(g.vao);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
    }

    // Draws vertices made this frame, already in world space, through one shared buffer that is
    // refilled on each call. Model and colour are therefore identity and white, and each vertex
    // brings its own colour. lit and the fog mode have to be set beforehand, as Select reads them.
    void DrawDynamic(const std::vector<Vertex>& verts, GLenum mode) {
        if (verts.empty()) return;
        if (!dynVao) {
            glGenVertexArrays(1, &dynVao);
            glGenBuffers(1, &dynVbo);
            BindVao(dynVao);
            glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
            SetupLayout();
        }
        Program* prog = Select();
        if (!prog) return;
        BindVao(dynVao);
        glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(), GL_STREAM_DRAW);
        SetModel(*prog, glm::mat4(1.0f));
        SetColor(*prog, Color(1, 1, 1, 1));
        glDrawArrays(mode, 0, static_cast<GLsizei>(verts.size()));
    }

    // Every light that is drawn, in enable order, once a camera.
    void GatherLights(RenderWorld& world) {
        frameLights.clear();
        for (Light* l : world.lights()) {
            // Area lights have no form in the shader, so they take no slot.
            if (l->type() == LightType::Area) continue;
            LightSlot s{};
            s.light = l;
            s.type = static_cast<int>(l->type());
            Color c = l->color() * l->intensity();
            Vector3 p = l->transform()->position(), d = l->transform()->forward();
            for (int k = 0; k < 3; ++k) {
                s.color[k] = c[k];
                s.pos[k] = p[k];
                s.dir[k] = d[k];
            }
            s.range = l->range();
            // The cosine of half the cone angle, since the shader compares cosines: 60 degrees
            // gives cos 30 = 0.866. Light fades in from there and is full a fifth of the way to 1,
            // at about 0.893 or 27 degrees off the axis.
            s.spot = std::cos(l->spotAngle() * 0.5f * Mathf::Deg2Rad);
            frameLights.push_back(s);
        }
        // The same indices may now stand for other lights or other colours, so an equal index list
        // no longer proves that the buffer is current.
        lightsUploaded = false;
    }

    // The lights that reach an object's bounds: the others add nothing to its pixels (their
    // attenuation is zero beyond the range). When more than the shader takes reach it, those
    // it is deepest inside the reach of, as for a view. Uploaded only when the set changes.
    void Reaching(const Bounds& b, std::vector<int>& out) const {
        Vector3 lo = b.min(), hi = b.max();
        for (int i = 0; i < static_cast<int>(frameLights.size()); ++i) {
            const LightSlot& s = frameLights[static_cast<size_t>(i)];
            if (s.type != static_cast<int>(LightType::Directional)) {
                // Squared distance from the light to the nearest point of the box. For a light at
                // x = 10 and a box from 0 to 4, the clamp gives 4 and the distance 6: 36 is beyond
                // a range of 5 (25) and within one of 7 (49). A light inside the box gives 0.
                float d2 = 0;
                for (int k = 0; k < 3; ++k) {
                    float v = std::clamp(s.pos[k], lo[k], hi[k]) - s.pos[k];
                    d2 += v * v;
                }
                if (d2 > s.range * s.range) continue;
            }
            out.push_back(i);
        }
    }

    // A batch's lights: every one reaching one of its parts, in light order.
    void UseLights(const std::vector<int>& lights) {
        // Never more than kMaxLights: DrawCamera splits a batch that more lights reach and gives
        // its parts their own draws.
        chosenLights = lights;
        UploadChosen();
    }

    void UseLightsFor(const Bounds& b) {
        chosenLights.clear();
        Reaching(b, chosenLights);
        if (chosenLights.size() > static_cast<size_t>(kMaxLights)) {
            Vector3 c = b.center();
            // Smaller means more important. A light 12 away with range 10 scores 2, one 20 away
            // with range 25 scores -5 and goes first. Directional lights reach everywhere, so they
            // come ahead of the others.
            auto key = [&](int i) {
                const LightSlot& s = frameLights[static_cast<size_t>(i)];
                if (s.type == static_cast<int>(LightType::Directional)) return -Mathf::Infinity;
                return Vector3::Distance(c, Vector3(s.pos[0], s.pos[1], s.pos[2])) - s.range;
            };
            std::stable_sort(chosenLights.begin(), chosenLights.end(), [&](int a, int b2) { return key(a) < key(b2); });
            chosenLights.resize(kMaxLights);
            // Back into index order, so that neighbouring objects choosing the same lights give
            // equal lists and the second one needs no upload.
            std::sort(chosenLights.begin(), chosenLights.end());
        }
        UploadChosen();
    }

    void UploadChosen() {
        // Spots first: the variant works out a cone only for the first spotCount.
        std::stable_partition(chosenLights.begin(), chosenLights.end(), [&](int i) {
            return frameLights[static_cast<size_t>(i)].type == static_cast<int>(LightType::Spot);
        });
        // spotCount and lightCount still describe the set in the buffer, so leaving here keeps the
        // variant choice right. The order counts in the comparison, which is why the spots are
        // moved forward before it.
        if (lightsUploaded && chosenLights == uploadedLights) return;
        // Starts zeroed, so unused slots hold black lights. The callers keep the list within
        // kMaxLights, which keeps n inside the arrays.
        LightsBlock block{};
        int n = 0;
        spotCount = 0;
        for (int i : chosenLights) {
            if (frameLights[static_cast<size_t>(i)].type == static_cast<int>(LightType::Spot)) ++spotCount;
            const LightSlot& l = frameLights[static_cast<size_t>(i)];
            bool directional = l.type == static_cast<int>(LightType::Directional);
            for (int k = 0; k < 3; ++k) {
                block.color[n][k] = l.color[k];
                block.pos[n][k] = directional ? -l.dir[k] : l.pos[k];
                block.dir[n][k] = l.dir[k];
            }
            // No fall-off for a direction, no cone but for a spot.
            block.color[n][3] = directional ? 0.0f : 1.0f / std::max(l.range * l.range, 1e-8f);
            // The shader computes position minus surface point times this value. With 1 that is
            // the way to the light; with 0 the stored vector stays as it is, hence the reversed
            // direction above.
            block.pos[n][3] = directional ? 0.0f : 1.0f;
            block.dir[n][3] = l.type == static_cast<int>(LightType::Spot) ? l.spot : -2.0f;
            ++n;
        }
        lightCount = n;
        glBindBuffer(GL_UNIFORM_BUFFER, lightsUbo);
        glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
        uploadedLights = chosenLights;
        lightsUploaded = true;
    }

    // Fog as the frame block carries it; the mode picks the program variant.
    void SetFog(const RenderSettingsData& s, bool on) {
        // The modes match the shader's FOG_MODE: 0 none, 1 linear, 2 exponential, 3 exponential
        // squared. Clamping keeps other values from spilling into the next digit of the variant
        // key.
        fogMode = on && s.fog ? std::clamp(static_cast<int>(s.fogMode), 0, 3) : 0;
        // Turns (end - depth) / (end - start) into one multiplication and one subtraction. Start
        // 10 and end 60 give scale 0.02 and offset 1.2, so depth 35 keeps 1.2 - 0.7 = 0.5 of the
        // surface colour. The lower limit avoids dividing by zero when both distances are equal.
        float scale = 1.0f / std::max(s.fogEndDistance - s.fogStartDistance, 1e-4f);
        float fog[4] = {s.fogDensity, scale, s.fogEndDistance * scale, 0.0f};
        float color[4] = {s.fogColor.r, s.fogColor.g, s.fogColor.b, 1.0f};
        // Only the numbers live in the buffer. Turning fog on or off just changes fogMode, and so
        // the program, without an upload.
        if (std::equal(fog, fog + 4, frame.fog) && std::equal(color, color + 4, frame.fogColor)) return;
        std::copy_n(fog, 4, frame.fog);
        std::copy_n(color, 4, frame.fogColor);
        glBindBuffer(GL_UNIFORM_BUFFER, frameUbo);
        glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    }

    // Takes each of the renderer's parts out of its batch and leaves the batch to be rebuilt or
    // erased later in the same update. The renderer pointer is only compared, never followed, so
    // this also works for one that no longer exists.
    void Unbatch(const Renderer* r, Resting& rec) {
        for (size_t i = 0; i < rec.batchOf.size(); ++i) {
            Batch* b = rec.batchOf[i];
            if (!b) continue;
            auto& m = b->members;
            m.erase(std::remove(m.begin(), m.end(), std::make_pair(r, static_cast<int>(i))), m.end());
            b->dirty = true;
        }
        rec.batchOf.clear();
    }

    void JoinBatches(const Renderer* r, Resting& rec, const Bounds& bounds) {
        // Filled with nulls before anything can return, so the list is no longer empty and
        // UpdateBatches does not try again until the renderer changes. A null part keeps its own
        // draw.
        rec.batchOf.assign(rec.colors.size(), nullptr);
        Vector3 c = bounds.center();
        BatchKey key{};
        key.layer = rec.layer;
        Reaching(bounds, key.lights);
        if (key.lights.size() > static_cast<size_t>(kMaxLights)) return;  // it takes the nearest, on its own
        // Floor rather than a cast, which would put centres at -0.5 and 0.5 into the same cell.
        // With cells of 8, x = 12.3 falls in cell 1 and x = -0.5 in cell -1. A part is filed by
        // its centre, so it may stick out of the cell; the batch's bounds allow for that.
        for (int k = 0; k < 3; ++k) key.cell[k] = static_cast<int>(std::floor(c[k] / kBatchCell));
        for (size_t i = 0; i < rec.colors.size(); ++i) {
            const Color& col = rec.colors[i];
            // The same limit as in DrawCamera. If the two differed, a see-through part could be
            // drawn opaque within a batch.
            if (col.a < 0.999f) continue;  // blended back to front, one by one
            key.color[0] = col.r;
            key.color[1] = col.g;
            key.color[2] = col.b;
            key.color[3] = col.a;
            Batch& b = batches[key];
            b.color = col;
            b.layer = rec.layer;
            b.members.emplace_back(r, static_cast<int>(i));
            b.dirty = true;
            rec.batchOf[i] = &b;
        }
    }

    // Writes the members' triangles, already in world space, into one vertex and index buffer,
    // built anew whenever the membership changes. The members have to be alive with a record and a
    // mesh, which holds because UpdateBatches removes stale ones first.
    void RebuildBatch(Batch& b) {
        if (b.gpu.vao) DeleteMesh(b.gpu);
        b.gpu.ranges.clear();
        b.memberBounds.clear();
        b.dirty = false;
        if (b.members.empty()) return;
        std::vector<Vertex> verts;
        std::vector<uint32_t> indices;
        bool first = true;
        for (auto [r, sub] : b.members) {
            auto mesh = r->drawnMesh();
            const Resting& rec = resting.at(r);
            const auto& tris = mesh->subMeshes()[static_cast<size_t>(sub)];
            // The sub-mesh's own vertices, posed as the vertex shader would pose them.
            std::vector<Vertex> own = MeshVertices(*mesh);
            // Maps the mesh's vertex numbers to the batch's, UINT32_MAX meaning not copied yet.
            // Vertices shared by triangles are copied once and those of other sub-meshes not at
            // all: a cube side of 2 triangles brings 4 vertices, not 6 or the whole cube's.
            std::vector<uint32_t> remap(own.size(), UINT32_MAX);
            glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(rec.model)));
            for (size_t t = 0; t + 2 < tris.size(); t += 3) {
                bool valid = true;
                for (size_t c = 0; c < 3; ++c) valid = valid && tris[t + c] >= 0 && static_cast<size_t>(tris[t + c]) < own.size();
                if (!valid) continue;  // a broken triangle is dropped, not the ones after it
                for (size_t c = 0; c < 3; ++c) {
                    auto i = static_cast<size_t>(tris[t + c]);
                    uint32_t& slot = remap[i];
                    if (slot == UINT32_MAX) {
                        Vertex v = own[i];
                        glm::vec4 p = rec.model * glm::vec4(v.pos[0], v.pos[1], v.pos[2], 1.0f);
                        glm::vec3 n = normalMat * glm::vec3(v.normal[0], v.normal[1], v.normal[2]);
                        for (int k = 0; k < 3; ++k) {
                            v.pos[k] = p[k];
                            v.normal[k] = n[k];
                        }
                        slot = static_cast<uint32_t>(verts.size());
                        verts.push_back(v);
                    }
                    indices.push_back(slot);
                }
            }
            Bounds rb = r->bounds();
            b.memberBounds.push_back(rb);
            // Assigned for the first member because b.bounds may still hold the box of an earlier
            // build, which would keep the batch too large after a member left.
            if (first) b.bounds = rb;
            else b.bounds.Encapsulate(rb);
            first = false;
        }
        // Without a range the batch counts as not drawable, and DrawCamera lets the members draw
        // themselves.
        if (indices.empty()) return;
        Fill(b.gpu, verts, indices);
        b.gpu.ranges.push_back({0, static_cast<int>(indices.size())});
    }

    // Follows every mesh renderer from frame to frame: one that kept its pose, mesh and colours
    // long enough (or is marked static) joins the batches, one that changed leaves them.
    void UpdateBatches(RenderWorld& world) {
        // Counts from 1, so a record whose seen is 0 has just been created.
        ++frameNo;
        // Needed before the cameras gather theirs, because JoinBatches asks which lights reach a
        // part.
        GatherLights(world);
        for (Renderer* r : world.renderers()) {
            // Particles are drawn as billboards, and skinned bounds do not follow the pose, so
            // neither could be culled or lit correctly as part of a batch.
            if (dynamic_cast<ParticleSystemRenderer*>(r) || dynamic_cast<SkinnedMeshRenderer*>(r)) continue;
            auto mesh = r->drawnMesh();
            if (!mesh || mesh->vertexCount() == 0) continue;
            glm::mat4 model = r->transform()->localToWorldMatrix().ToGlm();
            const auto& mats = r->sharedMaterials();
            int subs = mesh->subMeshCount();
            // With 3 sub-meshes and 2 materials, 2 are drawn; with no material at all, every one
            // is, in magenta. DrawCamera counts the same way, so an index into batchOf means the
            // same sub-mesh there.
            int drawn = mats.empty() ? subs : std::min(subs, static_cast<int>(mats.size()));
            int layer = r->gameObject()->layer();
            Resting& rec = resting[r];
            bool fresh = rec.seen == 0;
            // The cheap tests come first and the matrix last. The sizes have to agree before the
            // loop below may index rec.colors.
            bool same = !fresh && rec.mesh.lock() == mesh && rec.revision == mesh->revision() && rec.layer == layer &&
                        static_cast<int>(rec.colors.size()) == drawn && SameMatrix(rec.model, model);
            for (int i = 0; same && i < drawn; ++i) {
                const auto& m = mats.empty() ? nullptr : mats[static_cast<size_t>(i)];
                same = SameColor(rec.colors[static_cast<size_t>(i)], m ? m->color() : kMissingMaterial);
            }
            rec.seen = frameNo;
            if (same) {
                ++rec.still;
            } else {
                Unbatch(r, rec);
                // The first sight of a renderer is not a change, so a static one can join in that
                // very frame. After a real change it has to rest like all others, which spares a
                // rebuild each frame for something marked static that still moves.
                rec.moved = !fresh;
                rec.model = model;
                rec.mesh = mesh;
                rec.revision = mesh->revision();
                rec.layer = layer;
                rec.colors.clear();
                for (int i = 0; i < drawn; ++i) {
                    const auto& m = mats.empty() ? nullptr : mats[static_cast<size_t>(i)];
                    rec.colors.push_back(m ? m->color() : kMissingMaterial);
                }
                rec.still = 0;
            }
            // The frame of a change sets still to 0 and each equal frame after it adds one, so a
            // moved renderer joins on the 30th frame in which it stayed put.
            bool settled = rec.still >= kSettleFrames || (r->gameObject()->isStatic() && !rec.moved);
            // A mirrored pose winds its faces the other way: it keeps its own draw.
            if (rec.batchOf.empty() && settled && glm::determinant(glm::mat3(model)) > 0) JoinBatches(r, rec, r->bounds());
        }
        // Renderers that left the world, or were skipped above for want of a mesh, were not
        // stamped this frame. They have to go before the rebuilding below, which follows the
        // pointers of the remaining members.
        for (auto it = resting.begin(); it != resting.end();) {
            if (it->second.seen != frameNo) {
                Unbatch(it->first, it->second);
                it = resting.erase(it);
            } else {
                ++it;
            }
        }
        // Done once all joining and leaving is over, so a batch that changed several times is
        // built once. An emptied batch is erased here, when nothing points to it.
        for (auto it = batches.begin(); it != batches.end();) {
            Batch& b = it->second;
            if (b.dirty) RebuildBatch(b);
            if (b.members.empty()) {
                if (b.gpu.vao) DeleteMesh(b.gpu);
                it = batches.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Deletes GL objects, so the context has to be current. Records and batches go together,
    // because the records point into the batches.
    void DropBatches() {
        for (auto& [k, b] : batches)
            if (b.gpu.vao) DeleteMesh(b.gpu);
        batches.clear();
        resting.clear();
    }

    // Draws one camera's view over what earlier cameras left: clear as its flags say, collect and
    // sort the draws, opaque depths, opaque shading, transparent surfaces, particles. Depth writes
    // are on and blending off again at the end, as the next camera and the debug lines expect.
    void DrawCamera(RenderWorld& world, Camera& cam) {
        switch (cam.clearFlags()) {
            case CameraClearFlags::Skybox:
            case CameraClearFlags::SolidColor: {
                Color bg = cam.backgroundColor();
                glClearColor(bg.r, bg.g, bg.b, 1.0f);
                // glClear obeys the depth mask, so with writes off the old depths would stay.
                glDepthMask(GL_TRUE);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case CameraClearFlags::Depth:
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing: break;
        }
        glm::mat4 view = cam.worldToCameraMatrix().ToGlm(), proj = cam.projectionMatrix().ToGlm();
        UploadFrame(view, proj);
        Vector3 eye = cam.transform()->position();
        GatherLights(world);
        Frustum frustum(proj * view);

        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        lit = true;
        SetFog(world.renderSettings(), true);

        std::vector<Deferred> opaque, transparent;
        std::vector<ParticleSystemRenderer*> particles;
        std::vector<int> reaching;
        for (auto& [key, b] : batches) {
            b.split = false;
            // The parts of a batch that is out of view are not drawn singly either: its bounds
            // enclose theirs, so they are out of view too.
            if (b.gpu.ranges.empty() || !cam.DrawsLayer(b.layer) || frustum.Outside(b.bounds)) continue;
            b.lights.clear();
            for (const Bounds& mb : b.memberBounds) {
                reaching.clear();
                Reaching(mb, reaching);
                b.lights.insert(b.lights.end(), reaching.begin(), reaching.end());
            }
            std::sort(b.lights.begin(), b.lights.end());
            b.lights.erase(std::unique(b.lights.begin(), b.lights.end()), b.lights.end());
            // Lights may have moved since the parts joined: two parts reached by 5 different
            // lights each need 10, more than one draw takes. The parts then draw themselves for
            // this camera, each with its own choice of lights.
            if (b.lights.size() > static_cast<size_t>(kMaxLights)) {
                b.split = true;
                continue;
            }
            // The point of the box closest to the eye, found by clamping the eye to it. From the
            // origin, a box with x from 3 to 5 around the axis gives (3, 0, 0), distance 3; an eye
            // inside gives 0. Large floors thus sort by their near edge, not their centre.
            Vector3 near = Vector3::Max(b.bounds.min(), Vector3::Min(eye, b.bounds.max()));
            opaque.push_back({&b.gpu, 0, glm::mat4(1.0f), b.color, Vector3::Distance(eye, near), b.bounds, &b.lights});
        }
        for (Renderer* r : world.renderers()) {
            if (!cam.DrawsLayer(r->gameObject()->layer())) continue;
            if (auto* p = dynamic_cast<ParticleSystemRenderer*>(r)) {
                particles.push_back(p);
                continue;
            }
            auto mesh = r->drawnMesh();
            if (!mesh || mesh->vertexCount() == 0) continue;
            // Skinned bounds do not follow the pose: those are always drawn.
            Bounds bounds = r->bounds();
            if (!dynamic_cast<SkinnedMeshRenderer*>(r) && frustum.Outside(bounds)) continue;
            const GpuMesh* g = Upload(mesh);
            glm::mat4 model = r->transform()->localToWorldMatrix().ToGlm();
            const auto& mats = r->sharedMaterials();
            int subs = static_cast<int>(g->ranges.size());
            int drawn = mats.empty() ? subs : std::min(subs, static_cast<int>(mats.size()));
            // find rather than [], which would add an empty record. Renderers that UpdateBatches
            // does not follow, such as skinned ones, have none and are always drawn on their own.
            auto rec = resting.find(r);
            const std::vector<Batch*>* batchOf = rec != resting.end() ? &rec->second.batchOf : nullptr;
            for (int i = 0; i < drawn; ++i) {
                if (batchOf && static_cast<size_t>(i) < batchOf->size()) {
                    const Batch* b = (*batchOf)[static_cast<size_t>(i)];
                    if (b && !b->split && !b->gpu.ranges.empty()) continue;  // drawn with its batch
                }
                Color c = mats.empty() || !mats[static_cast<size_t>(i)] ? kMissingMaterial : mats[static_cast<size_t>(i)]->color();
                // See-through parts are kept out of the opaque list, where they would write depth
                // and hide what should show through them.
                if (c.a < 0.999f) {
                    transparent.push_back({g, i, model, c, Vector3::Distance(eye, r->transform()->position()), bounds});
                    continue;
                }
                Vector3 near = Vector3::Max(bounds.min(), Vector3::Min(eye, bounds.max()));
                opaque.push_back({g, i, model, c, Vector3::Distance(eye, near), bounds});
            }
        }
        // Nearest first, so that the depth test spares the shading of what lies behind.
        std::stable_sort(opaque.begin(), opaque.end(),
                         [](const Deferred& a, const Deferred& b) { return a.distance < b.distance; });
        // Depths first with a shader that shades nothing, so that the lights are worked out
        // once a pixel rather than once for every surface drawn over it.
        depthOnly = true;
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        for (auto& d : opaque) DrawSub(*d.gpu, d.submesh, d.model, d.color);
        depthOnly = false;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The depths are final after the first pass. The shaded pass only compares, and just the
        // front surface passes, because its depth is equal; this needs the GL_LEQUAL set in
        // Render.
        glDepthMask(GL_FALSE);
        for (auto& d : opaque) {
            if (d.lights) UseLights(*d.lights);
            else UseLightsFor(d.bounds);
            DrawSub(*d.gpu, d.submesh, d.model, d.color);
        }

        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        // Blending depends on the order, so the farthest comes first. The distance is taken to the
        // transform's position, and equal distances keep the renderers' order from frame to frame.
        std::stable_sort(transparent.begin(), transparent.end(),
                         [](const Deferred& a, const Deferred& b) { return a.distance > b.distance; });
        for (auto& d : transparent) {
            UseLightsFor(d.bounds);
            DrawSub(*d.gpu, d.submesh, d.model, d.color);
        }

        // Particles: unlit billboards facing the camera.
        glDisable(GL_CULL_FACE);
        // Select reads this: the particles get an unlit variant, but still with the fog set for
        // this camera.
        lit = false;
        std::vector<Vertex> quads;
        Vector3 right = cam.transform()->right(), up = cam.transform()->up(), facing = -cam.transform()->forward();
        for (ParticleSystemRenderer* r : particles) {
            ParticleSystem* ps = r->particleSystem();
            if (!ps) continue;
            bool worldSpace = ps->main().simulationSpace == ParticleSystemSimulationSpace::World;
            auto mat = r->sharedMaterial();
            Color tint = mat ? mat->color() : Color::white;
            for (const Particle& p : ps->particles()) {
                // Particles simulated in local space follow their renderer's transform;
                // world-space ones already hold their final position.
                Vector3 c = worldSpace ? p.position : r->transform()->TransformPoint(p.position);
                float h = p.startSize * 0.5f, a = p.rotation() * Mathf::Deg2Rad;
                // The half-size axes of the quad, turned within the camera plane. For size 2 and
                // 90 degrees, rr becomes up and uu becomes minus right: the same square, a quarter
                // turn on.
                Vector3 rr = (right * std::cos(a) + up * std::sin(a)) * h, uu = (up * std::cos(a) - right * std::sin(a)) * h;
                Color col = p.startColor * tint;
                Vector3 q[4] = {c - rr - uu, c - rr + uu, c + rr + uu, c + rr - uu};
                // Two triangles over the corners, 0-1-2 and 0-2-3. There is no index buffer here,
                // so the corners 0 and 2 are written twice.
                for (int k : {0, 1, 2, 0, 2, 3}) quads.push_back(MakeVertex(q[k], facing, col));
            }
        }
        DrawDynamic(quads, GL_TRIANGLES);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Draws the lines in two passes, first those tested against the depths in the buffer, then
    // those that show through everything. It relies on the frame block holding the wanted camera,
    // which Render uploads just before.
    void DrawDebugLines(RenderWorld& world) {
        if (world.debugLines().empty()) return;
        lit = false;
        // Chooses the variant without fog, so that distant lines keep their colour.
        SetFog(world.renderSettings(), false);
        glDisable(GL_CULL_FACE);
        for (bool depth : {true, false}) {
            std::vector<Vertex> verts;
            for (const DebugLine& l : world.debugLines())
                if (l.depthTest == depth) {
                    verts.push_back(MakeVertex(l.start, Vector3::up, l.color));
                    verts.push_back(MakeVertex(l.end, Vector3::up, l.color));
                }
            if (depth) glEnable(GL_DEPTH_TEST);
            else glDisable(GL_DEPTH_TEST);
            DrawDynamic(verts, GL_LINES);
        }
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type. It deletes no GL objects; Shutdown has to do that
// while the context exists.
GlRenderer::~GlRenderer() = default;

// Needs a current context. On false, programs stays empty, and Render then draws nothing.
bool GlRenderer::Init(std::string* error) {
    const GLubyte* name = glGetString(GL_RENDERER);
    rendererName_ = name ? reinterpret_cast<const char*>(name) : "OpenGL";
    Impl& m = *impl_;
    // The plainest lit variant proves the context takes the shaders; the rest share their text.
    GLuint p = Impl::Link(true, 0, 1, 0, error);
    if (!p) return false;
    Impl::Program prog;
    prog.id = p;
    prog.uModel = glGetUniformLocation(p, "uModel");
    prog.uNormalMat = glGetUniformLocation(p, "uNormalMat");
    prog.uColor = glGetUniformLocation(p, "uColor");
    // 1010 is the key Select works out for lit, no fog, one light and no spot, so the first such
    // draw finds this program instead of building it again.
    m.programs[1000 + 10] = prog;
    glGenBuffers(1, &m.frameUbo);
    glGenBuffers(1, &m.lightsUbo);
    glBindBuffer(GL_UNIFORM_BUFFER, m.frameUbo);
    glBufferData(GL_UNIFORM_BUFFER, sizeof m.frame, &m.frame, GL_STREAM_DRAW);
    Impl::LightsBlock none{};
    glBindBuffer(GL_UNIFORM_BUFFER, m.lightsUbo);
    glBufferData(GL_UNIFORM_BUFFER, sizeof none, &none, GL_STREAM_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    return true;
}

// Deletes all GL objects and forgets their names, so it can be called twice or after a failed
// Init. The emptied program map also makes a later Render return at once. The context has to be
// current still.
void GlRenderer::Shutdown() {
    Impl& m = *impl_;
    for (auto& [k, g] : m.meshes) m.DeleteMesh(g);
    m.meshes.clear();
    m.DropBatches();
    if (m.dynVao) glDeleteVertexArrays(1, &m.dynVao);
    if (m.dynVbo) glDeleteBuffers(1, &m.dynVbo);
    m.dynVao = m.dynVbo = 0;
    m.DeleteFbo();
    for (auto& [key, prog] : m.programs)
        if (prog.id) glDeleteProgram(prog.id);
    m.programs.clear();
    m.current = nullptr;
    if (m.frameUbo) glDeleteBuffers(1, &m.frameUbo);
    if (m.lightsUbo) glDeleteBuffers(1, &m.lightsUbo);
    m.frameUbo = m.lightsUbo = 0;
}

// Draws one whole frame into the back buffer, without swapping it. A zero size, as a minimised
// window may report, draws nothing. The order matters: stale meshes go first, the caches are reset
// before anything binds, and the batches are updated before a camera uses them.
void GlRenderer::Render(RenderWorld& world, int width, int height, int samples) {
    Impl& m = *impl_;
    if (m.programs.empty() || width <= 0 || height <= 0) return;
    m.Prune();
    GLuint target = samples > 0 ? m.EnsureFbo(width, height, samples) : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Less or equal, because the shaded pass meets the very depths that the depth pass wrote; a
    // strict less would reject every opaque surface.
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // Other code, such as the overlay, binds its own objects between frames, so what was
    // remembered about the context is forgotten. The uniform values kept in each Program stay
    // valid, since they belong to the program object and not to the context's bindings.
    m.boundVao = Impl::kNoVao;
    m.frontFace = 0;
    m.current = nullptr;
    const RenderSettingsData& s = world.renderSettings();
    Color ambient = s.ambientLight * s.ambientIntensity;
    // Only stored here; each camera's UploadFrame sends it along with the matrices.
    m.frame.ambient[0] = ambient.r;
    m.frame.ambient[1] = ambient.g;
    m.frame.ambient[2] = ambient.b;
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m.frameUbo);
    glBindBufferBase(GL_UNIFORM_BUFFER, 1, m.lightsUbo);
    // Once a frame, not once a camera: otherwise a scene with two cameras would count its rest
    // twice as fast.
    m.UpdateBatches(world);

    Camera* last = nullptr;
    for (Camera* cam : world.CamerasByDepth()) {
        m.DrawCamera(world, *cam);
        last = cam;
    }
    // The main camera is preferred for the debug lines; without one, the camera drawn last is
    // used.
    if (Camera* main = Camera::main()) last = main;
    if (last) {
        glm::mat4 view = last->worldToCameraMatrix().ToGlm(), proj = last->projectionMatrix().ToGlm();
        m.UploadFrame(view, proj);
        m.DrawDebugLines(world);
    }

    if (target) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Copying from the multisampled buffer into the window's averages the samples. Both
        // rectangles have to be the same size for that, which is why the buffer is rebuilt when
        // the window changes.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    // Counter-clockwise is GL's default. It is put back together with the empty bindings, so that
    // the overlay starts from a plain state.
    glFrontFace(GL_CCW);
    glEnable(GL_DEPTH_TEST);
}

// Reads the window's back buffer, so it has to be called after drawing and before the swap.
// Returns false with the reason in error, if given, for an empty size, a failed read or a file
// that cannot be written.
bool GlRenderer::SaveBackBufferPng(const std::string& path, int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "nothing to save (empty window)";
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    // Empties GL's error queue, so that an error found after the read belongs to the read.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // By default GL pads each row to a multiple of 4 bytes. At width 1366 a row has 4098 bytes and
    // would take 4100, shifting the picture and running past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        if (error) *error = "reading the frame failed (GL error " + std::to_string(e) + ")";
        return false;
    }
    // GL rows start at the bottom; image files at the top.
    size_t row = static_cast<size_t>(width) * 3;
    std::vector<unsigned char> flipped(pixels.size());
    // For a height of 720, the first row of the file comes from row 719 of the buffer and the last
    // from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * row), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    if (!stbi_write_png(path.c_str(), width, height, 3, flipped.data(), static_cast<int>(row))) {
        if (error) *error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace Engine
