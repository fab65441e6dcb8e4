import QtQuick
import "../../Common"

// The novice task card: the task's first step, its progress or check mark, its reward, the info
// and take buttons, and the skip cross of a task that may be given up.
Card {
    property var components: ["NoviceTaskWidget"]
    width: 500; height: 150
    Column {
        anchors { left: parent.left; right: reward.left; top: parent.top; margins: Theme.spacing }
        spacing: 6
        Text {
            objectName: "_titleText"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Text {
            objectName: "_descriptionText"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.textOnDarkDim
            font { family: Theme.fontFamily; pixelSize: 16 }
        }
        Rectangle {
            objectName: "_infoBtn"
            property var components: ["Button"]
            width: infoText.implicitWidth + 28; height: 36; radius: 18
            color: Theme.surfaceRaised
            Text {
                id: infoText
                anchors.centerIn: parent
                text: "🎁 ?"
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: 16; bold: true }
            }
        }
    }
    Item {
        id: reward
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.spacing; rightMargin: 28 }
        width: 120
        Rectangle {
            objectName: "_rewardView"
            property var components: ["RemoteIconTextRewardItem"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: 84; height: 72
            radius: Theme.radiusSmall
            color: Theme.surfaceDim
            EmojiIcon {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
                text: "🎁"
                pixelSize: 34
            }
            Image {
                objectName: "_rewardImage"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
                width: 44; height: 44
                fillMode: Image.PreserveAspectFit
                Item { objectName: "_rewardIcon"; anchors.fill: parent }
            }
            Text {
                objectName: "_text"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: 16; bold: true }
            }
        }
        Item {
            objectName: "_progressPanel"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 44
            Text {
                objectName: "_progressText"
                anchors.centerIn: parent
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
            EmojiIcon {
                objectName: "_checkMark"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: "✅"
                pixelSize: 26
            }
            PillButton {
                objectName: "_rewardBtn"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 84; height: 40
                text: "Take"
            }
        }
    }
    Rectangle {
        objectName: "_skipButton"
        property var components: ["Button"]
        anchors { right: parent.right; top: parent.top; margins: -8 }
        width: 34; height: 34; radius: 17
        color: Theme.surfaceDim
        border { color: Theme.textOnDarkDim; width: 2 }
        Text { anchors.centerIn: parent; text: "✕"; color: Theme.textOnDark; font { pixelSize: 16; bold: true } }
    }
}
