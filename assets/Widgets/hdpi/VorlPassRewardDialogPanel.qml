import QtQuick
import "../../Common"

// The season pass's picture in a league or contest reward dialog.
Item {
    property var components: ["VorlPassRewardDialogPanel"]
    width: 420; height: 220
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.surfaceDim
        Text { anchors.centerIn: parent; text: "🎟️"; font.pixelSize: 96 }
    }
    Image {
        objectName: "_vorlPassImage"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }
}
