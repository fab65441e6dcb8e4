import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Leagues"

// A finished contest: its picture with the player's place, what the place says, the prizes, the
// season pass's share of the coins and the button that takes them (or closes without a prize).
AnimatedDialog {
    id: root
    property var components: ["Animator", "ContestRewardsDialogView"]
    panelWidth: 520
    panelHeight: 680
    Component.onCompleted: panel.z = 1

    property Component _productSlotPrefab: Component { ContestProductSlot {} }
    property Component _goodsPrefab: Component { PrizeIcon {} }
    property Component _newGiftsPrefab: Component { PrizeIcon {} }
    property Component _collectionGiftsPrefab: Component {
        PrizeIcon { property var components: ["PrizeIconWithCounter"] }
    }

    component ContestProductSlot: Item {
        property var components: ["ProductRewardSlot"]
        width: 120; height: 48
        Rectangle { anchors.fill: parent; radius: 24; color: Theme.accent }
        Row {
            anchors.centerIn: parent
            spacing: 6
            Item {
                width: 34; height: 34
                Text { objectName: "_glyph"; anchors.centerIn: parent; text: "🪙"; font.pixelSize: 26 }
                Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            }
            Text { objectName: "_textCountComponent"; anchors.verticalCenter: parent.verticalCenter
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Rectangle {
        width: 150; height: 150; radius: 75
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
        Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 76 }
        Image {
            objectName: "_contestImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
        Rectangle {
            width: 54; height: 54; radius: 27
            color: Theme.accent
            border { color: "white"; width: 3 }
            anchors { right: parent.right; bottom: parent.bottom }
            VText {
                objectName: "_contestPlaceText"
                anchors.centerIn: parent
                color: "white"; wrapMode: Text.NoWrap
                font { pixelSize: Theme.fontTitle; bold: true }
                text: "1"
            }
        }
    }
    VText {
        objectName: "_placeRewardText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        font.pixelSize: Theme.fontBody
        text: ""
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 290 }
        spacing: Theme.spacingSmall
        Item {
            objectName: "_productsPanel"
            width: 460; height: 56
            Row { objectName: "_productsContainer"; anchors.centerIn: parent; spacing: Theme.spacingSmall }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingSmall
            Row { objectName: "_goodsPanel"; Row { objectName: "_goodsContainer"; spacing: Theme.spacingSmall } }
            Row { objectName: "_newGiftsPanel"; Row { objectName: "_newGiftsContainer"; spacing: Theme.spacingSmall } }
            Row { objectName: "_collectionGiftsPanel"; Row { objectName: "_collectionGiftsContainer"; spacing: Theme.spacingSmall } }
        }
        Rectangle {
            objectName: "_vorlPassBeforeBuyPanel"
            visible: false
            width: 440; height: 50; radius: 25; color: "#2e1f4d"
            anchors.horizontalCenter: parent.horizontalCenter
            PillButton {
                objectName: "_vorlPassBeforeBuyRewardButton"
                anchors.fill: parent
                VText { objectName: "_vorlPassBeforeButtonRewardText"; anchors.centerIn: parent; color: "white"; font.bold: true; text: "" }
            }
        }
        Rectangle {
            objectName: "_vorlPassAfterBuyPanel"
            visible: false
            width: 440; height: 90; radius: Theme.radiusMedium; color: "#2e1f4d"
            anchors.horizontalCenter: parent.horizontalCenter
            VText { objectName: "_vorlPassAfterText"; anchors.centerIn: parent; color: "white"; horizontalAlignment: Text.AlignHCenter; text: "" }
        }
    }
    Item {
        objectName: "_bottomPanel"
        width: parent.width; height: 80
        anchors { bottom: parent.bottom; bottomMargin: 20 }
        PillButton {
            objectName: "_okButton"
            width: 300
            anchors.centerIn: parent
            VText {
                objectName: "_getRewardButtonText"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Take reward"
            }
        }
    }
    Rectangle {
        objectName: "_vorlPassPanel"
        visible: false
        width: 440; height: 110; radius: Theme.radiusMedium; color: "#2e1f4d"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        VText { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                color: "white"; font.bold: true; text: "Vorl Pass" }
        PillButton {
            objectName: "_vorlPassButton"
            width: 260
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            VText { anchors.centerIn: parent; color: "white"; font.bold: true; text: "To the pass" }
        }
    }
}
