/*
 * Plays named animations on numbered tracks, poses a skeleton from them and turns the pose into
 * coloured, textured triangles for a Qt Quick item. Update advances the tracks and reports
 * completions and ends; Publish then writes track 0's state to the prefab item, and UpdatePose
 * rebuilds the pose and calls Draw. Listeners may change the tracks while an event runs, so after
 * an event the code looks its track up again by index and compares the entry's serial number.
 * BoneFollower places its own element on a bone of the posed skeleton.
 */
#include "engine/ui/SkeletonAnimation.h"

#include <QFile>
#include <QJSValue>
#include <QPointer>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/device/Log.h"
#include "engine/loop/Time.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureImpl.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonDrawing.h"
#include "engine/ui/SkeletonPose.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

// A hostile length (a thousandth of a second) over a long frame must not spin the frame update.
constexpr int kMaxCompletionsPerFrame = 64;

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Warn(const std::string& text) { Log::Write(LogLevel::Warning, "[SkeletonAnimation] " + text); }

}  // namespace

// Loads one texture per page, in page order, because an attachment names its page by index. It is
// all or nothing: on the first failure `error` is set and the textures are emptied again.
bool LoadSkeletonPages(SkeletonDataAsset& data, const std::function<std::optional<std::string>(const std::string&)>& readPage,
                       std::string& error) {
  data.textures.clear();
  for (const SkeletonPageData& page : data.pages) {
    std::optional<std::string> bytes = readPage(page.name);
    std::shared_ptr<Texture> texture = bytes ? Texture::FromImageBytes(*bytes) : nullptr;
    if (!texture) {
      error = "the page \"" + page.name + "\" of " + data.name + " does not load";
      data.textures.clear();
      return false;
    }
    // The limit holds for each side by itself and is checked after decoding, when the real size is
    // known.
    if (texture->width() > SkeletonDataAsset::kMaxPageSize || texture->height() > SkeletonDataAsset::kMaxPageSize) {
      error = "the page \"" + page.name + "\" is larger than " + std::to_string(SkeletonDataAsset::kMaxPageSize) + " pixels a side";
      data.textures.clear();
      return false;
    }
    data.textures.push_back(std::move(texture));
  }
  return true;
}

// Reads a skeleton once per path and shares it for the life of the process. One that fails to read
// is remembered as null, so its warning comes once. A path with no file is not remembered, and the
// next call looks again.
std::shared_ptr<const SkeletonDataAsset> LoadShippedSkeleton(const std::string& path) {
  static std::vector<std::pair<std::string, std::shared_ptr<const SkeletonDataAsset>>> cache;
  for (const auto& [p, data] : cache)
    if (p == path) return data;
  const QString file = QString::fromStdString(Ui::assetsRoot() + "/" + path + ".json");
  // None shipped under that name is an answer, not a fault.
  if (!QFile::exists(file)) return nullptr;
  QFile f(file);
  std::string error;
  std::shared_ptr<SkeletonDataAsset> data;
  if (f.open(QIODevice::ReadOnly)) data = ReadSkeletonData(f.readAll().toStdString(), error);
  else error = "no file";
  // Page names are relative to the skeleton's own folder: for "a/b/c.json" this is "a/b/".
  const QString folder = file.left(file.lastIndexOf('/') + 1);
  if (data && !LoadSkeletonPages(*data, [&](const std::string& name) -> std::optional<std::string> {
        QFile page(folder + QString::fromStdString(name));
        if (!page.open(QIODevice::ReadOnly)) return std::nullopt;
        return page.readAll().toStdString();
      }, error))
    data.reset();
  if (!data) Warn("The skeleton " + path + " does not read: " + error);
  cache.emplace_back(path, data);
  return data;
}

// Drawing state kept from frame to frame. `pagesGeneration` goes up with each rebuild in
// Initialize and is copied into the frame beside the pages. `positions` is a buffer used again for
// each slot, and `drawing` is the last value written to "drawsSkeleton".
struct SkeletonAnimation::View {
  QPointer<ui::SkeletonItem> item;
  int pagesGeneration = 0;
  std::vector<float> positions;
  bool drawing = false;
};

// The View exists from construction on, which is why the methods use it without a check; only the
// item inside it can be missing.
SkeletonAnimation::SkeletonAnimation() : _view(std::make_unique<View>()) {}

SkeletonAnimation::~SkeletonAnimation() {
  // The item is a child of the prefab's item and may have been deleted with it, so the QPointer is
  // asked first.
  if (_view->item) _view->item->deleteLater();
}

// Reads the settings the prefab's item declares; a property it lacks leaves the member's own
// default in place.
void SkeletonAnimation::OnCreated() {
  QQuickItem* it = ItemFor(this);
  if (it && !_view->item) _view->item = new ui::SkeletonItem(it);
  if (!it) return;
  const auto text = [&](const char* name) { return ui::Has(it, name) ? it->property(name).toString().toStdString() : std::string(); };
  if (ui::Has(it, "startingAnimation")) startingAnimation = text("startingAnimation");
  // Read after "startingAnimation", so this name wins where an item declares both.
  if (ui::Has(it, "defaultAnimation")) startingAnimation = text("defaultAnimation");
  if (ui::Has(it, "startingLoop")) startingLoop = it->property("startingLoop").toBool();
  if (ui::Has(it, "skinName")) initialSkinName = text("skinName");
  if (ui::Has(it, "playOnEnable")) playOnEnable = it->property("playOnEnable").toBool();
  // A path to a shipped skeleton takes precedence; the table of animation lengths is read only
  // when the path is empty.
  if (const std::string path = text("skeletonData"); !path.empty()) {
    _data = LoadShippedSkeleton(path);
  } else if (ui::Has(it, "animations")) {
    QVariant v = it->property("animations");
    // An object written in QML script arrives wrapped as a QJSValue and has to be unwrapped before
    // it converts to a map.
    if (v.canConvert<QJSValue>()) v = v.value<QJSValue>().toVariant();
    const QVariantMap map = v.toMap();
    std::vector<std::pair<std::string, float>> animations;
    for (auto i = map.begin(); i != map.end(); ++i) animations.emplace_back(i.key().toStdString(), i.value().toFloat());
    if (!animations.empty()) _data = SkeletonDataAsset::WithAnimations(sceneObject() ? sceneObject()->name() : std::string(), animations);
  }
  if (_data) Initialize(true);
}

void SkeletonAnimation::OnShown() {
  if (!playOnEnable || startingAnimation.empty() || !_data) return;
  // Starts only when nothing is running on track 0, so showing the object again does not restart a
  // loop. A one-shot that has finished counts as not running and plays again.
  if (currentAnimation(0).empty()) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::OnDestroying() {
  if (_view->item) _view->item->deleteLater();
}

// Only stores the data. The pose, the pages and the tracks still belong to the old data until
// Initialize runs.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonDataAsset> data) { _data = std::move(data); }

// Rebuilds the pose, pages and tracks from the current data. Without `overwrite` it returns at
// once if the pose was already built from this very data object.
void SkeletonAnimation::Initialize(bool overwrite) {
  if (!overwrite && _pose && _data && &_pose->data() == _data.get()) return;
  const bool hadTracks = !_tracks.empty();
  // The tracks are taken out before onEnd is invoked, so a listener that starts an animation
  // changes the new list and not the one being walked.
  auto tracks = std::move(_tracks);
  _tracks.clear();
  for (auto& t : tracks)
    if (!t.entry.done) onEnd.Invoke(t.entry.animation);
  _pose = _data ? std::make_unique<SkeletonPose>(_data) : nullptr;
  ++_view->pagesGeneration;
  if (_view->item) {
    ui::SkeletonFrame& frame = _view->item->frame;
    frame.pages.clear();
    if (_data)
      for (const auto& texture : _data->textures) {
        QImage image = texture && texture->impl() ? texture->impl()->Snapshot() : QImage();
        // Pages are premultiplied to match the vertex colours from Draw. A page without an image
        // still takes its place, or the indices of the pages after it would shift.
        frame.pages.push_back(image.isNull() ? image : image.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
      }
    frame.pagesGeneration = _view->pagesGeneration;
  }
  if (_pose) {
    // The skin set for the start goes first; without one, the skin chosen last is carried over to
    // the new data.
    const std::string skin = initialSkinName.empty() ? _skin : initialSkinName;
    if (!skin.empty()) SetSkin(skin);
    // Looked up first, because SetAnimation would warn about a name this data does not have.
    if (!startingAnimation.empty() && FindAnimation(startingAnimation)) SetAnimation(0, startingAnimation, startingLoop);
  }
  if (hadTracks || _tracks.empty()) Publish();
  UpdatePose();
}

// Replaces the data with one made from names and lengths, which ends what was playing.
void SkeletonAnimation::SetAnimations(const std::vector<std::pair<std::string, float>>& durations) {
  _data = SkeletonDataAsset::WithAnimations(sceneObject() ? sceneObject()->name() : std::string(), durations);
  Initialize(true);
}

// The data is shared and const, so it cannot be extended in place: a new one is made from the old
// names and lengths plus this one. Running tracks end as in SetAnimations.
void SkeletonAnimation::AddAnimationData(const std::string& name, float duration) {
  std::vector<std::pair<std::string, float>> durations;
  if (_data)
    for (const SkeletonAnimationData& a : _data->animations) durations.emplace_back(a.name, a.duration);
  durations.emplace_back(name, duration);
  SetAnimations(durations);
}

const SkeletonAnimationData* SkeletonAnimation::FindAnimation(const std::string& name) const {
  return _data ? _data->FindAnimation(name) : nullptr;
}

// An unknown name gives 0, the same as an animation of no length; FindAnimation tells the two
// apart.
float SkeletonAnimation::GetAnimationDuration(const std::string& name) const {
  const SkeletonAnimationData* a = FindAnimation(name);
  return a ? a->duration : 0.0f;
}

// The pointer leads into the vector and holds only until a track is added, sorted or cleared.
SkeletonAnimation::Track* SkeletonAnimation::FindTrack(int track) {
  for (Track& t : _tracks)
    if (t.index == track) return &t;
  return nullptr;
}

// Starts an animation at once, dropping whatever the track played or had queued. An unknown name
// warns, returns false and leaves the track as it was.
bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  const SkeletonAnimationData* animation = FindAnimation(name);
  if (!animation) {
    Warn("No animation \"" + name + "\" on " + (sceneObject() ? sceneObject()->name() : std::string()));
    return false;
  }
  if (!_pose) _pose = std::make_unique<SkeletonPose>(_data);
  Track* t = FindTrack(track);
  if (t && !t->entry.done) {
    // A copy, since a listener may overwrite the entry while its name is being passed around.
    const std::string replaced = t->entry.animation;
    // Marked done before the event, so a listener that sets this same track does not end the same
    // entry a second time.
    t->entry.done = true;
    onEnd.Invoke(replaced);
    t = FindTrack(track);
  }
  if (!t) {
    _tracks.push_back({track, {}, {}});
    // Tracks stay sorted by index because UpdatePose applies them in list order, higher ones over
    // lower ones. Sorting moves the elements, so the track is looked up again.
    std::sort(_tracks.begin(), _tracks.end(), [](const Track& a, const Track& b) { return a.index < b.index; });
    t = FindTrack(track);
  }
  t->queue.clear();
  // The new serial number sets this run apart from an earlier one of the same name.
  t->entry = TrackEntry{name, animation->duration, 0, loop, false, ++_nextSerial};
  Publish();
  return true;
}

// Queues an animation behind the running one. A track that is missing or finished has nothing to
// wait for, so the animation starts right away. An unknown name returns false without a warning.
bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!FindAnimation(name)) return false;
  Track* t = FindTrack(track);
  if (!t || t->entry.done) return SetAnimation(track, name, loop);
  t->queue.push_back(Queued{name, loop, delay});
  return true;
}

// Empties the list before telling the listeners, as Initialize does. The pose on screen stays
// until the next UpdatePose.
void SkeletonAnimation::ClearTracks() {
  auto tracks = std::move(_tracks);
  _tracks.clear();
  for (auto& t : tracks)
    if (!t.entry.done) onEnd.Invoke(t.entry.animation);
  Publish();
}

// Also returns an entry that has finished, so its final time can still be read; null means the
// track was never used or was cleared.
const SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
  for (const Track& t : _tracks)
    if (t.index == track) return &t.entry;
  return nullptr;
}

// Unlike GetCurrent, this treats a finished entry as none and returns an empty name.
std::string SkeletonAnimation::currentAnimation(int track) const {
  const TrackEntry* e = GetCurrent(track);
  return e && !e->done ? e->animation : std::string();
}

void SkeletonAnimation::SetSkin(const std::string& skin) {
  // Kept even if the pose has no such skin, because UpdatePose sets the skin again after each
  // reset.
  _skin = skin;
  if (_pose && !_pose->SetSkin(skin)) Warn("No skin \"" + skin + "\" in " + _data->name);
  if (QQuickItem* it = ItemFor(this)) ui::Write(it, "skinName", QString::fromStdString(skin));
}

// Resets without drawing. The next UpdatePose starts from the setup pose anyway and applies the
// tracks over it again.
void SkeletonAnimation::SetToSetupPose() {
  if (_pose) _pose->SetToSetupPose();
}

void SkeletonAnimation::SetSlotsToSetupPose() {
  if (_pose) _pose->SetSlotsToSetupPose();
}

// The tint is multiplied in while drawing, so the pose need not be computed anew.
void SkeletonAnimation::SetColor(Color c) {
  _tint = c;
  Draw();
}

void SkeletonAnimation::SetAlpha(float a) {
  _tint.a = a;
  Draw();
}

void SkeletonAnimation::SetMirrored(bool x, bool y) {
  _mirrorX = x;
  _mirrorY = y;
  UpdatePose();
}

void SkeletonAnimation::Update() {
  const float dt = Time::deltaTime() * timeScale;
  // The indices are copied first because listeners may add, remove or reorder tracks during the
  // walk.
  std::vector<int> keys;
  for (const Track& t : _tracks) keys.push_back(t.index);
  for (int track : keys) {
    Track* t = FindTrack(track);
    if (!t || t->entry.done) continue;
    // A zero-length loop is left at a tiny time above 0 after its first completion; this earlier
    // time is how later frames know to pass it over.
    const float before = t->entry.time;
    t->entry.time += dt;
    if (t->entry.time < t->entry.duration) continue;
    // A zero-length animation completes once, at its first frame.
    if (t->entry.duration <= 0 && t->entry.loop && before > 0) continue;
    const std::string name = t->entry.animation;
    // Name and serial are copied because the entry may be replaced while the events run.
    const uint64_t serial = t->entry.serial;
    // A loop reports each pass the frame went through: at 2.5 seconds into an animation of 1
    // second it completes twice and goes on at 0.5. With something queued it completes once and
    // hands over.
    int passes = 1;
    if (t->entry.loop && t->entry.duration > 0 && t->queue.empty())
      passes = std::min(kMaxCompletionsPerFrame, static_cast<int>(t->entry.time / t->entry.duration));
    for (int i = 0; i < passes; ++i) {
      onComplete.Invoke(name);
      t = FindTrack(track);
      if (!t || t->entry.serial != serial || t->entry.done) break;
    }
    // A listener that started another entry (the same animation again included) owns the track.
    if (!t || t->entry.serial != serial || t->entry.done) continue;
    if (!t->queue.empty()) {
      Queued next = t->queue.front();
      t->queue.erase(t->queue.begin());
      // The time past the end goes to the next animation: with no delay, 1.3 seconds into a 1
      // second animation the next one starts at 0.3.
      const float carry = t->entry.time - t->entry.duration - next.delay;
      // SetAnimation clears the queue, so the remaining entries are set aside and put back
      // afterwards. It also invokes onEnd for the animation that just finished.
      auto saved = std::move(t->queue);
      SetAnimation(track, next.name, next.loop);
      t = FindTrack(track);
      t->queue = std::move(saved);
      t->entry.time = std::max(0.0f, carry);
    } else if (t->entry.loop) {
      // Past the completions a hostile frame was allowed, the rest of it is dropped.
      t->entry.time = t->entry.duration > 0 ? std::fmod(t->entry.time, t->entry.duration) : 1e-6f;
    } else {
      // The entry stays on its track at exactly its end, so UpdatePose goes on holding the last
      // frame. It is marked done before onEnd, which a listener may answer by starting another.
      t->entry.time = t->entry.duration;
      t->entry.done = true;
      onEnd.Invoke(name);
    }
  }
  Publish();
  UpdatePose();
}

// Computes the pose afresh, so nothing of the last frame lingers. The order matters: the reset
// first, then the skin, then the tracks from low to high, and the world transforms last, since
// they are derived from all of these.
void SkeletonAnimation::UpdatePose() {
  if (!_pose) return;
  _pose->SetToSetupPose();
  if (!_skin.empty()) _pose->SetSkin(_skin);
  for (const Track& t : _tracks)
    if (const SkeletonAnimationData* a = FindAnimation(t.entry.animation)) _pose->Apply(*a, std::min(t.entry.time, t.entry.duration));
  _pose->UpdateWorld(_mirrorX ? -1.0f : 1.0f, _mirrorY ? -1.0f : 1.0f);
  Draw();
}

void SkeletonAnimation::Draw() {
  ui::SkeletonItem* item = _view->item;
  if (!item || !_pose) return;
  ui::SkeletonFrame& frame = item->frame;
  // Runs keep their buffers from frame to frame; only how many are in use changes.
  size_t used = 0;
  const SkeletonDataAsset& data = _pose->data();
  const float w = static_cast<float>(item->width()), h = static_cast<float>(item->height());
  // One scale for both axes keeps the proportions: a 400 by 400 skeleton in a 200 by 100 item gets
  // 0.25. Data without a size is drawn at scale 1.
  const float fit = data.width > 0 && data.height > 0 ? std::min(w / data.width, h / data.height) : 1.0f;
  std::vector<float>& positions = _view->positions;
  float uvs[8];
  for (int slot : _pose->drawOrder) {
    if (!_pose->ComputeVertices(slot, positions)) continue;
    const SkeletonPose::Slot& s = _pose->slotList[static_cast<size_t>(slot)];
    const SkeletonAttachmentData& a = *s.attachment;
    const float alpha = s.color.a * _tint.a;
    // Invisible slots cost no vertices, and an attachment whose page is beyond the list is left
    // out.
    if (alpha <= 0 || a.page >= static_cast<int>(data.pages.size())) continue;
    const SkeletonBlend blend = data.slotList[static_cast<size_t>(slot)].blend;
    const size_t count = positions.size() / 2;
    // Neighbouring slots with the same page and blend share a run. Only neighbours are joined, so
    // the draw order holds: pages 0, 0, 1, 0 make three runs. The vertex limit keeps indices
    // within 16 bits.
    if (used == 0 || frame.runs[used - 1].page != a.page || frame.runs[used - 1].blend != blend ||
        frame.runs[used - 1].vertices.size() + count > 65535) {
      if (used == frame.runs.size()) frame.runs.emplace_back();
      ui::SkeletonRun& fresh = frame.runs[used++];
      fresh.page = a.page;
      fresh.blend = blend;
      fresh.vertices.clear();
      fresh.indices.clear();
    }
    ui::SkeletonRun& run = frame.runs[used - 1];
    // Colours are premultiplied: full red at alpha 0.5 is stored as 128, 0, 0, 128.
    const uint8_t r = Byte(s.color.r * _tint.r * alpha), g = Byte(s.color.g * _tint.g * alpha), b = Byte(s.color.b * _tint.b * alpha),
                  al = Byte(alpha);
    const float* uv = a.uvs.data();
    // A region's texture corners are worked out from its page, while other attachments bring their
    // own.
    if (a.kind == SkeletonAttachmentData::Kind::Region) {
      SkeletonPose::RegionUvs(a, data.pages[static_cast<size_t>(a.page)], uvs);
      uv = uvs;
    }
    // Taken before the slot's vertices are added, as its triangles count from 0: after a first
    // region of 4 vertices, the second one's indices start at 4.
    const uint16_t base = static_cast<uint16_t>(run.vertices.size());
    // The skeleton's origin sits at the item's centre and its y axis points up, so y is
    // subtracted. In a 200 by 100 item at scale 0.25, the point (40, 80) lands on (110, 30).
    for (size_t v = 0; v < count; ++v)
      run.vertices.push_back({w / 2 + positions[v * 2] * fit, h / 2 - positions[v * 2 + 1] * fit, uv[v * 2], uv[v * 2 + 1], r, g, b, al});
    if (a.kind == SkeletonAttachmentData::Kind::Region)
      for (uint16_t i : SkeletonPose::kRegionTriangles) run.indices.push_back(static_cast<uint16_t>(base + i));
    else
      for (uint16_t i : a.triangles) run.indices.push_back(static_cast<uint16_t>(base + i));
  }
  // Runs past this count would still hold the last frame's vertices.
  frame.runs.resize(used);
  // A prefab's stand-in drawing (a glyph) gives way once the skeleton itself draws.
  if ((used > 0) != _view->drawing) {
    _view->drawing = used > 0;
    if (QQuickItem* it = ItemFor(this)) ui::Write(it, "drawsSkeleton", _view->drawing);
  }
  item->update();
}

int SkeletonAnimation::drawnRuns() const { return _view->item ? static_cast<int>(_view->item->frame.runs.size()) : 0; }

// Gives the bone's place as of the last UpdatePose. `position` is written only when the result is
// true.
bool SkeletonAnimation::BoneCanvasPosition(const std::string& bone, Vector3& position) const {
  const int index = _pose ? _pose->data().FindBone(bone) : -1;
  ui::SkeletonItem* item = _view->item;
  if (index < 0 || !item || !ui::canvasItem()) return false;
  const SkeletonDataAsset& data = _pose->data();
  const float w = static_cast<float>(item->width()), h = static_cast<float>(item->height());
  // Scale and centring must stay the same as in Draw, or a follower would drift off the drawn
  // bone.
  const float fit = data.width > 0 && data.height > 0 ? std::min(w / data.width, h / data.height) : 1.0f;
  const SkeletonPose::Bone& b = _pose->bones[static_cast<size_t>(index)];
  const QPointF onCanvas = item->mapToItem(ui::canvasItem(), QPointF(w / 2 + b.worldX * fit, h / 2 - b.worldY * fit));
  // The item's y runs down and the canvas's up, so it is turned over: 200 below the top of a
  // canvas 960 high is 760.
  position = Vector3(static_cast<float>(onCanvas.x()), Ui::canvasHeight() - static_cast<float>(onCanvas.y()), 0);
  return true;
}

// Writes track 0 alone to the prefab's properties. A finished animation keeps its name with a
// progress of 1; a zero-length one shows 0.
void SkeletonAnimation::Publish() const {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  const TrackEntry* e = GetCurrent(0);
  ui::Write(it, "animationName", QString::fromStdString(e ? e->animation : std::string()));
  ui::Write(it, "animationTime", e ? e->time : 0.0f);
  ui::Write(it, "animationProgress", e && e->duration > 0 ? std::min(1.0f, e->time / e->duration) : 0.0f);
}

// The skeleton is held weakly, so following does not keep it alive. The element moves at once
// instead of waiting for the next step.
void BoneFollower::SetBone(SkeletonAnimation* skeleton, std::string boneName) {
  _skeleton = skeleton ? skeleton->weak<SkeletonAnimation>() : Weak<SkeletonAnimation>();
  _boneName = std::move(boneName);
  Follow();
}

void BoneFollower::Follow() {
  SkeletonAnimation* skeleton = _skeleton.get();
  Vector3 at;
  if (!skeleton || !rectTransform() || !skeleton->BoneCanvasPosition(_boneName, at)) return;
  // Only x and y come from the bone; the element keeps its own z. If the skeleton or bone is not
  // found, it stays where it was.
  at.z = rectTransform()->position().z;
  rectTransform()->SetPosition(at);
}

void BoneFollower::LateStep() { Follow(); }

}  // namespace engine

namespace {
// Initialising this constant registers the component under its name during static initialisation.
// The value itself is never read, hence the attribute.
[[maybe_unused]] const bool kBoneFollowerRegistered = [] {
  engine::ComponentRegistry::Register<engine::BoneFollower>("BoneFollower");
  return true;
}();
}  // namespace
