/*
 * Person and Relation supply profile data built in memory, and FeatureListTest puts a prefab under
 * the UI canvas by its short name and finds typed components in it.
 */
#pragma once
// What the feature list tests share: players, a relation that may be new, and the list prefabs.
#include <cstdint>
#include <memory>
#include <string>

#include "net/records/ShortProfile.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "social/relations/IRelationViewModel.h"
#include "support/TestSupport.h"

namespace vorltest::lists {

inline std::shared_ptr<Vorl::ShortProfile> Person(uint64_t id, const std::string& name = "p") {
  auto p = std::make_shared<Vorl::ShortProfile>();
  p->userId = id;
  p->firstName = name;
  return p;
}

class Relation : public Vorl::Relations::IRelationViewModel {
 public:
  // The profile gets only the id, so its first name is the default "p".
  Relation(uint64_t id, bool isNew) : _profile(Person(id)), _isNew(isNew) {}
  std::shared_ptr<Vorl::ShortProfile> GetProfile() const override { return _profile; }
  bool IsNew() const override { return _isNew; }

 private:
  std::shared_ptr<Vorl::ShortProfile> _profile;
  bool _isNew;
};

class FeatureListTest : public vorltest::EngineTest {
 protected:
  engine::SceneObject* Make(const std::string& prefab) {
    return engine::Prefabs::Instantiate("Widgets/hdpi/Lists/" + prefab, engine::Ui::canvas());
  }
  // Returns null both for a missing child and for a child without a T, so one pointer check before
  // use covers both.
  template <class T>
  static T* On(engine::SceneObject* root, const std::string& name) {
    engine::SceneObject* o = root->FindChild(name);
    return o ? o->FindComponent<T>() : nullptr;
  }
};

}  // namespace vorltest::lists
