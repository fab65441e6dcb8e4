import QtQuick
import "../../Common"

// Signing in through the provider failed: choose another one.
AnimatedDialog {
    id: root
    property var components: ["Animator", "SocnetConnectionErrorDialogView"]
    panelWidth: 480
    panelHeight: 322
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🔌"; font.pixelSize: 60 }
    }

    VText { width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; text: "Could not sign in"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 } font { pixelSize: Theme.fontTitle; bold: true } }
    VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: "Please choose another way to sign in."; color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 } }
    VText { objectName: "_description"; width: parent.width - 60; horizontalAlignment: Text.AlignHCenter; text: ""; color: Theme.textOnLightDim; font.pixelSize: Theme.fontSmall; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 } }
    PillButton { objectName: "_chooseOtherButton"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 234 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Choose another" }
    }
}
