/*
 * Builds small skeleton documents as JSON text, together with the PNG pages they take their
 * pictures from. A sample function paints its page through Png, assembles the document from the
 * region, key, timeline and animation helpers, and usually hands both to Make, which names and
 * serialises them. Page drawing, "pages" entry and region rectangles are tied only by matching
 * names and numbers, so a change to one needs the same change in the others. Some samples parse
 * another sample's JSON and replace parts of it. Write puts a finished sample on disk.
 */
#include "sandbox/SkeletonSamples.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

namespace sandbox::skeleton_samples {
namespace {

using nlohmann::json;

// Runs draw on a transparent image of w by h pixels and returns the encoded PNG. The bytes can
// contain zeros, so go by the string's size and not by a C string length.
std::string Png(int w, int h, const std::function<void(QPainter&)>& draw) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels; without the fill, whatever draw leaves untouched would
  // be garbage in the page.
  image.fill(Qt::transparent);
  {
    // The inner block destroys the painter before the image is saved, so that painting has ended
    // by then.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// x, y, w and h place the picture in the space of the slot's bone, while region is its source
// rectangle on page 0: left, top, width and height in pixels. The two sizes are independent: the
// ring's gem is cut as 20 by 20 pixels and shown at 16 by 16.
json Region(const std::string& slot, const std::string& name, float x, float y, float w, float h, std::vector<float> region,
            float rotation = 0) {
  return {{"slot", slot}, {"name", name}, {"type", "region"}, {"page", 0}, {"x", x}, {"y", y}, {"width", w}, {"height", h},
          {"rotation", rotation}, {"region", region}};
}

// Adds the time to the fields the caller gives, so one helper serves timelines of differing kinds.
// A null curve leaves the field out altogether; callers otherwise pass "stepped" or an array of
// four numbers.
json Key(float time, json values, json curve = nullptr) {
  values["time"] = time;
  if (!curve.is_null()) values["curve"] = curve;
  return values;
}

// The pairs are time in seconds and angle in degrees, in rising time. The same curve goes on each
// key, the last included; where keys need different curves, the timeline is written out by hand,
// as in Arm's "translate".
json Rotate(const std::string& bone, std::vector<std::pair<float, float>> keys, json curve = nullptr) {
  json list = json::array();
  for (auto [t, v] : keys) list.push_back(Key(t, {{"value", v}}, curve));
  return {{"type", "rotate"}, {"bone", bone}, {"keys", list}};
}

// Scales x and y alike from one number, so a pair {0.5, 0.9} becomes a key at 0.5 s with x 0.9 and
// y 0.9.
json ScaleKeys(const std::string& bone, std::vector<std::pair<float, float>> keys, json curve = nullptr) {
  json list = json::array();
  for (auto [t, v] : keys) list.push_back(Key(t, {{"x", v}, {"y", v}}, curve));
  return {{"type", "scale"}, {"bone", bone}, {"keys", list}};
}

// Fades a slot, not a bone, and takes no curve.
json Alpha(const std::string& slot, std::vector<std::pair<float, float>> keys) {
  json list = json::array();
  for (auto [t, v] : keys) list.push_back(Key(t, {{"value", v}}));
  return {{"type", "alpha"}, {"slot", slot}, {"keys", list}};
}

// The duration is stated and not derived from the keys: "Happiness" lasts 1.5 s although its last
// key is at 0.8 s. Timelines must arrive as an array. Callers wrap a single ready-made timeline in
// json::array, because plain braces around one json value may yield that value itself, depending
// on the compiler.
json Animation(const std::string& name, float duration, json timelines) {
  return {{"name", name}, {"duration", duration}, {"timelines", std::move(timelines)}};
}

// Stores the page as "<name>.png", so the document's "pages" entry must already carry that same
// file name. The document is serialised here; fields set on the caller's copy afterwards would be
// lost. An empty page gives a sample without pages.
SkeletonSample Make(const std::string& name, json doc, std::string page) {
  doc["name"] = name;
  SkeletonSample s{name, doc.dump(), {}};
  if (!page.empty()) s.pages.emplace_back(name + ".png", std::move(page));
  return s;
}

// Shades an ellipse from a lighter centre to c at the rim. The gradient's radius is half the
// width, so in a flat rectangle the rim colour is not reached at top and bottom. The painter is
// left without a pen and with the gradient as its brush; set both again before drawing an outlined
// shape.
void Blob(QPainter& p, QRectF r, QColor c) {
  QRadialGradient g(r.center(), r.width() / 2);
  g.setColorAt(0, c.lighter(150));
  g.setColorAt(1, c);
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawEllipse(r);
}

}  // namespace

SkeletonSample Arm() {
  const std::string page = Png(128, 128, [](QPainter& p) {
    p.fillRect(QRect(0, 0, 64, 16), QColor("#3b6fd8"));
    p.fillRect(QRect(0, 16, 64, 16), QColor("#3fae5a"));
    Blob(p, QRectF(64, 0, 64, 64), QColor("#f08a24"));
    // The radius of 16 around (16, 48) reaches full transparency just at the sides of the 32 pixel
    // square, so the additive slot shows no hard edge there.
    QRadialGradient glow(QPointF(16, 48), 16);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(1, Qt::transparent);
    p.fillRect(QRect(0, 32, 32, 32), glow);
    // Mid grey, about half of full brightness, so the multiply slot that uses it darkens what lies
    // beneath to about half.
    p.fillRect(QRect(32, 32, 32, 32), QColor("#808080"));
    p.fillRect(QRect(0, 64, 64, 16), QColor("#e0b020"));
  });
  // The hand's corners: the left two share their weight with the forearm (whose space puts the
  // hand's origin at x 50), the right two follow the hand alone.
  const json weights = {2, 1, 40, -10, 0.5, 2, -10, -10, 0.5, 1, 2, 10, -10, 1, 1, 2, 10, 10, 1, 2, 1, 40, 10, 0.5, 2, -10, 10, 0.5};
  // Bones are placed relative to their parents: "lower" starts at x 60, the length of "upper", and
  // "hand" at x 50, the length of "lower". The mesh's uvs are fractions of the page, 0.5 to 1
  // across and 0 to 0.5 down, which is the blob's square at (64, 0). A deform key holds an x and y
  // offset for each of the four vertices, eight numbers, however many bones weigh on them. The
  // "gold" skin replaces the picture of "upper" and lists nothing else.
  json doc = {
      {"width", 300},
      {"height", 300},
      {"pages", {{{"name", "arm.png"}, {"width", 128}, {"height", 128}}}},
      {"bones",
       {{{"name", "upper"}, {"length", 60}},
        {{"name", "lower"}, {"parent", "upper"}, {"x", 60}, {"length", 50}},
        {{"name", "hand"}, {"parent", "lower"}, {"x", 50}, {"length", 20}}}},
      {"slots",
       {{{"name", "upper"}, {"bone", "upper"}, {"attachment", "upper"}},
        {{"name", "lower"}, {"bone", "lower"}, {"attachment", "lower"}},
        {{"name", "hand"}, {"bone", "hand"}, {"attachment", "hand"}},
        {{"name", "glow"}, {"bone", "hand"}, {"attachment", "glow"}, {"blend", "additive"}},
        {{"name", "shade"}, {"bone", "lower"}, {"attachment", "shade"}, {"blend", "multiply"}, {"color", {1, 1, 1, 1}}}}},
      {"skins",
       {{{"name", "default"},
         {"attachments",
          {Region("upper", "upper", 30, 0, 60, 16, {0, 0, 64, 16}), Region("lower", "lower", 25, 0, 50, 16, {0, 16, 64, 16}),
           {{"slot", "hand"},
            {"name", "hand"},
            {"type", "mesh"},
            {"page", 0},
            {"uvs", {0.5, 0.5, 1, 0.5, 1, 0, 0.5, 0}},
            {"triangles", {0, 1, 2, 2, 3, 0}},
            {"weights", weights}},
           Region("glow", "glow", 0, 0, 32, 32, {0, 32, 32, 32}), Region("shade", "shade", 25, 0, 40, 12, {32, 32, 32, 32})}}},
        {{"name", "gold"}, {"attachments", {Region("upper", "upper", 30, 0, 60, 16, {0, 64, 64, 16})}}}}},
      {"animations",
       {Animation("wave", 2,
                  {Rotate("upper", {{0, 0}, {1, 90}, {2, 0}}),
                   {{"type", "translate"},
                    {"bone", "upper"},
                    {"keys", {Key(0, {{"x", 0}, {"y", 0}}, "stepped"), Key(1, {{"x", 10}, {"y", 20}})}}},
                   ScaleKeys("lower", {{0, 1}, {1, 2}}, json{0, 1, 0, 1}),
                   {{"type", "attachment"}, {"slot", "hand"}, {"keys", {Key(0, {{"name", "hand"}}), Key(1.5f, {{"name", nullptr}})}}},
                   {{"type", "color"}, {"slot", "glow"}, {"keys", {Key(0, {{"color", {1, 0, 0, 1}}}), Key(1, {{"color", {0, 0, 1, 1}}})}}},
                   Alpha("shade", {{0, 1}, {2, 0}}),
                   {{"type", "drawOrder"}, {"keys", {Key(1, {{"order", {"shade", "glow", "hand", "lower", "upper"}}})}}},
                   {{"type", "deform"},
                    {"slot", "hand"},
                    {"attachment", "hand"},
                    {"keys", {Key(0, {{"vertices", {0, 0, 0, 0, 0, 0, 0, 0}}}), Key(1, {{"vertices", {4, 0, 4, 0, 4, 0, 4, 0}}})}}}}),
        Animation("still", 0, json::array())}}};
  doc["name"] = "arm";
  // The page is given the name written in "pages" above; the two must stay equal for a reader to
  // find the picture.
  return SkeletonSample{"arm", doc.dump(), {{"arm.png", page}}};
}

// Both tiers turn the root by -360 degrees in 2 s, which ends in the pose it began with and so
// repeats without a jump. "tier_2" adds a pulse of the gem, which also returns to its first size.
SkeletonSample Ring() {
  const std::string page = Png(64, 64, [](QPainter& p) {
    p.setPen(QPen(QColor("#d8b040"), 6));
    p.setBrush(Qt::NoBrush);
    // The 6 pixel pen straddles the ellipse's outline, so the band covers 2 to 46 in both
    // directions and fits the 48 by 48 region.
    p.drawEllipse(QRectF(5, 5, 38, 38));
    Blob(p, QRectF(44, 0, 20, 20), QColor("#c02050"));
  });
  json doc = {{"width", 60},
              {"height", 60},
              {"pages", {{{"name", "ring.png"}, {"width", 64}, {"height", 64}}}},
              {"bones", {{{"name", "root"}}, {{"name", "gem"}, {"parent", "root"}, {"y", 18}}}},
              {"slots", {{{"name", "band"}, {"bone", "root"}, {"attachment", "band"}},
                         {{"name", "gem"}, {"bone", "gem"}, {"attachment", "gem"}, {"blend", "additive"}}}},
              {"skins", {{{"name", "default"}, {"attachments", {Region("band", "band", 0, 0, 48, 48, {0, 0, 48, 48}),
                                                                 Region("gem", "gem", 0, 0, 16, 16, {44, 0, 20, 20})}}}}},
              {"animations",
               {Animation("tier_1", 2, json::array({Rotate("root", {{0, 0}, {2, -360}})})),
                Animation("tier_2", 2, {Rotate("root", {{0, 0}, {2, -360}}), ScaleKeys("gem", {{0, 1}, {1, 1.6f}, {2, 1}}, json{0.4, 0, 0.6, 1})})}}};
  return Make("ring", doc, page);
}

// The "fill" bone sits at y -20 and its picture at y 20 from it, so at full scale the picture is
// centred on the root. Scaling works from the bone's origin, so the fill grows out of that lower
// point and not out of its own middle.
SkeletonSample Heart() {
  const std::string page = Png(128, 64, [](QPainter& p) {
    QPainterPath heart;
    heart.moveTo(32, 56);
    heart.cubicTo(0, 34, 4, 4, 32, 18);
    heart.cubicTo(60, 4, 64, 34, 32, 56);
    p.fillPath(heart, QColor("#e0305a"));
    // Moves the painter, not the path, so the same outline lands in the page's right half for the
    // fill picture.
    p.translate(64, 0);
    p.fillPath(heart, QColor("#ff9ab0"));
  });
  json fills = json::array();
  json doc = {{"width", 64},
              {"height", 64},
              {"pages", {{{"name", "heart.png"}, {"width", 128}, {"height", 64}}}},
              {"bones", {{{"name", "root"}}, {{"name", "fill"}, {"parent", "root"}, {"y", -20}}, {{"name", "text_anchor"}, {"parent", "root"}, {"y", 2}}}},
              {"slots", {{{"name", "heart"}, {"bone", "root"}, {"attachment", "heart"}},
                         {{"name", "fill"}, {"bone", "fill"}, {"attachment", "fill"}, {"color", {1, 1, 1, 0.8}}}}},
              {"skins", {{{"name", "default"}, {"attachments", {Region("heart", "heart", 0, 0, 60, 60, {0, 0, 64, 64}),
                                                                 Region("fill", "fill", 0, 20, 40, 40, {64, 0, 64, 64})}}}}}};
  // The scale overshoots to 1.15 at 0.6 s and settles at 1 by 0.8 s.
  json animations = json::array({Animation("appear", 0.8f, json::array({ScaleKeys("root", {{0, 0}, {0.6f, 1.15f}, {0.8f, 1}}, json{0.3, 0, 0.7, 1})}))});
  // Each step starts at the scale where the one before ended: "fill_1" goes from 0 to 0.25,
  // "fill_2" from 0.25 to 0.5, and "fill_4" ends at 1. Played in order they join without a jump.
  for (int i = 1; i <= 4; ++i)
    animations.push_back(Animation("fill_" + std::to_string(i), 0.6f, json::array({ScaleKeys("fill", {{0, 0.25f * (i - 1)}, {0.6f, 0.25f * i}})})));
  animations.push_back(Animation("level_up", 1.2f, {Rotate("root", {{0, 0}, {0.6f, 15}, {1.2f, 0}}), ScaleKeys("root", {{0, 1}, {0.6f, 1.3f}, {1.2f, 1}})}));
  doc["animations"] = animations;
  return Make("heart", doc, page);
}

// Both eyes hang on the one bone "eyes" and share one picture, so scaling that bone moves them
// together, while "Wink" has to work on the slot "eyeR" alone. The "blush" slot starts with alpha
// 0 and stays unseen until "Blush" raises it.
SkeletonSample Character() {
  const std::string page = Png(128, 128, [](QPainter& p) {
    Blob(p, QRectF(0, 0, 64, 64), QColor("#f2c6a0"));
    p.fillRect(QRect(64, 0, 64, 64), QColor("#5a3ea8"));
    Blob(p, QRectF(0, 64, 16, 16), QColor("#202020"));
    p.fillRect(QRect(16, 64, 32, 8), QColor("#b03040"));
    Blob(p, QRectF(48, 64, 24, 16), QColor("#ff7080"));
  });
  json doc = {{"width", 120},
              {"height", 160},
              {"pages", {{{"name", "character.png"}, {"width", 128}, {"height", 128}}}},
              {"bones", {{{"name", "root"}, {"y", -40}}, {{"name", "head"}, {"parent", "root"}, {"y", 70}},
                         {{"name", "eyes"}, {"parent", "head"}, {"y", 6}}, {{"name", "mouth"}, {"parent", "head"}, {"y", -14}}}},
              {"slots", {{{"name", "body"}, {"bone", "root"}, {"attachment", "body"}},
                         {{"name", "head"}, {"bone", "head"}, {"attachment", "head"}},
                         {{"name", "eyeL"}, {"bone", "eyes"}, {"attachment", "eyeL"}},
                         {{"name", "eyeR"}, {"bone", "eyes"}, {"attachment", "eyeR"}},
                         {{"name", "mouth"}, {"bone", "mouth"}, {"attachment", "mouth"}},
                         {{"name", "blush"}, {"bone", "head"}, {"attachment", "blush"}, {"color", {1, 1, 1, 0}}}}},
              {"skins", {{{"name", "default"}, {"attachments", {Region("body", "body", 0, 20, 80, 80, {64, 0, 64, 64}),
                                                                 Region("head", "head", 0, 0, 64, 64, {0, 0, 64, 64}),
                                                                 Region("eyeL", "eyeL", -12, 0, 10, 10, {0, 64, 16, 16}),
                                                                 Region("eyeR", "eyeR", 12, 0, 10, 10, {0, 64, 16, 16}),
                                                                 Region("mouth", "mouth", 0, 0, 24, 6, {16, 64, 32, 8}),
                                                                 Region("blush", "blush", 0, -6, 48, 14, {48, 64, 24, 16})}}}}}};
  // Shrinks both eyes to the scale shut at 0.3 s and opens them again by 0.6 s. With 0.1 they
  // close to a tenth of their size.
  const auto eyes = [](float shut) { return ScaleKeys("eyes", {{0, 1}, {0.3f, shut}, {0.6f, 1}}); };
  // "Wink" takes the attachment away with a null name at 0 s and puts it back at 0.4 s, leaving
  // the slot and bone as they are. "Mocking" is stepped, so the mouth jumps between its angles.
  // "Happiness" gives keys for y alone.
  doc["animations"] = {
      Animation("Idle", 2, json::array({Rotate("head", {{0, -3}, {1, 3}, {2, -3}}, json{0.4, 0, 0.6, 1})})),
      Animation("Angry", 1, {Rotate("head", {{0, 0}, {0.25f, -6}, {0.5f, 6}, {1, 0}}), ScaleKeys("mouth", {{0, 1}, {0.5f, 0.5f}, {1, 1}})}),
      Animation("Blink", 0.6f, json::array({eyes(0.1f)})),
      Animation("Blush", 1.2f, json::array({Alpha("blush", {{0, 0}, {0.6f, 1}, {1.2f, 0}})})),
      Animation("Happiness", 1.5f, {{{"type", "translate"}, {"bone", "root"}, {"keys", {Key(0, {{"y", 0}}), Key(0.4f, {{"y", 12}}), Key(0.8f, {{"y", 0}})}}}}),
      Animation("Happy", 1, json::array({ScaleKeys("mouth", {{0, 1}, {0.5f, 1.6f}, {1, 1}})})),
      Animation("Mocking", 1, json::array({Rotate("mouth", {{0, 0}, {0.5f, 20}, {1, 0}}, "stepped")})),
      Animation("Sad", 1.5f, {Rotate("head", {{0, 0}, {1.5f, 10}}), {{"type", "color"}, {"slot", "head"}, {"keys", {Key(0, {{"color", {1, 1, 1, 1}}}), Key(1.5f, {{"color", {0.7, 0.75, 1, 1}}})}}}}),
      Animation("Smile", 1, json::array({ScaleKeys("mouth", {{0, 1}, {1, 1.3f}})})),
      Animation("Wink", 0.6f, {{{"type", "attachment"}, {"slot", "eyeR"}, {"keys", {Key(0, {{"name", nullptr}}), Key(0.4f, {{"name", "eyeR"}})}}}}),
  };
  return Make("character", doc, page);
}

// The skins choose between the page's two discs: "default" and "minor" cut the left one, "grand"
// the right one. Scale and alpha peak together at 1 s and return to their first values at 2 s, so
// the loop has no seam.
SkeletonSample Jackpot() {
  const std::string page = Png(128, 64, [](QPainter& p) {
    Blob(p, QRectF(0, 0, 64, 64), QColor("#c0c8d8"));
    Blob(p, QRectF(64, 0, 64, 64), QColor("#f0c030"));
  });
  json rays = json::array();
  json doc = {{"width", 200},
              {"height", 200},
              {"pages", {{{"name", "jackpot.png"}, {"width", 128}, {"height", 64}}}},
              {"bones", {{{"name", "root"}}, {{"name", "shine"}, {"parent", "root"}}}},
              {"slots", {{{"name", "shine"}, {"bone", "shine"}, {"attachment", "shine"}, {"blend", "additive"}, {"color", {1, 1, 1, 0.6}}}}},
              {"skins", {{{"name", "default"}, {"attachments", {Region("shine", "shine", 0, 0, 190, 190, {0, 0, 64, 64})}}},
                         {{"name", "minor"}, {"attachments", {Region("shine", "shine", 0, 0, 190, 190, {0, 0, 64, 64})}}},
                         {{"name", "grand"}, {"attachments", {Region("shine", "shine", 0, 0, 190, 190, {64, 0, 64, 64})}}}}},
              {"animations", {Animation("animation", 2, {ScaleKeys("shine", {{0, 0.85f}, {1, 1.05f}, {2, 0.85f}}, json{0.4, 0, 0.6, 1}),
                                                         Alpha("shine", {{0, 0.4f}, {1, 0.8f}, {2, 0.4f}})})}}};
  return Make("jackpot", doc, page);
}

// The regions leave a margin around the drawn shapes. The finger's rectangle with its 2 pixel pen
// covers 45 to 61 across and 1 to 43 down; its region takes 44 to 62 and 0 to 44, which keeps the
// smoothed edge whole.
SkeletonSample Hand() {
  const std::string page = Png(64, 64, [](QPainter& p) {
    p.setPen(QPen(QColor("#b07850"), 2));
    p.setBrush(QColor("#f6c79a"));
    p.drawRoundedRect(QRectF(4, 24, 36, 34), 10, 10);
    p.drawRoundedRect(QRectF(46, 2, 14, 40), 7, 7);
  });
  json doc = {{"width", 64},
              {"height", 64},
              {"pages", {{{"name", "hand.png"}, {"width", 64}, {"height", 64}}}},
              {"bones", {{{"name", "root"}, {"y", -14}}, {{"name", "finger"}, {"parent", "root"}, {"y", 22}}}},
              {"slots", {{{"name", "palm"}, {"bone", "root"}, {"attachment", "palm"}},
                         {{"name", "finger"}, {"bone", "finger"}, {"attachment", "finger"}}}},
              {"skins", {{{"name", "default"}, {"attachments", {Region("palm", "palm", 0, 0, 34, 32, {2, 22, 40, 38}),
                                                                 Region("finger", "finger", 0, 6, 12, 34, {44, 0, 18, 44})}}}}},
              {"animations", {Animation("tap", 1, {{{"type", "translate"}, {"bone", "root"},
                                                    {"keys", {Key(0, {{"y", 0}}, json{0.4, 0, 0.6, 1}), Key(0.5f, {{"y", 8}}, json{0.4, 0, 0.6, 1}), Key(1, {{"y", 0}})}}},
                                                   ScaleKeys("finger", {{0, 1}, {0.5f, 0.9f}, {1, 1}})})}}};
  return Make("hand", doc, page);
}

SkeletonSample Bell() {
  // The gold bell on the left of the page, its clapper on the right.
  const std::string page = Png(128, 64, [](QPainter& p) {
    // The outline runs clockwise from the top and mirrors itself about x 32: the control point
    // (46, 4) answers to (18, 4) and (50, 30) to (14, 30). Change one side and the other needs the
    // mirrored value.
    QPainterPath body;
    body.moveTo(32, 4);
    body.cubicTo(46, 4, 50, 16, 50, 30);
    body.cubicTo(50, 42, 54, 48, 60, 52);
    body.lineTo(60, 56);
    body.lineTo(4, 56);
    body.lineTo(4, 52);
    body.cubicTo(10, 48, 14, 42, 14, 30);
    body.cubicTo(14, 16, 18, 4, 32, 4);
    QLinearGradient gold(0, 0, 64, 0);
    gold.setColorAt(0, QColor("#f7c948"));
    gold.setColorAt(0.4, QColor("#ffe9a3"));
    gold.setColorAt(1, QColor("#d9962b"));
    p.setPen(QPen(QColor("#a86a12"), 2));
    p.setBrush(gold);
    p.drawPath(body);
    p.setBrush(QColor("#f0b429"));
    p.drawRoundedRect(QRectF(2, 54, 60, 8), 4, 4);
    p.drawEllipse(QRectF(27, 0, 10, 8));
    // Drawn last because Blob drops the pen, which the rim and the knob above still need for their
    // outlines.
    Blob(p, QRectF(66, 2, 20, 20), QColor("#c07a18"));
  });
  // Hung from its top: the bell swings out and back, the clapper a beat behind.
  const json ease{0.4, 0, 0.6, 1};
  // The root's peaks shrink from 18 to 3 degrees with changing sign and end at 0, so the bell
  // comes to rest. The clapper's first four peaks come 0.05 s after the bell's and point the other
  // way: -12 at 0.2 s follows 18 at 0.15 s.
  json doc = {{"width", 72},
              {"height", 72},
              {"pages", {{{"name", "bell.png"}, {"width", 128}, {"height", 64}}}},
              {"bones", {{{"name", "root"}, {"y", 30}}, {{"name", "clapper"}, {"parent", "root"}, {"y", -50}}}},
              {"slots", {{{"name", "clapper"}, {"bone", "clapper"}, {"attachment", "clapper"}},
                         {{"name", "bell"}, {"bone", "root"}, {"attachment", "bell"}}}},
              {"skins", {{{"name", "default"}, {"attachments", {Region("bell", "bell", 0, -28, 56, 56, {0, 0, 64, 64}),
                                                                 Region("clapper", "clapper", 0, 0, 14, 14, {66, 2, 20, 20})}}}}},
              {"animations", {Animation("animation", 1.2f, {Rotate("root", {{0, 0}, {0.15f, 18}, {0.35f, -15}, {0.55f, 10}, {0.75f, -6}, {0.95f, 3}, {1.2f, 0}}, ease),
                                                            Rotate("clapper", {{0, 0}, {0.2f, -12}, {0.4f, 14}, {0.6f, -8}, {0.8f, 5}, {1.2f, 0}}, ease)})}}};
  return Make("bell", doc, page);
}

// The name serves as sample name and page file name alike. "spark" sits 14 units off the turning
// root and so circles the core once in the given time, swelling at half of it. First and last keys
// show the same pose, which closes the loop for whatever length is asked. The "gold" skin changes
// the core alone.
SkeletonSample Effect(const std::string& name, float seconds, int hue) {
  const std::string page = Png(64, 32, [hue](QPainter& p) {
    Blob(p, QRectF(0, 0, 32, 32), QColor::fromHsv(hue, 190, 255));
    // The wrap keeps the second hue within QColor's range: 350 becomes 10. The first hue is used
    // as given.
    Blob(p, QRectF(32, 0, 32, 32), QColor::fromHsv((hue + 20) % 360, 220, 220));
  });
  json doc = {{"width", 64},
              {"height", 64},
              {"pages", {{{"name", name + ".png"}, {"width", 64}, {"height", 32}}}},
              {"bones", {{{"name", "root"}}, {{"name", "spark"}, {"parent", "root"}, {"x", 14}}}},
              {"slots", {{{"name", "core"}, {"bone", "root"}, {"attachment", "core"}},
                         {{"name", "spark"}, {"bone", "spark"}, {"attachment", "spark"}, {"blend", "additive"}}}},
              {"skins", {{{"name", "default"}, {"attachments", {Region("core", "core", 0, 0, 36, 36, {0, 0, 32, 32}),
                                                                 Region("spark", "spark", 0, 0, 14, 14, {0, 0, 32, 32})}}},
                         {{"name", "gold"}, {"attachments", {Region("core", "core", 0, 0, 36, 36, {32, 0, 32, 32})}}}}},
              {"animations", {Animation("animation", seconds, {Rotate("root", {{0, 0}, {seconds, -360}}),
                                                               ScaleKeys("spark", {{0, 0.6f}, {seconds / 2, 1.2f}, {seconds, 0.6f}})})}}};
  return Make(name, doc, page);
}

// Overload of the ring without parameters, made from a 1.5 s Effect. Name, page and skins stay as
// Effect made them; just the animation list is rewritten.
SkeletonSample Ring(const std::string& name, int hue) {
  SkeletonSample sample = Effect(name, 1.5f, hue);
  json doc = json::parse(sample.json);
  // Accepts an array as well as a bare animation object. The reference points into doc, so the
  // copies below have to be made before doc["animations"] is replaced.
  const json& loop = doc["animations"].is_array() ? doc["animations"][0] : doc["animations"];
  json animations = json::array();
  for (const char* tier : {"tier_1", "tier_2"}) {
    json animation = loop;
    animation["name"] = tier;
    animations.push_back(std::move(animation));
  }
  doc["animations"] = std::move(animations);
  // The sample still holds Effect's text until the changed document is serialised back into it.
  sample.json = doc.dump();
  return sample;
}

// Builds the sample without Make, because Make would call the page "<name>.png" and here it is
// "<name>_page.png".
SkeletonSample Emoticon(const std::string& name) {
  // Static, so the picture is drawn and encoded on the first call and then copied into each
  // sample. It must not depend on name, or later emoticons would show the first one's picture.
  static const std::string page = Png(64, 32, [](QPainter& p) {
    Blob(p, QRectF(0, 0, 32, 32), QColor("#ffcc30"));
    Blob(p, QRectF(36, 4, 24, 24), QColor("#ff5080"));
  });
  json doc = {{"width", 64},
              {"height", 64},
              {"pages", {{{"name", name + "_page.png"}, {"width", 64}, {"height", 32}}}},
              {"bones", {{{"name", "root"}}, {{"name", "heart"}, {"parent", "root"}, {"x", 16}, {"y", 16}}}},
              {"slots", {{{"name", "face"}, {"bone", "root"}, {"attachment", "face"}},
                         {{"name", "heart"}, {"bone", "heart"}, {"attachment", "heart"}}}},
              {"skins", {{{"name", "default"}, {"attachments", {Region("face", "face", 0, 0, 48, 48, {0, 0, 32, 32}),
                                                                 Region("heart", "heart", 0, 0, 18, 18, {36, 4, 24, 24})}}}}},
              {"animations", {Animation("play", 1.5f, {ScaleKeys("heart", {{0, 0.6f}, {0.75f, 1.3f}, {1.5f, 0.6f}}, json{0.3, 0, 0.7, 1}),
                                                       Rotate("root", {{0, -8}, {0.75f, 8}, {1.5f, -8}})})}}};
  doc["name"] = name;
  return SkeletonSample{name, doc.dump(), {{name + "_page.png", page}}};
}

// The one list of names and lengths in seconds for both StoryScene and LargeStoryScene; a new
// entry gives both of them another animation. StoryScene also picks its poses by these names.
std::vector<std::pair<std::string, float>> StorySceneAnimations() {
  return {{"idle", 2.0f},   {"intro", 1.5f},  {"choice_free", 1.0f}, {"choice_paid", 1.0f},
          {"stage_1", 2.0f}, {"win", 1.5f},   {"lose", 1.5f},        {"idle_win", 2.0f}};
}

// Head and arm are children of "body", so its sway carries them along, while the background hangs
// on the root and stays still.
SkeletonSample StoryScene(const std::string& name, int hue) {
  const std::string page = Png(128, 64, [hue](QPainter& p) {
    // A figure: a head, a dress and an arm, on the scene's own colour.
    p.fillRect(QRect(0, 0, 64, 64), QColor::fromHsv(hue, 60, 240));
    Blob(p, QRectF(64, 0, 32, 32), QColor("#f6d0b0"));
    p.setPen(Qt::NoPen);
    // The dress takes the opposite hue so that it stands out from the background: 200 gives 20.
    p.setBrush(QColor::fromHsv((hue + 180) % 360, 200, 220));
    p.drawRoundedRect(QRectF(96, 0, 32, 64), 10, 10);
    p.setBrush(QColor("#f6d0b0"));
    p.drawRoundedRect(QRectF(68, 36, 24, 26), 8, 8);
  });
  json animations = json::array();
  for (const auto& [animation, seconds] : StorySceneAnimations()) {
    const float half = seconds / 2;
    // The pose hangs on the exact name, and an unknown one falls to the neutral values. "win"
    // lifts the arm to 60 degrees, "lose" lowers it to -30, and "idle" takes 20.
    const bool happy = animation == "win" || animation == "idle_win";
    const bool sad = animation == "lose";
    // Out at half time and back at the end: "win" lasts 1.5 s, so its middle keys are at 0.75 s
    // and its last at 1.5 s, in the pose it started from.
    animations.push_back(Animation(animation, seconds,
                                   {Rotate("arm", {{0, 0}, {half, happy ? 60.0f : sad ? -30.0f : 20.0f}, {seconds, 0}}),
                                    ScaleKeys("head", {{0, 1}, {half, sad ? 0.9f : 1.1f}, {seconds, 1}}),
                                    Rotate("body", {{0, 0}, {half, happy ? 6.0f : -4.0f}, {seconds, 0}})}));
  }
  json doc = {{"width", 128},
              {"height", 160},
              {"pages", {{{"name", name + ".png"}, {"width", 128}, {"height", 64}}}},
              {"bones", {{{"name", "root"}},
                         {{"name", "body"}, {"parent", "root"}, {"y", 10}},
                         {{"name", "head"}, {"parent", "body"}, {"y", 52}},
                         {{"name", "arm"}, {"parent", "body"}, {"x", 22}, {"y", 30}}}},
              {"slots", {{{"name", "back"}, {"bone", "root"}, {"attachment", "back"}},
                         {{"name", "dress"}, {"bone", "body"}, {"attachment", "dress"}},
                         {{"name", "arm"}, {"bone", "arm"}, {"attachment", "arm"}},
                         {{"name", "head"}, {"bone", "head"}, {"attachment", "head"}}}},
              {"skins", {{{"name", "default"}, {"attachments", {Region("back", "back", 0, 0, 128, 160, {0, 0, 64, 64}),
                                                                 Region("dress", "dress", 0, 0, 40, 80, {96, 0, 32, 64}),
                                                                 Region("arm", "arm", 8, 0, 20, 22, {68, 36, 24, 26}),
                                                                 Region("head", "head", 0, 0, 34, 34, {64, 0, 32, 32})}}}}},
              {"animations", animations}};
  return Make(name, doc, page);
}

// The output depends on nothing but the three numbers, so measurements can be repeated. bones must
// be at least 1 when there are slots, since the slots are dealt out by a remainder of it.
SkeletonSample Crowd(int bones, int slotCount, int meshVertices) {
  const std::string page = Png(256, 256, [](QPainter& p) {
    for (int i = 0; i < 16; ++i) p.fillRect(QRect((i % 4) * 64, (i / 4) * 64, 64, 64), QColor::fromHsv(i * 22, 160, 230));
  });
  json boneList = json::array(), slotList = json::array(), attachments = json::array(), timelines = json::array();
  for (int b = 0; b < bones; ++b) {
    // The root stays at 0 unturned. The others start 12 along their parent, which is its length,
    // turned by -20 to 20 degrees: b1 gets -10, b4 gets 20 and b5 gets -20.
    json bone = {{"name", "b" + std::to_string(b)}, {"x", b ? 12 : 0}, {"rotation", b ? 10 * (b % 5) - 20 : 0}, {"length", 12}};
    // Forms a binary tree: b1 and b2 hang on b0, b3 and b4 on b1. The parent's index is lower than
    // the child's, so parents come first in the list.
    if (b) bone["parent"] = "b" + std::to_string((b - 1) / 2);
    boneList.push_back(bone);
    // Odd bones get a curve and even ones none, so both ways of interpolating are exercised.
    timelines.push_back(Rotate(bone["name"], {{0, 0}, {1, 15}, {2, 0}}, b % 2 ? json{0.3, 0, 0.7, 1} : json(nullptr)));
  }
  // The mesh is a square grid, so the vertex count is rounded to a square: 64 gives 8 by 8, 50
  // gives 7 by 7, which is 49. At least 2 per side keeps the division by side - 1 below from being
  // by zero.
  const int side = std::max(2, static_cast<int>(std::lround(std::sqrt(meshVertices))));
  for (int s = 0; s < slotCount; ++s) {
    const int bone = s % bones;
    const std::string name = "s" + std::to_string(s);
    slotList.push_back({{"name", name}, {"bone", "b" + std::to_string(bone)}, {"attachment", name}});
    // Column s % 4 and row (s / 4) % 4 choose one of the 16 tiles, as a fraction of the page. Slot
    // 5 gets column 1, row 1, so 0.25 and 0.25; slot 16 starts again at the first tile.
    const float u0 = static_cast<float>((s % 4) * 64) / 256, v0 = static_cast<float>(((s / 4) % 4) * 64) / 256;
    if (s % 2 == 0) {
      attachments.push_back(Region(name, name, 6, 0, 16, 10, {static_cast<float>((s % 4) * 64), static_cast<float>(((s / 4) % 4) * 64), 64, 64}));
      continue;
    }
    json uvs = json::array(), weights = json::array(), triangles = json::array();
    // The root has no parent, so it stands in for its own and the index stays valid.
    const int parent = bone ? (bone - 1) / 2 : 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const float fx = static_cast<float>(x) / (side - 1), fy = static_cast<float>(y) / (side - 1);
        uvs.push_back(u0 + fx * 0.25f);
        uvs.push_back(v0 + fy * 0.25f);
        // Same layout as Arm's weights, with two bones for each vertex. The weights add up to 1:
        // at the left edge the bone has 1 and the parent 0, at the right edge both have 0.5. The
        // parent's x is 12 larger because the bone starts 12 along it.
        weights.insert(weights.end(), {2, bone, fx * 16, fy * 12 - 6, 1 - fx * 0.5f, parent, 12 + fx * 16, fy * 12 - 6, fx * 0.5f});
        // The last column and row start no cell. Elsewhere a cell gives two triangles: with side
        // 8, the first is 0, 1, 8 and 1, 9, 8, and the mesh has 49 cells and 98 triangles.
        if (x + 1 < side && y + 1 < side) {
          const int i = y * side + x;
          triangles.insert(triangles.end(), {i, i + 1, i + side, i + 1, i + side + 1, i + side});
        }
      }
    attachments.push_back({{"slot", name}, {"name", name}, {"type", "mesh"}, {"page", 0}, {"uvs", uvs}, {"triangles", triangles}, {"weights", weights}});
  }
  json doc = {{"width", 200},
              {"height", 200},
              {"pages", {{{"name", "crowd.png"}, {"width", 256}, {"height", 256}}}},
              {"bones", boneList},
              {"slots", slotList},
              {"skins", {{{"name", "default"}, {"attachments", attachments}}}},
              {"animations", {Animation("move", 2, timelines)}}};
  return Make("crowd", doc, page);
}

// Takes just the document from Crowd and leaves its page unused. The region rectangles stay in
// pixels of Crowd's 256 page, so pageSide should not be smaller than that; the mesh uvs are
// fractions and stretch with the page.
SkeletonSample LargeStoryScene(const std::string& name, int pageSide, int hue) {
  const SkeletonSample crowd = Crowd(60, 40, 64);
  json doc = json::parse(crowd.json);
  const std::string page = Png(pageSide, pageSide, [pageSide, hue](QPainter& p) {
    // Whole pixels: 2048 gives tiles of 256. A side that 8 does not divide leaves a transparent
    // strip at the right and bottom.
    const int tile = pageSide / 8;
    for (int i = 0; i < 64; ++i) {
      const QRect cell((i % 8) * tile, (i / 8) * tile, tile, tile);
      QLinearGradient g(cell.topLeft(), cell.bottomRight());
      g.setColorAt(0, QColor::fromHsv((hue + i * 5) % 360, 120, 240));
      g.setColorAt(1, QColor::fromHsv((hue + i * 5 + 40) % 360, 200, 160));
      p.fillRect(cell, g);
      Blob(p, QRectF(cell).adjusted(tile / 6.0, tile / 6.0, -tile / 6.0, -tile / 6.0), QColor::fromHsv((hue + 180 + i * 3) % 360, 90, 250));
      // Set anew for each tile, because Blob has just removed the pen and the lines would not
      // appear.
      p.setPen(QPen(QColor(40, 20, 60, 160), 3));
      for (int k = 0; k < 6; ++k) p.drawLine(cell.left(), cell.top() + k * tile / 6, cell.right(), cell.bottom() - k * tile / 6);
    }
  });
  // Replaces "crowd.png" and its size, to match the file name that Make gives the page.
  doc["pages"] = json::array({{{"name", name + ".png"}, {"width", pageSide}, {"height", pageSide}}});
  // A copy and not a reference, so it outlives the replacement of doc["animations"].
  const json move = doc["animations"][0];
  json animations = json::array();
  for (const auto& [animation, seconds] : StorySceneAnimations()) {
    json a = move;
    a["name"] = animation;
    // Changes the stated length alone; the keys stay at 0, 1 and 2 s as Crowd wrote them.
    a["duration"] = seconds;
    animations.push_back(a);
  }
  doc["animations"] = animations;
  return Make(name, doc, page);
}

// Draws and encodes the pages afresh on each call. The names must differ from one another, because
// Write names files after them and would overwrite one sample with the next in the same folder.
std::vector<SkeletonSample> Shipped() {
  // The table's effects by the names their prefabs' tables give, each as long as its entry says.
  return {Arm(),
          Hand(),
          Bell(),
          Jackpot(),
          Ring(),
          Heart(),
          Character(),
          Effect("sparkle"),
          Effect("vorl_hearts", 2.5f, 345),
          Effect("vorl_kiss", 3.0f, 320),
          Effect("vorl_fireworks", 3.5f, 200),
          Effect("center_sparkle", 1.2f, 50),
          Effect("center_hearts", 1.5f, 350),
          Effect("center_stars", 1.8f, 60)};
}

// The result of mkpath is not looked at: if the folder cannot be made, opening the files in it
// fails and that is what gets reported. Existing files of the same name are replaced.
bool Write(const SkeletonSample& sample, const std::string& folder) {
  QDir().mkpath(QString::fromStdString(folder));
  const auto put = [&](const std::string& name, const std::string& bytes) {
    QFile f(QString::fromStdString(folder + "/" + name));
    // A short write counts as a failure too, hence the comparison with the full size.
    return f.open(QIODevice::WriteOnly) && f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
  };
  bool ok = put(sample.name + ".json", sample.json);
  // put stands before ok so that it runs even after an earlier failure; the other way round, the
  // first failure would skip the remaining pages.
  for (const auto& [name, bytes] : sample.pages) ok = put(name, bytes) && ok;
  return ok;
}

}  // namespace sandbox::skeleton_samples
