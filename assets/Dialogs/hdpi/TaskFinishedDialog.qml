import QtQuick
import "../../Common"

// A finished own task: its title in quotes, its reward and the take button. One design a content
// key ("default").
AnimatedDialog {
    id: root
    property var components: ["Animator", "TaskFinishedDialogView"]
    panelWidth: 480
    panelHeight: 460
    Component.onCompleted: panel.z = 1

    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    component FinishedDesign: Item {
        property var components: ["TaskFinishedDialogContent"]
        width: parent ? parent.width : 480; height: parent ? parent.height : 460
        CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
        VText {
            id: caption
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
            font { pixelSize: Theme.fontTitle; bold: true }
            wrapMode: Text.NoWrap
            text: "Task done!"
        }
        VText {
            objectName: "_taskTitleText"
            width: parent.width - 60
            anchors { horizontalCenter: parent.horizontalCenter; top: caption.bottom; topMargin: 14 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontBody
        }
        Rectangle {
            id: reward
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
            width: 150; height: 130; radius: Theme.radiusLarge
            color: Theme.panelSoft
            Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -14; text: "🎁"; font.pixelSize: 56 }
            Image {
                objectName: "_rewardIcon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                width: 72; height: 72
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "_rewardCountText"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
        }
        PillButton {
            objectName: "_okButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: 300
            text: "Take reward"
        }
    }
    property Component _content_default: Component { FinishedDesign {} }
}
