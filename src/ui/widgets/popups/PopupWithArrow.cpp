/*
 * Places a pointing bubble beside an element, and runs the tutorial's step card with a shadow that
 * leaves a hole around its target. PopupWithArrow::Show settles the layout, measures the bubble,
 * lets the pure function Place choose position and arrow, then applies them; Update closes it on a
 * later press. TutorialPanel fills the card and gives TutorialShadowHole a target rectangle,
 * toward which the hole moves frame by frame in its own Update.
 */
#include "ui/widgets/popups/PopupWithArrow.h"

#include <algorithm>

#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ScreenRect.h"
#include "engine/loop/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Input.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/widgets/paging/PageIndexViews.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Button);

namespace Vorl::Widgets {
namespace {
engine::RectTransform* ScreenSpace() { return Merovint::Utils::UI::ScreenRect::screenRectTransform(); }
}  // namespace

// Compares the free space on the four sides of the point rectangle, puts the bubble there at the
// arrow's distance and centres it on the element. Example: bounds (10, 10, 380, 780), size 200 x
// 100, point (180, 600, 40, 40) and a = 16 leave 150 above, 590 below and 170 on either side.
// Below wins, the corner is (100, 484) and the arrow point is (200, 584), on the bubble's top
// edge.
PopupWithArrow::Placement PopupWithArrow::Place(engine::Rect bounds, engine::Vector2 size, engine::Rect p, float a, bool fromBottom) {
  const float above = bounds.yMax() - p.yMax();
  const float below = p.yMin() - bounds.yMin();
  const float left = p.xMin() - bounds.xMin();
  const float right = bounds.xMax() - p.xMax();
  Side side;
  // fromBottom takes Below whatever the room there. The comparisons after it are strict, so a tie
  // for the largest gap ends at Right.
  if (fromBottom) side = Side::Below;
  else if (above > below && above > left && above > right) side = Side::Above;
  else if (below > above && below > left && below > right) side = Side::Below;
  else if (left > below && left > above && left > right) side = Side::Left;
  else side = Side::Right;

  const float cx = p.x + p.width / 2, cy = p.y + p.height / 2;
  Placement out;
  out.side = side;
  engine::Vector2 corner;
  switch (side) {
    case Side::Above:
      corner = {cx - size.x / 2, p.yMax() + a};
      out.arrowPoint = {cx, p.yMax() + a};
      out.arrowAngle = -90;
      break;
    case Side::Below:
      corner = {cx - size.x / 2, p.yMin() - a - size.y};
      out.arrowPoint = {cx, p.yMin() - a};
      out.arrowAngle = 90;
      break;
    case Side::Left:
      corner = {p.xMin() - a - size.x, cy - size.y / 2};
      out.arrowPoint = {p.xMin() - a, cy};
      out.arrowAngle = 0;
      break;
    case Side::Right:
      corner = {p.xMax() + a, cy - size.y / 2};
      out.arrowPoint = {p.xMax() + a, cy};
      out.arrowAngle = 180;
      break;
  }
  // Only the bubble is clamped; arrowPoint stays at the element. For an element centred at x = 40
  // and a bubble 200 wide, the corner moves from -60 to 10 while the arrow stays at 40. A bubble
  // larger than the bounds ends flush with the upper or right bound and sticks out at the opposite
  // one.
  if (corner.x < bounds.xMin()) corner.x = bounds.xMin();
  if (corner.x + size.x > bounds.xMax()) corner.x = bounds.xMax() - size.x;
  if (corner.y < bounds.yMin()) corner.y = bounds.yMin();
  if (corner.y + size.y > bounds.yMax()) corner.y = bounds.yMax() - size.y;
  out.bubble = engine::Rect(corner.x, corner.y, size.x, size.y);
  return out;
}

void PopupWithArrow::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void TutorialShadowHole::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void TutorialPanel::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void TutorialPanel::Start() { hole(); }

// Keeps the result once found; until then each call searches again and may return null, so callers
// test it.
TutorialShadowHole* TutorialPanel::hole() {
  // The shadow's component is made after the panel's own.
  if (!_hole) _hole = sceneObject()->FindComponentInChildren<TutorialShadowHole>(true);
  return _hole;
}

CanvasGroupAppearController* PopupWithArrow::AppearController() {
  // A controller already on the object keeps its own times; 0.2 s applies just to one made here.
  if (!_appearControllerRef) _appearControllerRef = sceneObject()->FindComponent<CanvasGroupAppearController>();
  if (!_appearControllerRef) {
    _appearControllerRef = sceneObject()->MakeComponent<CanvasGroupAppearController>();
    _appearControllerRef->appearTime = 0.2f;
    _appearControllerRef->disappearTime = 0.2f;
  }
  return _appearControllerRef;
}

bool PopupWithArrow::isVisible() { return AppearController()->visible(); }

void PopupWithArrow::Show(engine::Rect pointRect, bool iShowFromBottom) {
  AppearController()->SetVisible(true);
  sceneObject()->SetActive(true);
  // The order matters from here on: the layout is rebuilt, pending work is processed and the
  // fitter sets the size, and only then is the rectangle measured for Place.
  if (auto* layout = sceneObject()->FindComponent<engine::LayoutGroup>()) layout->ForceRebuild();
  // The content was just filled and shown: its rows and columns settle before the bubble is
  // measured, or a bubble shown from hidden takes the size of its empty column.
  engine::Ui::ProcessPendingUiWork();
  // Placing the bubble fixes its size; a bubble that fits its content takes its new content's
  // size again before it is measured, so a longer text than the last one stays inside it.
  if (auto* fitter = sceneObject()->FindComponent<engine::ContentSizeFitter>()) {
    fitter->SetLayoutHorizontal();
    fitter->SetLayoutVertical();
  }
  engine::RectTransform* screen = ScreenSpace();
  engine::RectTransform* self = engine::RectTransform::Of(sceneObject());
  // Without either rectangle the bubble has been made visible but keeps its old position, and
  // _shownFrame is not renewed.
  if (!screen || !self) return;
  const engine::Vector2 screenSize = screen->size();
  // The border is taken off both ends, hence twice from each size: a 400 x 800 screen with a
  // border of 10 gives (10, 10, 380, 780).
  _bounds = engine::Rect(_screenBorder, _screenBorder, screenSize.x - 2 * _screenBorder, screenSize.y - 2 * _screenBorder);
  const engine::Rect current = Vorl::Utils::Extensions::GetRelativeRect(self, screen);
  const Placement placed = Place(_bounds, {current.width, current.height}, pointRect, _arrowSize, iShowFromBottom);
  Vorl::Utils::Extensions::SetRelativeRect(self, screen, placed.bubble);
  if (_arrow) {
    // The arrow is positioned by its offset from the bubble's centre. A bubble at (100, 484, 200,
    // 100) has its centre at (200, 534), so an arrow point of (200, 584) becomes (0, 50).
    const engine::Vector2 centre{placed.bubble.x + placed.bubble.width / 2, placed.bubble.y + placed.bubble.height / 2};
    _arrow->SetAnchoredPosition(placed.arrowPoint - centre);
    _arrow->SetLocalEulerZ(placed.arrowAngle);
  }
  // Shown in frame 100, the bubble ignores presses seen in frames 100 and 101; one seen in frame
  // 102 closes it.
  _shownFrame = engine::Time::frameCount();
}

void PopupWithArrow::Hide() { AppearController()->SetVisible(false); }

void PopupWithArrow::Update() {
  // The tap that opened the bubble is not the one that closes it. A press is seen by the frame
  // after it came, so a tap whose press and release both came before the show (a quick tap, a
  // scripted one) is seen one frame after the show's.
  if (engine::Input::GetPointerDown() && engine::Time::frameCount() > _shownFrame + 1 && isVisible()) Hide();
}

void TutorialShadowHole::SetRect(const engine::RectTransform* rect) {
  // Sets only the target; the strips follow in Update. A null transform makes the default
  // rectangle the target.
  _rect = rect ? Vorl::Utils::Extensions::GetRectRelativeToParent(rect) : engine::Rect();
}

void TutorialShadowHole::SetRelativeRect(const engine::RectTransform* rect, const engine::RectTransform* other) {
  _rect = rect && other ? Vorl::Utils::Extensions::GetRelativeRect(rect, other) : engine::Rect();
}

void TutorialShadowHole::Update() {
  const engine::Rect& t = _rect;
  engine::Rect& c = _currentSmoothRect;
  if (c.x == t.x && c.y == t.y && c.width == t.width && c.height == t.height) return;
  // The hole covers the share k of the remaining way each frame, so it slows as it nears the
  // target. With deltaTime = 0.016 and a coefficient of 10, k is 0.16: from 0 toward 100 it
  // reaches 16, then 29.44. The clamp keeps a long frame from overshooting; from 0.1 s on, k is 1.
  const float k = std::clamp(engine::Time::deltaTime() * transformCoef, 0.0f, 1.0f);
  c = engine::Rect(c.x + (t.x - c.x) * k, c.y + (t.y - c.y) * k, c.width + (t.width - c.width) * k,
                   c.height + (t.height - c.height) * k);
  Layout();
}

// The side strips take the full height, and the top and bottom ones only the hole's width, so the
// strips meet without overlapping. In a 400 x 800 parent with the hole at x 100 to 200 and y 300
// to 350, left covers x 0 to 100, right 200 to 400, top y 350 to 800 and bottom y 0 to 300.
void TutorialShadowHole::Layout() {
  const engine::Rect& r = _currentSmoothRect;
  auto place = [](engine::RectTransform* rt, engine::Vector2 aMin, engine::Vector2 aMax, engine::Vector2 oMin, engine::Vector2 oMax) {
    if (!rt) return;
    rt->SetAnchorMin(aMin);
    rt->SetAnchorMax(aMax);
    rt->SetOffsetMin(oMin);
    rt->SetOffsetMax(oMax);
  };
  const engine::RectTransform* parent = shadowHole ? shadowHole->parentRect() : nullptr;
  const engine::Vector2 ps = parent ? parent->size() : engine::Vector2();
  place(shadowHole, {0, 0}, {0, 0}, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()});
  place(leftShadow, {0, 0}, {0, 1}, {0, 0}, {r.xMin(), 0});
  // Anchored to the whole parent, so the zero upper offset is the parent's far corner and the
  // strip follows the parent's size.
  place(rightShadow, {0, 0}, {1, 1}, {r.xMax(), 0}, {0, 0});
  place(topShadow, {0, 0}, {0, 1}, {r.xMin(), r.yMax()}, {r.xMax(), 0});
  place(bottomShadow, {0, 0}, {0, 0}, {r.xMin(), 0}, {r.xMax(), r.yMin()});
  (void)ps;
}

void TutorialPanel::Fill(int number, const std::string& name, const std::string& description, const std::string& caption,
                         std::function<void()> action) {
  sceneObject()->SetActive(true);
  if (_panel) _panel->SetActive(true);
  if (_stepNumber) {
    // Step 3 shows "3."; zero or a negative number hides the label.
    _stepNumber->sceneObject()->SetActive(number > 0);
    if (number > 0) _stepNumber->SetText(std::to_string(number) + ".");
  }
  if (_stepName) _stepName->SetText(name);
  if (_stepDescription) _stepDescription->SetText(description);
  // An empty caption keeps the text the button already has.
  if (_nextButtonText && !caption.empty()) _nextButtonText->SetText(caption);
  if (_nextButton) {
    // The card is reused from step to step: without this, a click would also run the actions of
    // earlier steps. A step without an action hides the button.
    _nextButton->onClick.RemoveAllListeners();
    _nextButton->sceneObject()->SetActive(static_cast<bool>(action));
    if (action) _nextButton->onClick.AddListener(std::move(action));
  }
}

void TutorialPanel::Setup(int number, const std::string& name, const std::string& description,
                          const engine::RectTransform* shadowHole, const std::string& caption, std::function<void()> action) {
  Fill(number, name, description, caption, std::move(action));
  if (hole()) _hole->SetRect(shadowHole);
}

// Leaves the hole's target as it was, unlike the overload that takes a rectangle.
void TutorialPanel::Setup(int number, const std::string& name, const std::string& description, const std::string& caption,
                          std::function<void()> action) {
  Fill(number, name, description, caption, std::move(action));
}

// Shows the shadow alone: the card is hidden while the panel object stays active. The next Fill
// shows the card again.
void TutorialPanel::Setup(const engine::RectTransform* shadowHole) {
  sceneObject()->SetActive(true);
  if (_panel) _panel->SetActive(false);
  if (hole()) _hole->SetRect(shadowHole);
}

void TutorialPanel::Hide() { sceneObject()->SetActive(false); }
// Also false when a parent of the panel is inactive.
bool TutorialPanel::isVisible() const { return sceneObject()->isActiveInTree(); }

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kPopupWithArrowRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<PopupWithArrow>("PopupWithArrow");
  engine::ComponentRegistry::Register<TutorialShadowHole>("TutorialShadowHole");
  engine::ComponentRegistry::Register<TutorialPanel>("TutorialPanel");
  return true;
}();
}  // namespace
