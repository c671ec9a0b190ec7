#include "engine/render/GlDraw2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GlApi.h"
#include "engine/render/TextLayout.h"

namespace engine {

GlDraw2D::GlDraw2D(std::function<GlProgram*()> program,
                   std::function<unsigned(const Image*)> textureOf,
                   std::function<unsigned(const RenderTexture*)> targetOf)
    : textureOf_(std::move(textureOf)),
      targetOf_(std::move(targetOf)),
      program_(std::move(program)) {
  gl::GenVertexArrays(1, &vao_);
  gl::GenBuffers(1, &vbo_);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  gl::BindVertexArray(0);
}

GlDraw2D::~GlDraw2D() {
  gl::DeleteBuffers(1, &vbo_);
  gl::DeleteVertexArrays(1, &vao_);
}

void GlDraw2D::append(const Vertex2D* vertices, std::size_t count, const Image* texture,
                      const RenderTexture* target) {
  if (count == 0)
    return;
  bool clipped = !clips_.empty();
  Rect clip = clipped ? clips_.back() : Rect{};
  // A camera's target may hold any alpha.
  bool opaque =
      !target && (!texture || texture->opaque()) &&
      std::all_of(vertices, vertices + count, [](const Vertex2D& v) { return v.color.a >= 1.0f; });
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().target != target ||
      runs_.back().clipped != clipped || runs_.back().opaque != opaque ||
      !(runs_.back().clip == clip)) {
    runs_.push_back({texture, target, clipped, opaque, clip, vertices_.size(), 0});
  }
  vertices_.insert(vertices_.end(), vertices, vertices + count);
  runs_.back().count += count;
}

void GlDraw2D::triangles(const std::vector<Vertex2D>& vertices, const Image* texture) {
  append(vertices.data(), vertices.size() - vertices.size() % 3, texture);
}

void GlDraw2D::targetTriangles(const std::vector<Vertex2D>& vertices, const RenderTexture* target) {
  std::vector<Vertex2D> flipped(vertices.begin(), vertices.end() - vertices.size() % 3);
  // The 2D shader turns pictures upright; a target's rows already start at the bottom.
  for (Vertex2D& v : flipped)
    v.uv.y = 1.0f - v.uv.y;
  append(flipped.data(), flipped.size(), nullptr, target);
}

void GlDraw2D::text(const std::string& utf8, const Rect& box, const TextStyle& style) {
  TextLayout layout(utf8, style, style.wrap ? box.width : 0.0f, fonts_);
  for (const auto& placed : layout.place(box, style.anchor)) {
    const FontAtlas::Glyph& g =
        fonts_.glyph(placed.glyph.codepoint, placed.glyph.size, placed.glyph.bold);
    if (!g.page)
      continue;
    // Bitmaps are made at whole pixel sizes; scale them to the asked size.
    float scale = placed.glyph.size / std::max(1.0f, std::round(placed.glyph.size));
    float w = g.width * scale;
    float h = g.height * scale;
    // Centre the font's cell in the line's cell, then the inked part in the font's cell.
    float cellTop =
        std::round(placed.position.y - (placed.lineHeight - g.cellHeight * scale) * 0.5f);
    float left = std::round(placed.position.x) + g.left * scale;
    float top = cellTop - g.top * scale;
    float pageW = static_cast<float>(g.page->width());
    float pageH = static_cast<float>(g.page->height());
    float u0 = g.x / pageW, u1 = (g.x + g.width) / pageW;
    float vTop = 1.0f - g.y / pageH, vBottom = 1.0f - (g.y + g.height) / pageH;
    Color c = placed.glyph.color;
    Vertex2D quad[6] = {
        {{left, top - h}, {u0, vBottom}, c}, {{left + w, top - h}, {u1, vBottom}, c},
        {{left + w, top}, {u1, vTop}, c},    {{left, top - h}, {u0, vBottom}, c},
        {{left + w, top}, {u1, vTop}, c},    {{left, top}, {u0, vTop}, c}};
    append(quad, 6, g.page);
  }
}

Vec2 GlDraw2D::measureText(const std::string& utf8, const TextStyle& style, float wrapWidth) {
  return TextLayout(utf8, style, wrapWidth, fonts_).size();
}

void GlDraw2D::pushClip(const Rect& rect) {
  // Nested clips intersect.
  clips_.push_back(clips_.empty() ? rect : Rect::intersection(rect, clips_.back()));
}

void GlDraw2D::popClip() {
  if (!clips_.empty())
    clips_.pop_back();
}

void GlDraw2D::flush(int width, int height) {
  clips_.clear();
  GlProgram* program = runs_.empty() ? nullptr : program_();
  if (!program) {
    vertices_.clear();
    runs_.clear();
    return;
  }
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_BLEND);
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program->use();
  program->set("uScreen", static_cast<float>(width), static_cast<float>(height));
  program->set("uTex", 0);
  gl::BindVertexArray(vao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex2D)),
                 vertices_.data(), GL_STREAM_DRAW);
  gl::ActiveTexture(GL_TEXTURE0);
  for (const Run& run : runs_) {
    if (run.clipped) {
      gl::Enable(GL_SCISSOR_TEST);
      gl::Scissor(static_cast<GLint>(std::floor(run.clip.x)),
                  static_cast<GLint>(std::floor(run.clip.y)),
                  static_cast<GLsizei>(std::ceil(run.clip.width)),
                  static_cast<GLsizei>(std::ceil(run.clip.height)));
    } else {
      gl::Disable(GL_SCISSOR_TEST);
    }
    if (run.opaque)
      gl::Disable(GL_BLEND);
    else
      gl::Enable(GL_BLEND);
    gl::BindTexture(GL_TEXTURE_2D, run.target ? targetOf_(run.target) : textureOf_(run.texture));
    gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
  }
  gl::Disable(GL_SCISSOR_TEST);
  gl::BindVertexArray(0);
  vertices_.clear();
  runs_.clear();
  fonts_.frameDrawn();
}

}  // namespace engine
