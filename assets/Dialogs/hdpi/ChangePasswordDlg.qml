import QtQuick
import "../../Common"

// Changes the password of the app's own account; errors show under their fields.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ChangePasswordDialogView"]
    panelWidth: 470
    panelHeight: 540
    Component.onCompleted: panel.z = 1
    MouseArea { objectName: "_backButton"; parent: root; anchors.fill: parent }

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe4ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 60 }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    Item {
        objectName: "_moveContainer"
        anchors.fill: parent
        VText {
            width: parent.width - 80
            horizontalAlignment: Text.AlignHCenter
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
            font { pixelSize: Theme.fontTitle; bold: true }
            text: "Change password"
        }
        Column {
            width: parent.width - 60
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
            spacing: 6
            VInputField { objectName: "_oldPassword"; width: parent.width; placeholderText: "Current password"; echoMode: TextInput.Password }
            VText { objectName: "_oldPasswordError"; visible: false; color: Theme.accent; font.pixelSize: Theme.fontSmall; width: parent.width }
            Item { width: 1; height: 10 }
            VInputField { objectName: "_password"; width: parent.width; placeholderText: "New password"; echoMode: TextInput.Password }
            VText { objectName: "_passwordError"; visible: false; color: Theme.accent; font.pixelSize: Theme.fontSmall; width: parent.width }
            Item { width: 1; height: 10 }
            VInputField { objectName: "_confirmedPassword"; width: parent.width; placeholderText: "Repeat the new password"; echoMode: TextInput.Password }
            VText { objectName: "_confirmedPasswordError"; visible: false; color: Theme.accent; font.pixelSize: Theme.fontSmall; width: parent.width }
        }
        PillButton {
            objectName: "_saveButton"
            width: 300
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Save" }
        }
    }
}
