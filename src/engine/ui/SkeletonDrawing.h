#pragma once
// Engine-internal: how a posed skeleton reaches the scene graph. The main thread fills a frame
// (runs of triangles that share a page and a blend mode, in draw order, already in the item's
// pixels); the render thread's nodes only copy it. Also the textured material with per-vertex
// colour and blend mode that skeletons and meshes draw with on the hardware scene graphs.
#include <QImage>
#include <QQuickItem>
#include <QSGGeometry>
#include <QSGMaterial>
#include <cstdint>
#include <vector>

#include "engine/ui/SkeletonDataAsset.h"

namespace engine::ui {

struct SkinVertex {
  float x, y, u, v;
  uint8_t r, g, b, a;  // premultiplied
};

struct SkeletonRun {
  int page = 0;
  SkeletonBlend blend = SkeletonBlend::Normal;
  std::vector<SkinVertex> vertices;
  std::vector<uint16_t> indices;
};

struct SkeletonFrame {
  std::vector<SkeletonRun> runs;
  std::vector<QImage> pages;  // premultiplied; swapped only with new data
  int pagesGeneration = 0;
};

const QSGGeometry::AttributeSet& SkinVertexAttributes();

// A picture laid on by u/v, multiplied by each vertex's colour, drawn with a blend mode.
class SkinMaterial : public QSGMaterial {
 public:
  SkinMaterial();
  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
  int compare(const QSGMaterial* other) const override;
  class QSGTexture* texture = nullptr;
  SkeletonBlend blend = SkeletonBlend::Normal;
};

// Covers its parent and draws the frame on whichever scene graph runs.
class SkeletonItem : public QQuickItem {
 public:
  explicit SkeletonItem(QQuickItem* parent);
  void Fit();
  SkeletonFrame frame;
  int builds = 0;

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
};

}  // namespace engine::ui
