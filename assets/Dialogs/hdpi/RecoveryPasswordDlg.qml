import QtQuick
import "../../Common"

// Password recovery, first step: the login to send a code to.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RecoveryPasswordDialogView"]
    panelWidth: 480
    panelHeight: 432
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🗝️"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Forgot your password?"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Enter your e-mail or phone and we will send you a code."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    VInputField { objectName: "_inputLogin"; width: parent.width - 80; placeholderText: "Email or Phone"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 } }
    Item { objectName: "_errorCanvasGroup"; property var components: ["OpacityGroup"]; width: parent.width - 60; height: 30; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 266 }
        VText { objectName: "_errorText"; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; color: Theme.accent; font.pixelSize: Theme.fontSmall }
    }
    PillButton { objectName: "_continueButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 304 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Continue" }
        Text { objectName: "_continueSpinner"; visible: false; text: "⏳"; font.pixelSize: 26; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } }
    }
    Item { id: link6; objectName: "_supportButton"; property var components: ["Button"]; signal clicked(); width: linkText6.implicitWidth + 16; height: 34; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 382 }
        VText { id: linkText6; anchors.centerIn: parent; text: "Contact support"; color: Theme.accent; font.pixelSize: Theme.fontSmall; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: link6.clicked() }
    }
}
