// The skeleton document, read with the JSON reader of the record layer's choice. Plain C++ (no Qt),
// so the fuzz target builds it on its own.
//
//   {"name": "arm", "width": 200, "height": 200,
//    "pages": [{"name": "arm.png", "width": 128, "height": 128}],
//    "bones": [{"name": "root"}, {"name": "upper", "parent": "root", "x": 0, "y": 0,
//               "rotation": 90, "scaleX": 1, "scaleY": 1, "length": 60}],
//    "slots": [{"name": "upper", "bone": "upper", "color": [1, 1, 1, 1], "attachment": "upper",
//               "blend": "normal" | "additive" | "multiply"}],
//    "skins": [{"name": "default", "attachments": [
//       {"slot": "upper", "name": "upper", "type": "region", "page": 0, "x": 30, "y": 0,
//        "rotation": 0, "width": 60, "height": 20, "region": [left, top, width, height]},
//       {"slot": "hand", "name": "hand", "type": "mesh", "page": 0, "uvs": [u, v, ...],
//        "triangles": [0, 1, 2, ...], "vertices": [x, y, ...]
//        or "weights": [count, bone, x, y, weight, ..., count, ...]}]}],
//    "animations": [{"name": "wave", "duration": 2, "timelines": [
//       {"type": "rotate", "bone": "upper", "keys": [{"time": 0, "value": 10, "curve": "stepped"}]},
//       {"type": "translate" | "scale", "bone": ..., "keys": [{"time": 0, "x": 1, "y": 2,
//        "curve": [x1, y1, x2, y2]}]},
//       {"type": "attachment", "slot": ..., "keys": [{"time": 0, "name": "a" | null}]},
//       {"type": "color", "slot": ..., "keys": [{"time": 0, "color": [r, g, b, a]}]},
//       {"type": "alpha", "slot": ..., "keys": [{"time": 0, "value": 0.5}]},
//       {"type": "drawOrder", "keys": [{"time": 0, "order": ["slot", ...] | null}]},
//       {"type": "deform", "slot": ..., "skin": "default", "attachment": "hand",
//        "keys": [{"time": 0, "vertices": [dx, dy, ...]}]}]}]}
//
// Rotations are degrees, y points up, an animation without "duration" lasts until its last key.
#include <simdjson.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/SkeletonDataAsset.h"

namespace engine {
namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

// Upper bound on the bones one mesh vertex may hang on. Attachment checks a vertex's count against
// it before using the count to step through the weights.
constexpr int kMaxWeightsPerVertex = 8;

// The reader stops at its first fault; `Fail` records it and every caller returns at once.
class SkeletonReader {
 public:
  // Keeps a reference, so the asset must outlive the reader. It is filled as reading goes, which
  // lets later sections look up names in earlier ones; after a failure it holds a half-read
  // document that the caller must drop, as ReadSkeletonData does.
  explicit SkeletonReader(SkeletonDataAsset& out) : _out(out) {}
  bool Read(element root);
  std::string error;

 private:
  // Returns false so that a check can end in `return Fail(...)`. Only the first message is kept:
  // when a helper has already said what is wrong, a broader message from its caller, such as a
  // mesh that has no "uvs", does not replace it.
  bool Fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }
  bool Number(element e, const char* what, float& value);
  bool OptionalNumber(object o, const char* key, float& value);
  bool String(object o, const char* key, std::string& value, bool required);
  bool Floats(element e, const char* what, std::vector<float>& values);
  bool Bones(array list);
  bool Slots(array list);
  bool Skins(array list);
  bool Attachment(object o, SkeletonSkinData& skin);
  bool Pages(array list);
  bool Animation(object o);
  bool Timeline(object o, SkeletonAnimationData& animation);
  bool Curve(object key, SkeletonCurve& curve);
  bool Color(element e, SkeletonColor& color);
  // The member function pointer picks the table to search (bones or slots), so one method resolves
  // both kinds of reference and words the error with the key's own name.
  bool NamedIndex(object o, const char* key, int (SkeletonDataAsset::*find)(std::string_view) const, int& index);

  SkeletonDataAsset& _out;
  // Running total over the meshes of all skins, not per mesh: two meshes of 40000 and 30000
  // vertices each fit the limit of 65536 alone, but the second one fails the document at 70000.
  int _vertices = 0;
};

bool SkeletonReader::Number(element e, const char* what, float& value) {
  double d = 0;
  if (e.get(d) != simdjson::SUCCESS) return Fail(std::string(what) + " is not a number");
  // The 1e30 bound lies well inside the range of float, so the narrowing below cannot give an
  // infinity. The later comparisons and floor tests on these floats count on values being finite.
  if (!std::isfinite(d) || std::fabs(d) > 1e30) return Fail(std::string(what) + " is not a finite number");
  value = static_cast<float>(d);
  return true;
}

bool SkeletonReader::OptionalNumber(object o, const char* key, float& value) {
  element e;
  // A missing key and an explicit null are the same: `value` is left alone, so whatever the caller
  // put there beforehand is the default. Only a value that is present and no number is a fault.
  if (o[key].get(e) != simdjson::SUCCESS || e.is_null()) return true;
  return Number(e, key, value);
}

bool SkeletonReader::String(object o, const char* key, std::string& value, bool required) {
  element e;
  // An optional text that is missing or null leaves `value` untouched, which Timeline uses to
  // preset the skin name. A required one must be present, but an empty text still passes.
  if (o[key].get(e) != simdjson::SUCCESS || e.is_null()) return required ? Fail(std::string("no \"") + key + "\"") : true;
  std::string_view s;
  if (e.get(s) != simdjson::SUCCESS) return Fail(std::string("\"") + key + "\" is not a text");
  // The view points into the parser's own storage, which goes away when ReadSkeletonData returns,
  // so the asset needs its own copy.
  value = std::string(s);
  return true;
}

bool SkeletonReader::Floats(element e, const char* what, std::vector<float>& values) {
  array list;
  if (e.get(list) != simdjson::SUCCESS) return Fail(std::string(what) + " is not a list");
  // Values are appended and nothing is cleared, so callers hand in an empty vector. On a bad item
  // the vector keeps the numbers read so far, which does no harm because the whole document is
  // then refused.
  values.reserve(list.size());
  for (element item : list) {
    float v = 0;
    if (!Number(item, what, v)) return false;
    values.push_back(v);
  }
  return true;
}

bool SkeletonReader::Color(element e, SkeletonColor& color) {
  std::vector<float> c;
  if (!Floats(e, "a colour", c)) return false;
  if (c.size() != 4) return Fail("a colour is not four numbers");
  // Out-of-range channels are clamped, not refused: [2, -1, 0.5, 1] becomes (1, 0, 0.5, 1). Slot
  // colours and colour keys both come through here, so both end up within 0 to 1.
  for (float& v : c) v = std::clamp(v, 0.0f, 1.0f);
  color = {c[0], c[1], c[2], c[3]};
  return true;
}

bool SkeletonReader::NamedIndex(object o, const char* key, int (SkeletonDataAsset::*find)(std::string_view) const, int& index) {
  std::string name;
  if (!String(o, key, name, true)) return false;
  // The search covers only what has been read so far, so the table named by `find` must be
  // complete before this is called; the section order in Read sees to that.
  index = (_out.*find)(name);
  return index >= 0 || Fail(std::string("no ") + key + " \"" + name + "\"");
}

bool SkeletonReader::Read(element root) {
  object o;
  if (root.get(o) != simdjson::SUCCESS) return Fail("the document is not an object");
  if (!String(o, "name", _out.name, false) || !OptionalNumber(o, "width", _out.width) || !OptionalNumber(o, "height", _out.height))
    return false;
  if (_out.width < 0 || _out.height < 0) return Fail("a negative size");
  // Sections are read in this order whatever their order in the JSON, because each may refer back:
  // attachments to pages, bones and slots, slots to bones, and timelines to bones, slots and
  // skins. Moving one ahead of a section it refers to would make valid names and indices fail.
  const char* sections[] = {"pages", "bones", "slots", "skins", "animations"};
  for (const char* section : sections) {
    element e;
    // A missing or null section counts as empty, which is what lets a document with nothing but
    // animations pass.
    if (o[section].get(e) != simdjson::SUCCESS || e.is_null()) continue;
    array list;
    if (e.get(list) != simdjson::SUCCESS) return Fail(std::string("\"") + section + "\" is not a list");
    const std::string_view s = section;
    bool ok = true;
    if (s == "pages") ok = Pages(list);
    else if (s == "bones") ok = Bones(list);
    else if (s == "slots") ok = Slots(list);
    else if (s == "skins") ok = Skins(list);
    else
      for (element item : list) {
        object a;
        if (item.get(a) != simdjson::SUCCESS) return Fail("an animation is not an object");
        if (!(ok = Animation(a))) break;
      }
    if (!ok) return false;
  }
  return true;
}

bool SkeletonReader::Pages(array list) {
  if (list.size() > SkeletonDataAsset::kMaxPages) return Fail("more than " + std::to_string(SkeletonDataAsset::kMaxPages) + " pages");
  for (element item : list) {
    object o;
    if (item.get(o) != simdjson::SUCCESS) return Fail("a page is not an object");
    SkeletonPageData page;
    float w = 0, h = 0;
    if (!String(o, "name", page.name, true) || !OptionalNumber(o, "width", w) || !OptionalNumber(o, "height", h)) return false;
    if (!IsPlainFileName(page.name)) return Fail("the page name \"" + page.name + "\" is not a plain file name");
    // Width and height start at 0, so leaving either out fails here. The test runs on the floats
    // before they are cut to int: 128.5 is accepted and stored as 128, while 2048.5 is refused.
    if (w < 1 || h < 1 || w > SkeletonDataAsset::kMaxPageSize || h > SkeletonDataAsset::kMaxPageSize)
      return Fail("the page \"" + page.name + "\" is not 1 to " + std::to_string(SkeletonDataAsset::kMaxPageSize) + " pixels a side");
    page.width = static_cast<int>(w);
    page.height = static_cast<int>(h);
    _out.pages.push_back(std::move(page));
  }
  return true;
}

bool SkeletonReader::Bones(array list) {
  if (list.size() > SkeletonDataAsset::kMaxBones) return Fail("more than " + std::to_string(SkeletonDataAsset::kMaxBones) + " bones");
  for (element item : list) {
    object o;
    if (item.get(o) != simdjson::SUCCESS) return Fail("a bone is not an object");
    SkeletonBoneData bone;
    std::string parent;
    if (!String(o, "name", bone.name, true) || !String(o, "parent", parent, false)) return false;
    // Names are the only way slots and timelines refer to a bone, so they must be unique;
    // otherwise FindBone would silently settle on the first of the two.
    if (_out.FindBone(bone.name) >= 0) return Fail("two bones \"" + bone.name + "\"");
    // An absent, null or empty parent leaves the index at -1, making the bone a root; nothing
    // limits a skeleton to one root. A bone naming itself as parent fails, since it is not in the
    // list until the end of this pass.
    if (!parent.empty()) {
      // Only bones listed before count, so a parent after its child (and with it any cycle) fails.
      bone.parent = _out.FindBone(parent);
      if (bone.parent < 0) return Fail("the bone \"" + bone.name + "\" comes before its parent \"" + parent + "\"");
    }
    if (!OptionalNumber(o, "x", bone.x) || !OptionalNumber(o, "y", bone.y) || !OptionalNumber(o, "rotation", bone.rotation) ||
        !OptionalNumber(o, "scaleX", bone.scaleX) || !OptionalNumber(o, "scaleY", bone.scaleY) || !OptionalNumber(o, "length", bone.length))
      return false;
    _out.bones.push_back(std::move(bone));
  }
  return true;
}

bool SkeletonReader::Slots(array list) {
  if (list.size() > SkeletonDataAsset::kMaxSlots) return Fail("more than " + std::to_string(SkeletonDataAsset::kMaxSlots) + " slots");
  for (element item : list) {
    object o;
    if (item.get(o) != simdjson::SUCCESS) return Fail("a slot is not an object");
    SkeletonSlotData slot;
    std::string blend;
    // The bone is required, so a document without bones cannot have slots. The setup attachment is
    // stored as a bare name and not looked up, because skins are read later and the name may stand
    // for a different picture in each of them.
    if (!String(o, "name", slot.name, true) || !NamedIndex(o, "bone", &SkeletonDataAsset::FindBone, slot.bone) ||
        !String(o, "attachment", slot.attachment, false) || !String(o, "blend", blend, false))
      return false;
    if (_out.FindSlot(slot.name) >= 0) return Fail("two slots \"" + slot.name + "\"");
    if (blend == "additive") slot.blend = SkeletonBlend::Additive;
    else if (blend == "multiply") slot.blend = SkeletonBlend::Multiply;
    else if (!blend.empty() && blend != "normal") return Fail("an unknown blend \"" + blend + "\"");
    element c;
    // Without a colour the slot keeps the opaque white that SkeletonColor starts with.
    if (o["color"].get(c) == simdjson::SUCCESS && !c.is_null() && !Color(c, slot.color)) return false;
    _out.slotList.push_back(std::move(slot));
  }
  return true;
}

bool SkeletonReader::Skins(array list) {
  for (element item : list) {
    object o;
    if (item.get(o) != simdjson::SUCCESS) return Fail("a skin is not an object");
    SkeletonSkinData skin;
    if (!String(o, "name", skin.name, true)) return false;
    if (_out.FindSkin(skin.name) >= 0) return Fail("two skins \"" + skin.name + "\"");
    element e;
    if (o["attachments"].get(e) == simdjson::SUCCESS && !e.is_null()) {
      array attachments;
      if (e.get(attachments) != simdjson::SUCCESS) return Fail("the attachments of \"" + skin.name + "\" are not a list");
      for (element a : attachments) {
        object ao;
        if (a.get(ao) != simdjson::SUCCESS) return Fail("an attachment is not an object");
        if (!Attachment(ao, skin)) return false;
      }
    }
    // The skin joins the asset only once its attachments are read. From then on its entries are
    // not changed, so the entry indices that deform timelines store keep pointing at the same
    // attachments.
    _out.skins.push_back(std::move(skin));
  }
  return true;
}

bool SkeletonReader::Attachment(object o, SkeletonSkinData& skin) {
  SkeletonSkinData::Entry entry;
  SkeletonAttachmentData& a = entry.attachment;
  std::string type;
  float page = 0;
  if (!NamedIndex(o, "slot", &SkeletonDataAsset::FindSlot, entry.slot) || !String(o, "name", a.name, true) ||
      !String(o, "type", type, true) || !OptionalNumber(o, "page", page))
    return false;
  // Slot and name together identify an attachment within a skin. The same name may appear again in
  // another slot or another skin, but twice in one slot would make Find and the deform lookup
  // ambiguous.
  if (skin.Find(entry.slot, a.name)) return Fail("two attachments \"" + a.name + "\" in one slot");
  // Page defaults to 0, so with no pages at all even an attachment that names none fails here. The
  // range and whole-number tests come before the cast, since converting a float that int cannot
  // hold is undefined.
  if (page < 0 || page >= static_cast<float>(_out.pages.size()) || page != std::floor(page))
    return Fail("the attachment \"" + a.name + "\" is on no page");
  a.page = static_cast<int>(page);
  if (type == "region") {
    a.kind = SkeletonAttachmentData::Kind::Region;
    if (!OptionalNumber(o, "x", a.x) || !OptionalNumber(o, "y", a.y) || !OptionalNumber(o, "rotation", a.rotation) ||
        !OptionalNumber(o, "width", a.width) || !OptionalNumber(o, "height", a.height))
      return false;
    element r;
    std::vector<float> region;
    // Unlike the position and size above, which fall back to 0, the page rectangle is required. If
    // Floats has already recorded a fault, that message stands and this one is ignored.
    if (o["region"].get(r) != simdjson::SUCCESS || !Floats(r, "a region", region)) return Fail("the region \"" + a.name + "\" has no \"region\"");
    if (region.size() != 4) return Fail("a region is not four numbers");
    std::copy(region.begin(), region.end(), a.region);
  } else if (type == "mesh") {
    a.kind = SkeletonAttachmentData::Kind::Mesh;
    element e;
    if (o["uvs"].get(e) != simdjson::SUCCESS || !Floats(e, "uvs", a.uvs)) return Fail("the mesh \"" + a.name + "\" has no \"uvs\"");
    if (a.uvs.size() % 2 != 0) return Fail("the mesh \"" + a.name + "\" has half a u/v pair");
    // The u/v list alone decides how many vertices the mesh has. Triangle indices, positions,
    // weights and the stride of deform keys are all checked against this number, so it has to be
    // set first.
    a.vertexCount = static_cast<int>(a.uvs.size() / 2);
    _vertices += a.vertexCount;
    if (_vertices > SkeletonDataAsset::kMaxVertices) return Fail("more than " + std::to_string(SkeletonDataAsset::kMaxVertices) + " vertices");
    std::vector<float> triangles;
    if (o["triangles"].get(e) != simdjson::SUCCESS || !Floats(e, "triangles", triangles)) return Fail("the mesh \"" + a.name + "\" has no \"triangles\"");
    // Indices come in threes, and at most 6 x 65536 = 393216 of them, or 131072 triangles, are
    // taken for one mesh.
    if (triangles.size() % 3 != 0 || triangles.size() > 6u * SkeletonDataAsset::kMaxVertices) return Fail("the mesh \"" + a.name + "\" has cut triangles");
    for (float t : triangles) {
      // An index must be whole and below the vertex count. As that count is at most 65536, the
      // largest index is 65535, which just fits uint16_t; raising kMaxVertices would need a wider
      // index type as well.
      if (t < 0 || t >= static_cast<float>(a.vertexCount) || t != std::floor(t)) return Fail("a triangle of \"" + a.name + "\" names no vertex");
      a.triangles.push_back(static_cast<uint16_t>(t));
    }
    // Weights win over plain vertices: when both are given, "vertices" is not read. The raw list
    // is kept as it stands in `a.vertices`, and the loop below only checks it and notes where each
    // vertex begins.
    if (o["weights"].get(e) == simdjson::SUCCESS && !e.is_null()) {
      a.weighted = true;
      if (!Floats(e, "weights", a.vertices)) return false;
      size_t at = 0;
      // Each vertex takes 1 + 4 x count numbers. With counts 2 and 1, the first vertex fills
      // places 0 to 8 and the second 9 to 13, so weightStart is {0, 9} and the list must hold
      // exactly 14 numbers.
      for (int v = 0; v < a.vertexCount; ++v) {
        if (at >= a.vertices.size()) return Fail("the weights of \"" + a.name + "\" are cut");
        const float count = a.vertices[at];
        if (count < 1 || count > kMaxWeightsPerVertex || count != std::floor(count)) return Fail("a vertex of \"" + a.name + "\" has no weights");
        a.weightStart.push_back(static_cast<uint32_t>(at));
        const size_t n = static_cast<size_t>(count);
        // Checked before the bones are read, because the loop below indexes up to `at + n * 4`
        // without looking at the size again.
        if (at + 1 + n * 4 > a.vertices.size()) return Fail("the weights of \"" + a.name + "\" are cut");
        for (size_t w = 0; w < n; ++w) {
          // Weights name bones by index in the document's order, not by name, so reordering the
          // bones of a document changes what its weighted meshes hang on.
          const float bone = a.vertices[at + 1 + w * 4];
          if (bone < 0 || bone >= static_cast<float>(_out.bones.size()) || bone != std::floor(bone))
            return Fail("a weight of \"" + a.name + "\" is on no bone");
        }
        at += 1 + n * 4;
      }
      // Numbers left over after the last vertex mean that the weights and u/v were made for
      // different vertex counts.
      if (at != a.vertices.size()) return Fail("the weights of \"" + a.name + "\" do not match its vertices");
    } else {
      if (o["vertices"].get(e) != simdjson::SUCCESS || !Floats(e, "vertices", a.vertices)) return Fail("the mesh \"" + a.name + "\" has no \"vertices\"");
      // Both lists hold two numbers per vertex, so equal sizes mean one position for each u/v
      // pair.
      if (a.vertices.size() != a.uvs.size()) return Fail("the vertices of \"" + a.name + "\" do not match its u/v");
    }
  } else {
    return Fail("an unknown attachment type \"" + type + "\"");
  }
  skin.entries.push_back(std::move(entry));
  return true;
}

bool SkeletonReader::Curve(object key, SkeletonCurve& curve) {
  element e;
  // No curve, or null, leaves the key at its default, Linear. Only text and lists of four numbers
  // are taken otherwise.
  if (key["curve"].get(e) != simdjson::SUCCESS || e.is_null()) return true;
  std::string_view s;
  if (e.get(s) == simdjson::SUCCESS) {
    if (s == "stepped") curve.kind = SkeletonCurve::Kind::Stepped;
    else if (s != "linear") return Fail("an unknown curve \"" + std::string(s) + "\"");
    return true;
  }
  std::vector<float> c;
  if (!Floats(e, "a curve", c)) return false;
  if (c.size() != 4) return Fail("a curve is not four numbers");
  // Only the time coordinates are bounded. SkeletonCurve::At searches for the point where x equals
  // the time, and that search relies on x never turning back; the values c[1] and c[3] have no
  // part in it.
  if (c[0] < 0 || c[0] > 1 || c[2] < 0 || c[2] > 1) return Fail("a curve's control points leave its keys' time");
  curve = {SkeletonCurve::Kind::Bezier, c[0], c[1], c[2], c[3]};
  return true;
}

bool SkeletonReader::Animation(object o) {
  SkeletonAnimationData animation;
  float duration = -1;
  if (!String(o, "name", animation.name, true) || !OptionalNumber(o, "duration", duration)) return false;
  if (_out.FindAnimation(animation.name)) return Fail("two animations \"" + animation.name + "\"");
  element e;
  if (o["timelines"].get(e) == simdjson::SUCCESS && !e.is_null()) {
    array list;
    if (e.get(list) != simdjson::SUCCESS) return Fail("the timelines of \"" + animation.name + "\" are not a list");
    for (element item : list) {
      object t;
      if (item.get(t) != simdjson::SUCCESS) return Fail("a timeline is not an object");
      if (!Timeline(t, animation)) return false;
    }
  }
  // A missing or negative duration is replaced by the latest key over all timelines: lists ending
  // at 1.5 and 2 give 2, and no timelines give 0. Times within a timeline never fall, so looking
  // at its last key is enough. A duration that is given, 0 included, is kept even if keys lie
  // beyond it.
  if (duration < 0) {
    duration = 0;
    for (const SkeletonTimeline& t : animation.timelines)
      if (!t.times.empty()) duration = std::max(duration, t.times.back());
  }
  animation.duration = duration;
  _out.animations.push_back(std::move(animation));
  return true;
}

bool SkeletonReader::Timeline(object o, SkeletonAnimationData& animation) {
  using Kind = SkeletonTimeline::Kind;
  SkeletonTimeline t;
  std::string type;
  if (!String(o, "type", type, true)) return false;
  struct Named {
    const char* name;
    Kind kind;
    int stride;
    bool onBone;
  };
  // Stride is the count of numbers a key adds to `values`. The zeros are not all final: draw order
  // and deform get theirs below, from the slot count and the mesh, while attachment keys stay at 0
  // because they store names instead.
  static const Named kKinds[] = {{"rotate", Kind::Rotate, 1, true},          {"translate", Kind::Translate, 2, true},
                                 {"scale", Kind::Scale, 2, true},            {"attachment", Kind::Attachment, 0, false},
                                 {"color", Kind::Color, 4, false},           {"alpha", Kind::Alpha, 1, false},
                                 {"drawOrder", Kind::DrawOrder, 0, false},   {"deform", Kind::Deform, 0, false}};
  const Named* named = nullptr;
  for (const Named& k : kKinds)
    if (type == k.name) named = &k;
  if (!named) return Fail("an unknown timeline \"" + type + "\"");
  t.kind = named->kind;
  t.stride = named->stride;
  if (t.kind == Kind::DrawOrder) t.stride = static_cast<int>(_out.slotList.size());
  if (named->onBone) {
    if (!NamedIndex(o, "bone", &SkeletonDataAsset::FindBone, t.target)) return false;
  } else if (t.kind != Kind::DrawOrder) {
    if (!NamedIndex(o, "slot", &SkeletonDataAsset::FindSlot, t.target)) return false;
  }
  const SkeletonAttachmentData* deformed = nullptr;
  if (t.kind == Kind::Deform) {
    // "default" is looked up by name, so a deform timeline without a skin needs a skin really
    // called that; the first skin in the list is not assumed.
    std::string skin = "default", name;
    if (!String(o, "skin", skin, false) || !String(o, "attachment", name, true)) return false;
    t.skin = _out.FindSkin(skin);
    if (t.skin < 0) return Fail("no skin \"" + skin + "\"");
    const SkeletonSkinData& s = _out.skins[static_cast<size_t>(t.skin)];
    // Stores the position in `entries`, not a pointer. Skins refuses a second attachment with the
    // same slot and name, so at most one entry can match.
    for (size_t i = 0; i < s.entries.size(); ++i)
      if (s.entries[i].slot == t.target && s.entries[i].attachment.name == name) t.attachment = static_cast<int>(i);
    if (t.attachment < 0) return Fail("no attachment \"" + name + "\" to deform");
    deformed = &s.entries[static_cast<size_t>(t.attachment)].attachment;
    if (deformed->kind != SkeletonAttachmentData::Kind::Mesh) return Fail("\"" + name + "\" is not a mesh");
    // Two offsets per vertex, also for weighted meshes, where a vertex has several positions but
    // still takes one pair here.
    t.stride = deformed->vertexCount * 2;
  }
  element e;
  array keys;
  if (o["keys"].get(e) != simdjson::SUCCESS || e.get(keys) != simdjson::SUCCESS) return Fail("a timeline has no keys");
  for (element item : keys) {
    object key;
    if (item.get(key) != simdjson::SUCCESS) return Fail("a key is not an object");
    float time = 0;
    if (!OptionalNumber(key, "time", time)) return false;
    // Equal times are allowed, so code that divides by the gap between two keys must expect a gap
    // of 0.
    if (time < 0 || (!t.times.empty() && time < t.times.back())) return Fail("the keys of a timeline are not in time order");
    SkeletonCurve curve;
    if (!Curve(key, curve)) return false;
    // Times and curves grow by one per key and the switch adds exactly `stride` numbers, or one
    // name, so the values of key i start at i x stride. A new kind of timeline has to keep these
    // lists in step.
    t.times.push_back(time);
    t.curves.push_back(curve);
    switch (t.kind) {
      case Kind::Rotate:
      case Kind::Alpha: {
        float v = t.kind == Kind::Alpha ? 1.0f : 0.0f;
        if (!OptionalNumber(key, "value", v)) return false;
        t.values.push_back(t.kind == Kind::Alpha ? std::clamp(v, 0.0f, 1.0f) : v);
        break;
      }
      case Kind::Translate:
      case Kind::Scale: {
        // Defaults are those that change nothing: 1 for scale, 0 for translate. Each axis falls
        // back separately, so a scale key holding only x = 2 becomes (2, 1).
        float x = t.kind == Kind::Scale ? 1.0f : 0.0f, y = x;
        if (!OptionalNumber(key, "x", x) || !OptionalNumber(key, "y", y)) return false;
        t.values.insert(t.values.end(), {x, y});
        break;
      }
      case Kind::Color: {
        SkeletonColor c;
        element ce;
        if (key["color"].get(ce) != simdjson::SUCCESS || !Color(ce, c)) return Fail("a colour key has no colour");
        t.values.insert(t.values.end(), {c.r, c.g, c.b, c.a});
        break;
      }
      case Kind::Attachment: {
        // A missing or null name is stored as empty text, which stands for showing nothing, so
        // there is still one name per key.
        std::string name;
        if (!String(key, "name", name, false)) return false;
        t.names.push_back(std::move(name));
        break;
      }
      case Kind::DrawOrder: {
        element oe;
        const size_t count = _out.slotList.size();
        std::vector<bool> seen(count, false);
        if (key["order"].get(oe) != simdjson::SUCCESS || oe.is_null()) {
          // No order means the slots' own order, written out in full as 0, 1, 2 and so on, so that
          // this key is as long as the others.
          for (size_t i = 0; i < count; ++i) t.values.push_back(static_cast<float>(i));
          break;
        }
        array order;
        // With the length equal to the slot count and no slot allowed twice, the list must be a
        // permutation of all slots. For slots a, b, c the order ["c", "a", "b"] is stored as 2, 0,
        // 1.
        if (oe.get(order) != simdjson::SUCCESS || order.size() != count) return Fail("a draw order does not list every slot");
        for (element s : order) {
          std::string_view name;
          if (s.get(name) != simdjson::SUCCESS) return Fail("a draw order holds a non-text");
          const int slot = _out.FindSlot(name);
          if (slot < 0 || seen[static_cast<size_t>(slot)]) return Fail("a draw order does not list every slot once");
          seen[static_cast<size_t>(slot)] = true;
          t.values.push_back(static_cast<float>(slot));
        }
        break;
      }
      case Kind::Deform: {
        std::vector<float> offsets;
        element ve;
        if (key["vertices"].get(ve) == simdjson::SUCCESS && !ve.is_null() && !Floats(ve, "deform", offsets)) return false;
        // Missing, null or empty offsets mean the undeformed mesh and are filled in as zeros; a
        // list of any other wrong length is refused, since it would shift the values of the keys
        // after it.
        if (offsets.empty()) offsets.assign(static_cast<size_t>(t.stride), 0.0f);
        if (offsets.size() != static_cast<size_t>(t.stride)) return Fail("a deform key does not move every vertex");
        t.values.insert(t.values.end(), offsets.begin(), offsets.end());
        break;
      }
    }
  }
  if (t.times.empty()) return Fail("a timeline has no keys");
  animation.timelines.push_back(std::move(t));
  return true;
}

}  // namespace

float SkeletonCurve::At(float t) const {
  switch (kind) {
    case Kind::Linear: return t;
    // A share of 0 holds the earlier key's value for the whole stretch.
    case Kind::Stepped: return 0;
    case Kind::Bezier: break;
  }
  // x(s) is monotonic for control points inside the unit square: bisection finds s for x = t.
  const auto bez = [](float s, float p1, float p2) {
    const float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
  };
  float lo = 0, hi = 1, s = t;
  // Each pass halves the interval, so 24 of them narrow s to about 2^-24, close to what a float
  // can tell apart near 1. For the curve (0, 1, 0, 1) x is s cubed, so t = 0.125 gives s = 0.5 and
  // a result of 0.375 + 0.375 + 0.125 = 0.875.
  for (int i = 0; i < 24; ++i) {
    s = (lo + hi) / 2;
    if (bez(s, x1, x2) < t) lo = s;
    else hi = s;
  }
  return bez((lo + hi) / 2, y1, y2);
}

// Returns a pointer into `entries`, which holds only as long as that vector is not changed. Null
// means this skin has nothing under that name in that slot.
const SkeletonAttachmentData* SkeletonSkinData::Find(int slot, std::string_view name) const {
  for (const Entry& e : entries)
    if (e.slot == slot && e.attachment.name == name) return &e.attachment;
  return nullptr;
}

const SkeletonAnimationData* SkeletonDataAsset::FindAnimation(std::string_view name) const {
  for (const SkeletonAnimationData& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

int SkeletonDataAsset::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonDataAsset::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slotList.size(); ++i)
    if (slotList[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonDataAsset::FindSkin(std::string_view name) const {
  for (size_t i = 0; i < skins.size(); ++i)
    if (skins[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::WithAnimations(std::string name,
                                                                     const std::vector<std::pair<std::string, float>>& animations) {
  auto data = std::make_shared<SkeletonDataAsset>();
  data->name = std::move(name);
  // Negative, infinite and NaN lengths become 0. Repeated names are kept, unlike in
  // ReadSkeletonData, and FindAnimation then returns the first.
  for (const auto& [n, seconds] : animations) data->animations.push_back({n, std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f, {}});
  return data;
}

bool IsPlainFileName(std::string_view name) {
  // Refusing a leading dot rules out "." and "..", and the letters allowed below contain no path
  // separator, so the name cannot lead to another folder. "arm.png" passes, while ".arm" and
  // "a/b.png" do not.
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
  });
}

std::shared_ptr<SkeletonDataAsset> ReadSkeletonData(std::string_view json, std::string& error) {
  // The parser owns the parsed document, and `root` and all elements taken from it are only views
  // into that, so it has to stay alive until Read is done. The padded copy is there because
  // simdjson reads a little past the end of its input.
  simdjson::dom::parser parser;
  simdjson::padded_string padded(json);
  element root;
  if (auto code = parser.parse(padded).get(root); code != simdjson::SUCCESS) {
    error = std::string("not a skeleton document: ") + simdjson::error_message(code);
    return nullptr;
  }
  auto data = std::make_shared<SkeletonDataAsset>();
  SkeletonReader reader(*data);
  if (!reader.Read(root)) {
    error = reader.error;
    return nullptr;
  }
  // Clears what an earlier call may have left, so on success the text is empty; on failure the
  // result is null and the text holds the reason.
  error.clear();
  return data;
}

}  // namespace engine
