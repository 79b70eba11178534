/*
 * drawFrame clears the output and hands over to drawList, which can also be called alone to draw
 * over an existing picture. drawList uploads the vertices, lets _groups join the batches, uploads
 * the joined indices and issues one draw call for each group whose texture is available. build
 * makes the program, vertex array and buffers, and _program stays 0 unless linking succeeds, which
 * drawList takes as the sign to draw nothing. contextLost and contextRestored bracket the time in
 * which no GL object is valid; _lost guards drawing and the destructor in between.
 */
#include "engine/web/render/WebRenderer.h"

#include "engine/core/base/Log.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/Texture2D.h"

#include <GLES3/gl3.h>
#include <cstddef>

namespace plume {
namespace {

// designScale is 2 / design size, so the design's range becomes -1..1. In a design 800 wide, x =
// 400 gives 400 * 0.0025 - 1 = 0 and x = 800 gives 1.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 designScale;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position * designScale - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D image;
uniform bool textured;
out vec4 fragColor;
void main() {
    fragColor = textured ? texture(image, vUv) * vColor : vColor;
}
)";

// Returns 0 on failure, after logging the driver's message and deleting the shader, so build can
// test the result as a flag.
unsigned compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        log("a shader of the picture does not build: %s", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void setBlend(BlendMode mode) {
    if (mode == BlendMode::Additive) {
        // The destination's alpha is kept, as the desktop renderer's additive mode keeps it.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha has its own source factor of one, so that a half-transparent sprite over an opaque
        // background leaves alpha at 0.5 + 1 * 0.5 = 1. With GL_SRC_ALPHA there it would fall to
        // 0.75 and the page could show through the canvas.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// glClear obeys the scissor box but not the viewport, which is why drawFrame limits the background
// with a scissor.
void clearTo(Color4B c) {
    glClearColor(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

WebRenderer::WebRenderer() {
    build();
}

WebRenderer::~WebRenderer() {
    // The names died with the context and contextLost has zeroed them. If build failed early they
    // are still 0, which the GL delete calls ignore.
    if (_lost) {
        return;
    }
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_program);
}

bool WebRenderer::build() {
    _program = 0;
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment) {
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The linked program keeps what it needs, so the shaders are only marked here and go when the
    // program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[512] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        log("the picture's shaders do not link: %s", text);
        glDeleteProgram(program);
        return false;
    }
    _program = program;
    _scaleLocation = glGetUniformLocation(program, "designScale");
    _texturedLocation = glGetUniformLocation(program, "textured");
    _samplerLocation = glGetUniformLocation(program, "image");

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The index buffer binding is stored in the vertex array, so drawList gets it back by binding
    // the array. The GL_ARRAY_BUFFER binding is not stored there; each glVertexAttribPointer call
    // below captures it instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, color)));
    glBindVertexArray(0);
    return true;
}

void WebRenderer::contextLost() {
    _lost = true;
    // The names are dropped without delete calls, because the objects behind them no longer exist.
    _program = 0;
    _vertexArray = 0;
    _vertexBuffer = 0;
    _indexBuffer = 0;
    _textures.forgetAll();
}

// The new context must be current, since build calls GL at once. If it fails, _program stays 0 and
// isReady() reports it.
void WebRenderer::contextRestored() {
    _lost = false;
    _textures.forgetAll();
    build();
}

void WebRenderer::drawFrame(const DrawList& list, Size designSize, Size output, Color4B background) {
    _drawCalls = 0;
    if (_lost || output.width <= 0.f || output.height <= 0.f) {
        return;
    }
    const Letterbox box = Letterbox::fit(designSize, output);
    glViewport(0, 0, static_cast<GLsizei>(output.width), static_cast<GLsizei>(output.height));
    // A scissor left on by other code would keep the clear from reaching the whole output.
    glDisable(GL_SCISSOR_TEST);
    if (!box.hasBars()) {
        clearTo(background);
    } else {
        // The bar colour covers the whole output first, then the scissored clear replaces the
        // picture's part. Both happen before _program is looked at, so the background appears even
        // when the shaders did not build.
        clearTo(_barColor);
        const Rect picture = box.picture();
        glEnable(GL_SCISSOR_TEST);
        // glScissor counts y from the bottom edge while the picture's rectangle counts from the
        // top, hence height minus minY minus picture height. drawList does the same for its
        // viewport.
        glScissor(static_cast<GLint>(picture.getMinX()),
                  static_cast<GLint>(output.height - picture.getMinY() - picture.size.height),
                  static_cast<GLsizei>(picture.size.width), static_cast<GLsizei>(picture.size.height));
        clearTo(background);
        glDisable(GL_SCISSOR_TEST);
    }
    drawList(list, designSize, output);
}

void WebRenderer::drawList(const DrawList& list, Size designSize, Size output) {
    _drawCalls = 0;
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    if (_lost || !_program || vertices.empty() || indices.empty() || designSize.width <= 0.f ||
        designSize.height <= 0.f) {
        return;
    }
    const Letterbox box = Letterbox::fit(designSize, output);
    const Rect picture = box.picture();
    if (picture.size.width <= 0.f || picture.size.height <= 0.f) {
        return;
    }
    // The viewport is the picture: clip space's -1..1 is the design's edge, so geometry beyond it
    // (birds flying in) is cut there and never reaches the bars.
    glViewport(static_cast<GLint>(picture.getMinX()),
               static_cast<GLint>(output.height - picture.getMinY() - picture.size.height),
               static_cast<GLsizei>(picture.size.width), static_cast<GLsizei>(picture.size.height));
    glUseProgram(_program);
    glUniform2f(_scaleLocation, 2.f / designSize.width, 2.f / designSize.height);
    glUniform1i(_samplerLocation, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vertexArray);
    // Binding the vertex array does not restore this binding, and without it glBufferData would
    // write to whichever buffer was bound last.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    if (_plain) {
        _groups.build(list, {}, false);
    } else {
        // textureFor has to come before isOpaque: it loads an image on first use, and isOpaque
        // answers false for one not yet loaded. Additive batches are excluded because they need
        // the destination's colour.
        _groups.build(list, [&](const DrawBatch& batch) {
            return batch.texture && batch.blend == BlendMode::Alpha && _textures.textureFor(*batch.texture) &&
                   _textures.isOpaque(*batch.texture) && BatchGroups::drawsAtFullAlpha(list, batch);
        });
    }
    // The groups' indices one after the other, so each group is one range of the index buffer.
    _joinedIndices.clear();
    _groupStarts.clear();
    for (const BatchGroups::Group& group : _groups.groups()) {
        _groupStarts.push_back(_joinedIndices.size());
        _groups.appendIndices(group, indices, _joinedIndices);
    }
    // One closing entry lets each group's length be the next start minus its own. Groups of 6, 12
    // and 6 indices give 0, 6, 18, 24, and the second draws 12 indices from byte 6 * 4 = 24.
    _groupStarts.push_back(_joinedIndices.size());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(_joinedIndices.size() * sizeof(std::uint32_t)),
                 _joinedIndices.data(), GL_STREAM_DRAW);

    bool textured = false;
    bool blending = false;
    // GL's state from earlier drawing is not known here, so the first group drawn sets both the
    // uniform and blending whatever the two flags say.
    bool first = true;
    const auto& groups = _groups.groups();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const BatchGroups::Group& group = groups[g];
        unsigned name = 0;
        if (group.texture) {
            name = _textures.textureFor(*group.texture);
            // A group whose image has no texture is skipped, not drawn in plain colour. Its
            // indices stay in the buffer, and the other groups' ranges still hold because g counts
            // it too. first is left as it was, since no state has been set.
            if (!name) {
                continue;
            }
        }
        const bool wantTexture = name != 0;
        if (first || wantTexture != textured) {
            glUniform1i(_texturedLocation, wantTexture ? 1 : 0);
            textured = wantTexture;
        }
        // An opaque image at full alpha replaces what lies beneath: the same picture, and a
        // rasteriser on the CPU need not read the pixels it covers.
        if (first || blending == group.opaque) {
            if (group.opaque) {
                glDisable(GL_BLEND);
            } else {
                glEnable(GL_BLEND);
            }
            blending = !group.opaque;
        }
        first = false;
        if (wantTexture) {
            // textureFor may bind a texture while uploading it, so the bind belongs after that
            // call and right before the draw.
            glBindTexture(GL_TEXTURE_2D, name);
        }
        // The blend function is set for each blended group, as no flag remembers the last mode.
        if (blending) {
            setBlend(group.blend);
        }
        const std::size_t start = _groupStarts[g];
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_groupStarts[g + 1] - start), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(start) * 4u));
        ++_drawCalls;
    }
    glBindVertexArray(0);
}

} // namespace plume
