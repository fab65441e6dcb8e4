import QtQuick
import "../../Common"

// Before another player's answer is reported: whose answer, then yes or no.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ToDVoteReportDialogView"]
    panelWidth: 480
    panelHeight: 380
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 } text: "🚩"; font.pixelSize: 58 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 }
        text: "Report this answer?"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        objectName: "_name"
        property var components: ["NameWithIcons"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 156 }
        spacing: 6
        Text {
            objectName: "_nameText"
            color: Theme.textOnLightDim
            elide: Text.ElideRight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Rectangle { objectName: "_vipSystemBadge"; visible: false; width: 44; height: 24; radius: 12; color: Theme.gold
                    Text { anchors.centerIn: parent; text: "VIP"; font { pixelSize: 14; bold: true } color: Theme.textOnLight } }
    }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 196 }
        width: parent.width - 64
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "An answer that breaks the rules gets a strike."
        color: Theme.textOnLightDim
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        spacing: 16
        Rectangle {
            objectName: "_noButton"
            property var components: ["Button"]
            signal clicked()
            width: 190; height: 64; radius: 32
            color: "#efe9f7"
            VText { anchors.centerIn: parent; text: "No"; color: Theme.textOnLight; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Rectangle {
            objectName: "_yesButton"
            property var components: ["Button"]
            signal clicked()
            width: 190; height: 64; radius: 32
            color: Theme.accent
            VText { anchors.centerIn: parent; text: "Report"; color: "white"; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
