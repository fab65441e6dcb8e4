import QtQuick
import "../../Common"

// A poll: its question, one answer to pick (a text answer takes a comment), send or not now.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VoteDialogView"]
    panelWidth: 500
    panelHeight: 640
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 } text: "📝"; font.pixelSize: 50 }
    VText {
        objectName: "_title"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: ""
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_description"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: ""
        color: Theme.textOnLightDim
    }
    Column {
        objectName: "_answersContent"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        spacing: 10
    }
    property Component _togglePrefab: Component {
        Rectangle {
            property var components: ["Button"]
            signal clicked()
            width: 440; height: 56; radius: 28
            color: "#efe9f7"
            Rectangle {
                x: 14; anchors.verticalCenter: parent.verticalCenter
                width: 28; height: 28; radius: 14; color: "white"
                border { color: Theme.accent; width: 2 }
                Rectangle { objectName: "_checkmark"; anchors.centerIn: parent; width: 16; height: 16; radius: 8; color: Theme.accent }
            }
            VText { objectName: "_text"; x: 56; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 70
                    elide: Text.ElideRight; text: ""; color: Theme.textOnLight }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    VInputField {
        objectName: "_advancedInput"
        anchors { left: parent.left; right: parent.right; margins: 30; bottom: parent.bottom; bottomMargin: 150 }
        placeholderText: ""
    }
    VText {
        objectName: "_validationErrorText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
        text: ""
        color: "#e0245e"
    }
    Rectangle {
        objectName: "_hintContainer"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 112 }
        width: hintLabel.implicitWidth + 36; height: 40; radius: 20
        color: Theme.textOnLight
        VText { id: hintLabel; objectName: "_hintText"; anchors.centerIn: parent; text: ""; color: "white" }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        spacing: 16
        Rectangle {
            objectName: "_declineButton"
            property var components: ["Button"]
            signal clicked()
            width: 200; height: 64; radius: 32
            color: "#efe9f7"
            VText { objectName: "_declineButtonText"; anchors.centerIn: parent; text: ""; color: Theme.textOnLight; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Rectangle {
            objectName: "_sendButton"
            property var components: ["Button"]
            signal clicked()
            width: 200; height: 64; radius: 32
            color: Theme.accent
            opacity: enabled ? 1 : 0.6
            VText { objectName: "_buttonText"; anchors.centerIn: parent; text: ""; color: "white"; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
}
