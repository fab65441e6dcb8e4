import QtQuick
import QtQuick.Layouts
import "../../Common"

// The bottom bar of the procedural edition: one button per screen, the shown one active.
Rectangle {
    implicitWidth: 540
    implicitHeight: 120
    color: Theme.surface
    Image {
        objectName: "_background"
        property var components: ["RawPicture"]
        anchors.fill: parent
    }
    RowLayout {
        objectName: "_buttonsContainer"
        anchors.fill: parent
        spacing: 0
    }
}
