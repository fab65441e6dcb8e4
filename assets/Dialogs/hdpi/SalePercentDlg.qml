import QtQuick
import "../../Common"

// The voice rooms' points sale: a ribbon with the percent more, what the sale gives, the time
// left and the way to the voice rooms.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SalePercentDialogView"]
    panelWidth: 500
    panelHeight: 520
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { x: 0; y: 30; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "🎙️"; font.pixelSize: 84 }
    Rectangle {
        x: 40; y: 150; width: root.panelWidth - 80; height: 64
        radius: 14
        color: "#ef2058"
        VText {
            objectName: "_ribbonTitle"
            anchors.centerIn: parent
            color: "white"
            font { pixelSize: Theme.fontTitle; bold: true }
        }
    }
    VText {
        objectName: "_saleDescription"
        x: 40; y: 240; width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Rectangle {
        x: (root.panelWidth - 200) / 2; y: 330; width: 200; height: 44; radius: 22
        color: Theme.surfaceDim
        Item {
            objectName: "_timer"
            property var components: ["TimerEx"]
            anchors.fill: parent
            Text { objectName: "_text"; anchors.centerIn: parent; color: Theme.textOnLight; textFormat: Text.PlainText
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    PillButton {
        objectName: "_speakersRoomButton"
        width: 320
        text: "To the voice rooms"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }
}
