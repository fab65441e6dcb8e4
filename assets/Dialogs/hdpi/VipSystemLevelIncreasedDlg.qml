import QtQuick
import "../../Common"

// A new VIP level: its number and the way to the VIP system's screen, the only way out.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VipSystemLevelIncreasedDialogView"]
    panelWidth: 480
    panelHeight: 400
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 130; height: 130; radius: 65
        color: "#3b2a6b"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        VImage {
            objectName: "_badgeView"
            property var components: ["Image", "VipSystemBadgePanel"]
            width: 56; height: 56
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
            emoji: "💎"
        }
        Text {
            objectName: "_levelText"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            textFormat: Text.PlainText
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: 30; bold: true }
        }
    }
    VText {
        x: 30; y: 96; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        text: "Your VIP level went up!"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        x: 30; y: 150; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "New rewards of your level are waiting."
        color: Theme.textOnLightDim
    }
    PillButton {
        objectName: "_goButton"
        text: "See my level"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        implicitWidth: 320; implicitHeight: 64
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }
}
