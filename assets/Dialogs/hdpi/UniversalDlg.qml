import QtQuick
import "../../Common"

// The server's popup: a header picture, a title, a body picture and text, one action button.
AnimatedDialog {
    id: root
    property var components: ["Animator", "UniversalDialogView"]
    panelWidth: 490
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    MouseArea { objectName: "backBtn"; parent: root; anchors.fill: parent }

    Rectangle {
        objectName: "titleImg"
        width: 130; height: 130; radius: 65
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -65 }
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -40 } text: "📣"; font.pixelSize: 60 }
    CloseButton {
        objectName: "exitBtn"
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    VText {
        objectName: "titleText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        objectName: "bodyImg"
        width: parent.width - 60; height: 170; radius: Theme.radiusMedium
        color: Theme.panelSoft
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
    }
    VText {
        objectName: "descriptionText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 326 }
        color: Theme.textOnLightDim
    }
    PillButton {
        objectName: "actionBtn"
        width: 300
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { objectName: "buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
    }
}
