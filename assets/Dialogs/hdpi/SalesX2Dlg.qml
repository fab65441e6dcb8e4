import QtQuick
import "../../Common"

// The double league points sale: twice the league points for vorls and gifts until the sale's
// end (the dialog closes then), and the way to the coin bank.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SalesX2DialogView"]
    panelWidth: 460
    panelHeight: 520
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#7b1fa2"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 78 }
        width: 300; height: 36; radius: 18; color: Theme.accent
        Text {
            anchors.centerIn: parent
            text: "Sale x2"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
    VText {
        x: 30; y: 132; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Twice the league points"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        x: 30; y: 190; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Every vorl and every gift brings twice as many league points while the sale runs."
        color: Theme.textOnLightDim
    }
    Item {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 300 }
        width: timerRow.width; height: 36
        Row {
            id: timerRow
            spacing: 6
            Text { text: "⏰"; font.pixelSize: 22 }
            Text { objectName: "_text"; color: Theme.accent; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }
    PillButton {
        objectName: "_buyCoinsButton"
        text: "Buy coins"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        implicitWidth: 320; implicitHeight: 60
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
    }
}
