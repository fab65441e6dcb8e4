import QtQuick
import "../../../Common"

// The invitation to mentor new players.
Rectangle {
    property var components: ["MentorsWelcomePanel"]
    color: Theme.overlay
    MouseArea { anchors.fill: parent }
    Card {
        width: parent.width - 2 * Theme.spacingLarge
        height: 560
        anchors.centerIn: parent
        Text { text: "🧑‍🏫"; font.pixelSize: 96; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } }
        VText {
            text: "Become a mentor"
            width: parent.width - 60; horizontalAlignment: Text.AlignHCenter
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
            color: Theme.textOnDark
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        VText {
            text: "Help new players find their way: greet them, answer their questions and earn coins as they pass their first steps."
            width: parent.width - 60; horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnDarkDim
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        }
        PillButton {
            objectName: "_welcomeAcceptButton"
            text: "I want to mentor"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
        }
        PillButton {
            objectName: "_welcomeRefuseButton"
            text: "Not now"
            baseColor: "#9a8cb0"; edgeColor: "#766a8c"
            implicitHeight: 56
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        }
    }
}
