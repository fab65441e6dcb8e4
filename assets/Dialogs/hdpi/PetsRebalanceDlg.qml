import QtQuick
import "../../Common"

// The pets have changed: the take button asks for what the server set aside, which then flies to its counter.
AnimatedDialog {
    property var components: ["Animator", "PetsRebalanceDialogView"]
    panelWidth: 480
    panelHeight: 440
    Component.onCompleted: panel.z = 1
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "The pets have changed"
    }
    Text {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        text: "🐾"; font.pixelSize: 110
    }
    VText {
        width: parent.width - 60
        visible: text.length > 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
        text: ""
    }
    VText {
        objectName: "_eventDescription"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
        text: "The pets have become stronger!"
    }
    Item { objectName: "_animationStartPoint"; width: 1; height: 1; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 } }
    PillButton {
        objectName: "_takeButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        VText { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap; text: "Get" }
    }
}
