import QtQuick
import "../../Common"

// A room background prize shown as the room would look.
Rectangle {
    property var components: ["VorlPassRoomBackgroundPreview"]
    width: 240; height: 160
    radius: Theme.radiusMedium
    color: Theme.surfaceDim
    clip: true
    Text { anchors.centerIn: parent; text: "🏞️"; font.pixelSize: 64 }
    Image {
        objectName: "_bg"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }
}
