#pragma once
// Lists of the procedural screens: a dynamic container makes one element per entry of a list
// source (up to its limit and a cap of its own), each element shows the entry at its index; the
// notices popup is such a list of notice rows.

#include <memory>
#include <string>
#include <vector>

#include "ui/procedural/AProceduralComponent.h"
#include "ui/procedural/LazyNotification.h"
#include "ui/procedural/ProceduralComponents.h"

namespace engine {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Vorl::Procedural {

class PImageExWrapper;

// An element a dynamic container can make: bound to one index of a list source.
class IProceduralCollectionElement {
 public:
  virtual ~IProceduralCollectionElement() = default;
  virtual engine::RectTransform* rt() = 0;
  virtual void InitData(const std::string& collectionDataSource, int elementIndex) = 0;
  virtual void Select() {}
  virtual void Unselect() {}
};

// The element base over records `TData` and list entries `TElement`.
template <class TData, class TElement>
class AProceduralCollectionElement : public ATypedProceduralComponent<TData>, public IProceduralCollectionElement {
 public:
  engine::RectTransform* rt() override { return this->RectT(); }
  void InitData(const std::string& collectionDataSource, int elementIndex) override {
    this->template SubscribeToDataElement<TElement>(collectionDataSource, elementIndex,
                                                    [this](const TElement& element) { OnDataElementChanged(element); });
  }

 protected:
  virtual void OnDataElementChanged(const TElement& element) = 0;
};

// Follows the size of its list: elements are added and removed at the end only, element i stays
// bound to entry i. A list longer than the definition's limit, or than the cap when the
// definition sets none, shows its first entries (logged once per container).
template <class TData>
class AProceduralDynamicContainer : public AProceduralContainer<TData> {
 public:
  static constexpr int kElementsCap = 100;

  void Reset() override;
  virtual void OnSizeChanged(int newSize);
  virtual void UpdateSelection(int newSelectionIndex);
  size_t elementCount() const { return _instances.size(); }
  IProceduralCollectionElement* elementAt(size_t index) const { return index < _instances.size() ? _instances[index] : nullptr; }
  bool noContentShown() const;
  int selectedChildIndex() const { return _selectedChildIndex; }

 protected:
  void CreateWith(const TData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void SwitchToNoContent(bool value);
  // Adopts the elements the template already holds under the elements' parent.
  void InitExistedComponents();

  std::vector<IProceduralCollectionElement*> _instances;
  int _selectedChildIndex = 0;
  bool _capLogged = false;
};

class PVerticalDynamicContainer : public AProceduralDynamicContainer<PSimpleDynamicContainerData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PVerticalDynamicContainer)
};

// A row of the notices list: the notice's icon on its colour, its header and text (the server's
// words, shown plain), a press that activates it and a close control that dismisses it.
class PLazyNotificationElement : public AProceduralCollectionElement<PLazyNotificationElementData, LazyNotification> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PLazyNotificationElement)
  void OnClicked();
  void OnCloseClicked();
  void Reset() override;
  std::string headerText() const;
  std::string bodyText() const;
  const std::string& noticeType() const { return _notification.type; }
  PImageExWrapper* icon() const;

 protected:
  void CreateWith(const PLazyNotificationElementData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;
  void OnDataElementChanged(const LazyNotification& notice) override;

 private:
  engine::Text* TextPart(const char* part) const;
  LazyNotification _notification;
};

// The notices popup's panel: the list of notices over its backdrop and bell; once the popup is
// shown it raises "lazyNotificationsSeen".
class PLazyNotificationList : public ATypedProceduralComponent<PLazyNotificationListData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PLazyNotificationList)
  void HandleLoaderHide() override;
  void Reset() override;
  PVerticalDynamicContainer* container() const;

 protected:
  void CreateWith(const PLazyNotificationListData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
};

// ---- Toggles

// A container whose toggle buttons switch one another off.
class IToggleGroupProvider {
 public:
  virtual ~IToggleGroupProvider() = default;
  virtual engine::ToggleGroup* Group() = 0;
};

class PHorizontalToggleContainer : public AProceduralContainer<PHorizontalToggleContainerData>, public IToggleGroupProvider {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PHorizontalToggleContainer)
  engine::ToggleGroup* Group() override;
};

// An on/off button: its state lives in its run-time record (kept across rebuilds); switched on
// it raises its call line, switched off nothing. In a toggle container it is one of a group.
class PToggleButton : public ATypedProceduralComponent<PToggleButtonData, ProceduralRuntimeBool> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PToggleButton)
  engine::Toggle* toggle() const;
  void OnToggleValueChanged();
  void Reset() override;
  std::string shownText() const;
  engine::Color textColor() const;

 protected:
  void CreateWith(const PToggleButtonData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void SetupWith(ProceduralRuntimeBool* data) override;
  void HandleStart() override;

 private:
  void RefreshTextColor();
  engine::Color _enabledTextColor;
  engine::Color _disabledTextColor;
};

}  // namespace Vorl::Procedural
