import QtQuick
import "../../Common"

// What the landing page's purchases brought, a card a prize.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "LandingPageReceiveItemsDialogView"]
    panelWidth: 480
    panelHeight: 520
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 60 }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Your purchase"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    // Four cards a line, as many lines as the prize needs.
    Flow {
        objectName: "_itemPlaceholder"
        width: Math.min(parent.width - 24, Math.max(1, children.length) * 112 - 8)
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 124 }
        spacing: 8
    }
    PillButton {
        objectName: "_okBtn"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "OK" }
    }
}
