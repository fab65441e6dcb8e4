import QtQuick
import "../../Common"

// The account's first password, twice.
AnimatedDialog {
    id: root
    property var components: ["Animator", "PasswordConfirmationDialogView"]
    panelWidth: 480
    panelHeight: 486
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🔐"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Set a password"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Choose a password to sign in with your e-mail or phone."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    VInputField { objectName: "_password"; width: parent.width - 80; placeholderText: "Password"; echoMode: TextInput.Password; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 } }
    VText { objectName: "_passwordError"; visible: false; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 276 } }
    VInputField { objectName: "_confirmedPassword"; width: parent.width - 80; placeholderText: "Repeat the password"; echoMode: TextInput.Password; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 304 } }
    VText { objectName: "_confirmedPasswordError"; visible: false; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 370 } }
    PillButton { objectName: "_saveButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 398 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Save" }
    }
}
