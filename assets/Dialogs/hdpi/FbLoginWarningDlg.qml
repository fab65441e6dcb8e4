import QtQuick
import "../../Common"

// Save a login and password before Facebook sign-in goes away; can be dismissed.
AnimatedDialog {
    id: root
    property var components: ["Animator", "FbLoginWarningDialogView"]
    panelWidth: 480
    panelHeight: 614
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "⚠️"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Keep your account"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Save a login and a password so you never lose your progress."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    VText { objectName: "_daysLeftText"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 } }
    VInputField { objectName: "_login"; width: parent.width - 80; placeholderText: "Email"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 244 } }
    VText { objectName: "_validateLoginText"; visible: false; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 310 } }
    VInputField { objectName: "_password"; width: parent.width - 80; placeholderText: "Password"; echoMode: TextInput.Password; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 338 } }
    VText { objectName: "_passwordError"; visible: false; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 404 } }
    VInputField { objectName: "_confirmedPassword"; width: parent.width - 80; placeholderText: "Repeat the password"; echoMode: TextInput.Password; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 432 } }
    VText { objectName: "_confirmedPasswordError"; visible: false; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 498 } }
    PillButton { objectName: "_confirmButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 526 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Save" }
    }
}
