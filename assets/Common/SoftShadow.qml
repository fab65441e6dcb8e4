import QtQuick

// A soft drop shadow: five rounded layers round the box, each a little larger and fainter, drawn
// once into a nine-patch picture that every shadow of the same shape shares (the engine's
// "vorlshadow" pictures), so a shadow is one textured quad on every renderer (the software one of
// tests and machines without a GPU included) rather than five blended rounded rectangles.
Item {
    id: shadow
    property real radius: Theme.radiusMedium
    property real spread: 10
    property real offsetY: 6
    property color color: "#000000"
    property real strength: 0.28
    // A rounded rectangle's corners are at most half its shorter side; a quarter unit is finer
    // than any screen shows, and keeps the pictures few.
    readonly property real cornerRadius: Math.round(Math.max(0, Math.min(radius, Math.min(width, height) / 2)) * 4) / 4
    readonly property real reach: Math.round(Math.max(0, spread) * 4) / 4
    BorderImage {
        readonly property int edge: Math.ceil(shadow.cornerRadius + shadow.reach / 2)
        readonly property string argb: {
            const c = shadow.color.toString();
            return c.length === 7 ? "ff" + c.substring(1) : c.substring(1);
        }
        x: -shadow.reach / 2
        y: shadow.offsetY - shadow.reach / 2
        width: shadow.width + shadow.reach
        height: shadow.height + shadow.reach
        border { left: edge; right: edge; top: edge; bottom: edge }
        source: "image://vorlshadow/" + shadow.cornerRadius + "/" + shadow.reach + "/" + shadow.strength.toFixed(3) + "/" + argb
    }
}
