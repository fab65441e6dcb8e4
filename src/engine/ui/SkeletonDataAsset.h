#pragma once
// The data of one skeleton as a content asset carries it: bones with their setup pose, slotList in
// draw order, skins of region and mesh attachments, atlas pages and animations, in the order the
// document lists them. A SkeletonAnimation given this data poses and draws it.
//
// The document is JSON of our own (see `ReadSkeletonData` below). The smallest one, which names
// only animations and their lengths, stays valid: `{"name": "x", "animations": [{"name": "idle",
// "duration": 1.5}]}` is a skeleton without bones that keeps time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

enum class SkeletonBlend : uint8_t { Normal, Additive, Multiply };

struct SkeletonColor {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const SkeletonColor&) const = default;
};

struct SkeletonBoneData {
  std::string name;
  int parent = -1;  // always an earlier bone
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

struct SkeletonSlotData {
  std::string name;
  int bone = 0;
  SkeletonColor color;
  std::string attachment;  // shown in the setup pose; empty: none
  SkeletonBlend blend = SkeletonBlend::Normal;
};

struct SkeletonAttachmentData {
  enum class Kind : uint8_t { Region, Mesh };
  std::string name;
  Kind kind = Kind::Region;
  int page = 0;
  // Region: a rectangle of `width` by `height` centred at (x, y) of its bone, turned by
  // `rotation` degrees, showing the page's pixels `region` (left, top, width, height).
  float x = 0, y = 0, rotation = 0, width = 0, height = 0;
  float region[4] = {0, 0, 0, 0};
  // Mesh: u/v from 0 to 1 (v down the page) per vertex, triangles as vertex indices. Without
  // weights `vertices` holds x, y per vertex in the slot's bone. With weights each vertex is
  // `count` then count times (bone, x, y, weight), the position in that bone's space.
  std::vector<float> uvs;
  std::vector<uint16_t> triangles;
  std::vector<float> vertices;
  bool weighted = false;
  int vertexCount = 0;
  // Where each vertex's weights start in `vertices` (weighted meshes only).
  std::vector<uint32_t> weightStart;
};

struct SkeletonSkinData {
  std::string name;
  struct Entry {
    int slot = 0;
    SkeletonAttachmentData attachment;
  };
  std::vector<Entry> entries;
  const SkeletonAttachmentData* Find(int slot, std::string_view name) const;
};

struct SkeletonPageData {
  std::string name;  // a plain file name in the asset's own group
  int width = 0, height = 0;
};

// A key's shape towards the next key: straight, held until the next key, or a bezier whose
// control points (x1, y1) and (x2, y2) lie in the unit square between the two keys.
struct SkeletonCurve {
  enum class Kind : uint8_t { Linear, Stepped, Bezier };
  Kind kind = Kind::Linear;
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  // The share of the way between two keys at `t` (0 to 1) of their time.
  float At(float t) const;
};

struct SkeletonTimeline {
  enum class Kind : uint8_t { Rotate, Translate, Scale, Attachment, Color, Alpha, DrawOrder, Deform };
  Kind kind = Kind::Rotate;
  int target = 0;  // a bone, or a slot
  int attachment = -1;  // deform: the index of the attachment's entry in `skin`
  int skin = -1;
  std::vector<float> times;
  std::vector<SkeletonCurve> curves;
  // Per key: one value (rotate, alpha), two (translate, scale), four (colour), slot count
  // (draw order: the slot drawn at each place), 2 x vertices (deform offsets).
  std::vector<float> values;
  int stride = 1;
  std::vector<std::string> names;  // attachment: per key; empty: none
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0;
  std::vector<SkeletonTimeline> timelines;
};

struct SkeletonDataAsset {
  // Limits a document may reach; past any of them it is refused whole.
  static constexpr int kMaxBones = 256;
  static constexpr int kMaxSlots = 512;
  static constexpr int kMaxVertices = 65536;
  static constexpr int kMaxPages = 8;
  static constexpr int kMaxPageSize = 2048;

  std::string name;
  float width = 0, height = 0;  // the size the skeleton is laid out for; 0: drawn at its own units
  std::vector<SkeletonBoneData> bones;
  std::vector<SkeletonSlotData> slotList;
  std::vector<SkeletonSkinData> skins;  // the first is the default skin
  std::vector<SkeletonPageData> pages;
  std::vector<SkeletonAnimationData> animations;
  // The pictures of `pages`, by the same index (filled by the loader; a missing one draws nothing).
  std::vector<std::shared_ptr<Texture>> textures;

  const SkeletonAnimationData* FindAnimation(std::string_view name) const;
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  int FindSkin(std::string_view name) const;
  // A skeleton without bones that only keeps time: (name, seconds) per animation.
  static std::shared_ptr<SkeletonDataAsset> WithAnimations(std::string name,
                                                           const std::vector<std::pair<std::string, float>>& animations);
};

// Reads a skeleton document. Anything out of shape (a cut document, an unknown kind, a number
// that is not finite, a parent listed after its child, a weight on a bone that does not exist, a
// page name that is not a plain file name, a count past a limit) refuses the whole document with
// one error; `textures` stays empty.
std::shared_ptr<SkeletonDataAsset> ReadSkeletonData(std::string_view json, std::string& error);

// A plain file name: letters, digits, '.', '_' and '-', not starting with '.'.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
