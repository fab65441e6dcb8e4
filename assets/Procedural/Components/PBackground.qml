import QtQuick
import QtQuick.Layouts

// A procedural background: a colour (or a gradient's colour) behind its siblings.
Rectangle {
    color: "transparent"
}
