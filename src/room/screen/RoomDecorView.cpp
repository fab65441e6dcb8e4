#include "room/screen/RoomDecorView.h"

#include "engine/ui/Prefab.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::Room {

void RoomDecorView::OnCreated() { BindParts(); }

void RoomDecorView::BindParts() {
  // The pictures may be made after the view itself: what is missing is looked for again.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

bool RoomDecorView::isDefaultShown() const { return _defaultBackground && _defaultBackground->isActive(); }
bool RoomDecorView::isDecorShown() const { return _decorBackground && _decorBackground->sceneObject()->isActive(); }

void RoomDecorView::OnBackgroundChanged(int backgroundId) {
  BindParts();
  const int change = ++_change;
  StopRoutine(_hideDefault);
  _hideDefault = {};
  if (_defaultBackground) _defaultBackground->SetActive(true);
  if (!_decorBackground) return;
  const std::string url = backgroundId != 0 && _backgroundPathFunc ? _backgroundPathFunc(backgroundId) : std::string();
  if (url.empty()) {
    _decorBackground->Reset();
    _decorBackground->sceneObject()->SetActive(false);
    return;
  }
  // On while it loads (a switched-off picture does not load); it stays clear until it fades in.
  _decorBackground->sceneObject()->SetActive(true);
  auto self = weak<RoomDecorView>();
  _decorBackground->Load(url, kFadeSeconds, [self, change] {
    RoomDecorView* view = self.get();
    if (!view || view->_change != change) return;
    view->_hideDefault = view->StartRoutine(view->HideDefaultAfterFade());
  });
}

engine::Routine RoomDecorView::HideDefaultAfterFade() {
  co_await engine::WaitSeconds(kFadeSeconds);
  if (_defaultBackground) _defaultBackground->SetActive(false);
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kRoomDecorViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::RoomDecorView>("RoomDecorView");
  return true;
}();
}  // namespace
