import QtQuick
import QtQuick.Layouts
import "../../Common"

// What the friends list shows while nobody is online: its picture.
Item {
    implicitWidth: 460
    implicitHeight: 160
    Text {
        anchors.centerIn: parent
        text: "👥"
        font.pixelSize: 72
        opacity: 0.5
    }
    Image {
        objectName: "_image"
        property var components: ["RawPicture"]
        anchors.centerIn: parent
        width: 140
        height: 140
    }
}
