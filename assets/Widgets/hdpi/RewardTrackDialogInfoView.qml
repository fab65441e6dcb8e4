import QtQuick
import "../../Common"

// Under a reward track: what gives its points, the points gathered, the time left, and the way to
// more points.
Card {
    property var components: ["RewardTrackDialogInfoView"]
    // The event's points, drawn until their picture has come.
    property string pointsIcon: "🐚"
    width: 500; height: 150
    Text {
        objectName: "_descriptionText"
        anchors { left: parent.left; right: button.left; top: parent.top; margins: Theme.spacing }
        wrapMode: Text.WordWrap
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    Row {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.spacing }
        spacing: 8
        Item {
            width: 36; height: 36
            Text { anchors.centerIn: parent; text: pointsIcon; font.pixelSize: 26 }
            Image { objectName: "_productIcon"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
        }
        Text { objectName: "_countText"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; color: Theme.gold
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Rectangle {
            objectName: "_timer"
            property var components: ["Timer"]
            anchors.verticalCenter: parent.verticalCenter
            width: timerText.implicitWidth + 18; height: 30; radius: 15
            color: "#40000000"
            Text { id: timerText; objectName: "_text"; anchors.centerIn: parent; color: Theme.textOnDark
                   font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
        }
    }
    PillButton {
        id: button
        objectName: "_button"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.spacing }
        width: 150; height: 52
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        Text { objectName: "_buttonText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: 17; bold: true } }
    }
}
