import QtQuick
import QtQuick.Layouts

// A named gradient of the styles over a picture (plain white without one), its corners rounded
// by `radius` where the template gives one.
Item {
    id: gradientRoot
    property real radius: 0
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
        radius: gradientRoot.radius
        visible: gradientStops.length > 0
        // The colour at `t` between the stops around it.
        function colorAt(t) {
            var stops = gradientStops;
            if (pictured || !stops.length) return "transparent";
            if (t <= stops[0].position) return stops[0].color;
            for (var i = 1; i < stops.length; ++i) {
                if (t > stops[i].position) continue;
                var a = stops[i - 1], b = stops[i];
                var span = b.position - a.position;
                var k = span > 0 ? (t - a.position) / span : 1;
                return Qt.rgba(a.color.r + (b.color.r - a.color.r) * k, a.color.g + (b.color.g - a.color.g) * k,
                               a.color.b + (b.color.b - a.color.b) * k, a.color.a + (b.color.a - a.color.a) * k);
            }
            return stops[stops.length - 1].color;
        }
        gradient: Gradient {
            orientation: gradientLayer.gradientVertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: 0; color: gradientLayer.colorAt(0) }
            GradientStop { position: 0.5; color: gradientLayer.colorAt(0.5) }
            GradientStop { position: 1; color: gradientLayer.colorAt(1) }
        }
        Image {
            anchors.fill: parent
            visible: gradientLayer.pictured
            // The picture is stretched over the layer: its corners are given as shares of the size.
            source: !gradientLayer.pictured || gradientRoot.radius <= 0 || width <= 0 || height <= 0
                    ? gradientLayer.gradientPicture
                    : gradientLayer.gradientPicture + "/round:" + Math.min(0.5, gradientRoot.radius / width).toFixed(4)
                      + ":" + Math.min(0.5, gradientRoot.radius / height).toFixed(4)
            fillMode: Image.Stretch
            smooth: true
        }
    }
}
