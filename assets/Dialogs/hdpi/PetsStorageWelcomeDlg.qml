import QtQuick
import "../../Common"

// The league-points sale of the pets' safe: its factor, what it does, its countdown and the way
// to the safe.
AnimatedDialog {
    property var components: ["Animator", "PetsStorageWelcomeDialogView"]
    panelWidth: 500
    panelHeight: 520
    Component.onCompleted: panel.z = 1
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_titleText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "x3 for all points!"
    }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        width: 200; height: 170
        Text { anchors.centerIn: parent; text: "🔓"; font.pixelSize: 120 }
        Rectangle {
            anchors { right: parent.right; top: parent.top }
            width: 76; height: 44; radius: 22
            color: Theme.accent
            Text { objectName: "_counterText"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"; text: "x3"
                   font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
        }
    }
    VText {
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 290 }
        text: "Feed your pets to fill the safe."
    }
    VText {
        objectName: "_step2Text"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 330 }
        text: "The safe will increase 3 times!"
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 112 }
        width: saleTimer.implicitWidth + 18; height: 28; radius: 14
        color: "#ff8c28"
        visible: false
        Text { id: saleTimer; objectName: "_text"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
    }
    PillButton {
        objectName: "_storageButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        text: "To the safe"
    }
}
