import QtQuick
import QtQuick.Layouts
import "../../Common"

// The coin bank: the balance at the top, then the coin packs in a grid of cards, each with its
// coins, a sale badge and its store price on the buy button. The cells are made from the pack
// template at run time.
AnimatedDialog {
    id: root
    property var components: ["Animator", "BankDialogView"]
    panelWidth: 480
    // The packs' area grows with its rows up to this height, then scrolls.
    property real _maxVieportHeight: 470
    panelHeight: packsBox.y + packsBox.height + 80
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Text { x: 0; y: 22; width: root.panelWidth; horizontalAlignment: Text.AlignHCenter; text: "🏦"; font.pixelSize: 56 }
    VText {
        objectName: "_titleText"
        x: 30; y: 96; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        text: "Bank"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        objectName: "_coinsPanel"
        property var components: ["CoinsPanel"]
        // Lifted over the dialogs while coins fly into it, it keeps its place there.
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        y: 146; height: 48; radius: 24
        width: balanceRow.implicitWidth + 32
        color: Theme.surfaceDim
        // The coins sale's sticker, hidden until a sale gives it a message.
        Item {
            objectName: "_saleSticker"
            property var components: ["SaleSticker"]
            visible: false
            // Beside the balance on its right, clear of it: the message over its countdown keeps a
            // Black Friday sale narrow enough for the room there.
            x: Math.min(parent.width + 8, root.panelWidth - 12 - parent.x - stickerBack.width)
            anchors.verticalCenter: parent.verticalCenter
            // No width of its own: the sticker's look animates its background's width, which a
            // width bound to it would follow frame by frame into a binding loop.
            height: stickerBack.height
            Rectangle {
                id: stickerBack
                objectName: "_background"
                property var components: ["Image"]
                height: Math.max(30, stickerColumn.implicitHeight + 8); radius: 15
                width: stickerColumn.implicitWidth + 20
                color: "#ff8c28"
                Column {
                    id: stickerColumn
                    anchors.centerIn: parent
                    Text { objectName: "_stickerText"; anchors.horizontalCenter: parent.horizontalCenter; textFormat: Text.PlainText; color: "white"
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    Item {
                        objectName: "_timer"
                        property var components: ["Timer"]
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: timerLabel.implicitWidth; height: timerLabel.implicitHeight
                        Text { id: timerLabel; objectName: "_text"; textFormat: Text.PlainText; color: "white"
                               font { family: Theme.fontFamily; pixelSize: 14 } }
                    }
                }
                Text { objectName: "_animatedText1"; visible: false; anchors.centerIn: parent; textFormat: Text.PlainText
                       color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                Text { objectName: "_animatedText2"; visible: false; anchors.centerIn: parent; textFormat: Text.PlainText
                       color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            }
        }
        Row {
            id: balanceRow
            anchors.centerIn: parent
            spacing: 8
            VImage {
                objectName: "_coinsTarget"
                property var components: ["Image", "FlyingItemsTarget"]
                // The coins that fly count this counter up.
                property string itemsType: "coins"
                width: 26; height: 26
                anchors.verticalCenter: parent.verticalCenter
                emoji: "🪙"
            }
            Text {
                objectName: "_valueText"
                text: "0"
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    Rectangle {
        id: packsBox
        x: 20; y: 210; width: root.panelWidth - 40; height: packsArea.height + 24
        radius: Theme.radiusMedium
        color: Theme.panelSoft
        // Its height is set from the rows it shows, never above the root's largest height.
        Flickable {
            id: packsArea
            objectName: "_viewport"
            x: 12; y: 12; width: parent.width - 24; height: root._maxVieportHeight
            clip: true
            contentHeight: content.height
            Column {
                id: content
                spacing: 12
                // The triple offer's banner while it runs; a tap opens the offer.
                Rectangle {
                    id: offerBanner
                    objectName: "_datingRoutesTripleOfferBanner"
                    property var components: ["Button"]
                    signal clicked()
                    visible: false
                    width: grid.width; height: 84; radius: Theme.radiusMedium; color: "#ffd27a"
                    MouseArea { anchors.fill: parent; onClicked: offerBanner.clicked() }
                    Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "🎁"; font.pixelSize: 40 }
                    // The offer's picture at the banner's end, clear of its words.
                    Image { objectName: "_remoteRawImage"; property var components: ["RawPicture", "RemoteRawImage"]
                            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 6 }
                            width: parent.width * 0.3; fillMode: Image.PreserveAspectFit }
                    VText { anchors { left: parent.left; leftMargin: 76; verticalCenter: parent.verticalCenter }
                            text: "Special offer"; color: "#7a2c00"; font { pixelSize: Theme.fontBody; bold: true } }
                }
                // The web shop's place, while the landing page is on.
                Card {
                    objectName: "_landingPagePlaceholder"
                    visible: false
                    width: grid.width; height: 64
                    color: Theme.panel; radius: Theme.radiusMedium
                    Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "🌐"; font.pixelSize: 30 }
                    VText { anchors { left: parent.left; leftMargin: 64; verticalCenter: parent.verticalCenter }
                            text: "More coins on the web"; font { pixelSize: Theme.fontBody; bold: true } }
                }
                // The offer widget of now or the magic boxes' teaser; its height, with the gap
                // under it, counts in the packs' area.
                Column {
                    objectName: "_widgetArea"
                    spacing: 12
                    Layout.preferredHeight: visibleChildren.length > 0 ? height + content.spacing : 0
                    // The offer widgets above the packs; each view's item names the kinds it shows.
                    BankOfferWidgets { objectName: "_bankWidget"; cardWidth: grid.width }
                    // The magic boxes' teaser, shown when no widget kind is set.
                    Card {
                        objectName: "_bankWidgetView"
                        property var components: ["BankWidgetView"]
                        visible: false
                        width: grid.width; height: 64
                        color: Theme.panel; radius: Theme.radiusMedium
                        Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "🎁"; font.pixelSize: 32 }
                        WidgetTimer { x: 64; anchors.verticalCenter: parent.verticalCenter }
                        Rectangle {
                            objectName: "_detailsButton"
                            property var components: ["Button"]
                            anchors { right: parent.right; rightMargin: 44; verticalCenter: parent.verticalCenter }
                            width: 120; height: 40; radius: 20; color: Theme.accent
                            Text { anchors.centerIn: parent; text: "More"; color: "white"; font { family: Theme.fontFamily; bold: true } }
                        }
                        // Puts the teaser away for this showing of the bank.
                        Rectangle {
                            objectName: "_closeWidgetButton"
                            property var components: ["Button"]
                            signal clicked()
                            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                            width: 28; height: 28; radius: 14; color: Theme.panelSoft
                            Text { anchors.centerIn: parent; text: "✕"; color: Theme.textOnLightDim; font.pixelSize: 14 }
                            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        }
                    }
                }
                // Coins for a video, shown while the bank's ad point is on.
                Card {
                    objectName: "_adsPanel"
                    visible: false
                    width: grid.width; height: 76
                    implicitHeight: height + content.spacing
                    color: Theme.panel; radius: Theme.radiusMedium
                    Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "🎬"; font.pixelSize: 32 }
                    Rectangle {
                        objectName: "_adsRewardButton"
                        property var components: ["Button", "OpacityGroup", "AdsRewardButton"]
                        signal clicked()
                        visible: false
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        width: 240; height: 52; radius: 26
                        color: Theme.positive
                        Row {
                            anchors.centerIn: parent
                            spacing: 8
                            Image { objectName: "_image"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                objectName: "_label"
                                anchors.verticalCenter: parent.verticalCenter
                                color: "white"
                                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Item {
                        objectName: "_adsPack"
                        property var components: ["AdsPack"]
                        visible: false
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        width: 240; height: 52
                        Text {
                            anchors { right: coinsText.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
                            text: "🪙"; font.pixelSize: 26
                        }
                        Text {
                            id: coinsText
                            objectName: "_coinsText"
                            anchors { right: packButton.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
                            color: Theme.textOnLight
                            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                        }
                        PillButton {
                            id: packButton
                            objectName: "_button"
                            width: 140; height: 48
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            baseColor: Theme.accent
                            text: "▶ Watch"
                        }
                    }
                }
                // The season pass's promotion in the adverts' place, with its own video entry.
                Card {
                    objectName: "_vorlPassPromoAdsPanel"
                    visible: false
                    width: grid.width; height: 132
                    implicitHeight: height + content.spacing
                    color: Theme.panel; radius: Theme.radiusMedium
                    Text { x: 16; y: 14; text: "🎟️"; font.pixelSize: 32 }
                    Rectangle {
                        objectName: "_vorlPassPromoButton"
                        property var components: ["Button"]
                        signal clicked()
                        x: 64; y: 10; width: parent.width - 76; height: 48; radius: 24
                        color: Theme.accent
                        Text {
                            objectName: "_vorlPassPromoText"
                            anchors.centerIn: parent
                            width: parent.width - 20
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            textFormat: Text.StyledText
                            color: "white"
                            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
                        }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Rectangle {
                        objectName: "_vorlPassAdsRewardButton"
                        property var components: ["Button", "OpacityGroup", "AdsRewardButton"]
                        signal clicked()
                        visible: false
                        anchors { right: parent.right; rightMargin: 12; bottom: parent.bottom; bottomMargin: 10 }
                        width: 240; height: 52; radius: 26
                        color: Theme.positive
                        Row {
                            anchors.centerIn: parent
                            spacing: 8
                            Image { objectName: "_image"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                objectName: "_label"
                                anchors.verticalCenter: parent.verticalCenter
                                color: "white"
                                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                    Item {
                        objectName: "_vorlPassAdsPack"
                        property var components: ["AdsPack"]
                        visible: false
                        anchors { right: parent.right; rightMargin: 12; bottom: parent.bottom; bottomMargin: 10 }
                        width: 240; height: 52
                        Text {
                            anchors { right: passCoins.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
                            text: "🪙"; font.pixelSize: 26
                        }
                        Text {
                            id: passCoins
                            objectName: "_coinsText"
                            anchors { right: passPackButton.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
                            color: Theme.textOnLight
                            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                        }
                        PillButton {
                            id: passPackButton
                            objectName: "_button"
                            width: 140; height: 48
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            baseColor: Theme.accent
                            text: "▶ Watch"
                        }
                    }
                }
                Grid {
                    id: grid
                    objectName: "_packsContainer"
                    columns: 3
                    spacing: 12
                    property real cellWidth: 130
                    property real cellHeight: 208
                }
            }
        }
    }
    VText {
        objectName: "_statusText"
        visible: false
        x: 30; y: packsBox.y + packsBox.height + 12; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.textOnLightDim
        font.pixelSize: Theme.fontSmall
    }

    property Component _packTemplate: Component {
        Card {
            property var components: ["BankPack"]
            width: 130; height: 208
            radius: Theme.radiusMedium
            color: Theme.panel
            // Up to two badges at the top, one under the other: profitable, popular, points, bonus.
            Column {
                id: badges
                anchors { left: parent.left; top: parent.top; margins: 6 }
                spacing: 2
                z: 2
                Repeater {
                    model: 2
                    Rectangle {
                        objectName: "_badge" + index
                        visible: false
                        width: Math.min(badgeText.implicitWidth + 14, 118); height: 20; radius: 10
                        color: Theme.accent
                        Text {
                            id: badgeText
                            objectName: "badgeText"
                            anchors.centerIn: parent
                            color: "white"
                            font { family: Theme.fontFamily; pixelSize: 12; bold: true }
                        }
                    }
                }
            }
            // Under the badges, never behind them: the picture gives up height as they stack.
            Image {
                objectName: "_packIcon"
                y: Math.max(26, badges.y + badges.height + 2); height: 86 - y; width: height
                anchors.horizontalCenter: parent.horizontalCenter
            }
            // Where the bought coins start their flight.
            VImage {
                objectName: "_coinsIcon"
                property var components: ["Image"]
                anchors.centerIn: parent
                width: 10; height: 10
            }
            StruckText {
                objectName: "_prevCountText"
                visible: false
                y: 86; width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnLightDim
                font { family: Theme.fontFamily; pixelSize: 15 }
            }
            Row {
                y: 102
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                Text {
                    objectName: "_countText"
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                }
                Text {
                    objectName: "_plusInfo"
                    visible: false
                    anchors.verticalCenter: parent.verticalCenter
                    text: "+"
                    color: Theme.accent
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                Rectangle {
                    objectName: "_infoButton"
                    property var components: ["Button"]
                    signal clicked()
                    visible: false
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30; height: 30; radius: 15
                    color: Theme.panelSoft
                    border { color: Theme.accent; width: 2 }
                    Image { objectName: "_infoIcon"; anchors { fill: parent; margins: 3 } }
                    Image {
                        objectName: "_remotePackIcon"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        visible: false
                        anchors { fill: parent; margins: 3 }
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
            StruckText {
                objectName: "_oldText"
                visible: false
                y: 140; width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnLightDim
                font { family: Theme.fontFamily; pixelSize: 14 }
            }
            PillButton {
                objectName: "_buyButton"
                width: parent.width - 20; height: 44
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                baseColor: Theme.positive; edgeColor: Theme.positiveDark
                Text {
                    objectName: "_priceText"
                    anchors.centerIn: parent; anchors.verticalCenterOffset: -2
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
            }
        }
    }

    // The bonus popup the cells share: rows of three bonus products under the pressed cell.
    Rectangle {
        objectName: "_bankPopup"
        property var components: ["BankPopupBonusTMP"]
        visible: false
        z: 5
        width: 300; height: 120
        radius: Theme.radiusMedium
        color: Theme.panel
        border { color: Theme.accent; width: 2 }
        Text {
            objectName: "_infoPopupArrow"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -6 }
            text: "▲"
            color: Theme.accent
            font.pixelSize: 18
        }
        Column {
            objectName: "_infoPopup"
            anchors { fill: parent; margins: 12 }
            spacing: 8
        }
        property Component _popupLineWidget: Component {
            Row { width: 276; height: 56; spacing: 8 }
        }
        property Component _popupElementWidget: Component {
            Column {
                property var components: ["BankPopupBonusWidgetTMP"]
                width: 86; height: 56
                Image {
                    objectName: "_icon"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    width: 30; height: 30
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Text {
                    objectName: "_count"
                    width: parent.width; horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: 13; bold: true }
                }
                Text {
                    objectName: "_name"
                    width: parent.width; horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.textOnLightDim
                    font { family: Theme.fontFamily; pixelSize: 11 }
                }
            }
        }
        property Component _popupElementWidgetLong: Component {
            Row {
                property var components: ["BankPopupBonusWidgetTMP"]
                width: 276; height: 56; spacing: 10
                Image {
                    objectName: "_icon"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    width: 40; height: 40
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "_name"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
                Text {
                    objectName: "_count"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.accent
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
            }
        }
    }
}
