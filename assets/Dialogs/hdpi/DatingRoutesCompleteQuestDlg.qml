import QtQuick
import "../../Common"

// The quest done: the current character's picture, the title and text the dialog sets, one
// continue button back to the story, a cross only where the routes allow it and a pointing hand.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DatingRoutesCompleteQuestDialogView"]
    panelWidth: 520
    panelHeight: 600
    Component.onCompleted: panel.z = 1
    MouseArea { objectName: "_backgroundButton"; parent: root; anchors.fill: parent; z: -1 }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffe4ec" }
            GradientStop { position: 1; color: "#ffffff" }
        }
    }
    CloseButton { objectName: "_closeButton"; visible: false; anchors { right: parent.right; top: parent.top; margins: 10 } }
    Rectangle {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
        width: 200; height: 200; radius: 100; color: "#f7c6d6"
        Text { objectName: "_girlImage"; anchors.centerIn: parent; text: "👩"; font.pixelSize: 110 }
        Text { objectName: "_manImage"; anchors.centerIn: parent; text: "👨"; font.pixelSize: 110; visible: false }
    }
    VText {
        objectName: "_title"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: 24 }
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_description"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: 90 }
        color: Theme.textOnLightDim
    }
    PillButton {
        id: continueButton
        objectName: "_continueButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Continue" }
    }
    Item {
        objectName: "_handAnimator"
        property var components: ["Animator"]
        property var params: ({})
        anchors { left: continueButton.right; leftMargin: -40; top: continueButton.verticalCenter }
        width: 60; height: 60
        Text { anchors.centerIn: parent; text: "👆"; font.pixelSize: 54; opacity: parent.params.Visible ? 1 : 0 }
    }
}
