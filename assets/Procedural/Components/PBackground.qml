import QtQuick
import QtQuick.Layouts

// A procedural background: a colour behind its siblings, or a named gradient over its middle
// colour (linear from the stops, radial and diamond as a picture).
Rectangle {
    color: "transparent"
    Rectangle {
        id: backgroundGradient
        objectName: "_gradient"
        property var components: ["UiGradient"]
        property var gradientStops: []
        property bool gradientVertical: false
        property string gradientPicture: ""
        readonly property bool pictured: gradientPicture !== ""
        anchors.fill: parent
        radius: parent.radius
        visible: gradientStops.length > 0
        gradient: Gradient {
            orientation: backgroundGradient.gradientVertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop {
                position: 0
                color: !backgroundGradient.pictured && backgroundGradient.gradientStops.length
                       ? backgroundGradient.gradientStops[0].color : "transparent"
            }
            GradientStop {
                position: 1
                color: !backgroundGradient.pictured && backgroundGradient.gradientStops.length
                       ? backgroundGradient.gradientStops[backgroundGradient.gradientStops.length - 1].color : "transparent"
            }
        }
        Image {
            anchors.fill: parent
            visible: backgroundGradient.pictured
            source: backgroundGradient.gradientPicture
            fillMode: Image.Stretch
            smooth: true
        }
    }
    // A background that blocks the presses behind it (a popup's shade) takes them itself.
    MouseArea {
        objectName: "_raycastBlock"
        anchors.fill: parent
        visible: false
    }
}
