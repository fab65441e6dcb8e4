import QtQuick
import "../../Common"

// Before a robber goes out: what the player gains and the other loses, the price, and "do not
// ask again".
AnimatedDialog {
    id: root
    property var components: ["Animator", "RobberConfirmDialogView"]
    panelWidth: 480
    panelHeight: 440
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 } text: "🦝"; font.pixelSize: 58 }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 104 }
        text: "Send a robber?"
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
        spacing: 36
        Column {
            spacing: 4
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: "You get"; color: Theme.textOnLightDim }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter; spacing: 6
                VText { objectName: "_addPointText"; color: Theme.positive; font { pixelSize: Theme.fontTitle; bold: true } }
                Text { text: "🏆"; font.pixelSize: 26 }
            }
        }
        Column {
            spacing: 4
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: "They lose"; color: Theme.textOnLightDim }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter; spacing: 6
                VText { objectName: "_losePointText"; color: Theme.accent; font { pixelSize: Theme.fontTitle; bold: true } }
                Text { text: "🏆"; font.pixelSize: 26 }
            }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 262 }
        spacing: 14
        VToggle { objectName: "_doNotAskToggle"; width: 64; height: 36 }
        VText { text: "Don't ask again"; color: Theme.textOnLight; anchors.verticalCenter: parent.verticalCenter }
    }
    Rectangle {
        objectName: "_sendButton"
        property var components: ["Button"]
        signal clicked()
        width: 260; height: 64; radius: 32
        color: Theme.positive
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        Row {
            anchors.centerIn: parent; spacing: 8
            VText { text: "Send for"; color: "white"; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "_costPointsText"; color: "white"; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            Text { objectName: "_coinIcon"; text: "🪙"; font.pixelSize: 24; anchors.verticalCenter: parent.verticalCenter }
            Text { objectName: "_robberIcon"; text: "🦝"; font.pixelSize: 24; anchors.verticalCenter: parent.verticalCenter }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
