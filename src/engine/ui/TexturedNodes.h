#pragma once
// What the engine's own textured scene-graph nodes share: the sprite batch, the skeletons and the
// meshes.
#include <QPointF>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTexture>
#include <QString>
#include <QTransform>
#include <cstring>

namespace engine::ui {

// A shader of ours with the one uniform block they all have, the combined matrix (64 bytes) then
// the opacity, and the material's `texture` at binding 1.
template <class Material>
class TexturedShader : public QSGMaterialShader {
 public:
  TexturedShader(const QString& vertexFile, const QString& fragmentFile) {
    setShaderFileName(VertexStage, vertexFile);
    setShaderFileName(FragmentStage, fragmentFile);
  }
  bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
    QByteArray* buffer = state.uniformData();
    bool changed = false;
    if (state.isMatrixDirty()) {
      const QMatrix4x4 m = state.combinedMatrix();
      std::memcpy(buffer->data(), m.constData(), 64);
      changed = true;
    }
    if (state.isOpacityDirty()) {
      const float opacity = state.opacity();
      std::memcpy(buffer->data() + 64, &opacity, 4);
      changed = true;
    }
    return changed;
  }
  void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* material, QSGMaterial*) override {
    if (binding != 1) return;
    QSGTexture* t = static_cast<Material*>(material)->texture;
    if (t) t->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    *texture = t;
  }
};

// The affine map that takes (0, 0), (1, 0) and (0, 1) to the three points: the software scene
// graph fills a triangle with its picture under the map its corners give.
inline QTransform TriangleBasis(QPointF p0, QPointF p1, QPointF p2) {
  return QTransform(p1.x() - p0.x(), p1.y() - p0.y(), p2.x() - p0.x(), p2.y() - p0.y(), p0.x(), p0.y());
}

}  // namespace engine::ui
