import QtQuick
import "../../Common"

// What a retro store box brought, and the button that takes it.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RetroStoreReceiveRewardDialogView"]
    panelWidth: 480
    panelHeight: 520
    Component.onCompleted: panel.z = 1

    Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: Theme.panel }
    VText {
        objectName: "_titleText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap; elide: Text.ElideRight
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Image {
        objectName: "_lootBoxImage"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        width: 260; height: 260
        fillMode: Image.PreserveAspectFit
    }
    Item {
        objectName: "_itemPlaceholder"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
        width: 220; height: 260
    }
    PillButton {
        objectName: "_receiveButton"
        text: "Receive"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        width: 240
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }

    property Component _rewardItemTemplate: Component {
        Item {
            property var components: ["RetroStoreRewardItem"]
            width: 220; height: 260
            Rectangle {
                objectName: "_background"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200; height: 120; y: 20
                radius: Theme.radiusMedium
                color: Theme.panelSoft
            }
            Item {
                objectName: "_playerIconGoodView"
                property var components: ["PlayerIconGoodView"]
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 140; height: 140
                Image { objectName: "_playerIcon"; property var components: ["RawPicture", "PlayerIcon"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            }
            Item {
                objectName: "_goodView"
                property var components: ["GoodView"]
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 140; height: 140
                Text { anchors.centerIn: parent; text: "🍾"; font.pixelSize: 80; visible: goodImage.status !== Image.Ready }
                Rectangle { objectName: "_rarityBg"; property var components: ["Image"]; anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.panelSoft; z: -1 }
                Image { id: goodImage; objectName: "_goodIconImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
                Item { objectName: "_selectedCheckmark"; visible: false }
                Text { objectName: "_levelText"; visible: false }
            }
            Item {
                objectName: "_messageStickerView"
                property var components: ["MessageStickerView"]
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 140; height: 140
                Text { anchors.centerIn: parent; text: "😺"; font.pixelSize: 80; visible: sticker.status !== Image.Ready }
                Image { id: sticker; objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            }
            VText {
                objectName: "_nameText"
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                color: Theme.textOnLight
                font { pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
}
