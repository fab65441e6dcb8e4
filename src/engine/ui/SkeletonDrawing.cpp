/*
 * Draws a skeleton, given as a frame of page images and textured triangle runs, through Qt Quick's
 * scene graph. The item's updatePaintNode picks one of two paths by graphics API and reuses the
 * node it returned last time. On a GPU, a parent node holds the page textures and keeps one
 * geometry child per run, whose material selects the blend factors. Under the software renderer, a
 * render node copies the runs and later paints them, sending stretches of normal runs through a
 * CPU triangle fill and the others through QPainter. Both paths rebuild their page data only when
 * the frame's pagesGeneration changes, so new pages need a new number.
 */
#include "engine/ui/SkeletonDrawing.h"

#include "engine/ui/PixelArithmetic.h"
#include "engine/ui/RasterPool.h"
#include "engine/ui/TexturedNodes.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterialShader>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace engine::ui {
namespace {

// Blend factors belong to the pipeline, not to uniforms, so this shader sets them per material
// from its blend value.
class SkinShader : public TexturedShader<SkinMaterial> {
 public:
  SkinShader() : TexturedShader(QStringLiteral(":/vorl/shaders/skin.vert.qsb"), QStringLiteral(":/vorl/shaders/skin.frag.qsb")) {
    // Without this flag the scene graph does not call updateGraphicsPipelineState, and the blend
    // modes would have no effect.
    setFlag(UpdatesGraphicsPipelineState);
  }
  bool updateGraphicsPipelineState(RenderState&, GraphicsPipelineState* ps, QSGMaterial* material, QSGMaterial*) override {
    ps->blendEnable = true;
    switch (static_cast<SkinMaterial*>(material)->blend) {
      case SkeletonBlend::Normal:
        // Source colours are premultiplied, so the source factor is One; SrcAlpha would apply
        // alpha twice and darken soft edges.
        ps->srcColor = GraphicsPipelineState::One;
        ps->dstColor = GraphicsPipelineState::OneMinusSrcAlpha;
        break;
      case SkeletonBlend::Additive:
        ps->srcColor = GraphicsPipelineState::One;
        ps->dstColor = GraphicsPipelineState::One;
        break;
      case SkeletonBlend::Multiply:
        // Gives src * dst + dst * (1 - alpha). A fully transparent premultiplied source is all
        // zeros, so the destination stays as it was; an opaque source of 0.5 halves it.
        ps->srcColor = GraphicsPipelineState::DstColor;
        ps->dstColor = GraphicsPipelineState::OneMinusSrcAlpha;
        break;
    }
    return true;
  }
};

// Draws one run as a single indexed triangle list. Geometry and material are members, so the node
// reuses them from frame to frame.
class RunNode : public QSGGeometryNode {
 public:
  // Indices are 16 bits wide, so one run can address at most 65536 vertices.
  RunNode() : _geometry(SkinVertexAttributes(), 0, 0, QSGGeometry::UnsignedShortType) {
    _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    // Rewritten every frame the skeleton moves.
    _geometry.setVertexDataPattern(QSGGeometry::StreamPattern);
    _geometry.setIndexDataPattern(QSGGeometry::StreamPattern);
    setGeometry(&_geometry);
    setMaterial(&_material);
    // Both objects are members of this node; if it owned them, its destructor would try to delete
    // memory that was never allocated by itself.
    setFlag(OwnsGeometry, false);
    setFlag(OwnsMaterial, false);
  }
  // Copies the run into the node's buffers. The copy is byte for byte, so SkinVertex must keep the
  // layout that SkinVertexAttributes describes.
  void Sync(const SkeletonRun& run, QSGTexture* texture) {
    if (_material.texture != texture || _material.blend != run.blend) {
      _material.texture = texture;
      _material.blend = run.blend;
      markDirty(QSGNode::DirtyMaterial);
    }
    // A run without a texture gets zero vertices and indices, which hides it while its node keeps
    // its place among the siblings.
    const int vertices = texture ? static_cast<int>(run.vertices.size()) : 0;
    const int indices = texture ? static_cast<int>(run.indices.size()) : 0;
    // Allocation happens only when a count changes; a moving pose with the same mesh overwrites
    // the existing buffers.
    if (_geometry.vertexCount() != vertices || _geometry.indexCount() != indices) _geometry.allocate(vertices, indices);
    if (vertices) std::memcpy(_geometry.vertexData(), run.vertices.data(), run.vertices.size() * sizeof(SkinVertex));
    if (indices) std::memcpy(_geometry.indexData(), run.indices.data(), run.indices.size() * sizeof(uint16_t));
    // The data was changed in place, which the scene graph cannot notice by itself; without this
    // mark it would go on drawing the old pose.
    markDirty(QSGNode::DirtyGeometry);
  }

 private:
  QSGGeometry _geometry;
  SkinMaterial _material;
};

// Child i draws run i. Siblings are drawn in order, so the order of the runs is the order in which
// they are laid over each other.
class RunsNode : public QSGNode {
 public:
  void Sync(QQuickWindow* window, const SkeletonFrame& frame) {
    // Destroying the old textures here leaves children with stale pointers, but only until the
    // loop at the end of this call, which gives each remaining child its new texture or null. Keep
    // both steps in the same call.
    if (frame.pagesGeneration != _generation) {
      _generation = frame.pagesGeneration;
      _textures.clear();
      // A null page still takes a slot, so that a run's page number keeps indexing the right
      // texture.
      for (const QImage& page : frame.pages)
        _textures.emplace_back(page.isNull() ? nullptr : window->createTextureFromImage(page));
      for (auto& t : _textures)
        if (t) t->setFiltering(QSGTexture::Linear);
    }
    while (childCount() > static_cast<int>(frame.runs.size())) {
      QSGNode* last = lastChild();
      removeChildNode(last);
      // Removing a child only detaches it, so the node has to be freed separately.
      delete last;
    }
    while (childCount() < static_cast<int>(frame.runs.size())) appendChildNode(new RunNode());
    size_t i = 0;
    for (QSGNode* child = firstChild(); child; child = child->nextSibling(), ++i) {
      const SkeletonRun& run = frame.runs[i];
      // A page number that is negative or past the end gives a null texture, and the child then
      // draws nothing.
      QSGTexture* texture = run.page >= 0 && static_cast<size_t>(run.page) < _textures.size() ? _textures[static_cast<size_t>(run.page)].get() : nullptr;
      static_cast<RunNode*>(child)->Sync(run, texture);
    }
  }

 private:
  // Starts at -1 so that a first frame with a generation of zero or more loads its pages.
  int _generation = -1;
  std::vector<std::unique_ptr<QSGTexture>> _textures;
};

// The cast truncates towards zero, so a negative fraction needs one less: -1.5 becomes -1, then
// -2. The value must fit an int.
inline int FloorToInt(double x) {
  const int i = static_cast<int>(x);
  return i - (x < i);
}
// The mirror case of FloorToInt: 1.2 truncates to 1 and becomes 2, while -1.5 truncates to -1,
// which is already its ceiling.
inline int CeilToInt(double x) {
  const int i = static_cast<int>(x);
  return i + (x > i);
}
// Rounds to the nearest 1/65536, so 1.5 becomes 98304. The integer part has 16 bits with its sign,
// which limits positions to about 32767 texels either way.
inline int32_t Fixed16(double x) { return static_cast<int32_t>(FloorToInt(x * 65536.0 + 0.5)); }

// Fills triangles into a premultiplied ARGB32 layer, in the layer's pixels: a pixel whose centre
// lies inside a triangle grown by half a pixel (so neighbours leave no seam) takes its page's
// texel under the triangle's affine map, sampled bilinearly, times the vertex colour, laid over
// what is there, in the order they were added. The layer is drawn in bands of rows on the raster
// threads. A painter call a triangle cost over a microsecond each.
class TriangleFill {
 public:
  // Must come before the first Add of a new drawing, since the list otherwise still holds
  // triangles pointing at earlier pages.
  void Clear() { _triangles.clear(); }
  // `page` is premultiplied ARGB32 and outlives the drawing; `colour` premultiplied ARGB.
  void Add(const QImage& page, const QPointF (&corner)[3], const QPointF (&texel)[3], uint32_t colour, QPoint origin, QSize layer) {
    // Corners arrive in window pixels; taking off the origin makes them relative to the layer's
    // top left pixel.
    QPointF p[3] = {corner[0] - origin, corner[1] - origin, corner[2] - origin};
    QPointF t[3] = {texel[0], texel[1], texel[2]};
    const auto cross = [](QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); };
    // This is twice the signed area. Near zero the triangle has collapsed to a line and the
    // divisions by area below would blow up, so it is dropped.
    double area = cross(p[1] - p[0], p[2] - p[0]);
    if (std::abs(area) < 1e-9) return;
    // Puts the corners in one winding, so that the inside has a positive distance from all three
    // edges. The texels are swapped along with the corners, or the picture would be mirrored.
    if (area < 0) {
      std::swap(p[1], p[2]);
      std::swap(t[1], t[2]);
      area = -area;
    }
    Triangle tri;
    // The box allows for the half pixel of growth and is cut to the layer, which keeps DrawRow's
    // writes inside it. Corners from 3.2 to 7.4 give x0 = 2 and x1 = 8, so columns 2 to 7. It also
    // cuts off the long spikes that grown edges form at sharp corners.
    tri.x0 = std::max(0, FloorToInt(std::min({p[0].x(), p[1].x(), p[2].x()}) - 0.5));
    tri.x1 = std::min(layer.width(), CeilToInt(std::max({p[0].x(), p[1].x(), p[2].x()}) + 0.5));
    tri.y0 = std::max(0, FloorToInt(std::min({p[0].y(), p[1].y(), p[2].y()}) - 0.5));
    tri.y1 = std::min(layer.height(), CeilToInt(std::max({p[0].y(), p[1].y(), p[2].y()}) + 0.5));
    if (tri.x0 >= tri.x1 || tri.y0 >= tri.y1) return;
    for (int i = 0; i < 3; ++i) {
      const QPointF from = p[i], d = p[(i + 1) % 3] - p[i];
      const double length = std::sqrt(d.x() * d.x() + d.y() * d.y());
      if (length < 1e-9) return;
      // The pixel centre's distance inside the edge, cross(d, P - from) / length, plus the half pixel.
      tri.edges[i] = {(d.y() * from.x() - d.x() * from.y()) / length + 0.5, -d.y() / length, d.x() / length};
    }
    // P - p0 = s e1 + r e2, with s = cross(P - p0, e2) / area and r = cross(e1, P - p0) / area.
    const QPointF e1 = p[1] - p[0], e2 = p[2] - p[0], dt1 = t[1] - t[0], dt2 = t[2] - t[0];
    // These are the changes of s and r per pixel in x and y. For corners (0,0), (4,0), (0,4) the
    // area value is 16 and sx is 4 / 16 = 0.25: one pixel right goes a quarter of the way along
    // e1. If e1 spans 8 texels, ux is 2.
    const double sx = e2.y() / area, sy = -e2.x() / area, rx = -e1.y() / area, ry = e1.x() / area;
    tri.ux = dt1.x() * sx + dt2.x() * rx, tri.uy = dt1.x() * sy + dt2.x() * ry;
    tri.vx = dt1.y() * sx + dt2.y() * rx, tri.vy = dt1.y() * sy + dt2.y() * ry;
    // Bilinear sampling looks half a texel back, between the four texels around the position.
    tri.u0 = t[0].x() - tri.ux * p[0].x() - tri.uy * p[0].y() - 0.5;
    tri.v0 = t[0].y() - tri.vx * p[0].x() - tri.vy * p[0].y() - 0.5;
    tri.texels = reinterpret_cast<const uint32_t*>(page.constBits());
    // The stride is counted in pixels, not bytes, as rows may be padded beyond the page's width.
    tri.pw = page.width(), tri.ph = page.height(), tri.stride = static_cast<int>(page.bytesPerLine() / 4);
    tri.colour = colour;
    _triangles.push_back(tri);
  }
  // Rows [r0, r1) of the layer, whose pixels start at `bits`.
  void Draw(uchar* bits, qsizetype stride, int r0, int r1) const {
    for (const Triangle& tri : _triangles) {
      const int ya = std::max(tri.y0, r0), yb = std::min(tri.y1, r1);
      for (int y = ya; y < yb; ++y) DrawRow(tri, reinterpret_cast<uint32_t*>(bits + y * stride), y);
    }
  }

 private:
  struct Edge {
    double a, bx, by;  // a + bx * x + by * y
  };
  struct Triangle {
    int x0, x1, y0, y1;  // the covered box
    Edge edges[3];
    double u0, ux, uy, v0, vx, vy;  // the texel position as an affine function of the pixel's
    const uint32_t* texels;
    int pw, ph, stride;
    uint32_t colour;
  };
  // Solves the three edge conditions for x once per row instead of testing each pixel, then steps
  // through the texels from the first covered pixel.
  static void DrawRow(const Triangle& tri, uint32_t* row, int y) {
    const double py = y + 0.5;
    // The row's run of pixel centres inside all three grown edges.
    double lo = tri.x0 + 0.5, hi = tri.x1 - 0.5;
    for (const Edge& e : tri.edges) {
      const double base = e.a + e.by * py;
      // An edge parallel to the row has the same distance along all of it, so the row is either
      // wholly outside this edge or not limited by it. This also avoids dividing by almost zero.
      if (std::abs(e.bx) < 1e-12) {
        if (base < 0) return;
      } else if (e.bx > 0) {
        // The distance grows with x here, so its zero crossing is a left limit; with a negative bx
        // it is a right limit.
        lo = std::max(lo, -base / e.bx);
      } else {
        hi = std::min(hi, -base / e.bx);
      }
    }
    // Turns limits on centres into pixel numbers, with xb exclusive. lo = 2.3 gives ceil(1.8) = 2,
    // whose centre 2.5 is the first inside; hi = 5.5 gives floor(5.0) + 1 = 6, so pixel 5 is the
    // last.
    const int xa = std::max(tri.x0, CeilToInt(lo - 0.5)), xb = std::min(tri.x1, FloorToInt(hi - 0.5) + 1);
    if (xa >= xb) return;
    // Texel positions in 16.16 fixed point, stepped along the row.
    int32_t u = Fixed16(tri.u0 + tri.ux * (xa + 0.5) + tri.uy * py), v = Fixed16(tri.v0 + tri.vx * (xa + 0.5) + tri.vy * py);
    // Each step is rounded by at most half of 1/65536 texel, so the drift after 4096 pixels is at
    // most 1/32 texel.
    const int32_t du = Fixed16(tri.ux), dv = Fixed16(tri.vx);
    const bool white = tri.colour == 0xffffffffu;
    const uint32_t ca = tri.colour >> 24, cr = (tri.colour >> 16) & 0xffu, cg = (tri.colour >> 8) & 0xffu, cb = tri.colour & 0xffu;
    const uint32_t* texels = tri.texels;
    const int stride = tri.stride, maxX = tri.pw - 1, maxY = tri.ph - 1;
    for (int x = xa; x < xb; ++x, u += du, v += dv) {
      // The top 16 bits are the texel and the next 8 its weight towards the neighbour: 1.75 is
      // 0x1C000, giving texel 1 and weight 192. The shift rounds down for negatives too, so -0.5
      // gives texel -1 and weight 128.
      const int ix = u >> 16, iy = v >> 16;
      const uint32_t wx = (static_cast<uint32_t>(u) >> 8) & 0xffu, wy = (static_cast<uint32_t>(v) >> 8) & 0xffu;
      // Positions off the page repeat its border texel. The grown edges make this happen at the
      // page's rim, and without the clamps the reads would leave the image.
      const int xl = std::clamp(ix, 0, maxX), xr = std::clamp(ix + 1, 0, maxX);
      const int yt = std::clamp(iy, 0, maxY) * stride, yd = std::clamp(iy + 1, 0, maxY) * stride;
      uint32_t c = pixels::Mix(pixels::Mix(texels[yt + xl], texels[yt + xr], wx), pixels::Mix(texels[yd + xl], texels[yd + xr], wx), wy);
      if (!white) {
        // Divides by 255 with rounding, so a factor of 255 leaves the value unchanged. Texel and
        // colour are both premultiplied, so multiplying all four channels gives a premultiplied
        // result.
        const auto channel = [](uint32_t value, uint32_t by) { return (value * by + 127) / 255; };
        c = channel(c >> 24, ca) << 24 | channel((c >> 16) & 0xffu, cr) << 16 | channel((c >> 8) & 0xffu, cg) << 8 | channel(c & 0xffu, cb);
      }
      if (c == 0) continue;
      row[x] = pixels::Over(c, row[x]);
    }
  }
  // Clear keeps the vector's capacity, so later frames seldom allocate.
  std::vector<Triangle> _triangles;
};

// The software scene graph has no custom geometry. Runs laid on normally are filled by our own
// triangle fill into a layer covering the skeleton, laid over the frame in one painter call; a
// run that adds or multiplies is drawn through the painter, each triangle filled with its page
// under the affine map its three corners give (a slot's colour other than white drawing from a
// tinted copy of the page, kept while the colour stays).
class PaintNode : public QSGRenderNode {
 public:
  explicit PaintNode(QQuickWindow* window) : _window(window) {}
  // Takes its own copy of the runs, since render is called later and does not look at the item's
  // frame.
  void Sync(const SkeletonFrame& frame, QSizeF size) {
    if (frame.pagesGeneration != _generation) {
      _generation = frame.pagesGeneration;
      _pages = frame.pages;
      _tinted.clear();
      _layerPages.clear();
      // Null pages are kept as they are, so _layerPages and _pages share the same numbering.
      for (const QImage& page : _pages) _layerPages.push_back(page.isNull() ? page : page.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    _runs = frame.runs;
    _size = size;
    // Marks the node as changed so that the renderer paints it again.
    markDirty(QSGNode::DirtyMaterial);
  }
  void render(const RenderState* state) override {
    auto* painter = static_cast<QPainter*>(_window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
    if (!painter) return;
    // Must come before setTransform: the painter maps a clip region through its current transform.
    if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty()) painter->setClipRegion(*clip, Qt::ReplaceClip);
    const QTransform itemToPainter = matrix()->toTransform();
    painter->setTransform(itemToPainter);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal opacity = inheritedOpacity();
    const qreal ratio = _window->effectiveDevicePixelRatio();
    // The left factor applies first: item to painter units, then to device pixels, in which the
    // layer is filled.
    const QTransform itemToPixels = itemToPainter * QTransform::fromScale(ratio, ratio);
    size_t run = 0;
    while (run < _runs.size()) {
      if (_runs[run].blend != SkeletonBlend::Normal) {
        PaintThroughPainter(*painter, _runs[run++], opacity);
        continue;
      }
      // Only neighbouring normal runs share a layer, which preserves the drawing order. Normal,
      // Normal, Additive, Normal becomes a layer, a painter run and a second layer.
      size_t end = run;
      while (end < _runs.size() && _runs[end].blend == SkeletonBlend::Normal) ++end;
      FillNormalRuns(*painter, run, end, itemToPixels, ratio, opacity);
      // FillNormalRuns draws its layer under an identity transform, while PaintThroughPainter
      // expects item coordinates, so the transform is put back.
      painter->setTransform(itemToPainter);
      run = end;
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return QRectF(QPointF(0, 0), _size); }

 private:
  // Checked before a run's page is used for indexing, in both passes of FillNormalRuns and in
  // PaintThroughPainter.
  bool Drawable(const SkeletonRun& run) const {
    return run.page >= 0 && static_cast<size_t>(run.page) < _pages.size() && !_pages[static_cast<size_t>(run.page)].isNull();
  }
  // Runs [from, to), all laid on normally, through the layer.
  void FillNormalRuns(QPainter& painter, size_t from, size_t to, const QTransform& itemToPixels, qreal ratio, qreal opacity) {
    // The layer covers the triangles' extent (a skeleton reaches past its item) within the window.
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    const double m11 = itemToPixels.m11(), m12 = itemToPixels.m12(), m21 = itemToPixels.m21(), m22 = itemToPixels.m22();
    const double dx = itemToPixels.dx(), dy = itemToPixels.dy();
    _corners.resize(to - from);
    for (size_t r = from; r < to; ++r) {
      std::vector<QPointF>& corners = _corners[r - from];
      // A run that is skipped keeps an empty list, so the index r - from still matches in the
      // second pass.
      corners.clear();
      if (!Drawable(_runs[r])) continue;
      corners.reserve(_runs[r].vertices.size());
      for (const SkinVertex& v : _runs[r].vertices) {
        const QPointF at(m11 * v.x + m21 * v.y + dx, m12 * v.x + m22 * v.y + dy);
        corners.push_back(at);
        minX = std::min(minX, at.x()), maxX = std::max(maxX, at.x());
        minY = std::min(minY, at.y()), maxY = std::max(maxY, at.y());
      }
    }
    const QRect window(0, 0, static_cast<int>(std::ceil(_window->width() * ratio)), static_cast<int>(std::ceil(_window->height() * ratio)));
    // The limits are still crossed when no drawable run had a vertex.
    if (minX > maxX) return;
    // The extra pixel on each side leaves room for the fill's growth. Both corners are inclusive:
    // an extent of 10.2 to 20.7 gives columns 9 to 22, a width of 14.
    const QRect bounds = QRect(QPoint(static_cast<int>(std::floor(minX)) - 1, static_cast<int>(std::floor(minY)) - 1),
                               QPoint(static_cast<int>(std::ceil(maxX)) + 1, static_cast<int>(std::ceil(maxY)) + 1))
                             .intersected(window);
    if (bounds.isEmpty()) return;
    // Reused while the size stays the same; its old or uninitialised pixels are cleared band by
    // band below.
    if (_layer.size() != bounds.size()) _layer = QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    _fill.Clear();
    // Opacity is counted in 256ths, so 0.5 becomes 128. It goes into each triangle's colour, and
    // the painter's own opacity is therefore 1 when the layer is drawn.
    const uint32_t alpha = static_cast<uint32_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 256));
    for (size_t r = from; r < to; ++r) {
      const SkeletonRun& run = _runs[r];
      if (!Drawable(run)) continue;
      const QImage& page = _layerPages[static_cast<size_t>(run.page)];
      const std::vector<QPointF>& at = _corners[r - from];
      const double pageWidth = page.width(), pageHeight = page.height();
      // The bound leaves out one or two indices at the end that do not make a whole triangle.
      for (size_t i = 0; i + 2 < run.indices.size(); i += 3) {
        const SkinVertex& a = run.vertices[run.indices[i]];
        const SkinVertex& b = run.vertices[run.indices[i + 1]];
        const SkinVertex& c = run.vertices[run.indices[i + 2]];
        // The first corner's alpha stands for the whole triangle, so zero here drops it whatever
        // the other two hold.
        if (a.a == 0) continue;
        const auto texel = [&](const SkinVertex& v) { return QPointF(v.u * pageWidth, v.v * pageHeight); };
        const QPointF corners[3] = {at[run.indices[i]], at[run.indices[i + 1]], at[run.indices[i + 2]]};
        const QPointF texels[3] = {texel(a), texel(b), texel(c)};
        // The vertex colour is premultiplied, as the page is: the first corner's, as the painter's path has it.
        const uint32_t colour = pixels::Scale(uint32_t(a.a) << 24 | uint32_t(a.r) << 16 | uint32_t(a.g) << 8 | a.b, alpha);
        _fill.Add(page, corners, texels, colour, bounds.topLeft(), bounds.size());
      }
    }
    // Fetched once before the bands start, because bits() may detach a shared image and so must
    // not be called from several threads.
    uchar* bits = _layer.bits();
    const qsizetype stride = _layer.bytesPerLine();
    const size_t rowBytes = static_cast<size_t>(_layer.width()) * 4;
    // Each band clears its own rows just before drawing them, so no separate pass over the layer
    // is needed and no band touches another's pixels.
    DrawInBands(_layer.height(), 16, [&](int r0, int r1) {
      for (int y = r0; y < r1; ++y) std::memset(bits + y * stride, 0, rowBytes);
      _fill.Draw(bits, stride, r0, r1);
    });
    painter.setTransform(QTransform());
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The layer is in device pixels and the painter in logical units. With the ratio set, the
    // image is drawn at its size divided by the ratio, matching the position below: at ratio 2, a
    // left of 100 is drawn at 50.
    _layer.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(bounds.left() / ratio, bounds.top() / ratio), _layer);
  }
  // Expects the painter to be in item coordinates. It leaves its composition mode, opacity, pen
  // and brush set.
  void PaintThroughPainter(QPainter& painter, const SkeletonRun& run, qreal opacity) {
    if (!Drawable(run)) return;
    painter.setCompositionMode(run.blend == SkeletonBlend::Additive   ? QPainter::CompositionMode_Plus
                               : run.blend == SkeletonBlend::Multiply ? QPainter::CompositionMode_Multiply
                                                                      : QPainter::CompositionMode_SourceOver);
    for (size_t i = 0; i + 2 < run.indices.size(); i += 3) {
      const SkinVertex& a = run.vertices[run.indices[i]];
      const SkinVertex& b = run.vertices[run.indices[i + 1]];
      const SkinVertex& c = run.vertices[run.indices[i + 2]];
      if (a.a == 0) continue;
      const QImage& image = Page(run.page, a);
      const auto texel = [&](const SkinVertex& v) { return QPointF(v.u * image.width(), v.v * image.height()); };
      bool invertible = false;
      // The inverse leads from texels to the triangle's own basis, and the second basis on from
      // there to the item, so the brush lays the page's three texels on the three corners. Texels
      // on one line have no inverse, and such a triangle is skipped.
      const QTransform fromTexels = TriangleBasis(texel(a), texel(b), texel(c)).inverted(&invertible);
      if (!invertible) continue;
      const QPointF corners[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
      QBrush brush(image);
      brush.setTransform(fromTexels * TriangleBasis(corners[0], corners[1], corners[2]));
      painter.setOpacity(opacity * a.a / 255.0);
      // A hairline of the same fill, so no seam shows between neighbours.
      painter.setPen(QPen(brush, 0.8));
      painter.setBrush(brush);
      painter.drawPolygon(corners, 3);
    }
  }
  // Returns the page to fill from, plain or tinted. The reference may point into the cache, so it
  // is good only until the next call, which can empty it.
  const QImage& Page(int page, const SkinVertex& v) {
    const QImage& plain = _pages[static_cast<size_t>(page)];
    // The colour is premultiplied by its alpha, which the painter's opacity carries instead.
    const auto channel = [&](uint8_t c) { return static_cast<uint8_t>(std::min(255, c * 255 / std::max<int>(1, v.a))); };
    const uint8_t r = channel(v.r), g = channel(v.g), b = channel(v.b);
    if (r == 255 && g == 255 && b == 255) return plain;
    // The page takes the top 8 bits, so keys are distinct for page numbers up to 255.
    const uint32_t key = static_cast<uint32_t>(page) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
    auto it = _tinted.find(key);
    if (it != _tinted.end()) return it->second;
    // Bounds the memory when a colour is animated, as each new shade costs a full copy of the
    // page.
    if (_tinted.size() > 32) _tinted.clear();
    // This format stores bytes as r, g, b, a on any machine, so x % 4 picks the matching tint. The
    // alpha factor is 255 and leaves alpha alone: a red of 200 tinted by 127 becomes 99.
    QImage image = plain.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const uint8_t tint[4] = {r, g, b, 255};
    for (int y = 0; y < image.height(); ++y) {
      uchar* row = image.scanLine(y);
      for (int x = 0; x < image.width() * 4; ++x) row[x] = static_cast<uchar>(row[x] * tint[x % 4] / 255);
    }
    return _tinted.emplace(key, std::move(image)).first->second;
  }
  QQuickWindow* _window;
  std::vector<SkeletonRun> _runs;
  std::vector<QImage> _pages;
  std::vector<QImage> _layerPages;  // the pages as the layer's fill reads them
  QImage _layer;
  TriangleFill _fill;
  std::vector<std::vector<QPointF>> _corners;  // each run's vertices in the layer's pixels, this frame
  std::map<uint32_t, QImage> _tinted;
  int _generation = -1;
  QSizeF _size;
};

}  // namespace

// Describes SkinVertex to the GPU: two floats of position, two of texture coordinate and four
// colour bytes, in that order and without gaps, 20 bytes in all. The set is static because
// QSGGeometry keeps a reference to it.
const QSGGeometry::AttributeSet& SkinVertexAttributes() {
  static const QSGGeometry::Attribute attributes[] = {
      QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
      QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
      QSGGeometry::Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
  };
  static const QSGGeometry::AttributeSet set = {3, sizeof(SkinVertex), attributes};
  return set;
}

// Without this flag the renderer would treat the triangles as opaque and not blend them.
SkinMaterial::SkinMaterial() { setFlag(Blending); }

// The scene graph tells materials apart by this address, so all instances must return the same
// one.
QSGMaterialType* SkinMaterial::type() const {
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* SkinMaterial::createShader(QSGRendererInterface::RenderMode) const { return new SkinShader(); }

// The renderer may batch nodes whose materials compare as 0. Blend has to take part, as two runs
// on one page can need different pipeline states. Only materials of the same type are compared,
// which makes the cast valid.
int SkinMaterial::compare(const QSGMaterial* other) const {
  const auto* o = static_cast<const SkinMaterial*>(other);
  if (texture != o->texture) return texture < o->texture ? -1 : 1;
  return static_cast<int>(blend) - static_cast<int>(o->blend);
}

SkeletonItem::SkeletonItem(QQuickItem* parent) : QQuickItem(parent) {
  // Qt calls updatePaintNode only for items with this flag.
  setFlag(ItemHasContents, true);
  Fit();
  connect(parent, &QQuickItem::widthChanged, this, [this] { Fit(); });
  connect(parent, &QQuickItem::heightChanged, this, [this] { Fit(); });
}

// Covers the parent exactly and asks for a repaint. Runs again whenever the parent's width or
// height changes.
void SkeletonItem::Fit() {
  if (!parentItem()) return;
  setPosition(QPointF(0, 0));
  setSize(parentItem()->size());
  update();
}

// Qt holds the GUI thread while this runs, so the frame can be read without a lock.
QSGNode* SkeletonItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (frame.runs.empty()) {
    // With nothing to draw the node is freed and null returned; the next frame with runs starts
    // from a new node, which loads its pages afresh.
    delete old;
    return nullptr;
  }
  // Counts the updates that produce a node; those with an empty frame are left out.
  ++builds;
  QQuickWindow* w = window();
  if (w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    // The cast relies on old having been made by this same branch, which holds because a window's
    // graphics API does not change while its nodes live.
    auto* node = old ? static_cast<PaintNode*>(old) : new PaintNode(w);
    node->Sync(frame, size());
    return node;
  }
  auto* node = old ? static_cast<RunsNode*>(old) : new RunsNode();
  node->Sync(w, frame);
  return node;
}

}  // namespace engine::ui
