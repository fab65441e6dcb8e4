#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Text in the rich subset the engine's texts draw (Text::SetMarkup):
//   <b>…</b>, <i>…</i>, <color=#RRGGBB>…</color> (also "#RRGGBBAA" and quoted values),
//   <mark=#RRGGBBAA>…</mark> (a highlight behind the text),
//   <size=30>…</size>, <br> or a line break, <link="id">…</link> (a tappable span), inline
// sprites :name: or <sprite name="name"> for the names registered with RegisterInlineSprite (an
// emoji or a picture's source), and <url="address" y=-5 xInv=true>, a picture on the text's
// baseline that shows only from the content hosts. <lt> and <colon> stand for '<' and ':'.
//
// Markup is only ever this program's own: literals, its own localised templates and what is
// built from them. Text from players or the server enters only through Plain or as a value of
// Format, which show it as typed: a tag or sprite token in it styles nothing and loads nothing.
class Markup {
 public:
  Markup() = default;
  // Our own markup as it is written.
  explicit Markup(std::string ours) : _markup(std::move(ours)) {}

  // A value put into a template by Format: plain text, shown as typed, or markup built already.
  class Value {
   public:
    Value(std::string_view plain);
    Value(const std::string& plain) : Value(std::string_view(plain)) {}
    Value(const char* plain) : Value(std::string_view(plain)) {}
    Value(const Markup& markup) : _markup(markup.str()) {}

   private:
    friend class Markup;
    std::string _markup;
  };

  // `text` shown as typed.
  static Markup Plain(std::string_view text);
  // `ours` with every occurrence of each placeholder ("{user}") replaced by its value.
  static Markup Format(std::string_view ours, std::initializer_list<std::pair<std::string_view, Value>> values);

  Markup& operator+=(const Markup& other);
  friend Markup operator+(Markup a, const Markup& b) { return a += b; }
  bool operator==(const Markup&) const = default;
  const std::string& str() const { return _markup; }
  bool empty() const { return _markup.empty(); }

  // The renderer's form; `isRich` false when nothing in it needs formatting.
  std::string ToRendererText(bool* isRich = nullptr) const;

  static void RegisterInlineSprite(const std::string& name, const std::string& emojiOrImageSource);
  // The hosts whose pictures <url="…"> shows ("host" or "host:port"), set from the deployment's
  // content hosts: only https addresses on them load (plain http only from a loopback host, the
  // machine's own); any other address is left out.
  static void SetImageHosts(std::vector<std::string> hosts);
  static bool IsImageAddressAllowed(std::string_view url);

 private:
  std::string _markup;
};

}  // namespace engine
