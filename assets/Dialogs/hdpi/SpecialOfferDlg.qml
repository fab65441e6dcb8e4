import QtQuick
import "../../Common"

// The server's special offer: league points, with their multiplier, for the coins on the button.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SpecialOfferDialogView"]
    panelWidth: 440
    panelHeight: 420

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        x: 40; y: 28; width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Special offer"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Item {
        objectName: "_iconFrom"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 86 }
        width: 120; height: 120
        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 84 }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        spacing: 10
        VText { objectName: "_countPointsText"; textFormat: Text.PlainText; font { pixelSize: Theme.fontTitle; bold: true } }
        VText { text: "points"; textFormat: Text.PlainText; anchors.verticalCenter: parent.verticalCenter }
        Rectangle {
            width: coeffLabel.width + 20; height: 30; radius: 15; color: Theme.accent
            anchors.verticalCenter: parent.verticalCenter
            Row {
                id: coeffLabel
                anchors.centerIn: parent
                Text { text: "x"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Text { objectName: "_coeffText"; textFormat: Text.PlainText; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
    }
    Rectangle {
        objectName: "_buyButton"
        property var components: ["Button"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 240; height: 54; radius: 27
        color: Theme.positive
        opacity: enabled ? 1 : 0.5
        Text {
            objectName: "_btnBuyText"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
}
