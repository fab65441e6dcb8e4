import QtQuick
import "../../Common"

// The pets in three pages: a house of slots, food that makes them produce, and what they bring.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "PetsTutorMultipageDialogView"]
    property int page: 0
    panelWidth: 520
    panelHeight: 560
    Component.onCompleted: panel.z = 1
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 32 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "How pets work"
    }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        width: 440; height: 300
        Column {
            anchors.centerIn: parent
            spacing: 16
            visible: dialog.page === 0
            Text {
                objectName: "_spriteChanger"
                property var components: ["Image", "PetsSpriteChanger"]
                anchors.horizontalCenter: parent.horizontalCenter
                text: "🏠"; font.pixelSize: 110
            }
            VText { width: 400; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; color: Theme.textOnLightDim
                    text: "Put your pets into the slots of your house." }
        }
        Column {
            anchors.centerIn: parent
            spacing: 16
            visible: dialog.page === 1
            Item {
                width: 120; height: 120
                anchors.horizontalCenter: parent.horizontalCenter
                Text { anchors.centerIn: parent; text: "🍖"; font.pixelSize: 96; visible: foodImg.status !== Image.Ready }
                Image { id: foodImg; objectName: "_foodImg"; property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            }
            VText { width: 400; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; color: Theme.textOnLightDim
                    text: "Feed them: a fed pet produces until its storage is full." }
        }
        Column {
            anchors.centerIn: parent
            spacing: 16
            visible: dialog.page === 2
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🎁"; font.pixelSize: 110 }
            VText { width: 400; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; color: Theme.textOnLightDim
                    text: "Collect coins, league points and boxes, and raise your collector rating." }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
        spacing: 10
        Repeater {
            model: 3
            Rectangle { width: 14; height: 14; radius: 7; color: index === dialog.page ? Theme.accent : "#33000000" }
        }
    }
    PillButton {
        width: 320
        visible: dialog.page < 2
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        text: "Next"
        onClicked: dialog.page = dialog.page + 1
    }
    PillButton {
        objectName: "_okButton"
        width: 320
        visible: dialog.page === 2
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        text: "Got it"
    }
}
