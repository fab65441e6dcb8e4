import QtQuick
import "../../Common"

// A content-server picture in a rounded cell.
Card {
    width: 160; height: 160
    color: Theme.surfaceRaised
    Image {
        objectName: "_picture"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors.centerIn: parent
        width: 120; height: 120
        fillMode: Image.PreserveAspectFit
    }
}
