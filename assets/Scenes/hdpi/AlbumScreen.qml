import QtQuick
import "../../Common"
import "../../Widgets/hdpi" as PassWidgets

// The sticker album: its picture and name, a counter over each column (the action that earns the
// column's stickers) and one line per set; a complete set's exchange button sits at the end of its
// name's row, above its stickers; a pressed sticker, counter, set's "?" or the rules' "?" opens
// its bubble.
Rectangle {
    id: screen
    property var components: ["AlbumScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    // A sticker of a set: dimmed while not held, with how many the player holds from two up.
    component StickerCell: Rectangle {
        objectName: "_sticker"
        property var components: ["Button", "OpacityGroup", "AlbumSticker"]
        signal clicked()
        width: 72; height: 96
        radius: Theme.radiusMedium
        color: Theme.surfaceRaised
        Image {
            objectName: "_image"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
            width: 60; height: 60
            fillMode: Image.PreserveAspectFit
            // Stands in until the picture comes, and turns grey with it.
            Text { anchors.centerIn: parent; z: -1; text: "⭐"; font.pixelSize: 36 }
        }
        VText {
            objectName: "_name"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: Theme.textOnDark
            font.pixelSize: 12
        }
        VText {
            objectName: "_count"
            visible: false
            anchors { left: parent.left; top: parent.top; margins: 4 }
            color: Theme.gold
            style: Text.Outline; styleColor: "#80000000"
            font { pixelSize: 14; bold: true }
        }
        Rectangle {
            objectName: "_newIcon"
            visible: false
            anchors { right: parent.right; top: parent.top; margins: 4 }
            width: 12; height: 12; radius: 6
            color: "#EF2058"
        }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    // One set: its name, five stickers, what it pays (its products and a button with its goods),
    // the exchange or the info button; the list makes one for each set in sight. The pass line
    // takes a golden tint, its caption and, while the season is not premium, its locks and an
    // overlay that offers the pass.
    property Component _linePrefab: Component {
        VListItem {
            property var components: ["AlbumStickersLine"]
            width: ListView.view ? ListView.view.width : 0
            height: 170
            property Component _productCellPrefab: Component {
                Rectangle {
                    property var components: ["AlbumRewardProductCell"]
                    width: 84; height: 30; radius: 15
                    color: "#33000000"
                    Text { anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
                           text: "🪙"; font.pixelSize: 18 }
                    Image {
                        objectName: "_productRewardIcon"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                        width: 24; height: 24
                        fillMode: Image.PreserveAspectFit
                    }
                    VText {
                        objectName: "_productAmount"
                        anchors { left: parent.left; leftMargin: 32; right: parent.right; verticalCenter: parent.verticalCenter }
                        elide: Text.ElideRight
                        color: Theme.gold
                        font { pixelSize: 14; bold: true }
                    }
                }
            }
            Card {
                anchors.fill: parent
                Rectangle {
                    objectName: "_background"
                    property var components: ["Image"]
                    anchors.fill: parent
                    radius: parent.radius
                    color: "white"
                    opacity: 0
                }
                VText {
                    objectName: "_caption"
                    anchors { left: parent.left; right: vpCaption.visible ? vpCaption.left : exchange.left; top: parent.top; margins: 12 }
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { pixelSize: Theme.fontBody; bold: true }
                }
                Rectangle {
                    id: vpCaption
                    objectName: "_vpLineCaption"
                    visible: false
                    anchors { right: exchange.left; rightMargin: 8; verticalCenter: exchange.verticalCenter }
                    width: vpText.implicitWidth + 20; height: 28; radius: 14
                    color: Theme.gold
                    Text { id: vpText; anchors.centerIn: parent; text: "Vorl Pass"; color: "#3a2460"
                           font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                }
                Row {
                    anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
                    spacing: 8
                    StickerCell {}
                    StickerCell {}
                    StickerCell {}
                    StickerCell {}
                    StickerCell {}
                }
                // What the set pays.
                Column {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
                    spacing: 6
                    Column {
                        objectName: "_productCellPlaceholder"
                        spacing: 4
                    }
                    Item {
                        objectName: "_additionalReward"
                        visible: false
                        width: 84; height: 36
                        Rectangle {
                            objectName: "_additionalRewardButtonRect"
                            property var components: ["Button"]
                            signal clicked()
                            anchors.fill: parent
                            radius: 18
                            color: Theme.accent
                            Text { anchors.centerIn: parent; text: "🎁 Prize"; color: "white"
                                   font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        }
                    }
                }
                Item {
                    objectName: "_animationSourceRt"
                    anchors.centerIn: exchange
                    width: 40; height: 40
                }
                PillButton {
                    id: exchange
                    objectName: "_exchangeBtn"
                    visible: false
                    // In the name's row, above the stickers, so the last sticker stays in sight.
                    anchors { right: parent.right; top: parent.top; margins: 8 }
                    width: 130; height: 40
                    text: "Exchange"
                    Item {
                        objectName: "_exchangeBtnImg"
                        property var components: ["Image"]
                        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                        width: 20; height: 20
                    }
                }
                Rectangle {
                    objectName: "_exchangeInfoBtn"
                    property var components: ["Button"]
                    signal clicked()
                    anchors { right: parent.right; top: parent.top; margins: 8 }
                    width: 40; height: 40; radius: 20
                    color: "#33000000"
                    Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
                    Item {
                        objectName: "_exchangeBtnInfoImg"
                        property var components: ["Image"]
                        anchors { right: parent.right; top: parent.top; margins: -4 }
                        width: 18; height: 18
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
                // While the season is not premium the pass line offers the pass.
                Rectangle {
                    objectName: "_vpOverlayBtn"
                    property var components: ["Button"]
                    signal clicked()
                    visible: false
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                    height: 112
                    radius: Theme.radiusMedium
                    color: "#66000000"
                    Text { objectName: "_lockIcon"; anchors.centerIn: parent; anchors.horizontalCenterOffset: -24
                           text: "🔒"; font.pixelSize: 34 }
                    Text { objectName: "_lockIcon2"; anchors.centerIn: parent; anchors.horizontalCenterOffset: 24
                           text: "🎟️"; font.pixelSize: 34 }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
    }

    Rectangle {
        id: back
        objectName: "_backButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -4; text: "‹"; color: "white"
               font { family: Theme.fontFamily; pixelSize: 44; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: back.clicked() }
    }
    VText {
        text: "Albums"
        color: Theme.textOnDark
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }

    // A column's action with the player's progress; the marker lights while a bubble of the
    // column's sticker is open.
    component CounterCell: Rectangle {
        objectName: "_counter"
        property var components: ["Button", "AlbumColumnCounter"]
        signal clicked()
        width: 72; height: 72
        radius: Theme.radiusMedium
        color: "#33000000"
        Rectangle {
            objectName: "_columnMarker"
            property var components: ["OpacityGroup", "CanvasGroupAppearController"]
            visible: false
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border { color: Theme.gold; width: 3 }
        }
        Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
               text: "🎯"; font.pixelSize: 28 }
        Image {
            objectName: "_icon"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
            width: 40; height: 40
            fillMode: Image.PreserveAspectFit
        }
        VText {
            objectName: "_count"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
            color: Theme.textOnDark
            font { pixelSize: 14; bold: true }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    // An arrow bubble with a text.
    component TextBubble: Rectangle {
        visible: false
        width: 340; height: 190
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: 24; y: -11; z: -0.5 }
    }

    // The head: the album's picture and name.
    Card {
        id: head
        anchors { left: parent.left; right: parent.right; top: back.bottom; margins: Theme.spacing }
        height: 120
        Rectangle {
            id: iconBox
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            width: 92; height: 92; radius: Theme.radiusMedium
            color: Theme.surfaceDim
            Text { anchors.centerIn: parent; text: "📒"; font.pixelSize: 52 }
            Image {
                objectName: "_albumIcon"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }
        VText {
            objectName: "_albumcaption"
            anchors { left: iconBox.right; right: help.left; verticalCenter: parent.verticalCenter; margins: 16 }
            elide: Text.ElideRight
            color: Theme.textOnDark
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        Item {
            objectName: "_albumDescriptionRt"
            anchors { left: iconBox.right; right: parent.right; bottom: parent.bottom }
            height: 8
        }
        Rectangle {
            id: help
            objectName: "_helpButton"
            property var components: ["Button"]
            signal clicked()
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
            width: 44; height: 44; radius: 22
            color: "#33000000"
            Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 26; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: help.clicked() }
        }
    }

    // One counter a column, over the lines' stickers.
    Row {
        id: counters
        objectName: "_counters"
        anchors { left: parent.left; top: head.bottom; leftMargin: 2 * Theme.spacing + 12; topMargin: Theme.spacingSmall }
        spacing: 8
        CounterCell {}
        CounterCell {}
        CounterCell {}
        CounterCell {}
        CounterCell {}
    }

    // The x2 sale of stickers, over the head's corner.
    Rectangle {
        objectName: "_x2Sticker"
        property var components: ["Button", "SaleStickerAlbumStickers"]
        signal clicked()
        visible: false
        z: 3
        anchors { right: head.right; top: head.top; margins: -6 }
        width: x2Text.implicitWidth + 20; height: 30; radius: 15
        rotation: 8
        color: "#ff3d77"
        Text { id: x2Text; objectName: "_text"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText
               font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    // One row a set, made only while in sight and handed to another set as the list scrolls.
    ListView {
        objectName: "_linePlaceholder"
        property var components: ["VirtualList"]
        anchors { left: parent.left; right: parent.right; top: counters.bottom; bottom: shelf.top; margins: Theme.spacing }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: Theme.spacingSmall
        delegate: screen._linePrefab
    }

    // The bottom shelf: the coin pack that brings stickers and the season pass's banner.
    Row {
        id: shelf
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: 150
        spacing: Theme.spacingSmall
        Item {
            width: 150; height: parent.height
            Rectangle {
                id: packSpinner
                objectName: "_spinner"
                visible: false
                anchors.centerIn: parent
                width: 44; height: 44; radius: 22
                color: "transparent"
                border { color: Theme.accent; width: 4 }
                RotationAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: packSpinner.visible }
            }
            Card {
                objectName: "_bankPack"
                property var components: ["AlbumBankPack"]
                visible: false
                anchors.fill: parent
                color: Theme.panel
                Repeater {
                    model: 1
                    Rectangle {
                        objectName: "_badge" + index
                        visible: false
                        anchors { left: parent.left; top: parent.top; margins: 6 }
                        width: badgeText.implicitWidth + 14; height: 22; radius: 11
                        color: Theme.accent
                        Text { id: badgeText; objectName: "badgeText"; anchors.centerIn: parent; color: "white"
                               font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
                    }
                }
                Image { objectName: "_packIcon"; x: 10; y: 28; width: 44; height: 44 }
                VImage { objectName: "_coinsIcon"; property var components: ["Image"]; anchors.centerIn: parent; width: 10; height: 10 }
                StruckText { objectName: "_prevCountText"; visible: false; x: 58; y: 26; color: Theme.textOnLightDim
                       font { family: Theme.fontFamily; pixelSize: 12 } }
                Text { objectName: "_countText"; x: 58; y: 40; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Text { objectName: "_plusInfo"; visible: false; x: 58; y: 62; text: "+"; color: Theme.accent
                       font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                // The album stickers the pack's bonus brings; a tap names them.
                Rectangle {
                    objectName: "_stickerIcon"
                    property var components: ["Button", "RawPicture", "RemoteRawImage"]
                    signal clicked()
                    x: 70; y: 60; width: 30; height: 30; radius: 15
                    color: Theme.panelSoft
                    Text { anchors.centerIn: parent; text: "🃏"; font.pixelSize: 18 }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
                Text { objectName: "_stickerCount"; x: 104; y: 66; color: Theme.accent
                       font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                Text { objectName: "_moreRewardObject"; visible: false; x: 124; y: 64; text: "+🎁"; font.pixelSize: 14 }
                Rectangle {
                    objectName: "_infoButton"
                    property var components: ["Button"]
                    signal clicked()
                    visible: false
                    anchors { right: parent.right; top: parent.top; margins: 6 }
                    width: 26; height: 26; radius: 13
                    color: Theme.panelSoft
                    border { color: Theme.accent; width: 2 }
                    Image { objectName: "_infoIcon"; anchors { fill: parent; margins: 3 } }
                    Image { objectName: "_remotePackIcon"; property var components: ["RawPicture", "RemoteRawImage"]; visible: false
                            anchors { fill: parent; margins: 3 } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
                StruckText { objectName: "_oldText"; visible: false; anchors { right: parent.right; rightMargin: 8; top: parent.top; topMargin: 36 }
                       color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 12 } }
                PillButton {
                    objectName: "_buyButton"
                    width: parent.width - 16; height: 40
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                    baseColor: Theme.positive; edgeColor: Theme.positiveDark
                    Text { objectName: "_priceText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
                Rectangle {
                    objectName: "_hintPopup"
                    property var components: ["OpacityGroup", "PopupWithText"]
                    visible: false
                    width: 200; height: 56; radius: Theme.radiusSmall
                    color: Theme.panel
                    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
                    Rectangle { objectName: "_arrow"; width: 16; height: 16; rotation: 45; color: Theme.panel; x: 20; y: -8; z: -0.5 }
                    Text { objectName: "_description"; anchors { fill: parent; margins: 10 } wrapMode: Text.WordWrap
                           verticalAlignment: Text.AlignVCenter; color: Theme.textOnLight
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                }
            }
        }
        Item {
            objectName: "_vorlPassPanelPlaceholder"
            width: parent.width - 150 - parent.spacing; height: parent.height
            visible: false
            PassWidgets.VorlPassPromoPanel { objectName: "_vorlPassPanel"; width: parent.width; height: parent.height; visible: false }
            PassWidgets.VorlPassPromoPanel { objectName: "_vorlPassPanel51"; width: parent.width; height: parent.height; visible: false }
        }
    }

    // The bubble of a set's prize goods, each worn by the player's own picture and name.
    Rectangle {
        objectName: "_prizePreviewPopup"
        property var components: ["OpacityGroup", "AlbumPrizePreviewPopup"]
        visible: false
        // Room for three goods; fewer stand in its middle.
        width: 378; height: 190
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: 24; y: -11; z: -0.5 }
        Row {
            id: prizeRow
            objectName: "_container"
            anchors.centerIn: parent
            spacing: 10
        }
        property Component _itemPrefab: Component {
            Column {
                property var components: ["AlbumPrizeItemView"]
                spacing: 4
                Item {
                    width: 110; height: 110
                    Rectangle { objectName: "_rarityBg"; property var components: ["Image"]; visible: false
                                anchors.fill: parent; radius: 55; color: Theme.panelSoft }
                    Item {
                        objectName: "_icon"
                        property var components: ["PlayerIcon"]
                        anchors.fill: parent
                        Item {
                            objectName: "_rotationRoot"
                            anchors.fill: parent
                            Rectangle { id: prizeRim; anchors.fill: parent; anchors.margins: 10; radius: Theme.radiusLarge
                                        color: Theme.surfaceRaised; border { color: "white"; width: 5 } }
                            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 40 }
                            Image { objectName: "_rawImage"; property var components: ["RawPicture", "PlayerAvatar"]
                                    anchors.fill: prizeRim; anchors.margins: 6; fillMode: Image.PreserveAspectCrop }
                            Item { objectName: "_frameRoot"; anchors.fill: parent }
                            Item { objectName: "_giftRoot"; width: 32; height: 32; anchors { right: parent.right; bottom: parent.bottom } }
                            Item { objectName: "_hatRoot"; width: 60; height: 60
                                   anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -28 } }
                        }
                    }
                }
                Item {
                    objectName: "_nameField"
                    property var components: ["NameFaderTMP"]
                    width: 110; height: 26
                    clip: true
                    Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20
                            anchors.verticalCenter: parent.verticalCenter; visible: false }
                    Item {
                        objectName: "_nameContainer"
                        x: Math.max(0, (parent.width - width) / 2)
                        width: prizeName.implicitWidth; height: parent.height
                        Text { id: prizeName; objectName: "_nameText"; anchors.verticalCenter: parent.verticalCenter
                               color: Theme.textOnLight; textFormat: Text.PlainText
                               font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                    }
                    Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 20; height: 20
                            anchors.verticalCenter: parent.verticalCenter; visible: false }
                    Rectangle { objectName: "_fader"; visible: false; width: 10; height: parent.height; color: "transparent" }
                    Rectangle { objectName: "_splitter"; visible: false; width: 2; height: parent.height; color: "transparent" }
                }
            }
        }
    }

    // A pressed sticker's bubble: its set, how many the player holds and what earns it.
    Rectangle {
        objectName: "_stickerPopup"
        property var components: ["OpacityGroup", "AlbumStickerPreviewPopup"]
        visible: false
        width: 330; height: 168
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: 24; y: -11; z: -0.5 }
        Rectangle {
            id: stickerBox
            anchors { left: parent.left; top: parent.top; margins: 12 }
            width: 72; height: 72; radius: Theme.radiusSmall
            color: Theme.surfaceDim
            Text { anchors.centerIn: parent; text: "⭐"; font.pixelSize: 40 }
            Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
        Text {
            objectName: "_caption"
            anchors { left: stickerBox.right; right: parent.right; top: parent.top; margins: 12 }
            wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
        Text {
            objectName: "_nameAndCount"
            anchors { left: stickerBox.right; right: parent.right; top: parent.top; margins: 12; topMargin: 52 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
        Text {
            objectName: "_description"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }

    // What a column's action asks.
    TextBubble {
        objectName: "_actionInfoPopup"
        property var components: ["OpacityGroup", "AlbumActionInfoPopup"]
        height: 110
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
    // How a set is collected.
    TextBubble {
        objectName: "_exchangeInfoPopup"
        property var components: ["OpacityGroup", "PopupWithArrow"]
        Text {
            objectName: "_exchangeInfoPopupText"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
    // The album's rules.
    TextBubble {
        objectName: "_rulesInfoPopup"
        property var components: ["OpacityGroup", "PopupWithArrow"]
        height: 170
        Text {
            objectName: "_rulesText"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            text: "Complete the tasks above the columns to get stickers. Collect every sticker of a set and exchange it for its prize before the album ends."
        }
    }
}
