import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Leagues"

// The club's result in a finished club league tour: the league's cup with the club's place, what
// the place won (products, goods, new gifts), and the button that takes it (or closes without a
// prize). The season pass's panel takes the button's place once the prizes have flown, while the
// pass holds a reward.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ClanLeagueRewardsDialogView"]
    panelWidth: 520
    panelHeight: 660
    Component.onCompleted: panel.z = 1

    property Component _productSlotPrefab: Component { ClubProductSlot {} }
    property Component _goodsPrefab: Component { PrizeIcon {} }
    property Component _newGiftsPrefab: Component { PrizeIcon {} }

    component ClubProductSlot: Item {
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

    Rectangle {
        width: 150; height: 150; radius: 75
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -75 }
        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 76 }
        Image {
            objectName: "_cupImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
        Rectangle {
            width: 56; height: 56; radius: 28
            color: Theme.accent
            border { color: "white"; width: 3 }
            anchors { right: parent.right; bottom: parent.bottom }
            VText {
                objectName: "_cupsCountText"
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
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        font.pixelSize: Theme.fontBody
        text: ""
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
        spacing: Theme.spacingSmall
        Rectangle {
            objectName: "productsPanel"
            width: 460; height: 72
            radius: Theme.radiusMedium
            color: "#f3eefc"
            anchors.horizontalCenter: parent.horizontalCenter
            Row { objectName: "_productsContainer"; anchors.centerIn: parent; spacing: Theme.spacingSmall }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacingSmall
            Row { objectName: "_goodsPanel"; Row { objectName: "_goodsContainer"; spacing: Theme.spacingSmall } }
            Row { objectName: "_newGiftsPanel"; Row { objectName: "_newGiftsContainer"; spacing: Theme.spacingSmall } }
        }
    }
    Item {
        objectName: "_bottomPanel"
        width: 300; height: 64
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        PillButton {
            objectName: "_okButton"
            width: 300
            anchors.centerIn: parent
            VText {
                objectName: "_buttonText"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Get reward"
            }
        }
    }
    // Shown after the prizes' flight while the season pass holds a reward: the season's picture
    // and the way to the pass.
    Rectangle {
        objectName: "_vorlPassPanel"
        property var components: ["VorlPassRewardDialogPanel"]
        visible: false
        width: parent.width - 60; height: 210; radius: Theme.radiusMedium; color: "#2e1f4d"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        VText { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                color: "white"; font.bold: true; text: "Vorl Pass" }
        Item {
            width: parent.width - 40; height: 92
            clip: true
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 42 }
            Text { anchors.centerIn: parent; text: "🎟️"; font.pixelSize: 64 }
            Image {
                objectName: "_vorlPassImage"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }
        PillButton {
            objectName: "_vorlPassButton"
            width: 260
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            VText { anchors.centerIn: parent; color: "white"; font.bold: true; text: "To the pass" }
        }
        CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 8 } }
    }
}
