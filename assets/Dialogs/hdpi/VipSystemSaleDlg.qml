import QtQuick
import "../../Common"

// The VIP system's sale: its countdown (the dialog closes at its end) and the way to buy.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VipSystemSaleDialogView"]
    panelWidth: 480
    panelHeight: 420
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#3b2a6b"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💎"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    VText {
        x: 30; y: 80; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        text: "VIP points sale"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        x: 30; y: 130; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Every purchase brings more VIP points while the sale runs."
        color: Theme.textOnLightDim
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["TimerEx"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
        width: 200; height: 44; radius: 22
        color: Theme.accent
        Text { objectName: "_text"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
    }
    PillButton {
        objectName: "_buyButton"
        text: "Buy"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        implicitWidth: 320; implicitHeight: 64
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }
}
