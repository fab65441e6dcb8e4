import QtQuick

// A named gradient of the styles over a picture (plain white without one).
Item {
    implicitWidth: 200
    implicitHeight: 120
    Image {
        objectName: "_image"
        property var components: ["RawPicture"]
        anchors.fill: parent
        fillMode: Image.Stretch
    }
    Rectangle {
        id: gradientLayer
        objectName: "_gradient"
        property var components: ["UiGradient"]
        property var gradientStops: []
        property bool gradientVertical: false
        // A radial or diamond gradient comes as a picture; the linear stops then stay clear.
        property string gradientPicture: ""
        readonly property bool pictured: gradientPicture !== ""
        anchors.fill: parent
        visible: gradientStops.length > 0
        gradient: Gradient {
            orientation: gradientLayer.gradientVertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop {
                position: 0
                color: !gradientLayer.pictured && gradientLayer.gradientStops.length ? gradientLayer.gradientStops[0].color : "transparent"
            }
            GradientStop {
                position: 0.5
                color: !gradientLayer.pictured && gradientLayer.gradientStops.length
                       ? gradientLayer.gradientStops[Math.floor((gradientLayer.gradientStops.length - 1) / 2)].color : "transparent"
            }
            GradientStop {
                position: 1
                color: !gradientLayer.pictured && gradientLayer.gradientStops.length
                       ? gradientLayer.gradientStops[gradientLayer.gradientStops.length - 1].color : "transparent"
            }
        }
        Image {
            anchors.fill: parent
            visible: gradientLayer.pictured
            source: gradientLayer.gradientPicture
            fillMode: Image.Stretch
            smooth: true
        }
    }
}
