import QtQuick
import "../../Common"

// A yes/no question.
AnimatedDialog {
    id: root
    property var components: ["Animator", "MessageConfirmationDialogView"]
    panelWidth: 490
    // Tall enough for a title of two lines and its text above the buttons.
    panelHeight: Math.max(360, title.y + title.height + 14 + description.height + 140)
    Component.onCompleted: panel.z = 1
    MouseArea { objectName: "_backgroundButton"; parent: root; anchors.fill: parent }

    Rectangle {
        objectName: "_backImage"
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    VText {
        id: title
        objectName: "_title"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    // Under the title, however many lines the title takes.
    VText {
        id: description
        objectName: "_description"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 14 }
    }
    Row {
        spacing: 16
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        Rectangle {
            objectName: "_noButtonImage"
            width: 200; height: 64; radius: 32
            color: Theme.accent
            MouseArea { objectName: "_noButton"; anchors.fill: parent }
            VText { objectName: "_buttonNoTxt"; anchors.centerIn: parent; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
        }
        Rectangle {
            objectName: "_yesButtonImage"
            width: 200; height: 64; radius: 32
            color: Theme.positive
            MouseArea { objectName: "_yesButton"; anchors.fill: parent }
            VText { objectName: "_buttonYesTxt"; anchors.centerIn: parent; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
        }
    }
}
