import QtQuick
import "../../Common"

// The sticker booster: face-down album stickers, a slot a hidden sticker of its rarity, sold for
// coins; bought, they turn over one after the other, and "receive" flies them to the albums.
AnimatedDialog {
    id: root
    property var components: ["Animator", "StickersBoostersDialogView"]
    panelWidth: 520
    panelHeight: 640
    Component.onCompleted: panel.z = 1
    // The flips: a half turn's share and the lift over a flip's time, then the timings in seconds.
    property string rotateCurve: "0 0, 0.4 0.25, 0.6 0.75, 1 1"
    property string upDownCurve: "0 0, 0.5 28, 1 0"
    property real animationTime: 0.6
    property real animationsBeginDelay: 0.3
    property real animationsDelay: 0.25

    component Slot: Item {
        property var components: ["OpacityGroup", "Button", "UnknownSticker"]
        width: 130; height: 170
        // The rarities' badges.
        Rectangle { objectName: "_commonSprite"; property var components: ["Image"]; visible: false; color: "#8a93a8" }
        Rectangle { objectName: "_rareSprite"; property var components: ["Image"]; visible: false; color: "#4a9dff" }
        Rectangle { objectName: "_legendarySprite"; property var components: ["Image"]; visible: false; color: "#ffb43d" }
        Rectangle {
            objectName: "_unknownImage"
            anchors.fill: parent
            radius: Theme.radiusLarge
            gradient: Gradient {
                GradientStop { position: 0; color: "#7b3fe4" }
                GradientStop { position: 1; color: "#c04fd8" }
            }
            Text { anchors.centerIn: parent; text: "?"; color: "white"; font { pixelSize: 64; bold: true } }
        }
        Image {
            objectName: "_image"
            property var components: ["RawPicture", "RemoteRawImage"]
            visible: false
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
        }
        Rectangle {
            objectName: "_rarenessImage"
            property var components: ["Image"]
            visible: false
            width: parent.width; height: 30; radius: 15
            color: Theme.accent
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            Text { objectName: "_rarenessText"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText
                   font { pixelSize: 14; bold: true } }
        }
    }

    // A slot's place in its row. The row lays out the places; the slot lifts and turns inside its
    // own, so the code that moves it never fights the row's layout. A hidden slot's place takes no
    // room, and the row centres the slots left.
    component SlotPlace: Item {
        width: children.length > 0 && children[0].visible ? 130 : 0
        height: 170
    }

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🃏"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    PillButton {
        objectName: "_helpButton"
        width: 44; text: "?"
        anchors { left: parent.left; top: parent.top; margins: 14 }
        Item { objectName: "_helpTargetRect"; anchors.fill: parent }
    }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 }
        text: "Sticker booster"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        width: parent.width - 80
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 116 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        text: "Hidden stickers for your albums, one of each rarity shown"
    }
    Column {
        objectName: "_stickersRows"
        spacing: 14
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 180 }
        Row {
            objectName: "_stickersRow0"
            spacing: 14
            anchors.horizontalCenter: parent.horizontalCenter
            SlotPlace { Slot { objectName: "_sticker0" } }
            SlotPlace { Slot { objectName: "_sticker1" } }
            SlotPlace { Slot { objectName: "_sticker2" } }
        }
        Row {
            objectName: "_stickersRow1"
            spacing: 14
            anchors.horizontalCenter: parent.horizontalCenter
            SlotPlace { Slot { objectName: "_sticker3" } }
            SlotPlace { Slot { objectName: "_sticker4" } }
            SlotPlace { Slot { objectName: "_sticker5" } }
        }
    }
    PillButton {
        objectName: "_buyButton"
        width: 300
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { objectName: "_costButtonCaption"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true
                wrapMode: Text.NoWrap; text: "Buy" }
    }
    PillButton {
        objectName: "_receiveButton"
        visible: false
        width: 300
        text: "Receive"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
    }
    Rectangle {
        objectName: "_helpPopup"
        property var components: ["OpacityGroup", "PopupWithArrow"]
        visible: false
        z: 5
        width: 360; height: 120; radius: Theme.radiusMedium
        color: Theme.panel
        border.color: Theme.accent
        Rectangle { objectName: "_arrow"; width: 20; height: 20; rotation: 45; color: Theme.panel; z: -0.5
                    x: parent.width / 2 - 10; y: parent.height / 2 - 10 }
        VText {
            anchors.fill: parent; anchors.margins: 14
            wrapMode: Text.WordWrap
            text: "Each slot hides one sticker of its rarity. Buy the booster to turn them over."
        }
    }
    // A slot's possible stickers, five a row.
    Rectangle {
        objectName: "_stickersInfoPopup"
        property var components: ["OpacityGroup", "StickerBoosterInfo"]
        visible: false
        z: 6
        width: 340; height: infoColumn.height + 60; radius: Theme.radiusMedium
        color: Theme.panel
        Rectangle { objectName: "_arrow"; width: 20; height: 20; rotation: 45; color: Theme.panel; z: -0.5
                    x: parent.width / 2 - 10; y: parent.height / 2 - 10 }
        Text { objectName: "_name"; x: 16; y: 12; textFormat: Text.PlainText; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Column {
            id: infoColumn
            objectName: "_stickers"
            x: 16; y: 46
            spacing: 6
        }
        property Component _stickersRowSample: Component {
            Row {
                spacing: 6
                Item { objectName: "cell0"; width: 56; height: 56
                       Text { anchors.centerIn: parent; text: "🃏"; font.pixelSize: 30 }
                       Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]
                               anchors.fill: parent; fillMode: Image.PreserveAspectFit } }
                Item { objectName: "cell1"; width: 56; height: 56
                       Text { anchors.centerIn: parent; text: "🃏"; font.pixelSize: 30 }
                       Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]
                               anchors.fill: parent; fillMode: Image.PreserveAspectFit } }
                Item { objectName: "cell2"; width: 56; height: 56
                       Text { anchors.centerIn: parent; text: "🃏"; font.pixelSize: 30 }
                       Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]
                               anchors.fill: parent; fillMode: Image.PreserveAspectFit } }
                Item { objectName: "cell3"; width: 56; height: 56
                       Text { anchors.centerIn: parent; text: "🃏"; font.pixelSize: 30 }
                       Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]
                               anchors.fill: parent; fillMode: Image.PreserveAspectFit } }
                Item { objectName: "cell4"; width: 56; height: 56
                       Text { anchors.centerIn: parent; text: "🃏"; font.pixelSize: 30 }
                       Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]
                               anchors.fill: parent; fillMode: Image.PreserveAspectFit } }
            }
        }
        property Component _separatorSample: Component {
            Rectangle { width: 308; height: 2; color: Theme.surfaceDim }
        }
    }
}
