import QtQuick
import "../../Common"

// A pet lent for the tutorial: its ribbon, its food, and the countdown to its leave.
AnimatedDialog {
    property var components: ["Animator", "TemporaryPetWelcomeDialogView"]
    panelWidth: 480
    panelHeight: 540
    Component.onCompleted: panel.z = 1
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        width: 360; height: 52; radius: 10
        color: Theme.accent
        Text { objectName: "_ribbonText"; anchors.centerIn: parent; width: parent.width - 20; horizontalAlignment: Text.AlignHCenter
               elide: Text.ElideRight; textFormat: Text.PlainText; color: "white"; text: "A guest pet"
               font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
    }
    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 } text: "🐕"; font.pixelSize: 120 }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
        width: 64; height: 64
        Text { anchors.centerIn: parent; text: "🍖"; font.pixelSize: 44; visible: foodImg.status !== Image.Ready }
        Image { id: foodImg; objectName: "_foodImg"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent; fillMode: Image.PreserveAspectFit }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 340 }
        spacing: 8
        VText { objectName: "_petWillLeaveDescription"; wrapMode: Text.NoWrap; color: Theme.textOnLightDim; text: "Your guest will leave in:" }
        Rectangle {
            objectName: "_timer"
            property var components: ["Timer"]
            width: leaveTimer.implicitWidth + 18; height: 28; radius: 14
            color: "#ff8c28"
            Text { id: leaveTimer; objectName: "_text"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                   font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
        }
    }
    PillButton {
        objectName: "_goToPetScreenButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        text: "To the pets"
    }
}
