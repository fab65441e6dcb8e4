/*
 * Builds the body of a chat line from reusable pieces and takes them back afterwards.
 * MessageContextBuilder::Build asks the pool for a part by its exact class; the pool reuses an
 * idle one or copies that class's template, and the builder puts it under the line and remembers
 * it. The caller then fills the part with Initialize. The builder's Reset returns the remembered
 * parts to the pool, which hides them and keeps them for the next line or destroys the surplus.
 */
#include "room/chat/ChatMessageParts.h"

#include "core/utils/log/Logg.h"
#include "core/utils/common/Resolution.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/ChatParts.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Chat {

VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Widgets::NameWithAdditionInfo);

namespace {
// The short count of a resource: below 1000 the number, below a million whole thousands and "K",
// otherwise whole millions and "M".
std::string ShortCount(int count) {
  if (count < 1000) return std::to_string(count);
  // Integer division cuts rather than rounds: 1999 becomes "1K", 999999 becomes "999K" and 2500000
  // becomes "2M".
  if (count < 1000000) return std::to_string(count / 1000) + "K";
  return std::to_string(count / 1000000) + "M";
}
}  // namespace

std::string UrlAtResolution(std::string url) {
  const std::string key = "{resolution}";
  // Searches from the start after each replacement, so several markers in one address are all
  // filled in.
  for (size_t at = url.find(key); at != std::string::npos; at = url.find(key)) url.replace(at, key.size(), Utils::Resolution::currentName());
  return url;
}

void BaseChatMessagePart::SetParent(engine::SceneObject* parent) { sceneObject()->SetParent(parent); }

// ---- Parts

void AvatarWithImageMessagePart::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // The button is wired once, when the object is made, and goes through _onImagePressed, so a
  // reused part answers with the callback of its latest Initialize.
  BindOptionalButton(parts, "_imageButton", [this] { OnImagePressed(); });
}

void AvatarWithImageMessagePart::Initialize(const std::string& imageUrl, std::shared_ptr<UserPhoto> photo,
                                            std::function<void()> onImagePressed) {
  Reset();
  _imageUrl = UrlAtResolution(imageUrl);
  if (_image) _image->Load(_imageUrl, 0.3f);
  if (_avatar) _avatar->LoadAvatar(photo, false);
  _onImagePressed = std::move(onImagePressed);
}

void AvatarWithImageMessagePart::OnImagePressed() {
  if (_onImagePressed) _onImagePressed();
}

void AvatarWithImageMessagePart::Reset() {
  if (_image) _image->Reset();
  if (_avatar) _avatar->Reset();
  _imageUrl.clear();
}

void PlayerAvatarMessagePart::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void PlayerAvatarMessagePart::Initialize(std::shared_ptr<UserPhoto> photo) {
  Reset();
  if (_avatar) _avatar->LoadAvatar(photo, false);
}

void PlayerAvatarMessagePart::Reset() {
  if (_avatar) _avatar->Reset();
}

void CountResourcePanelMessagePart::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void CountResourcePanelMessagePart::Initialize(const std::string& imageUrl, int count) {
  Reset();
  if (_image) _image->Load(UrlAtResolution(imageUrl), 0.3f);
  // A count of 12500 shows as "x12K".
  if (_count) _count->SetText("x" + ShortCount(count));
}

void CountResourcePanelMessagePart::Reset() {
  if (_image) _image->Reset();
  if (_count) _count->SetText("");
}

std::string CountResourcePanelMessagePart::shownCount() const { return _count ? _count->text() : std::string(); }

void TextPanelMessagePart::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void TextPanelMessagePart::Initialize(const std::string& text) {
  // The part's own text component may be made after the part.
  if (!_text) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_text) _text->SetText(text);
}

std::string TextPanelMessagePart::shownText() const { return _text ? _text->text() : std::string(); }

void EmptyMessagePart::Initialize(float width, float height) {
  // The given minimum is remembered beyond this call. On a 50 by 20 object Initialize(120, -1)
  // gives 120 by 20, and a later Initialize(-1, 30) gives 120 by 30.
  if (width >= 0) minWidth = width;
  if (height >= 0) minHeight = height;
  auto* rt = engine::RectTransform::Of(sceneObject());
  if (!rt) return;
  const auto size = rt->size();
  rt->SetSize({minWidth >= 0 ? minWidth : size.x, minHeight >= 0 ? minHeight : size.y});
}

void BaseLayoutContainerMessagePart::Initialize(const std::vector<BaseChatMessagePart*>& parts) {
  // Null entries are allowed, because Build returns null for a class without a template. Parts
  // made by a builder stay on its list after the move, so they go back to the pool one by one, not
  // with their container.
  for (auto* part : parts)
    if (part) part->SetParent(sceneObject());
}

void NameWithAdditionInfoMessagePart::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void NameWithAdditionInfoMessagePart::Initialize(const NameWithIconsData& data) {
  Reset();
  // The widget's own component may be made after the part's.
  if (!_nameWithInfo) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_nameWithInfo) _nameWithInfo->SetNameWithAdditionInfo(data, nullptr);
}

void NameWithAdditionInfoMessagePart::Reset() {
  if (_nameWithInfo) _nameWithInfo->Reset();
}

// ---- The pool

void ChatMessagePartsPool::OnCreated() { Setup(); }

void ChatMessagePartsPool::Setup() {
  // Called from both OnCreated and Get, since a part can be asked for before OnCreated has run;
  // the flag keeps the templates from being read twice.
  if (_setUp) return;
  _setUp = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _poolParent = _templatePoolParent;
  if (!_poolParent) _poolParent = sceneObject();
  // One template a part class; a later one of the same class replaces an earlier one.
  for (const char* name : {"_avatarWithImagePart", "_avatarWithVorlIconPart", "_playerAvatarPart", "_countResourcePart",
                           "_textPanelPart", "_emptyPart", "_horizontalPart", "_verticalPart", "_nameWithAdditionInfoPart",
                           "_todVotePart", "_todVotePanelPart", "_todAnswerPart", "_todImageWithTextPart",
                           "_todPlayerIconWithTextPart"}) {
    engine::SceneObject* t = parts.GetTemplate(name);
    // The key is the class of the component found on the template, not the name in the list. A
    // name without a template, or whose template holds no part, gets no pool. The row and column
    // classes add nothing to their base, but as distinct types they have pools of their own.
    if (auto* part = t ? t->FindComponent<BaseChatMessagePart>() : nullptr) _poolsDict[std::type_index(typeid(*part))].templ = t;
  }
}

BaseChatMessagePart* ChatMessagePartsPool::Get(std::type_index type, const std::string& name) {
  Setup();
  // Matches the exact class only: asking for PlayerAvatarMessagePart never yields the
  // AvatarWithVorlIconMessagePart derived from it.
  auto it = _poolsDict.find(type);
  if (it == _poolsDict.end() || !it->second.templ) {
    Logg::LogError("Trying to get pool for unknown type " + name + ": add its template to the list of part templates");
    return nullptr;
  }
  Pool& pool = it->second;
  BaseChatMessagePart* part = nullptr;
  if (!pool.idle.empty()) {
    part = pool.idle.back();
    pool.idle.pop_back();
  } else if (engine::SceneObject* made = engine::Instantiate(pool.templ, _poolParent)) {
    part = made->FindComponent<BaseChatMessagePart>();
  }
  if (part) part->sceneObject()->SetActive(true);
  return part;
}

void ChatMessagePartsPool::Return(BaseChatMessagePart* part) {
  if (!part) return;
  auto it = _poolsDict.find(std::type_index(typeid(*part)));
  if (it == _poolsDict.end()) {
    Logg::LogError(std::string("Trying to get pool for unknown type ") + typeid(*part).name() +
                   ": add its template to the list of part templates");
    return;
  }
  part->sceneObject()->SetActive(false);
  // Taken out of the line's object, so that the idle part does not go away with the line.
  part->SetParent(_poolParent);
  // Past the pool's most idle parts a returned part goes.
  if (static_cast<int>(it->second.idle.size()) >= _maxSize) {
    engine::SceneObject::Destroy(part->sceneObject());
    return;
  }
  it->second.idle.push_back(part);
}

size_t ChatMessagePartsPool::idleCount(const std::string& className) const {
  size_t n = 0;
  // type.name() is the compiler's own spelling, hence the search for a substring. Every class that
  // matches is added up: "LayoutContainerMessagePart" counts rows and columns together.
  for (const auto& [type, pool] : _poolsDict)
    if (std::string(type.name()).find(className) != std::string::npos) n += pool.idle.size();
  return n;
}

void MessageContextBuilder::Reset() {
  for (auto* part : _activeElements)
    if (_pool) _pool->Return(part);
  // Emptied so that a second Reset cannot return a part twice; it would then stand in idle twice
  // and be handed to two lines.
  _activeElements.clear();
}

// Nothing reads the bool; initialising it calls the lambda, which registers the classes once at
// program start.
[[maybe_unused]] const bool kChatMessagePartsRegistered = [] {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<AvatarWithImageMessagePart>("AvatarWithImageMessagePart");
  ComponentRegistry::Register<AvatarWithVorlIconMessagePart>("AvatarWithVorlIconMessagePart");
  ComponentRegistry::Register<PlayerAvatarMessagePart>("PlayerAvatarMessagePart");
  ComponentRegistry::Register<CountResourcePanelMessagePart>("CountResourcePanelMessagePart");
  ComponentRegistry::Register<TextPanelMessagePart>("TextPanelMessagePart");
  ComponentRegistry::Register<EmptyMessagePart>("EmptyMessagePart");
  ComponentRegistry::Register<HorizontalLayoutContainerMessagePart>("HorizontalLayoutContainerMessagePart");
  ComponentRegistry::Register<VerticalLayoutContainerMessagePart>("VerticalLayoutContainerMessagePart");
  ComponentRegistry::Register<NameWithAdditionInfoMessagePart>("NameWithAdditionInfoMessagePart");
  ComponentRegistry::Register<ChatMessagePartsPool>("ChatMessagePartsPool");
  return true;
}();

}  // namespace Vorl::Chat
