import QtQuick
import "../../Common"

// Facebook sign-in has ended: save a login and password, or write to support.
AnimatedDialog {
    id: root
    property var components: ["Animator", "FbLoginRestrictedDialogView"]
    panelWidth: 480
    panelHeight: 630
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 60 }
    }

    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Save your account"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Facebook sign-in is no longer available. Save a login and a password to go on."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    VInputField { objectName: "_login"; width: parent.width - 80; placeholderText: "Email"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 } }
    VText { objectName: "_validateLoginText"; visible: false; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 286 } }
    VInputField { objectName: "_password"; width: parent.width - 80; placeholderText: "Password"; echoMode: TextInput.Password; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 314 } }
    VText { objectName: "_passwordError"; visible: false; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 380 } }
    VInputField { objectName: "_confirmedPassword"; width: parent.width - 80; placeholderText: "Repeat the password"; echoMode: TextInput.Password; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 408 } }
    VText { objectName: "_confirmedPasswordError"; visible: false; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.accent; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 474 } }
    PillButton { objectName: "_confirmButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 502 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Save" }
    }
    Item { id: link9; objectName: "_supportButton"; property var components: ["Button"]; signal clicked(); width: linkText9.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 580 }
        VText { id: linkText9; anchors.centerIn: parent; text: "Write to support"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link9.clicked() }
    }
}
