#pragma once
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Vorl::Utils {

// The polymorphic root of everything that hands out read-only views of itself, so that a view
// can tell whether it was given an object of the type it shows.
class IReadOnlyObject {
 public:
  virtual ~IReadOnlyObject() = default;
};

// A view bound to the object it shows.
class IReadOnly {
 public:
  virtual ~IReadOnly() = default;
  virtual void SetObject(IReadOnlyObject* obj) = 0;
};

// The base of views of TObject. Derived views add getters that read `_object`.
template <class TObject>
class ReadOnlyBase : public IReadOnly {
 public:
  // Stores `obj` when it is a TObject (none otherwise), then calls OnObjectChanged.
  void SetObject(IReadOnlyObject* obj) override {
    if constexpr (std::is_polymorphic_v<TObject>) _object = dynamic_cast<TObject*>(obj);
    else _object = nullptr;
    OnObjectChanged();
  }
  // Binds a view to an object that is not itself a provider (a plain list, say).
  void SetObject(TObject* obj) {
    _object = obj;
    OnObjectChanged();
  }
  // Views that re-publish events of their object subscribe to the new object here.
  virtual void OnObjectChanged() {}

  // The views of the elements, in order: a snapshot of the list, each view live.
  template <class TElement, class TView = std::remove_pointer_t<decltype(std::declval<TElement&>().readOnly())>>
  static std::optional<std::vector<TView*>> GetReadOnlyCollection(const std::vector<std::shared_ptr<TElement>>* list) {
    if (!list) return std::nullopt;
    std::vector<TView*> views;
    views.reserve(list->size());
    for (const auto& e : *list) views.push_back(e ? e->readOnly() : nullptr);
    return views;
  }

 protected:
  TObject* _object = nullptr;
};

// The base of records that hand out a read-only view of themselves. The record owns its single
// view; a copy of a record starts without one. A derived record whose view is a derived view
// overrides readOnly() with its own view type (a covariant return):
//
//   Profile::readOnly() override { return GetSpecializedReadOnly<ProfileReadOnly>(); }
//
// so every getter, whichever type it is called through, gives the most-derived view.
template <class TReadOnly>
class ReadOnlyProvider : public IReadOnlyObject {
 public:
  ReadOnlyProvider() = default;
  ReadOnlyProvider(const ReadOnlyProvider&) {}
  ReadOnlyProvider& operator=(const ReadOnlyProvider&) { return *this; }
  ReadOnlyProvider(ReadOnlyProvider&&) noexcept {}
  ReadOnlyProvider& operator=(ReadOnlyProvider&&) noexcept { return *this; }
  ~ReadOnlyProvider() override {
    delete _readOnly;
    for (IReadOnly* view : _retired) delete view;
  }

  // The view, made and bound on the first call; the same view afterwards.
  virtual TReadOnly* readOnly() {
    if (!_readOnly) Bind(new TReadOnly());
    return _readOnly;
  }

  // The view as TSpecial, made as one when there is none yet. A view already made of a less
  // derived type is replaced by a TSpecial one (the old one is kept, still bound, for readers that
  // hold it), so the getter never comes back empty.
  template <class TSpecial>
  TSpecial* GetSpecializedReadOnly() {
    static_assert(std::is_base_of_v<TReadOnly, TSpecial>, "a specialised view derives from the provider's view");
    if (auto* special = dynamic_cast<TSpecial*>(_readOnly)) return special;
    if (_readOnly) _retired.push_back(_readOnly);
    auto* view = new TSpecial();
    Bind(view);
    return view;
  }

 private:
  void Bind(TReadOnly* view) {
    _readOnly = view;
    _readOnly->SetObject(this);
  }

  // Owned by the record. Plain pointers, and the retired views as their common base, because a
  // std::unique_ptr and a vector of them per view type cost every source that sees a record with
  // a view several class instantiations, for each of the records it includes.
  TReadOnly* _readOnly = nullptr;
  std::vector<IReadOnly*> _retired;
};

}  // namespace Vorl::Utils
