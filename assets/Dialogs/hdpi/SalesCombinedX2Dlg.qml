import QtQuick
import "../../Common"

// The combined sale: more league points for vorls and gifts, the pets' storage gathering faster,
// its countdown (the dialog closes at its end), the way to the bank and to the storage.
AnimatedDialog {
    id: root
    property var components: ["Animator", "CombinedSalesX2DialogView"]
    panelWidth: 480
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#c2185b"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💞"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    VText {
        objectName: "_saleTitle"
        x: 30; y: 76; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_saleDescription"
        x: 30; y: 124; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
    }
    Rectangle {
        objectName: "_timer"
        property var components: ["TimerEx"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 184 }
        width: 200; height: 44; radius: 22
        color: Theme.accent
        Text { objectName: "_text"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
    }
    PillButton {
        objectName: "_buyCoinsButton"
        text: "Buy coins"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        implicitWidth: 320; implicitHeight: 60
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 252 }
    }
    Rectangle {
        x: 30; y: 336; width: root.panelWidth - 60; height: 1; color: Theme.panelSoft
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 346 } text: "🐾"; font.pixelSize: 40 }
    VText {
        objectName: "_storageDescription"
        x: 30; y: 398; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    PillButton {
        objectName: "_storageButton"
        implicitWidth: 320; implicitHeight: 60
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
        VText {
            objectName: "_receiveText"
            anchors.centerIn: parent
            text: "Receive"
            color: "white"
            font { pixelSize: Theme.fontBody; bold: true }
        }
    }
}
