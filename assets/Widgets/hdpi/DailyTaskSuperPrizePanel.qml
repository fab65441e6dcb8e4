import QtQuick
import "../../Common"

// What a super prize holds: its first product and, with a cosmetic, the player's photo in it.
Card {
    property var components: ["DailyTaskSuperPrizePanel"]
    width: 300; height: 130
    Row {
        anchors.centerIn: parent
        spacing: 10
        Rectangle {
            objectName: "_productViewAdditionalImage"
            property var components: ["RemoteIconTextRewardItem"]
            width: 90; height: 96
            radius: Theme.radiusSmall
            color: Theme.surfaceDim
            Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
            text: "🎁"; font.pixelSize: 40 }
            Image {
                objectName: "_rewardImage"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                width: 52; height: 52
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "_text"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: 18; bold: true }
            }
        }
        Text {
            objectName: "_plusIcon"
            anchors.verticalCenter: parent.verticalCenter
            text: "+"
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: 34; bold: true }
        }
        Item {
            objectName: "_frame"
            width: 96; height: 96
            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.surfaceDim; border { color: Theme.gold; width: 4 } }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 48 }
            Item {
                objectName: "_playerAvatar"
                anchors.fill: parent
            }
        }
    }
}
