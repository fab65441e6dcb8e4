import QtQuick
import "../../Common"

// A purchase the server could not confirm: the pack's name, and the way to support.
AnimatedDialog {
    id: root
    property var components: ["Animator", "CantPurchaseDialogView"]
    panelWidth: 480
    panelHeight: 430
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🧾"; font.pixelSize: 60 }
    }
    VText {
        x: 40; y: 80; width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        text: "We could not confirm your purchase"
        font { pixelSize: Theme.fontTitle; bold: true }
        wrapMode: Text.WordWrap
    }
    VText {
        objectName: "_itemName"
        x: 40; y: 185; width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
    }
    VText {
        x: 40; y: 225; width: root.panelWidth - 80
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
        wrapMode: Text.WordWrap
        text: "Write to support and we will sort it out."
    }
    PillButton {
        objectName: "_supportButton"
        width: 320
        text: "Support"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
    }
}
