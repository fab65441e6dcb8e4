import QtQuick
import "../../Common"

// The tour's stages in a row, the players standing on the active one.
Card {
    id: field
    property var components: ["WinStreakGameField"]
    width: 500; height: 330
    component Stage: Item {
        property var components: ["WinStreakStageView"]
        width: 150; height: 300
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 140; height: 110; radius: Theme.radiusMedium
            color: Theme.surfaceDim
            VImage {
                objectName: "_stagePlace"
                property var components: ["Image"]
                anchors.centerIn: parent
                width: 76; height: 76
            }
            Rectangle {
                objectName: "_loseIconContainer"
                anchors { right: parent.right; top: parent.top; margins: 6 }
                width: 36; height: 36; radius: 18
                color: Theme.positive
                Text { anchors.centerIn: parent; text: "✔"; color: "white"; font.pixelSize: 20 }
            }
        }
        Item {
            objectName: "_userAvatarContainer"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 180
        }
    }
    component UserSlot: Item {
        property var components: ["WinStreakUserAvatar"]
        width: 54; height: 54
        Rectangle {
            objectName: "_selectedFrame"
            anchors { fill: parent; margins: -4 }
            radius: width / 2
            color: Theme.gold
        }
        Rectangle { anchors.fill: parent; radius: width / 2; color: "#ffd6e4" }
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 28 }
        Image {
            objectName: "_avatar"
            property var components: ["RawPicture", "PlayerAvatar"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacing }
        spacing: 12
        Stage { objectName: "_stage1" }
        Stage { objectName: "_stage2" }
        Stage { objectName: "_stage3" }
    }
    Flow {
        objectName: "_usersContainer"
        x: 12; y: 10
        width: 140; height: 170
        spacing: 4
        UserSlot { objectName: "_user1" }
        UserSlot { objectName: "_user2" }
        UserSlot { objectName: "_user3" }
        UserSlot { objectName: "_user4" }
        UserSlot { objectName: "_user5" }
        UserSlot { objectName: "_user6" }
        UserSlot { objectName: "_user7" }
        UserSlot { objectName: "_user8" }
    }
}
