#pragma once
// Chat lines assembled at run time from small pooled pieces (an avatar, a picture with a count, a
// text, a spacer, rows and columns of other pieces): the truth-or-dare line builds its body with a
// MessageContextBuilder over the chat's shared ChatMessagePartsPool and gives every piece back when
// it is reset.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
struct UserPhoto;
struct NameWithIconsData;
namespace Widgets {
class NameWithAdditionInfo;
class PlayerAvatar;
}
}  // namespace Vorl

namespace Vorl::Chat {

// A picture's address with "{resolution}" replaced by the screen's resolution name.
std::string UrlAtResolution(std::string url);

class BaseChatMessagePart : public engine::Component {
 public:
  virtual void Reset() {}
  void SetParent(engine::SceneObject* parent);

 protected:
  // A part given back to the pool or hidden drops what it showed.
  void OnHidden() override { Reset(); }
};

class AvatarWithImageMessagePart : public BaseChatMessagePart, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::string& imageUrl, std::shared_ptr<UserPhoto> photo, std::function<void()> onImagePressed);
  void OnImagePressed();
  void Reset() override;
  const std::string& imageUrl() const { return _imageUrl; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  std::function<void()> _onImagePressed;
  std::string _imageUrl;
};

class PlayerAvatarMessagePart : public BaseChatMessagePart, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(std::shared_ptr<UserPhoto> photo);
  void Reset() override;

 protected:
  void OnCreated() override;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
};

class AvatarWithVorlIconMessagePart : public PlayerAvatarMessagePart {};

class CountResourcePanelMessagePart : public BaseChatMessagePart, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::string& imageUrl, int count);
  void Reset() override;
  std::string shownCount() const;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);
  VORL_OPTIONAL_PART(engine::Text, _count);
};

class TextPanelMessagePart : public BaseChatMessagePart, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The text is what it is given: a player's or the server's text shows as typed.
  void Initialize(const std::string& text);
  std::string shownText() const;

 protected:
  void OnCreated() override;

 private:
  // The text may be the part's own item.
  VORL_PART_OR_OWN(engine::Text, _text);
};

class EmptyMessagePart : public BaseChatMessagePart {
 public:
  // A negative value leaves that dimension as it was.
  void Initialize(float width, float height);
  float minWidth = -1;
  float minHeight = -1;
};

class BaseLayoutContainerMessagePart : public BaseChatMessagePart {
 public:
  void Initialize(const std::vector<BaseChatMessagePart*>& parts);
};
class HorizontalLayoutContainerMessagePart : public BaseLayoutContainerMessagePart {};
class VerticalLayoutContainerMessagePart : public BaseLayoutContainerMessagePart {};

// A player's name with its icons, without the medals.
class NameWithAdditionInfoMessagePart : public BaseLayoutContainerMessagePart, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const NameWithIconsData& data);
  void Reset() override;
  Widgets::NameWithAdditionInfo* nameWithInfo() const { return _nameWithInfo; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _nameWithInfo);
};

// The pools of parts, one per part class, each made from that class's template on first use.
class ChatMessagePartsPool : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  int _minSize = 1;
  int _maxSize = 10;

  template <class T>
  T* Get() {
    return dynamic_cast<T*>(Get(std::type_index(typeid(T)), ShortName<T>()));
  }
  void Return(BaseChatMessagePart* part);
  // Idle parts of a class waiting in the pool.
  size_t idleCount(const std::string& className) const;

 protected:
  void OnCreated() override;

 private:
  template <class T>
  static std::string ShortName() {
    std::string n = typeid(T).name();
    return n;
  }
  BaseChatMessagePart* Get(std::type_index type, const std::string& name);
  void Setup();
  struct Pool {
    engine::SceneObject* templ = nullptr;
    std::vector<BaseChatMessagePart*> idle;
  };
  std::map<std::type_index, Pool> _poolsDict;
  // Where idle parts wait: the template's "_poolParent", else the pool's own object.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _templatePoolParent, "_poolParent");
  engine::SceneObject* _poolParent = nullptr;
  bool _setUp = false;
};

class MessageContextBuilder {
 public:
  MessageContextBuilder(ChatMessagePartsPool* pool, engine::SceneObject* parent) : _parent(parent), _pool(pool) {}
  template <class T>
  T* Build() {
    T* part = _pool ? _pool->Get<T>() : nullptr;
    if (!part) return nullptr;
    part->SetParent(_parent);
    _activeElements.push_back(part);
    return part;
  }
  template <class T>
  T* GetElement() const {
    for (auto* e : _activeElements)
      if (auto* t = dynamic_cast<T*>(e)) return t;
    return nullptr;
  }
  void Reset();
  size_t activeCount() const { return _activeElements.size(); }

 private:
  engine::SceneObject* _parent = nullptr;
  ChatMessagePartsPool* _pool = nullptr;
  std::vector<BaseChatMessagePart*> _activeElements;
};

}  // namespace Vorl::Chat
