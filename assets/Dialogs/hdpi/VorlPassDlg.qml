import QtQuick
import "../../Common"
import "../../Widgets/hdpi" as W

// The premium pass for sale: the season's picture and the block of the place it was opened from
// (its advantages, the album's or the contest's promise, or the player who receives the gift)
// above its packs, each with its price.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassDialogView"]
    panelWidth: 540
    // The packs end a margin above the panel's edge, and the panel (with the ticket over its top)
    // stays within the window: what does not fit scrolls in the packs' list.
    panelHeight: Math.min(packsView.y + packs.height + 28, height - 150)
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 130; height: 130; radius: 65
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -65 }
        Text { anchors.centerIn: parent; text: "🎟️"; font.pixelSize: 66 }
    }
    Rectangle {
        objectName: "_saleSticker"
        visible: false
        width: 84; height: 34; radius: 17
        color: Theme.accent
        anchors { left: parent.left; top: parent.top; margins: 18 }
        VText { anchors.centerIn: parent; text: "SALE"; color: "white"; font { pixelSize: 14; bold: true } }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    Rectangle {
        id: seasonArea
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 22; topMargin: 72 }
        height: 150
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#7b3fe4" }
            GradientStop { position: 1; color: "#c04fd8" }
        }
        VText { anchors.centerIn: parent; text: "Season Pass"; color: "white"; font { pixelSize: 30; bold: true } }
        Image {
            objectName: "_seasonImage"
            property var components: ["RawPicture", "RemoteRawImage"]
            visible: false
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
        Image {
            objectName: "_seasonImageMini"
            property var components: ["RawPicture", "RemoteRawImage"]
            visible: false
            width: 280; height: 120
            anchors.centerIn: parent
            fillMode: Image.PreserveAspectFit
        }
    }
    VText {
        id: title
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: seasonArea.bottom; topMargin: 12 }
        font { pixelSize: Theme.fontTitle; bold: true }
        text: "Vorl Pass Premium"
    }
    Item {
        id: blocks
        anchors { left: parent.left; right: parent.right; top: title.bottom; topMargin: 10 }
        // As tall as the blocks shown; the button below them, when shown, under the lowest.
        height: {
            let h = 0;
            for (const block of [descriptionText, advantagesControl, advantages, description2, playerRequest, albumBlock, contestBlock])
                if (block.visible) h = Math.max(h, block.y + block.height * block.scale);
            return h + (moreInfo.visible ? moreInfo.height + 16 : 0);
        }
        VText {
            id: descriptionText
            objectName: "_descriptionText"
            visible: false
            width: parent.width - 60
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
            text: "Premium prizes on every level"
        }
        W.VorlPassAdvantagePanelControl {
            id: advantagesControl
            objectName: "_advantagePanelControl"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            scale: 0.8
            transformOrigin: Item.Top
        }
        W.VorlPassAdvantagePanel {
            id: advantages
            objectName: "_advantagePanel"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        }
        VText {
            id: description2
            objectName: "_description2Text"
            visible: false
            width: parent.width - 60
            // Below the advantages or the first text when they are shown, else on top.
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top
                      topMargin: advantagesControl.visible ? 165 : advantages.visible ? 130 : descriptionText.visible ? 70 : 8 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
            text: "Unlock the premium prizes of every level of the season"
        }
        VText {
            id: playerRequest
            objectName: "_playerRequestText"
            visible: false
            width: parent.width - 60
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
            horizontalAlignment: Text.AlignHCenter
            color: Theme.accent
            font { pixelSize: 24; bold: true }
        }
        Item {
            id: albumBlock
            objectName: "_albumTextBlock"
            visible: false
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 120
            VText {
                width: parent.width - 60
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.textOnLight
                text: "Collect the season's own stickers: the premium pass opens its album line"
            }
        }
        Column {
            id: contestBlock
            objectName: "_contestTextBlock"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            spacing: 8
            VText {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.textOnLight
                text: "More from every event you win"
            }
            VText {
                objectName: "_contestInfoWithValue"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.accent
                font { pixelSize: 24; bold: true }
            }
        }
        PillButton {
            id: moreInfo
            objectName: "_moreInfo"
            visible: false
            width: 220
            text: "More about the pass"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        }
    }
    Flickable {
        id: packsView
        anchors { horizontalCenter: parent.horizontalCenter; top: blocks.bottom; topMargin: 14 }
        width: 470
        height: Math.max(0, Math.min(packs.height, root.panelHeight - y - 28))
        contentHeight: packs.height
        clip: true
        Column {
            id: packs
            objectName: "_packsContainer"
            spacing: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
    W.VorlPassPopupInfo {
        objectName: "_popupInfo"
        parent: root
        visible: false
        z: 10
    }
}
