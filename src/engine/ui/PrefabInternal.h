#pragma once
// Engine-internal: building scene objects over QML items. Include only from engine .cpp files.
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <memory>
#include <string>

#include "engine/ui/Prefab.h"

namespace engine {

struct PrefabInstance::Source {
  std::string path;
  QPointer<QQmlComponent> component;  // owned by the prefab cache or by the prefab's items
};

namespace prefab {

// Makes the scene objects of an item tree that already exists: `root` becomes an object named
// `rootName` under `parent`, its named descendants objects below it, each with its RectTransform
// and handles. List delegates use it for the items a list view makes.
SceneObject* BuildObjects(QQuickItem* root, const std::string& rootName, SceneObject* parent,
                         std::shared_ptr<PrefabInstance::Source> source, bool inactive = false,
                         bool keepRootItem = false);
// Adds the feature components an item declares that its object lacks (a list row reports itself
// before its `components` binding has run).
void AddMissingDeclared(SceneObject* object, QQuickItem* item);
// Makes a new item tree from a source under the canvas (null, with `error` set, when it fails).
QQuickItem* CreateItems(const PrefabInstance::Source& source, std::string* error);

}  // namespace prefab
}  // namespace engine
