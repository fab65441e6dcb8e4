import QtQuick
import "../../Common"

// The own account's sign-in form.
AnimatedDialog {
    id: root
    property var components: ["Animator", "AuthDialogView"]
    panelWidth: 480
    panelHeight: 478
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🔑"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Sign in"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VInputField { objectName: "_inputLogin"; width: parent.width - 80; placeholderText: "Email or Phone"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    VInputField { objectName: "_inputPassword"; width: parent.width - 80; placeholderText: "Password"; echoMode: TextInput.Password; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 206 } }
    Item { objectName: "_validateText"; property var components: ["OpacityGroup"]; width: parent.width - 60; height: 30; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 272 }
        VText { anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; color: Theme.accent; font.pixelSize: Theme.fontSmall; text: "Wrong login or password" }
    }
    PillButton { objectName: "_loginButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 310 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Sign in" }
    }
    Item { id: link6; objectName: "_recoveryButton"; property var components: ["Button"]; signal clicked(); width: linkText6.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 388 }
        VText { id: linkText6; anchors.centerIn: parent; text: "Forgot your password?"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link6.clicked() }
    }
    Item { id: link7; objectName: "_registrationButton"; property var components: ["Button"]; signal clicked(); width: linkText7.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 428 }
        VText { id: linkText7; anchors.centerIn: parent; text: "Create an account"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link7.clicked() }
    }
}
