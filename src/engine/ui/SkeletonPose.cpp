/*
 * Animation runs here in three steps: Apply mixes timeline keys into the bones' local values and
 * the slots' state, UpdateWorld composes those locals into matrices, and ComputeVertices sends
 * attachment corners through the matrices. ComputeVertices reads whatever matrices the last
 * UpdateWorld left, so a pose change shows only after another UpdateWorld. Slots point at
 * attachments inside the shared data, which the pose keeps alive through its own handle.
 */
#include "engine/ui/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// The key at or before `time` and the share of the way to the next one; before the first key
// the first holds, after the last the last.
struct KeyAt {
  size_t key = 0;
  size_t next = 0;
  float share = 0;
};

// Needs at least one key and ascending times. The two early returns leave only times strictly
// between the first and last key, so the search below always has a key on both sides.
KeyAt Find(const SkeletonTimeline& t, float time) {
  const auto& times = t.times;
  const size_t count = times.size();
  if (time <= times.front()) return {0, 0, 0};
  if (time >= times.back()) return {count - 1, count - 1, 0};
  // First key strictly later than the time. With keys at 0, 1 and 3 and time 1.5, next is 2, key
  // is 1, and the curve of key 1 receives 0.5 / 2 = 0.25.
  const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  const size_t key = next - 1;
  const float span = times[next] - times[key];
  const float share = span > 0 ? t.curves[key].At((time - times[key]) / span) : 0.0f;
  return {key, next, share};
}

float Mix(const SkeletonTimeline& t, const KeyAt& at, int i) {
  // Values lie key after key, stride numbers to each: with stride 2, component 1 of key 3 is
  // values[7].
  const float from = t.values[at.key * static_cast<size_t>(t.stride) + static_cast<size_t>(i)];
  const float to = t.values[at.next * static_cast<size_t>(t.stride) + static_cast<size_t>(i)];
  return from + (to - from) * at.share;
}

}  // namespace

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonDataAsset> data) : _data(std::move(data)) {
  // An empty asset stands in for null, so the other methods can dereference the handle unchecked.
  if (!_data) _data = std::make_shared<SkeletonDataAsset>();
  bones.resize(_data->bones.size());
  slotList.resize(_data->slotList.size());
  SetToSetupPose();
}

void SkeletonPose::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

// Resets local values only; the matrices keep the old pose until UpdateWorld.
void SkeletonPose::SetBonesToSetupPose() {
  for (size_t i = 0; i < bones.size(); ++i) {
    const SkeletonBoneData& b = _data->bones[i];
    bones[i].x = b.x;
    bones[i].y = b.y;
    bones[i].rotation = b.rotation;
    bones[i].scaleX = b.scaleX;
    bones[i].scaleY = b.scaleY;
  }
}

void SkeletonPose::SetSlotsToSetupPose() {
  drawOrder.resize(slotList.size());
  for (size_t i = 0; i < slotList.size(); ++i) {
    const SkeletonSlotData& s = _data->slotList[i];
    drawOrder[i] = static_cast<int>(i);
    slotList[i].color = s.color;
    // Looked up through the current skin, so the same setup name can give a different attachment
    // after SetSkin.
    slotList[i].attachment = s.attachment.empty() ? nullptr : FindAttachment(static_cast<int>(i), s.attachment);
    slotList[i].deform.clear();
  }
}

// An empty name leaves only the default skin in use. An unknown name returns before anything
// changes. A slot whose attachment name is in neither skin ends up showing nothing.
bool SkeletonPose::SetSkin(std::string_view name) {
  const int skin = name.empty() ? -1 : _data->FindSkin(name);
  if (!name.empty() && skin < 0) return false;
  _skin = skin;
  for (size_t i = 0; i < slotList.size(); ++i)
    if (slotList[i].attachment) {
      slotList[i].attachment = FindAttachment(static_cast<int>(i), slotList[i].attachment->name);
      // Offsets belong to the mesh they were keyed for and must not carry over to its replacement.
      slotList[i].deform.clear();
    }
  return true;
}

const SkeletonAttachmentData* SkeletonPose::FindAttachment(int slot, std::string_view name) const {
  if (_skin >= 0)
    if (const SkeletonAttachmentData* a = _data->skins[static_cast<size_t>(_skin)].Find(slot, name)) return a;
  return _data->skins.empty() ? nullptr : _data->skins.front().Find(slot, name);
}

// Bone keys are relative to the setup pose, not the current one: setup rotation 30 with a key of
// 15 gives 45 however often it is applied. Colour keys replace the value outright. Bones and slots
// without a timeline keep what they had.
void SkeletonPose::Apply(const SkeletonAnimationData& animation, float time) {
  using Kind = SkeletonTimeline::Kind;
  for (const SkeletonTimeline& t : animation.timelines) {
    const KeyAt at = Find(t, time);
    const size_t target = static_cast<size_t>(t.target);
    switch (t.kind) {
      case Kind::Rotate: bones[target].rotation = _data->bones[target].rotation + Mix(t, at, 0); break;
      case Kind::Translate:
        bones[target].x = _data->bones[target].x + Mix(t, at, 0);
        bones[target].y = _data->bones[target].y + Mix(t, at, 1);
        break;
      case Kind::Scale:
        bones[target].scaleX = _data->bones[target].scaleX * Mix(t, at, 0);
        bones[target].scaleY = _data->bones[target].scaleY * Mix(t, at, 1);
        break;
      case Kind::Color:
        slotList[target].color = {Mix(t, at, 0), Mix(t, at, 1), Mix(t, at, 2), Mix(t, at, 3)};
        break;
      case Kind::Alpha: slotList[target].color.a = Mix(t, at, 0); break;
      // Keys that switch (attachments, draw order) take effect at their time, not before.
      case Kind::Attachment:
        // Find reports key 0 even before the first key, so without this test the switch would
        // happen early.
        if (time >= t.times.front()) {
          const std::string& name = t.names[at.key];
          slotList[target].attachment = name.empty() ? nullptr : FindAttachment(t.target, name);
        }
        break;
      case Kind::DrawOrder:
        // Each key stores a whole order, one slot index per position: with 10 slots, key 2 starts
        // at value 20.
        if (time >= t.times.front())
          for (size_t i = 0; i < drawOrder.size(); ++i) drawOrder[i] = static_cast<int>(t.values[at.key * drawOrder.size() + i]);
        break;
      case Kind::Deform: {
        const SkeletonAttachmentData* mesh = &_data->skins[static_cast<size_t>(t.skin)].entries[static_cast<size_t>(t.attachment)].attachment;
        // Compared by address, as the offsets fit this one mesh. The attachment must already be
        // set, so a slot's attachment timeline has to come before its deform timeline in the list.
        if (slotList[target].attachment != mesh) break;
        auto& deform = slotList[target].deform;
        deform.resize(static_cast<size_t>(t.stride));
        for (int i = 0; i < t.stride; ++i) deform[static_cast<size_t>(i)] = Mix(t, at, i);
        break;
      }
    }
  }
}

// One forward pass, which relies on each parent standing before its children. The scale arguments
// enter at the roots only and reach the children through their parents' matrices.
void SkeletonPose::UpdateWorld(float scaleX, float scaleY) {
  for (size_t i = 0; i < bones.size(); ++i) {
    Bone& b = bones[i];
    const float r = b.rotation * kDegrees;
    const float cs = std::cos(r), sn = std::sin(r);
    // Scale first, then rotation: at 90 degrees with scaleX 2, la is 0 and lc is 2, so the bone's
    // x axis points along y at double length.
    const float la = cs * b.scaleX, lb = -sn * b.scaleY, lc = sn * b.scaleX, ld = cs * b.scaleY;
    const int parent = _data->bones[i].parent;
    if (parent < 0) {
      b.a = scaleX * la;
      b.b = scaleX * lb;
      b.c = scaleY * lc;
      b.d = scaleY * ld;
      b.worldX = scaleX * b.x;
      b.worldY = scaleY * b.y;
      continue;
    }
    const Bone& p = bones[static_cast<size_t>(parent)];
    b.a = p.a * la + p.b * lc;
    b.b = p.a * lb + p.b * ld;
    b.c = p.c * la + p.d * lc;
    b.d = p.c * lb + p.d * ld;
    // The offset is measured in the parent's axes: a parent at worldX 100 with a = 2 puts a child
    // at x 5, y 0 at 110.
    b.worldX = p.a * b.x + p.b * b.y + p.worldX;
    b.worldY = p.c * b.x + p.d * b.y + p.worldY;
  }
}

bool SkeletonPose::ComputeVertices(int slot, std::vector<float>& positions) const {
  const Slot& s = slotList[static_cast<size_t>(slot)];
  const SkeletonAttachmentData* a = s.attachment;
  if (!a) return false;
  const Bone& bone = bones[static_cast<size_t>(_data->slotList[static_cast<size_t>(slot)].bone)];
  if (a->kind == SkeletonAttachmentData::Kind::Region) {
    const float r = a->rotation * kDegrees, cs = std::cos(r), sn = std::sin(r);
    const float hw = a->width / 2, hh = a->height / 2;
    // This corner order must match RegionUvs and kRegionTriangles.
    const float corners[8] = {-hw, -hh, hw, -hh, hw, hh, -hw, hh};
    positions.resize(8);
    for (int i = 0; i < 4; ++i) {
      const float lx = a->x + cs * corners[i * 2] - sn * corners[i * 2 + 1];
      const float ly = a->y + sn * corners[i * 2] + cs * corners[i * 2 + 1];
      positions[static_cast<size_t>(i * 2)] = bone.a * lx + bone.b * ly + bone.worldX;
      positions[static_cast<size_t>(i * 2 + 1)] = bone.c * lx + bone.d * ly + bone.worldY;
    }
    return true;
  }
  const size_t count = static_cast<size_t>(a->vertexCount);
  positions.resize(count * 2);
  // Offsets of any other length, including none, are ignored and the mesh is drawn undeformed.
  const bool deformed = s.deform.size() == count * 2;
  for (size_t v = 0; v < count; ++v) {
    const float dx = deformed ? s.deform[v * 2] : 0.0f, dy = deformed ? s.deform[v * 2 + 1] : 0.0f;
    float x = 0, y = 0;
    if (!a->weighted) {
      const float lx = a->vertices[v * 2] + dx, ly = a->vertices[v * 2 + 1] + dy;
      x = bone.a * lx + bone.b * ly + bone.worldX;
      y = bone.c * lx + bone.d * ly + bone.worldY;
    } else {
      // Each weighted vertex is a bone count, then bone index, x, y and weight per bone, so two
      // bones take nine floats. The position is in that bone's own space, and the sum is not
      // divided by the total weight.
      size_t at = a->weightStart[v];
      const size_t n = static_cast<size_t>(a->vertices[at++]);
      for (size_t w = 0; w < n; ++w, at += 4) {
        const Bone& wb = bones[static_cast<size_t>(a->vertices[at])];
        const float lx = a->vertices[at + 1] + dx, ly = a->vertices[at + 2] + dy, weight = a->vertices[at + 3];
        x += (wb.a * lx + wb.b * ly + wb.worldX) * weight;
        y += (wb.c * lx + wb.d * ly + wb.worldY) * weight;
      }
    }
    positions[v * 2] = x;
    positions[v * 2 + 1] = y;
  }
  return true;
}

void SkeletonPose::RegionUvs(const SkeletonAttachmentData& region, const SkeletonPageData& page, float uvs[8]) {
  // At least 1, so a page without a size does not divide by zero.
  const float pw = static_cast<float>(std::max(1, page.width)), ph = static_cast<float>(std::max(1, page.height));
  const float l = region.region[0] / pw, t = region.region[1] / ph, r = (region.region[0] + region.region[2]) / pw,
              b = (region.region[1] + region.region[3]) / ph;
  // Corner 0 has the lowest y but takes the bottom edge's v, because v grows downwards on the page
  // while skeleton y grows upwards.
  const float out[8] = {l, b, r, b, r, t, l, t};
  std::copy(out, out + 8, uvs);
}

}  // namespace engine
