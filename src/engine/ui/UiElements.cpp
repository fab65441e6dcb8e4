#include "engine/ui/UiElements.h"

#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <cmath>
#include <cstdlib>
#include <QRegularExpression>
#include <QFont>

#include "engine/device/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/media/Texture.h"
#include "engine/media/TextureImageProvider.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInternal.h"

namespace engine {
namespace {

QHash<QString, QString>& Sprites() {
  static QHash<QString, QString> map;
  return map;
}

QString HtmlEscape(const QString& s) { return s.toHtmlEscaped(); }

QString SpriteMarkup(const QString& name, bool* known) {
  auto it = Sprites().find(name);
  *known = it != Sprites().end();
  if (!*known) return {};
  const QString& v = it.value();
  if (v.contains("/") || v.startsWith("image:")) return "<img src=\"" + v.toHtmlEscaped() + "\" width=\"28\" height=\"28\">";
  return HtmlEscape(v);
}

}  // namespace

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

void* UiBehaviour::EnsureItem(const char* qmlTypeText, const char* className) const {
  QQuickItem* base = ui::ItemOf(sceneObject());
  if (!base) return nullptr;
  if (base->inherits(className)) return base;
  if (auto* own = base->findChild<QQuickItem*>("vorlHandleItem", Qt::FindDirectChildrenOnly)) return own;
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

void Graphic::OnEnable() {
  if (QQuickItem* it = ItemFor(this); it && it->property("vorlGraphicHidden").toBool()) {
    it->setProperty("vorlGraphicHidden", false);
    it->setVisible(true);
  }
}

void Graphic::OnDisable() {
  // A disabled graphic is not drawn, while its object stays active.
  if (!sceneObject() || !sceneObject()->isActiveInTree()) return;
  if (QQuickItem* it = ItemFor(this)) {
    it->setProperty("vorlGraphicHidden", true);
    it->setVisible(false);
  }
}

// ---- Text

void Text::RegisterInlineSprite(const std::string& name, const std::string& emojiOrImageSource) {
  QString key = QString::fromStdString(name);
  if (key.startsWith(':') && key.endsWith(':') && key.size() > 2) key = key.mid(1, key.size() - 2);
  Sprites().insert(key, QString::fromStdString(emojiOrImageSource));
}

std::string Text::ToMarkup(const std::string& text, bool* isRich) {
  const QString in = QString::fromStdString(text);
  QString out;
  bool rich = false;
  static const QRegularExpression tag(R"re(^<(/?)(b|i|color|size|br|sprite|link|lt|colon)(?:\s*=\s*"?([^">]*)"?)?(?:\s+name\s*=\s*"?([^">]*)"?)?\s*/?>)re",
                                      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression sprite(R"re(^:([A-Za-z0-9_\-]+):)re");
  // The inline image of a name line: <url="address" y=-5 xInv=true>. Only web and resource
  // addresses become pictures; the offset lowers the picture onto the text's baseline.
  static const QRegularExpression image(R"re(^<url="((?:https?|qrc|file|image):[^"<>]*)"(?:\s+y=(-?\d+))?(\s+xInv=true)?\s*>)re",
                                        QRegularExpression::CaseInsensitiveOption);
  int i = 0;
  while (i < in.size()) {
    const QChar c = in[i];
    if (c == '<') {
      auto img = image.match(in.mid(i));
      if (img.hasMatch()) {
        rich = true;
        const int lower = std::abs(img.captured(2).toInt());
        out += "<img src=\"" + img.captured(1).toHtmlEscaped() + "\" height=\"" + QString::number(16 + lower) +
               "\"" + (img.captured(3).isEmpty() ? QString() : QString(" style=\"transform:scaleX(-1)\"")) + ">";
        i += static_cast<int>(img.capturedLength(0));
        continue;
      }
      auto m = tag.match(in.mid(i));
      if (m.hasMatch()) {
        rich = true;
        const bool close = !m.captured(1).isEmpty();
        const QString name = m.captured(2).toLower();
        const QString value = m.captured(3).trimmed();
        if (name == "b") out += close ? "</b>" : "<b>";
        else if (name == "i") out += close ? "</i>" : "<i>";
        else if (name == "br") out += "<br>";
        else if (name == "lt") out += "&lt;";
        else if (name == "colon") out += ":";
        else if (name == "link") out += close ? QString("</a>") : "<a href=\"" + value.toHtmlEscaped() + "\">";
        else if (name == "color") {
          if (close) out += "</span>";
          else {
            auto parsed = Color::ParseHtml(value.toStdString());
            const QString css = parsed ? QString::fromStdString("#" + parsed->ToHtmlRGB()) : QString("inherit");
            out += "<span style=\"color:" + css + "\">";
          }
        } else if (name == "size") {
          if (close) out += "</span>";
          else {
            QString v = value;
            v.remove("px");
            bool ok = false;
            const double px = v.toDouble(&ok);
            out += ok ? QString("<span style=\"font-size:%1px\">").arg(px) : QString("<span>");
          }
        } else if (name == "sprite") {
          bool known = false;
          const QString n = m.captured(4).isEmpty() ? value : m.captured(4);
          out += SpriteMarkup(n, &known);
        }
        i += static_cast<int>(m.capturedLength(0));
        continue;
      }
      out += "&lt;";
      ++i;
      continue;
    }
    if (c == ':') {
      auto m = sprite.match(in.mid(i));
      bool known = false;
      if (m.hasMatch()) {
        const QString markup = SpriteMarkup(m.captured(1), &known);
        if (known) {
          rich = true;
          out += markup;
          i += static_cast<int>(m.capturedLength(0));
          continue;
        }
      }
    }
    if (c == '\n') {
      out += "<br>";
      ++i;
      continue;
    }
    out += HtmlEscape(QString(c));
    ++i;
  }
  if (isRich) *isRich = rich;
  return out.toStdString();
}

std::string Text::Escape(const std::string& plain) {
  std::string out;
  out.reserve(plain.size());
  for (char c : plain) {
    // Every tag starts with '<' and every inline sprite with ':', so these two are all that
    // player text needs to stay inert inside markup.
    if (c == '<') out += "<lt>";
    else if (c == ':') out += "<colon>";
    else out += c;
  }
  return out;
}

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

void Text::SetText(const std::string& value) {
  _textRead = true;
  _text = value;
  QQuickItem* it = static_cast<QQuickItem*>(EnsureItem("import QtQuick\nText { anchors.fill: parent; color: \"white\" }", "QQuickText"));
  if (!it) return;
  bool rich = false;
  std::string markup = ToMarkup(value, &rich);
  // 0 PlainText, 2 StyledText? Rich subset needs spans, so RichText (1).
  it->setProperty("textFormat", rich ? 1 : 0);
  it->setProperty("text", rich ? QString::fromStdString(markup) : QString::fromStdString(value));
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
}

void Image::ShowSource(const std::string& source) {
  QQuickItem* base = ui::ItemOf(sceneObject());
  if (!base) return;
  QQuickItem* it = base;
  if (!ui::Has(base, "source")) it = static_cast<QQuickItem*>(EnsureItem(kImageQml, "QQuickImage"));
  if (!it) return;
  it->setProperty("source", source.empty() ? QUrl() : QUrl(QString::fromStdString(source)));
}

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
    return;
  }
  if (base && ui::Has(base, "emoji")) base->setProperty("emoji", QString());
  if (sprite.empty()) return ShowSource("");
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

void RawImage::SetUvRect(Rect uv) {
  _uv = uv;
  QQuickItem* it = ItemFor(this);
  if (!it || !ui::Has(it, "sourceClipRect") || !_texture) return;
  // The uv rectangle counts from the bottom; the clip from the top.
  const float w = static_cast<float>(_texture->width()), h = static_cast<float>(_texture->height());
  it->setProperty("sourceClipRect", QRectF(uv.x * w, (1 - uv.y - uv.height) * h, uv.width * w, uv.height * h));
}

// ---- CanvasGroup

// A group fades and blocks its whole object: the object's own item, never a handle's child item
// (an emoji glyph made by an image on the same object).
float CanvasGroup::alpha() const {
  QQuickItem* it = ui::ItemOf(sceneObject());
  return it ? static_cast<float>(it->opacity()) : 1.0f;
}

void CanvasGroup::SetAlpha(float a) {
  if (QQuickItem* it = ui::ItemOf(sceneObject())) it->setOpacity(std::clamp(a, 0.0f, 1.0f));
}

void CanvasGroup::SetInteractable(bool v) {
  _interactable = v;
  Apply();
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
  _blocks = v;
  Apply();
}

void CanvasGroup::Apply() {
  // A disabled subtree takes no touches and lets them through to what lies below.
  if (QQuickItem* it = ui::ItemOf(sceneObject())) it->setEnabled(_interactable && _blocks);
}

}  // namespace engine
