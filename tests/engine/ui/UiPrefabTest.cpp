#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Input.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/loop/Scene.h"
#include "engine/loop/SceneLoader.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "support/TestSupport.h"

namespace {

using engine::SceneObject;
using engine::Prefabs;
using engine::RectTransform;

constexpr const char* kDialog = "Dialogs/hdpi/SampleRewardDlg";

class UiPrefabTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
  }
  SceneObject* Dialog() { return Prefabs::Instantiate(kDialog, engine::Ui::canvas()); }
};

TEST_F(UiPrefabTest, NamedItemsBecomeSceneObjectsWithTheHandlesTheirKindImplies) {
  SceneObject* root = Dialog();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "SampleRewardDlg");
  EXPECT_EQ(Prefabs::PathOf(root), kDialog);
  engine::TemplateParts parts(root);

  struct Case {
    const char* part;
    bool (*hasHandle)(SceneObject*);
  };
  const std::vector<Case> cases = {
      {"_titleText", [](SceneObject* o) { return o->FindComponent<engine::Text>() != nullptr; }},
      {"_closeButton", [](SceneObject* o) { return o->FindComponent<engine::Button>() != nullptr; }},
      {"_collectButton", [](SceneObject* o) { return o->FindComponent<engine::Button>() != nullptr; }},
      {"_icon", [](SceneObject* o) { return o->FindComponent<engine::Image>() != nullptr; }},
      {"_progress", [](SceneObject* o) { return o->FindComponent<engine::Slider>() != nullptr; }},
      {"_nameInput", [](SceneObject* o) { return o->FindComponent<engine::InputField>() != nullptr; }},
      {"_soundToggle", [](SceneObject* o) { return o->FindComponent<engine::Toggle>() != nullptr; }},
      {"_rewardsGrid", [](SceneObject* o) { return o->FindComponent<engine::LayoutGroup>() != nullptr; }},
      {"_animatedPanel", [](SceneObject* o) { return o->FindComponent<engine::Animator>() != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    SceneObject* part = parts.FindObject(c.part);
    ASSERT_NE(part, nullptr);
    EXPECT_NE(RectTransform::Of(part), nullptr);
    EXPECT_TRUE(c.hasHandle(part));
  }
  // Nesting follows the named items: the cell sits under the grid, the grid under the panel.
  SceneObject* cell = parts.FindObject("_coinsCell");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->parent()->name(), "_rewardsGrid");
  EXPECT_EQ(cell->parent()->parent()->name(), "_panel");
  // An item that starts hidden gives an inactive object; its children are in the scene too.
  EXPECT_FALSE(parts.FindObject("_hiddenHint")->isActive());
  EXPECT_NE(parts.FindObject("_hintText"), nullptr);
  // Inside a hidden item, a child's own `visible: false` still counts: shown with its parent, the
  // badge stays hidden and the text shows.
  EXPECT_TRUE(parts.FindObject("_hintText")->isActive());
  EXPECT_FALSE(parts.FindObject("_hintBadge")->isActive());
  parts.FindObject("_hiddenHint")->SetActive(true);
  EXPECT_TRUE(parts.FindObject("_hintText")->isActiveInTree());
  EXPECT_FALSE(parts.FindObject("_hintBadge")->isActiveInTree());
}

// Only the engine's own items stay out of the scene: an authored name that merely begins like
// theirs is an object (the room's season-pass tile was once dropped for its name).
TEST_F(UiPrefabTest, TheEnginesOwnItemsStayOutOfTheSceneButAnAuthoredNameLikeTheirsIsAnObject) {
  SceneObject* panel = Prefabs::Instantiate("Widgets/hdpi/RoomButtonPanel", engine::Ui::canvas());
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->FindChild("vorlPassButton"), nullptr);
  SceneObject* root = Dialog();
  ASSERT_NE(root, nullptr);
  SceneObject* input = engine::TemplateParts(root).FindObject("_nameInput");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->FindChild("vorlInput"), nullptr) << "the field's own text item is the field's";
  EXPECT_TRUE(input->children().empty());
}

TEST_F(UiPrefabTest, HandlesShowWhatCodeSets) {
  SceneObject* root = Dialog();
  engine::TemplateParts parts(root);
  engine::Text* title = nullptr;
  parts.Bind(title, "_titleText");
  EXPECT_EQ(title->text(), "Congratulations!");
  title->SetText("You won");
  EXPECT_EQ(title->renderedText(), "You won");

  engine::Markup::RegisterInlineSprite(":coins:", "🪙");
  auto* description = parts.Get<engine::Text>("_descriptionText");
  description->SetMarkup(engine::Markup("Take <b>150</b> :coins:\n<color=#FF3D77>now</color>"));
  const std::string shown = description->renderedText();
  EXPECT_NE(shown.find("<b>150</b>"), std::string::npos);
  EXPECT_NE(shown.find("🪙"), std::string::npos);
  EXPECT_NE(shown.find("<br>"), std::string::npos);
  EXPECT_NE(shown.find("color:#FF3D77"), std::string::npos);
  EXPECT_EQ(description->text(), "Take <b>150</b> :coins:\n<color=#FF3D77>now</color>");

  auto* progress = parts.Get<engine::Slider>("_progress");
  EXPECT_FLOAT_EQ(progress->value(), 0.25f);
  std::vector<float> seen;
  progress->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  progress->SetValue(0.75f);
  progress->SetValueWithoutNotify(0.5f);
  progress->SetValue(3.0f);  // clamped to the range
  EXPECT_EQ(seen, (std::vector<float>{0.75f, 1.0f}));

  auto* input = parts.Get<engine::InputField>("_nameInput");
  EXPECT_EQ(input->placeholder(), "Write a message");
  std::vector<std::string> changes;
  input->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  input->SetCharacterLimit(5);
  input->SetText("Hello there");
  EXPECT_EQ(input->text(), "Hello");
  input->SetText("🙂🙂🙂🙂🙂🙂");  // a limit counts characters and never splits one
  EXPECT_EQ(input->text(), "🙂🙂🙂🙂🙂");
  EXPECT_EQ(changes.size(), 2u);
  input->SetContentType(engine::InputContentType::Password);
  EXPECT_EQ(input->contentType(), engine::InputContentType::Password);

  auto* toggle = parts.Get<engine::Toggle>("_soundToggle");
  int toggled = 0;
  toggle->onValueChanged.AddListener([&](bool on) { toggled += on ? 1 : -100; });
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(toggled, 1);
  EXPECT_FALSE(toggle->isOn());
}

// A panel given sprites in turn (an emoji, none, a picture file) shows each one alone: a glyph
// left over from an earlier emoji would cover the template's own look or the picture.
TEST_F(UiPrefabTest, APanelShowsEachSpriteItIsGivenAndItsOwnLookWithNone) {
  SceneObject* root = Dialog();
  auto* icon = engine::TemplateParts(root).Get<engine::Image>("_icon");
  ASSERT_NE(icon, nullptr);
  auto* base = static_cast<QQuickItem*>(icon->nativeItem());
  ASSERT_TRUE(base->inherits("QQuickRectangle"));
  auto shown = [&] { return static_cast<QQuickItem*>(icon->nativeItem()); };
  auto glyphs = [&] {
    int n = 0;
    for (QQuickItem* child : base->childItems()) n += child->isVisible() && child->inherits("QQuickText") &&
                                                      child->property("text").toString().startsWith(QString::fromUtf8("\u2B1C")) ? 1 : 0;
    return n;
  };

  icon->SetSprite("emoji:\u2B1C");
  ASSERT_TRUE(shown()->inherits("QQuickText"));
  EXPECT_EQ(glyphs(), 1);

  icon->SetSprite("");
  EXPECT_EQ(shown(), base) << "with no sprite the panel shows its template's look";
  EXPECT_EQ(glyphs(), 0);

  icon->SetSprite("emoji:\u2B1C");
  icon->SetSprite("Sprites/avatar_border.png");
  ASSERT_TRUE(shown()->inherits("QQuickImage"));
  EXPECT_TRUE(shown()->property("source").toUrl().toString().endsWith("Sprites/avatar_border.png"));
  EXPECT_EQ(glyphs(), 0) << "the picture replaces the glyph";

  icon->SetSprite("emoji:\u2B1C");
  EXPECT_TRUE(shown()->inherits("QQuickText")) << "and a glyph replaces the picture";
  EXPECT_EQ(glyphs(), 1);
}

TEST_F(UiPrefabTest, MissingOrMistypedPartNamesThePrefabAndThePart) {
  SceneObject* root = Dialog();
  engine::TemplateParts parts(root);
  vorltest::LogCapture log;
  try {
    engine::Button* button = nullptr;
    parts.Bind(button, "_okButton");
    FAIL() << "a missing part must throw";
  } catch (const engine::PrefabError& e) {
    EXPECT_NE(std::string(e.what()).find("Dialogs/hdpi/SampleRewardDlg"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("_okButton"), std::string::npos);
  }
  try {
    parts.Get<engine::Button>("_titleText");
    FAIL() << "a part of another kind must throw";
  } catch (const engine::PrefabError& e) {
    EXPECT_NE(std::string(e.what()).find("_titleText"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("Button"), std::string::npos);
  }
  engine::Button* optional = reinterpret_cast<engine::Button*>(1);
  parts.BindOptional(optional, "_okButton");
  EXPECT_EQ(optional, nullptr);
  EXPECT_TRUE(log.Contains("_okButton", engine::LogLevel::Error));
  EXPECT_THROW(Prefabs::Instantiate("Dialogs/hdpi/NoSuchDlg"), engine::PrefabError);
}

// A caller may catch the throw and carry on (a screen that shows without an optional part): the
// prefab's QML error is still counted and reported, so the gallery and the tests fail on it.
TEST_F(UiPrefabTest, APrefabThatDoesNotCompileIsReportedAsAQmlErrorEvenWhenTheThrowIsCaught) {
  std::vector<std::string> reported;
  engine::Ui::SetQmlWarningHandler([&](const std::string& text) { reported.push_back(text); });
  const int before = engine::Ui::qmlWarningCount();
  EXPECT_THROW(Prefabs::Instantiate("Widgets/hdpi/SampleUncompilableWidget"), engine::PrefabError);
  EXPECT_THROW(Prefabs::Instantiate("Dialogs/hdpi/NoSuchDlg"), engine::PrefabError);
  engine::Ui::SetQmlWarningHandler([](const std::string& warning) { ADD_FAILURE() << "QML warning: " << warning; });
  // The missing file is the caller's error, not QML's: only the uncompilable prefab counts.
  EXPECT_EQ(engine::Ui::qmlWarningCount() - before, 1);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("SampleUncompilableWidget"), std::string::npos);
  EXPECT_NE(reported[0].find("NoSuchElementType"), std::string::npos);
}

TEST_F(UiPrefabTest, ButtonsAnswerRealTapsOnlyWhileInteractable) {
  SceneObject* root = Dialog();
  auto* collect = engine::TemplateParts(root).Get<engine::Button>("_collectButton");
  int clicks = 0;
  collect->onClick.AddListener([&] { ++clicks; });
  const engine::Vector3 centre = collect->rectTransform()->position();
  engine::Ui::TapAt({centre.x, centre.y});
  EXPECT_EQ(clicks, 1);
  collect->SetInteractable(false);
  engine::Ui::TapAt({centre.x, centre.y});
  EXPECT_EQ(clicks, 1);
  collect->SetInteractable(true);
  collect->sceneObject()->SetActive(false);
  collect->Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPrefabTest, APressIsSeenInTheNextFrameOnlyAndNotAfterAClockReset) {
  engine::Ui::TapAt({10, 10});
  EXPECT_FALSE(engine::Input::GetPointerDown()) << "the frame that was running when it came";
  Step();
  EXPECT_TRUE(engine::Input::GetPointerDown());
  EXPECT_TRUE(engine::Input::GetPointerUp());
  Step();
  EXPECT_FALSE(engine::Input::GetPointerDown());

  // A tap in frame 6 counts in frame 7; after a reset the count passes 7 again without a press.
  Step(4);
  engine::Ui::TapAt({10, 10});
  engine::Engine::ResetForTests();
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    EXPECT_FALSE(engine::Input::GetPointerDown()) << "frame " << engine::Time::frameCount();
  }
}

// A grid is as large as the cells it placed, however few: with fewer cells than a line has places
// it counts no spacing for the empty ones. Hidden cells take no place.
TEST_F(UiPrefabTest, AGridMeasuresTheCellsItPlaced) {
  struct Case {
    const char* grid;
    int cells;
    int hidden;  // further cells that are not shown
    float width, height;
  };
  // Cells of 116 x 132; spacing 12 between columns and 10 between rows. "_across" (three columns)
  // has 4 + 6 across and 2 + 3 down of padding; "_down" (three rows) none.
  const Case cases[] = {
      {"_across", 1, 0, 4 + 116 + 6, 2 + 132 + 3},
      {"_across", 2, 0, 4 + 116 * 2 + 12 + 6, 2 + 132 + 3},
      {"_across", 3, 0, 4 + 116 * 3 + 24 + 6, 2 + 132 + 3},
      {"_across", 4, 0, 4 + 116 * 3 + 24 + 6, 2 + 132 * 2 + 10 + 3},
      {"_across", 1, 2, 4 + 116 + 6, 2 + 132 + 3},
      {"_down", 1, 0, 116, 132},
      {"_down", 2, 0, 116, 132 * 2 + 10},
      {"_down", 4, 0, 116 * 2 + 12, 132 * 3 + 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.grid) + " with " + std::to_string(c.cells) + " cells, " + std::to_string(c.hidden) + " hidden");
    SceneObject* root = Prefabs::Instantiate("GridMeasureTestPanel", engine::Ui::canvas());
    ASSERT_NE(root, nullptr);
    auto* group = engine::TemplateParts(root).Find<engine::LayoutGroup>(c.grid);
    ASSERT_NE(group, nullptr);
    auto* grid = static_cast<QQuickItem*>(group->nativeItem());
    for (int i = 0; i < c.cells + c.hidden; ++i) {
      auto* cell = new QQuickItem(grid);
      cell->setParentItem(grid);
      cell->setSize({116, 132});
      cell->setVisible(i < c.cells);
    }
    group->ForceRebuild();
    EXPECT_FLOAT_EQ(static_cast<float>(grid->width()), c.width);
    EXPECT_FLOAT_EQ(static_cast<float>(grid->height()), c.height);
    // Placed again, the measure stays.
    grid->polish();
    group->ForceRebuild();
    EXPECT_FLOAT_EQ(static_cast<float>(grid->width()), c.width);
    SceneObject::Destroy(root);
    Step();
  }
}

// The drawn centre of an element, on the canvas.
engine::Vector2 DrawnCentre(const RectTransform* rect) {
  const auto corners = rect->worldCorners();
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// An element the template centres in its parent is put back there whenever code moves it, until
// its template anchors are let go: then it stays, goes where code places it, and keeps that
// place from the middle when the parent is resized.
TEST_F(UiPrefabTest, AnElementTheTemplateCentresGoesWhereCodePlacesItOnceItsAnchorsAreLetGo) {
  SceneObject* root = Prefabs::Instantiate("CentredPanelTestPanel", engine::Ui::canvas());
  ASSERT_NE(root, nullptr);
  engine::TemplateParts parts(root);
  auto* panel = parts.Get<RectTransform>("_panel");
  const engine::Vector2 centre = DrawnCentre(panel);

  panel->SetAnchoredPosition({100, 50});
  Step();
  EXPECT_NEAR(DrawnCentre(panel).x, centre.x, 0.5f) << "the template's centring holds against code";

  panel->SetAnchoredPosition({0, 0});
  panel->ReleaseTemplateAnchors();
  Step();
  EXPECT_NEAR(DrawnCentre(panel).x, centre.x, 0.5f) << "let go, it stays where it was";
  EXPECT_NEAR(DrawnCentre(panel).y, centre.y, 0.5f);
  panel->SetAnchoredPosition({100, 50});
  Step();
  EXPECT_NEAR(DrawnCentre(panel).x, centre.x + 100, 0.5f);
  EXPECT_NEAR(DrawnCentre(panel).y, centre.y + 50, 0.5f);
  EXPECT_NEAR(panel->width(), 200, 0.5f) << "its size is its own";

  RectTransform::Of(root)->SetSize({1000, 600});
  Step();
  EXPECT_NEAR(DrawnCentre(panel).x, centre.x + 100, 0.5f) << "still 100 right of the middle, which stays";
  SceneObject::Destroy(root);
  Step();
}

// A prefab's components all exist before the first of them wakes: a parent's component finds the
// components of the items inside it, and each wakes once, in the prefab's order.
struct WakeOrderChild : engine::Component {
  void OnCreated() override { ++woken; }
  int woken = 0;
};
struct WakeOrderParent : engine::Component {
  void OnCreated() override {
    for (auto* name : {"_inner", "_innermost"}) {
      engine::SceneObject* item = engine::TemplateParts(sceneObject()).FindObject(name);
      auto* child = item ? item->FindComponent<WakeOrderChild>() : nullptr;
      found += child != nullptr;
      childrenAwake += child && child->woken > 0;
    }
  }
  int found = 0;
  int childrenAwake = 0;
};

TEST_F(UiPrefabTest, APrefabsComponentsAllExistBeforeTheFirstWakes) {
  engine::ComponentRegistry::Register<WakeOrderParent>("WakeOrderParent");
  engine::ComponentRegistry::Register<WakeOrderChild>("WakeOrderChild");
  SceneObject* root = Prefabs::Instantiate("WakeOrderTestPanel", engine::Ui::canvas());
  ASSERT_NE(root, nullptr);
  auto* parent = root->FindComponent<WakeOrderParent>();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->found, 2) << "the inner items' components were there when the parent woke";
  EXPECT_EQ(parent->childrenAwake, 0) << "and woke after it, in the prefab's order";
  for (auto* name : {"_inner", "_innermost"})
    EXPECT_EQ(engine::TemplateParts(root).FindObject(name)->FindComponent<WakeOrderChild>()->woken, 1) << name;
}

TEST_F(UiPrefabTest, TemplatesAreCopiedAsNewInstances) {
  SceneObject* root = Dialog();
  engine::TemplateParts parts(root);
  SceneObject* tmpl = parts.GetTemplate("_cellPrefab");
  ASSERT_NE(tmpl, nullptr);
  EXPECT_FALSE(tmpl->isActive());
  EXPECT_EQ(tmpl, parts.GetTemplate("_cellPrefab"));  // made once
  SceneObject* grid = parts.GetObject("_rewardsGrid");
  SceneObject* copy = engine::Instantiate(tmpl, grid);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, tmpl);
  EXPECT_EQ(copy->parent(), grid);
  EXPECT_NE(copy->FindComponent<engine::OpacityGroup>(), nullptr);
  copy->SetActive(true);
  engine::Ui::ProcessPendingUiWork();
  // The row lays the copy out after the three authored cells.
  auto* cell = RectTransform::Of(copy);
  EXPECT_GT(cell->rectInParent().x, 300.0f);
  EXPECT_FLOAT_EQ(cell->size().x, 116.0f);
}

TEST_F(UiPrefabTest, DestroyingAnInstanceRemovesItsItemsFromTheCanvas) {
  SceneObject* root = Dialog();
  auto* title = engine::TemplateParts(root).Get<engine::Text>("_titleText");
  const engine::Vector3 at = title->rectTransform()->position();
  SceneObject::Destroy(root);
  Step();
  // Nothing of the dialog is drawn any more: the window shows its plain background there.
  const engine::Color c = engine::Ui::SampleRenderedPixel({at.x, at.y});
  EXPECT_LT(c.r, 0.3f);
  EXPECT_EQ(engine::Scene::Find("_titleText"), nullptr);
}

TEST_F(UiPrefabTest, DialogRendersToPngWithItsPartsWhereTheLayoutPutsThem) {
  SceneObject* root = Dialog();
  engine::TemplateParts parts(root);
  const std::string path = vorltest::TestDataRoot() + "/dialog.png";
  ASSERT_TRUE(engine::Ui::SaveScreenshot(path));
  QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), engine::Ui::kDefaultWindowWidth);

  // Not blank: many colours are drawn.
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 20u);

  // The panel is centred on the canvas, white, and the collect button lies in its lower part,
  // pink, centred horizontally.
  auto* panel = RectTransform::Of(parts.GetObject("_panel"));
  const auto corners = panel->worldCorners();
  EXPECT_NEAR((corners[0].x + corners[2].x) / 2, engine::Ui::canvasWidth() / 2, 1.0f);
  EXPECT_NEAR((corners[0].y + corners[2].y) / 2, engine::Ui::canvasHeight() / 2, 1.0f);
  const engine::Color panelPixel = engine::Ui::SampleRenderedPixel({corners[0].x + 20, corners[0].y + 200});
  EXPECT_GT(panelPixel.r, 0.9f);
  EXPECT_GT(panelPixel.b, 0.9f);

  auto* button = RectTransform::Of(parts.GetObject("_collectButton"));
  const engine::Vector3 b = button->position();
  EXPECT_NEAR(b.x, engine::Ui::canvasWidth() / 2, 1.0f);
  EXPECT_LT(b.y, corners[0].y + 120);
  const QPoint px(static_cast<int>((b.x - 100) * engine::Ui::canvasScale()),
                  static_cast<int>((engine::Ui::canvasHeight() - b.y - 10) * engine::Ui::canvasScale()));
  const QColor pink = image.pixelColor(px);
  EXPECT_GT(pink.red(), 200);
  EXPECT_LT(pink.green(), 120);
}

TEST_F(UiPrefabTest, ResizingTheWindowKeepsTheLayoutWidthAndRedrawsTheDialog) {
  SceneObject* root = Dialog();
  auto* panel = RectTransform::Of(engine::TemplateParts(root).GetObject("_panel"));
  engine::Ui::SetWindowSize(540, 1170);  // a taller phone
  engine::Ui::ProcessPendingUiWork();
  EXPECT_FLOAT_EQ(engine::Ui::canvasWidth(), 540.0f);
  EXPECT_FLOAT_EQ(engine::Ui::canvasHeight(), 1170.0f);
  EXPECT_NEAR(panel->position().y, 585.0f, 1.0f);
}

TEST_F(UiPrefabTest, ScenesLoadOverFramesAndRaiseUnloadedWhenGone) {
  auto load = engine::SceneLoader::LoadSceneAsync("Scenes/hdpi/SampleLobby");
  EXPECT_FALSE(load->isDone());
  Step();
  EXPECT_FALSE(load->isDone());
  EXPECT_GT(load->progress(), 0.0f);
  Step();
  ASSERT_TRUE(load->isDone());
  EXPECT_TRUE(load->error().empty()) << load->error();
  ASSERT_NE(load->root(), nullptr);
  EXPECT_EQ(engine::SceneLoader::GetSceneRoot("Scenes/hdpi/SampleLobby"), load->root());
  std::vector<std::string> unloaded;
  // The signal is process-wide: the listener goes before this test's vector does.
  const int listener =
      engine::SceneLoader::sceneUnloaded().AddListener([&](const std::string& n) { unloaded.push_back(n); });
  EXPECT_TRUE(engine::SceneLoader::UnloadSceneAsync("Scenes/hdpi/SampleLobby"));
  Step();
  engine::SceneLoader::sceneUnloaded().RemoveListener(listener);
  EXPECT_EQ(unloaded, std::vector<std::string>{"Scenes/hdpi/SampleLobby"});
  EXPECT_EQ(engine::SceneLoader::GetSceneRoot("Scenes/hdpi/SampleLobby"), nullptr);

  auto missing = engine::SceneLoader::LoadSceneAsync("Scenes/hdpi/Nowhere");
  Step(2);
  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->error().empty());
}

}  // namespace
