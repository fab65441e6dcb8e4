#include "engine/ui/UiElements.h"
#include "engine/ui/TextOutline.h"

#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <QRegularExpression>
#include <QFont>
#include <QRawFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QSGRendererInterface>

#include "engine/device/Log.h"
#include "engine/ui/PictureNineSlice.h"
#include "engine/ui/PictureSaturation.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureImageProvider.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInternal.h"

namespace engine {

// ---- UiBehaviour

RectTransform* UiBehaviour::rectTransform() const { return RectTransform::Of(sceneObject()); }

QQuickItem* ItemFor(const UiBehaviour* b) { return static_cast<QQuickItem*>(b->nativeItem()); }

void* UiBehaviour::nativeItem() const {
  QQuickItem* base = ui::ItemOf(sceneObject());
  if (!base) return nullptr;
  // A handle that had to make its own child item keeps using it.
  if (auto* own = base->findChild<QQuickItem*>("vorlHandleItem", Qt::FindDirectChildrenOnly)) return own;
  return base;
}

namespace {

// Takes away the child item a handle made for itself, so the template's own look shows again.
void DropOwnItem(QQuickItem* base) {
  auto* own = base ? base->findChild<QQuickItem*>("vorlHandleItem", Qt::FindDirectChildrenOnly) : nullptr;
  if (!own) return;
  // Hidden and unnamed at once: the next look-up must not find it while its deletion waits.
  own->setVisible(false);
  own->setObjectName(QString());
  own->setParentItem(nullptr);
  own->deleteLater();
}

}  // namespace

void* UiBehaviour::EnsureItem(const char* qmlTypeText, const char* className) const {
  QQuickItem* base = ui::ItemOf(sceneObject());
  if (!base) return nullptr;
  if (base->inherits(className)) return base;
  if (auto* own = base->findChild<QQuickItem*>("vorlHandleItem", Qt::FindDirectChildrenOnly)) {
    if (own->inherits(className)) return own;
    // A picture that showed an emoji glyph (or the other way round) needs an item of the other kind.
    DropOwnItem(base);
  }
  QQuickItem* child = ui::CreateItem(qmlTypeText, base);
  if (child) child->setObjectName("vorlHandleItem");
  return child;
}

// ---- Graphic

Color Graphic::color() const {
  if (!_colorRead) {
    _colorRead = true;
    QQuickItem* it = ItemFor(this);
    if (it && ui::Has(it, "color")) _color = ui::FromQColor(it->property("color").value<QColor>());
    if (it) _color.a *= static_cast<float>(it->opacity());
  }
  return _color;
}

void Graphic::SetColor(Color c) {
  color();
  _color = c;
  ApplyColor();
}

void Graphic::SetAlpha(float a) {
  Color c = color();
  c.a = a;
  SetColor(c);
}

void Graphic::ApplyColor() {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  if (ui::Has(it, "tint")) {
    // Pictures take the colour as a tint and its alpha as opacity.
    it->setProperty("tint", ui::ToQColor(Color(_color.r, _color.g, _color.b, 1)));
    it->setOpacity(_color.a);
  } else if (ui::Has(it, "color")) {
    it->setProperty("color", ui::ToQColor(Color(_color.r, _color.g, _color.b, 1)));
    it->setOpacity(_color.a);
  } else {
    it->setOpacity(_color.a);
  }
}

void Graphic::SetRaycastTarget(bool v) {
  _raycastTarget = v;
  if (QQuickItem* it = ItemFor(this)) ui::Write(it, "raycastTarget", v);
}

void Graphic::OnShown() {
  if (QQuickItem* it = ItemFor(this); it && it->property("vorlGraphicHidden").toBool()) {
    it->setProperty("vorlGraphicHidden", false);
    it->setVisible(true);
  }
}

void Graphic::OnHidden() {
  // A disabled graphic is not drawn, while its object stays active.
  if (!sceneObject() || !sceneObject()->isActiveInTree()) return;
  if (QQuickItem* it = ItemFor(this)) {
    it->setProperty("vorlGraphicHidden", true);
    it->setVisible(false);
  }
}

// ---- Text

void Text::OnCreated() {
  Graphic::OnCreated();
  auto self = weak<Text>();
  ui::OnStringSignal(ItemFor(this), "linkActivated(QString)", [self](const QString& link) {
    if (Text* t = self.get()) t->onLinkClicked.Invoke(link.toStdString());
  });
}

std::string Text::LinkAt(Vector2 canvasPoint) const {
  QQuickItem* it = ItemFor(this);
  if (!it || !ui::window()) return {};
  Ui::ProcessPendingUiWork();
  const QPointF scene = ui::CanvasToScene(canvasPoint);
  const QPointF local = it->mapFromScene(scene);
  QString link;
  QMetaObject::invokeMethod(it, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, local.x()), Q_ARG(qreal, local.y()));
  return link.toStdString();
}

const std::string& Text::text() const {
  if (!_textRead) {
    _textRead = true;
    if (QQuickItem* it = ItemFor(this)) _text = it->property("text").toString().toStdString();
  }
  return _text;
}

void Text::SetText(const std::string& plain) { Show(plain, false); }

void Text::SetMarkup(const Markup& markup) {
  bool rich = false;
  const std::string shown = markup.ToRendererText(&rich);
  Show(markup.str(), rich, shown);
}

namespace {

// A text drawn with a style (outline, raised, sunken) draws the style from an alpha-mask glyph
// cache on the hardware scene graph. Asked for the alpha mask of a colour bitmap glyph (the emoji
// of the colour emoji font, which any player may put in a name), Qt 6.4's FreeType engine writes
// the glyph's 32-bit rows into the 8-bit mask's smaller buffer and corrupts the heap: the client
// aborts at a later allocation. So a styled text with a character its own font lacks (drawn from
// a fallback font, where the colour emoji are) is drawn without its style, on both scene graphs
// alike; the style the prefab gave comes back with a text its font covers.
void KeepFallbackGlyphsOffTheStyle(QQuickItem* item, const QString& shown) {
  QVariant authored = item->property("vorlAuthoredStyle");
  if (!authored.isValid()) {
    const int style = item->property("style").toInt();
    if (style == 0) return;  // Text.Normal, as nearly every text is
    item->setProperty("vorlAuthoredStyle", style);
    authored = style;
  }
  const QRawFont font = QRawFont::fromFont(item->property("font").value<QFont>());
  bool fallback = false;
  for (const char32_t c : shown.toUcs4()) {
    // Joiners, direction marks, variation selectors and spaces draw no glyph of their own.
    switch (QChar::category(c)) {
      case QChar::Other_Format:
      case QChar::Other_Control:
      case QChar::Mark_NonSpacing:
      case QChar::Mark_Enclosing:
      case QChar::Separator_Space:
        continue;
      default:
        break;
    }
    if (!font.supportsCharacter(c)) {
      fallback = true;
      break;
    }
  }
  item->setProperty("style", fallback ? 0 : authored.toInt());
}

}  // namespace

void Text::Show(const std::string& source, bool rich, const std::string& rendered) {
  _textRead = true;
  _text = source;
  QQuickItem* it = static_cast<QQuickItem*>(EnsureItem("import QtQuick\nText { anchors.fill: parent; color: \"white\" }", "QQuickText"));
  if (!it) return;
  // The rich subset needs spans, so rich text goes in the renderer's RichText form (1); anything
  // else is PlainText (0), in which nothing is a tag.
  const int format = rich ? 1 : 0;
  if (it->property("textFormat").toInt() != format) {
    // A new format lays the old text out again: clear it first, so only the new one is laid out.
    it->setProperty("text", QString());
    it->setProperty("textFormat", format);
  }
  const QString shown = QString::fromStdString(rich ? rendered : source);
  KeepFallbackGlyphsOffTheStyle(it, shown);
  it->setProperty("text", shown);
}

bool Text::showsMarkup() const {
  QQuickItem* it = ItemFor(this);
  return it && it->property("textFormat").toInt() != 0;
}

float Text::fontSize() const {
  QQuickItem* it = ItemFor(this);
  if (!it) return 0;
  QFont f = it->property("font").value<QFont>();
  return f.pixelSize() > 0 ? static_cast<float>(f.pixelSize()) : static_cast<float>(f.pointSizeF());
}

void Text::SetFontSize(float size) {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  QFont f = it->property("font").value<QFont>();
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  it->setProperty("font", f);
}

bool Text::bold() const {
  QQuickItem* it = ItemFor(this);
  return it && it->property("font").value<QFont>().bold();
}

void SetTextOutlineColor(Text* text, Color c) {
  QQuickItem* it = text ? ItemFor(text) : nullptr;
  if (!it || !ui::Has(it, "styleColor")) return;
  // 1: the outlined style of a text item.
  it->setProperty("style", 1);
  it->setProperty("styleColor", ui::ToQColor(c));
}

std::optional<Color> TextOutlineColor(const Text* text) {
  QQuickItem* it = text ? ItemFor(text) : nullptr;
  if (!it || !ui::Has(it, "style") || it->property("style").toInt() != 1) return std::nullopt;
  const QColor q = it->property("styleColor").value<QColor>();
  return Color(static_cast<float>(q.redF()), static_cast<float>(q.greenF()), static_cast<float>(q.blueF()), static_cast<float>(q.alphaF()));
}

void Text::SetBold(bool b) {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  QFont f = it->property("font").value<QFont>();
  f.setBold(b);
  it->setProperty("font", f);
}

void Text::SetAlignment(TextAlignment a) {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  const int flag = a == TextAlignment::Left ? Qt::AlignLeft : a == TextAlignment::Center ? Qt::AlignHCenter : Qt::AlignRight;
  it->setProperty("horizontalAlignment", flag);
  it->setProperty("verticalAlignment", static_cast<int>(Qt::AlignVCenter));
}

TextAlignment Text::alignment() const {
  QQuickItem* it = ItemFor(this);
  const int h = it ? it->property("horizontalAlignment").toInt() : Qt::AlignLeft;
  if (h & Qt::AlignHCenter) return TextAlignment::Center;
  if (h & Qt::AlignRight) return TextAlignment::Right;
  return TextAlignment::Left;
}

float Text::preferredWidth() const {
  QQuickItem* it = ItemFor(this);
  return it ? static_cast<float>(it->implicitWidth()) : 0;
}

float Text::preferredHeight() const {
  QQuickItem* it = ItemFor(this);
  return it ? static_cast<float>(it->implicitHeight()) : 0;
}

int Text::lineCount() const {
  QQuickItem* it = ItemFor(this);
  return it ? it->property("lineCount").toInt() : 0;
}

std::string Text::renderedText() const {
  QQuickItem* it = ItemFor(this);
  return it ? it->property("text").toString().toStdString() : std::string();
}

// ---- Image

namespace {
const char* kImageQml = "import QtQuick\nImage { anchors.fill: parent; fillMode: Image.Stretch; cache: false }";
const char* kBorderImageQml = "import QtQuick\nBorderImage { anchors.fill: parent; cache: false }";
// Draws the picture's item with the saturation it was given.
void ApplySaturationOf(const Image& picture);
}

void Image::ShowSource(const std::string& source) {
  QQuickItem* base = ui::ItemOf(sceneObject());
  if (!base) return;
  QQuickItem* it = base;
  auto* own = base->findChild<QQuickItem*>("vorlHandleItem", Qt::FindDirectChildrenOnly);
  const std::array<float, 4> border = SliceBorderOf(*this);
  if (border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0) {
    // A border image over the element draws the picture; the template's own picture shows none.
    if (ui::Has(base, "source") && !base->inherits("QQuickBorderImage")) base->setProperty("source", QUrl());
    it = static_cast<QQuickItem*>(EnsureItem(kBorderImageQml, "QQuickBorderImage"));
    if (!it || !qmlEngine(it)) return;
    QQmlProperty(it, "border.left").write(border[0]);
    QQmlProperty(it, "border.top").write(border[1]);
    QQmlProperty(it, "border.right").write(border[2]);
    QQmlProperty(it, "border.bottom").write(border[3]);
  } else {
    if (own && own->inherits("QQuickBorderImage")) DropOwnItem(base);
    if (!ui::Has(base, "source")) it = static_cast<QQuickItem*>(EnsureItem(kImageQml, "QQuickImage"));
  }
  if (!it) return;
  // An item without its QML engine (a list row on its way out) cannot reach the picture
  // providers; its picture is set again when the row is built anew.
  if (!qmlEngine(it)) return;
  const QUrl url = source.empty() ? QUrl() : QUrl(QString::fromStdString(source));
  // A sprite file never changes while the app runs: kept decoded, a list that builds its rows
  // again (a gift shop at each opening) does not read and unpack every picture anew on the main
  // thread. A texture's picture changes under one id, so it is always asked afresh.
  it->setProperty("cache", url.isLocalFile());
  it->setProperty("source", url);
  // A picture item made just now takes the saturation the picture was given before.
  if (SaturationOf(*this) < 1.0f) ApplySaturationOf(*this);
}

// ---- Saturation

namespace {
// Kept on the template's item, which lives as long as the picture's object, so a picture item
// made later for the same picture (a glyph, a picture file) takes it too.
constexpr const char* kSaturationProperty = "vorlSaturation";

// The effect of one saturation in hundredths, made once: a few serve every picture. A layer
// makes its effect in the component's own context, which only a component written in QML has,
// so each is a property of a small holder item kept for the app's life.
QQmlComponent* SaturationEffect(int hundredths) {
  static QHash<int, QPointer<QQuickItem>> holders;
  QPointer<QQuickItem>& holder = holders[hundredths];
  if (!holder) {
    const QByteArray text = "import QtQuick\nItem { visible: false; property Component effect: Component {"
                            " ShaderEffect { property real saturation: " +
                            QByteArray::number(hundredths / 100.0, 'f', 2) +
                            "; fragmentShader: \"qrc:/vorl/shaders/saturation.frag.qsb\" } } }";
    holder = ui::CreateItem(text.constData(), nullptr);
  }
  return holder ? qvariant_cast<QQmlComponent*>(holder->property("effect")) : nullptr;
}

// Draws `item` (and its children) through `effect`, or as it is with none.
void SetLayerEffect(QQuickItem* item, QQmlComponent* effect) {
  auto* layer = item ? qvariant_cast<QObject*>(item->property("layer")) : nullptr;
  if (!layer) return;
  if (!effect && !layer->property("enabled").toBool()) return;
  layer->setProperty("enabled", false);
  layer->setProperty("effect", QVariant::fromValue<QQmlComponent*>(effect));
  if (effect) layer->setProperty("enabled", true);
}
}  // namespace

// ---- Nine-slice drawing, kept on the template's item like the saturation

namespace {
constexpr const char* kSliceBorderProperty = "vorlSliceBorder";
}  // namespace

std::array<float, 4> SliceBorderOf(const Image& picture) {
  QQuickItem* base = ui::ItemOf(picture.sceneObject());
  const QVariantList edges = base ? base->property(kSliceBorderProperty).toList() : QVariantList();
  if (edges.size() != 4) return {0, 0, 0, 0};
  return {edges[0].toFloat(), edges[1].toFloat(), edges[2].toFloat(), edges[3].toFloat()};
}

void SetSliceBorder(Image& picture, float left, float top, float right, float bottom) {
  QQuickItem* base = ui::ItemOf(picture.sceneObject());
  if (!base) return;
  const std::array<float, 4> edges{std::max(0.0f, left), std::max(0.0f, top), std::max(0.0f, right), std::max(0.0f, bottom)};
  if (edges == SliceBorderOf(picture)) return;
  base->setProperty(kSliceBorderProperty, QVariantList{edges[0], edges[1], edges[2], edges[3]});
  // The shown picture is drawn again the other way (or with the new edges), in its colour.
  if (picture.texture()) picture.SetTexture(picture.texture());
  else if (!picture.sprite().empty()) picture.SetSprite(picture.sprite());
  else return;
  picture.SetColor(picture.color());
}

bool DrawsNineSliced(const Image& picture) {
  auto* it = static_cast<QQuickItem*>(picture.nativeItem());
  return it && it->inherits("QQuickBorderImage");
}

float SaturationOf(const Image& picture) {
  QQuickItem* base = ui::ItemOf(picture.sceneObject());
  const QVariant v = base ? base->property(kSaturationProperty) : QVariant();
  return v.isValid() ? v.toFloat() : 1.0f;
}

void SetSaturation(Image& picture, float saturation) {
  QQuickItem* base = ui::ItemOf(picture.sceneObject());
  if (!base) return;
  const float s = std::clamp(saturation, 0.0f, 1.0f);
  if (s == SaturationOf(picture)) return;
  base->setProperty(kSaturationProperty, s);
  ApplySaturationOf(picture);
}

namespace {
void ApplySaturationOf(const Image& picture) {
  QQuickItem* base = ui::ItemOf(picture.sceneObject());
  QQuickItem* shown = ItemFor(&picture);
  if (!shown) return;
  // A picture drawn by a child item of its own greys that child, never the template's item too.
  if (base && base != shown) SetLayerEffect(base, nullptr);
  const float saturation = SaturationOf(picture);
  // The software renderer draws no shaders: the picture keeps its colours there.
  QQuickWindow* window = ui::window();
  const bool shaders = window && window->rendererInterface() &&
                       window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
  if (saturation >= 1.0f || !shaders) return SetLayerEffect(shown, nullptr);
  SetLayerEffect(shown, SaturationEffect(static_cast<int>(std::lround(saturation * 100.0f))));
}
}  // namespace

void Image::SetSprite(const std::string& sprite) {
  _sprite = sprite;
  _texture.reset();
  QQuickItem* base = ui::ItemOf(sceneObject());
  if (sprite.rfind("emoji:", 0) == 0) {
    // An emoji stands in for a picture: drawn as a glyph that fills the element.
    if (base && ui::Has(base, "emoji")) {
      base->setProperty("emoji", QString::fromStdString(sprite.substr(6)));
      return;
    }
    auto* glyph = static_cast<QQuickItem*>(EnsureItem(
        "import QtQuick\nText { anchors.fill: parent; horizontalAlignment: Text.AlignHCenter;"
        " verticalAlignment: Text.AlignVCenter; font.pixelSize: Math.max(4, Math.min(width, height) * 0.78) }",
        "QQuickText"));
    if (glyph) glyph->setProperty("text", QString::fromStdString(sprite.substr(6)));
    if (SaturationOf(*this) < 1.0f) ApplySaturationOf(*this);
    return;
  }
  if (base && ui::Has(base, "emoji")) base->setProperty("emoji", QString());
  if (sprite.empty()) {
    // No picture: an item that draws pictures itself shows none; any other shows its template's
    // look again, without the glyph or picture an earlier sprite left on it.
    if (base && !ui::Has(base, "source")) return DropOwnItem(base);
    return ShowSource("");
  }
  const std::string url = QUrl::fromLocalFile(QString::fromStdString(Ui::assetsRoot() + "/" + sprite)).toString().toStdString();
  ShowSource(url);
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
  _texture = std::move(texture);
  _sprite.clear();
  ShowSource(TextureImageProvider::SourceFor(_texture.get()));
}

float Image::fillAmount() const { return _fill; }

void Image::SetFillAmount(float amount) {
  _fill = std::clamp(amount, 0.0f, 1.0f);
  QQuickItem* it = ui::ItemOf(sceneObject());
  if (!ui::Write(it, "fillAmount", _fill))
    Log::Write(LogLevel::Warning, "[Image] " + (sceneObject() ? sceneObject()->name() : std::string()) +
                                      " has no fillAmount in its prefab; the fill is not drawn");
}

bool Image::preserveAspect() const {
  QQuickItem* it = ItemFor(this);
  return it && it->property("fillMode").toInt() == 1;  // Image.PreserveAspectFit
}

void Image::SetPreserveAspect(bool preserve) {
  if (QQuickItem* it = ItemFor(this)) ui::Write(it, "fillMode", preserve ? 1 : 0);
}

Vector2 Image::nativeSize() const {
  if (_texture) return {static_cast<float>(_texture->width()), static_cast<float>(_texture->height())};
  QQuickItem* it = ItemFor(this);
  if (!it || !ui::Has(it, "sourceSize")) return {};
  const QSize s = it->property("sourceSize").toSize();
  return {static_cast<float>(s.width()), static_cast<float>(s.height())};
}

void Image::SetNativeSize() {
  if (auto* rt = rectTransform()) rt->SetSize(nativeSize());
}

void RawPicture::SetUvRect(Rect uv) {
  _uv = uv;
  QQuickItem* it = ItemFor(this);
  if (!it || !ui::Has(it, "sourceClipRect") || !_texture) return;
  // A new clip makes the item load its picture again, which an item without its QML engine (a
  // row or a screen's part on its way out) cannot do: Qt would reach through the missing engine
  // for the picture provider. Its clip is set again when the part is built anew.
  if (!qmlEngine(it)) return;
  // The uv rectangle counts from the bottom; the clip from the top.
  const float w = static_cast<float>(_texture->width()), h = static_cast<float>(_texture->height());
  it->setProperty("sourceClipRect", QRectF(uv.x * w, (1 - uv.y - uv.height) * h, uv.width * w, uv.height * h));
}

// ---- OpacityGroup

// A group fades and blocks its whole object: the object's own item, never a handle's child item
// (an emoji glyph made by an image on the same object).
float OpacityGroup::alpha() const {
  QQuickItem* it = ui::ItemOf(sceneObject());
  return it ? static_cast<float>(it->opacity()) : 1.0f;
}

void OpacityGroup::SetAlpha(float a) {
  if (QQuickItem* it = ui::ItemOf(sceneObject())) it->setOpacity(std::clamp(a, 0.0f, 1.0f));
}

void OpacityGroup::SetInteractable(bool v) {
  _interactable = v;
  Apply();
}

void OpacityGroup::SetBlocksRaycasts(bool v) {
  _blocks = v;
  Apply();
}

void OpacityGroup::Apply() {
  // A disabled subtree takes no touches and lets them through to what lies below.
  if (QQuickItem* it = ui::ItemOf(sceneObject())) it->setEnabled(_interactable && _blocks);
}

}  // namespace engine
