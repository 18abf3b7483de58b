/*
 * Turns a frame's collected vertices and batches into OpenGL ES 2 draw calls, either in the window
 * or in an off-screen texture whose pixels are read back. Both paths clear if needed and then go
 * through submit(), which uploads the vertices once and walks the batches in order, changing GL
 * state only where a batch differs from the one before. Shader programs and the two buffers are
 * shared by all frames: the first submit() makes them and release() drops them, after which the
 * next submit() makes them anew. Colours are premultiplied throughout until capture() straightens
 * them.
 */
#include "engine/draw/Gpu.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Log.h"

namespace engine::gpu {
namespace {

// Positions arrive in target pixels from the lower left and are mapped to GL's -1 to 1: on a
// target 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec2 a_maskCoord;
uniform vec2 u_target;
varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_maskCoord;
void main() {
    gl_Position = vec4(a_position / u_target * 2.0 - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_maskCoord = a_maskCoord;
})";

// One source for all variants, chosen by the defines put before it. The mask's alpha goes through
// a linear ramp: with gain 2 and bias -0.5, alpha 0.25 gives 0 and 0.75 gives 1. `inside` is zero
// where a mask coordinate leaves 0 to 1, since the sample would there come from a neighbour on the
// atlas. The mask scales alpha along with the colour, which keeps the result premultiplied.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform vec2 u_ramp;
uniform vec4 u_maskArea;
varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_maskCoord;
void main() {
#if defined(FLAT)
    vec4 color = v_color;
#elif defined(COVERAGE)
    vec4 color = v_color * texture2D(u_texture, v_texCoord).a;
#elif defined(GRAY)
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec4 color = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
#else
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
#endif
#ifdef MASKED
    vec2 inside = step(abs(v_maskCoord - 0.5), vec2(0.5));
    vec2 inAtlas = u_maskArea.xy + v_maskCoord * u_maskArea.zw;
    color *= clamp(texture2D(u_mask, inAtlas).a * u_ramp.x + u_ramp.y, 0.0, 1.0) * inside.x * inside.y;
#endif
    gl_FragColor = color;
})";

enum Attribute : GLuint { kPosition, kColor, kTexCoord, kMaskCoord };

/// The most that 16-bit indices can reach.
constexpr size_t kMaxQuads = 65536 / 4;

// A uniform that the variant does not use has location -1, which GL ignores when it is set.
struct Program {
    GLuint id;
    GLint target;
    GLint ramp;
    GLint maskArea;
};

// By kind, then unmasked and masked. The keys view the literals in kKinds, and a map's entries
// stay in place, so DrawState may hold pointers to them.
std::map<std::string_view, std::array<Program, 2>> programs;
GLuint vertexBuffer = 0;
GLuint indexBuffer = 0;

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached, so it goes when its program is
    // deleted.
    glDeleteShader(shader);
}

Program link(const std::string& defines) {
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, kVertexShader);
    attachShader(id, GL_FRAGMENT_SHADER, defines + kFragmentShader);
    // Locations take effect at linking, so they are bound before it; being the same in every
    // variant, they let the vertex attributes stay set when the program changes.
    glBindAttribLocation(id, kPosition, "a_position");
    glBindAttribLocation(id, kColor, "a_color");
    glBindAttribLocation(id, kTexCoord, "a_texCoord");
    glBindAttribLocation(id, kMaskCoord, "a_maskCoord");
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // A source that does not compile shows up here too, as its program cannot link. The id is
    // returned all the same and is not zero, so variant() does not try again with each batch.
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(id, reason.size() - 1, nullptr, reason.data());
        log::warn(std::string("a shader does not build: ") + reason.data());
    }
    // glUniform1i acts on the program in use. The mask is read from texture unit 1; u_texture
    // keeps its initial value, unit 0.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "u_mask"), 1);
    return {id, glGetUniformLocation(id, "u_target"), glGetUniformLocation(id, "u_ramp"),
            glGetUniformLocation(id, "u_maskArea")};
}

// programFor() picks by position, so the order matters. The shader does not test for PICTURE,
// which takes its last branch.
constexpr std::array<std::string_view, 4> kKinds = {"FLAT", "COVERAGE", "GRAY", "PICTURE"};

Program& variant(std::string_view kind, bool masked) {
    Program& program = programs[kind][masked];
    if (!program.id) program = link("#define " + std::string(kind) + (masked ? "\n#define MASKED\n" : "\n"));
    return program;
}

/// Every variant is built with the first frame: building one costs about a millisecond, which a screen's first
/// opening would otherwise wait for.
void buildPrograms() {
    if (!programs.empty()) return;
    for (const std::string_view kind : kKinds) {
        for (const bool masked : {false, true}) variant(kind, masked);
    }
}

/// The variant of the shader that a batch needs.
const Program& programFor(const Renderer::Batch& batch) {
    // Coverage is tested before gray, so a coverage texture keeps its paint colour even in a gray
    // batch.
    const std::string_view kind = !batch.texture                ? kKinds[0]
                                  : batch.texture->isCoverage() ? kKinds[1]
                                  : batch.gray                  ? kKinds[2]
                                                                : kKinds[3];
    return variant(kind, batch.mask.texture != nullptr);
}

void bindBuffers() {
    if (!indexBuffer) {
        std::vector<GLushort> indices;
        for (size_t first = 0; first < kMaxQuads * 4; first += 4) {
            // Two triangles for each quad: the second quad gives 4, 5, 6 and 4, 6, 7. The last
            // corner is 65535, the largest GLushort.
            for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
        }
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

// Moves vertex 0 to the given quad's first corner, as ES 2 draw calls take no base vertex. The
// offsets refer to the buffer bound to GL_ARRAY_BUFFER, so bindBuffers() must come first.
void pointAttributesAt(size_t firstQuad) {
    using Vertex = Renderer::Vertex;
    const auto point = [firstQuad](Attribute attribute, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Colour bytes are normalised, so that 255 reaches the shader as 1.0; floats pass
        // unchanged.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(firstQuad * 4 * sizeof(Vertex) + offset));
    };
    point(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texture));
    point(kMaskCoord, 2, GL_FLOAT, offsetof(Vertex, mask));
}

/// What the batch before left set, so that a batch changes only what differs: each change costs the software renderer
/// several microseconds before it draws anything.
struct DrawState {
    const Program* program = nullptr;
    // Empty until the first batch, which therefore sets blending and scissor whatever GL held
    // before.
    std::optional<bool> blended;
    std::optional<Rect> scissor;
};

void applyState(const Renderer::Batch& batch, Size target, DrawState& state) {
    const Program& program = programFor(batch);
    if (state.program != &program) {
        glUseProgram(program.id);
        // Uniforms belong to a program, so each change of program sets the size again. As every
        // submit() starts with a fresh DrawState, a size left from another target is not used.
        glUniform2f(program.target, target.width, target.height);
        state.program = &program;
    }
    if (batch.mask.texture) {
        glUniform2f(program.ramp, batch.mask.gain, batch.mask.bias);
        // The mask's coordinates span its own picture, which may lie on a shared atlas.
        Texture* stencil = batch.mask.texture;
        const Size atlas = stencil->atlas()->size();
        const Point place = stencil->placeInAtlas();
        glUniform4f(program.maskArea, place.x / atlas.width, place.y / atlas.height,
                    stencil->size().width / atlas.width, stencil->size().height / atlas.height);
        glActiveTexture(GL_TEXTURE1);
        batch.mask.texture->bind();
        // Back to unit 0, or the batch's own picture would be bound over the mask.
        glActiveTexture(GL_TEXTURE0);
    }
    if (batch.texture) batch.texture->bind();
    if (state.blended != batch.blended) {
        batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        state.blended = batch.blended;
    }
    if (state.scissor != batch.scissor) {
        const Rect& clip = batch.scissor;
        glScissor(static_cast<GLint>(clip.left()), static_cast<GLint>(clip.bottom()),
                  static_cast<GLsizei>(clip.size.width), static_cast<GLsizei>(clip.size.height));
        state.scissor = clip;
    }
}

void clear(bool transparent) {
    glClearColor(0, 0, 0, transparent ? 0 : 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void submit(const Renderer& frame, Size target) {
    buildPrograms();
    glViewport(0, 0, static_cast<GLsizei>(target.width), static_cast<GLsizei>(target.height));
    // For premultiplied colours. Additive paint has alpha 0, so it leaves what lies below whole
    // and adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    bindBuffers();
    const auto& vertices = frame.vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Renderer::Vertex)), vertices.data(),
                 GL_STREAM_DRAW);

    // The attributes point at the start of a run of kMaxQuads quads, which the index buffer covers whole;
    // a batch inside the run is drawn from its place in the index buffer.
    DrawState state;
    std::optional<size_t> run;
    size_t next = 0;
    for (const Renderer::Batch& batch : frame.batches()) {
        applyState(batch, target, state);
        // A batch may cross runs: 1000 quads from quad 16000 on are drawn as 384 in the run at 0,
        // then as 616 in the run at 16384, from the start of the index buffer.
        for (const size_t end = next + batch.quads; next < end;) {
            const size_t start = next / kMaxQuads * kMaxQuads;
            if (run != start) pointAttributesAt(start);
            run = start;
            const size_t count = std::min(end, start + kMaxQuads) - next;
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>((next - start) * 6 * sizeof(GLushort)));
            next += count;
        }
    }
    // glClear obeys the scissor, so leaving the test on would confine the next clear to the last
    // batch's clip.
    glDisable(GL_SCISSOR_TEST);
}

/// GL gives premultiplied pixels with the bottom row first.
void straighten(Image& image) {
    const ptrdiff_t pitch = image.width * 4;
    // Swaps rows from both ends inwards; the middle row of an odd height stays where it is.
    for (auto top = image.rgba.begin(), bottom = image.rgba.end() - pitch; top < bottom;
         top += pitch, bottom -= pitch) {
        std::swap_ranges(top, top + pitch, bottom);
    }
    for (size_t at = 0; at < image.rgba.size(); at += 4) {
        const int alpha = image.rgba[at + 3];
        // Alpha 0 would divide by zero, and 255 changes nothing. Otherwise 64 at alpha 128 becomes
        // 127. Additive light can leave a channel above its alpha, hence the limit of 255.
        if (alpha == 0 || alpha == 255) continue;
        for (size_t i = at; i < at + 3; ++i)
            image.rgba[i] = static_cast<uint8_t>(std::min(255, image.rgba[i] * 255 / alpha));
    }
}

}  // namespace

void present(const Renderer& frame, Size window, const Rect& viewport) {
    // Clearing is spared only when the frame is covered and its viewport has the window's size;
    // otherwise old pixels could show through or beside it.
    if (!frame.isCovered() || viewport.size != window) clear(false);
    submit(frame, window);
}

Image capture(const Renderer& frame, Size target, bool transparent) {
    Image image{static_cast<int>(target.width), static_cast<int>(target.height), {}};
    // Sizes are cut to whole pixels first, so a side below one pixel gives an empty image before
    // any GL object is made.
    if (image.width <= 0 || image.height <= 0) return {};
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);

    GLuint texture = 0;
    GLuint framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool usable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (usable) {
        clear(transparent);
        submit(frame, target);
        // Rows of four-byte pixels meet GL's default pack alignment of 4, so they arrive without
        // padding and fill `rgba` exactly.
        glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
        straighten(image);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    if (usable) return image;
    log::warn("no off-screen target can be made");
    return {};
}

// Emptying the map and zeroing the handles is what makes buildPrograms() and bindBuffers() start
// again; a second call in a row finds nothing to free.
void release() {
    for (const auto& [kind, variants] : std::exchange(programs, {})) {
        for (const Program& program : variants) glDeleteProgram(program.id);
    }
    for (GLuint* buffer : {&vertexBuffer, &indexBuffer}) {
        if (*buffer) glDeleteBuffers(1, buffer);
        *buffer = 0;
    }
}

}  // namespace engine::gpu
