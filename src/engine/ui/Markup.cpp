/*
 * Builds markup strings and turns them into the HTML the renderer draws. Plain and Format bring
 * outside text in with its '<' and ':' replaced by tokens; ToRendererText then reads the string
 * once from left to right, turns known tags, registered sprites and allowed pictures into HTML and
 * escapes the rest. The sprite table and the image hosts are shared by the whole process and are
 * looked up at conversion, so they must be set before the text that needs them is converted.
 */
#include "engine/ui/Markup.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QUrl>
#include <cstdlib>

#include "engine/net/HostAllowList.h"
#include "engine/ui/Geometry.h"

namespace engine {
namespace {

QHash<QString, QString>& Sprites() {
  static QHash<QString, QString> map;
  return map;
}

std::vector<std::string>& ImageHosts() {
  static std::vector<std::string> hosts;
  return hosts;
}

QString HtmlEscape(const QString& s) { return s.toHtmlEscaped(); }

// A source with a '/' or an "image:" prefix becomes a 28 by 28 picture; anything else, such as an
// emoji, is written as escaped text. An unknown name sets known to false, and the caller decides
// what to show.
QString SpriteMarkup(const QString& name, bool* known) {
  auto it = Sprites().find(name);
  *known = it != Sprites().end();
  if (!*known) return {};
  const QString& v = it.value();
  if (v.contains("/") || v.startsWith("image:")) return "<img src=\"" + v.toHtmlEscaped() + "\" width=\"28\" height=\"28\">";
  return HtmlEscape(v);
}

}  // namespace

// Plain text is escaped here, when the value is made, so Format can paste any value in without
// asking which kind it is.
Markup::Value::Value(std::string_view plain) : _markup(Plain(plain).str()) {}

// For example "a<b:c" becomes "a<lt>b<colon>c". Escape a text once only: a second pass would make
// the tokens themselves show as typed.
Markup Markup::Plain(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Every tag starts with '<' and every inline sprite with ':', so these two are all that
    // outside text needs to stay inert inside markup.
    if (c == '<') out += "<lt>";
    else if (c == ':') out += "<colon>";
    else out += c;
  }
  return Markup(std::move(out));
}

Markup Markup::Format(std::string_view ours, std::initializer_list<std::pair<std::string_view, Value>> values) {
  // One pass over the template: a value that happens to contain another placeholder stays as it is.
  std::string out;
  out.reserve(ours.size());
  size_t i = 0;
  while (i < ours.size()) {
    const std::pair<std::string_view, Value>* hit = nullptr;
    // The first placeholder in list order that matches here wins, so with "{u" listed before
    // "{user}" the shorter one is taken. An empty placeholder is passed over because it would
    // match everywhere without moving i forward.
    for (const auto& v : values)
      if (!v.first.empty() && ours.substr(i, v.first.size()) == v.first) {
        hit = &v;
        break;
      }
    if (hit) {
      out += hit->second._markup;
      i += hit->first.size();
    } else {
      out += ours[i++];
    }
  }
  return Markup(std::move(out));
}

Markup& Markup::operator+=(const Markup& other) {
  _markup += other._markup;
  return *this;
}

void Markup::RegisterInlineSprite(const std::string& name, const std::string& emojiOrImageSource) {
  QString key = QString::fromStdString(name);
  // ":smile:" and "smile" both end up under the key "smile", the form the sprite pattern captures.
  // The size check leaves ":" and "::" as they are. Registering a name again replaces its source.
  if (key.startsWith(':') && key.endsWith(':') && key.size() > 2) key = key.mid(1, key.size() - 2);
  Sprites().insert(key, QString::fromStdString(emojiOrImageSource));
}

void Markup::SetImageHosts(std::vector<std::string> hosts) { ImageHosts() = std::move(hosts); }

bool Markup::IsImageAddressAllowed(std::string_view url) { return IsAddressOnHosts(url, ImageHosts()); }

std::string Markup::ToRendererText(bool* isRich) const {
  const QString in = QString::fromStdString(_markup);
  QString out;
  bool rich = false;
  // The groups are the closing slash, the tag's name, the value after '=' and the name attribute.
  // The leading ^ ties a match to the current position, as each match runs on the rest of the
  // string from i.
  static const QRegularExpression tag(R"re(^<(/?)(b|i|color|mark|size|br|sprite|link|lt|colon)(?:\s*=\s*"?([^">]*)"?)?(?:\s+name\s*=\s*"?([^">]*)"?)?\s*/?>)re",
                                      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression sprite(R"re(^:([A-Za-z0-9_\-]+):)re");
  // The inline image of a name line: <url="address" y=-5 xInv=true>; the offset lowers the
  // picture onto the text's baseline. A picture from anywhere but the content hosts is left out.
  static const QRegularExpression image(R"re(^<url="([^"<>]*)"(?:\s+y=(-?\d+))?(\s+xInv=true)?\s*>)re",
                                        QRegularExpression::CaseInsensitiveOption);
  int i = 0;
  while (i < in.size()) {
    const QChar c = in[i];
    if (c == '<') {
      auto img = image.match(in.mid(i));
      // A refused picture is skipped whole; falling through to the '<' case below would show its
      // address as text.
      if (img.hasMatch() && !IsImageAddressAllowed(img.captured(1).toStdString())) {
        i += static_cast<int>(img.capturedLength(0));
        continue;
      }
      if (img.hasMatch()) {
        rich = true;
        // The offset adds to a base height of 16 whatever its sign: y=-5 gives a height of 21, and
        // a missing y reads as 0 and gives 16.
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
            // A colour that does not parse still opens a span, so the closing tag has one to
            // close.
            auto parsed = Color::ParseHtml(value.toStdString());
            const QString css = parsed ? QString::fromStdString("#" + parsed->ToHtmlRGB()) : QString("inherit");
            out += "<span style=\"color:" + css + "\">";
          }
        } else if (name == "mark") {
          // A highlight behind the text; "#RRGGBBAA" keeps its transparency.
          if (close) out += "</span>";
          else {
            auto parsed = Color::ParseHtml(value.toStdString());
            // CSS takes the colour channels as 0 to 255 but alpha as 0 to 1: an alpha byte of 128
            // is written as 0.50.
            const QString css = parsed ? QString("rgba(%1,%2,%3,%4)")
                                             .arg(qRound(parsed->r * 255)).arg(qRound(parsed->g * 255)).arg(qRound(parsed->b * 255))
                                             .arg(parsed->a, 0, 'f', 2)
                                       : QString("transparent");
            out += "<span style=\"background-color:" + css + "\">";
          }
        } else if (name == "size") {
          if (close) out += "</span>";
          else {
            QString v = value;
            // "30" and "30px" mean the same; a value that is no number opens a span without a
            // size.
            v.remove("px");
            bool ok = false;
            const double px = v.toDouble(&ok);
            out += ok ? QString("<span style=\"font-size:%1px\">").arg(px) : QString("<span>");
          }
        } else if (name == "sprite") {
          bool known = false;
          // Both <sprite name="x"> and <sprite=x> are read, the attribute first. An unknown name
          // here draws nothing, while an unknown :x: stays visible as typed.
          const QString n = m.captured(4).isEmpty() ? value : m.captured(4);
          out += SpriteMarkup(n, &known);
        }
        i += static_cast<int>(m.capturedLength(0));
        continue;
      }
      // A '<' that starts no known tag is shown as itself. Only this one character is consumed, so
      // what follows it is still scanned for sprites and tags.
      out += "&lt;";
      ++i;
      continue;
    }
    if (c == ':') {
      auto m = sprite.match(in.mid(i));
      bool known = false;
      // In "12:30:15" the part ":30:" looks like a sprite. Unless "30" is registered, the colon is
      // written as plain text below and the scan moves on by one character.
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

}  // namespace engine
