import QtQuick
import "../../Common"

// Shown while the connection to the server is lost; the notice below appears without internet.
ServiceScreen {
    property var components: ["WaitingConnectionScreenView"]
    icon: "📡"
    title: "Connecting…"
    body: "The connection to the server was lost. We are trying again."
    Rectangle {
        objectName: "_noInternet"
        visible: false
        width: parent.width; height: 56
        radius: Theme.radiusMedium
        color: Theme.accent
        anchors.horizontalCenter: parent.horizontalCenter
        Text {
            anchors.centerIn: parent
            text: "📶  No internet connection"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
}
