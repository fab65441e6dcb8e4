import QtQuick
import "../../Common"

// Facebook sign-in is unavailable.
AnimatedDialog {
    id: root
    property var components: ["Animator", "FbAuthUnavailableDialogView"]
    panelWidth: 480
    panelHeight: 298
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🚫"; font.pixelSize: 60 }
    }

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Facebook is unavailable"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Sign in with another network or with your e-mail."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    PillButton { objectName: "_okButton"; width: 320; baseColor: Theme.accent; edgeColor: Theme.accentDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "OK" }
    }
}
