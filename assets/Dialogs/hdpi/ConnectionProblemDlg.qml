import QtQuick
import "../../Common"

// A connection error with one action button.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ConnectionProblemDialogView"]
    panelWidth: 470
    panelHeight: 360
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "📡"; font.pixelSize: 60 }
    }
    VText {
        objectName: "_errorText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_description"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        color: Theme.textOnLightDim
    }
    PillButton {
        objectName: "_button"
        width: 300
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { objectName: "_buttonName"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap }
    }
}
