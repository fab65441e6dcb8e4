import QtQuick
import Qt.labs.qmlmodels
import "../../Common"

// The gift shop: a sheet over the lower part of the screen with the gift groups and their gifts,
// the collections tab, the free-gift panel of a short shop, the receivers of a room-wide shop
// and the ×N selector.
Item {
    id: shop
    property var components: ["GiftsAndCollectionsShopView", "SimpleGiftAnimator"]

    // One collection card: the receiver wearing the reward, the progress, the next gift with its
    // price and points, and the ways to give it.
    component CollectionCard: Rectangle {
        property var components: ["OpacityGroup", "CollectionItemView"]
        width: 512; height: 132; radius: Theme.radiusMedium
        color: Theme.surface
        Rectangle {
            objectName: "_collectionImageButton"
            property var components: ["Button"]
            signal clicked()
            x: 8; y: 8; width: 116; height: 116; radius: Theme.radiusSmall; color: Theme.surfaceRaised
            Image { objectName: "_rarityBg"; property var components: ["Image"]; anchors.fill: parent; opacity: 0.6 }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 40 }
            PlayerIcon { objectName: "_playerIcon"; anchors.centerIn: parent; width: 104; height: 104 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Column {
            x: 134; y: 12; spacing: 4; width: 200
            Text { objectName: "_nameCaption"; width: parent.width; elide: Text.ElideRight; text: ""; color: "white"
                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Text { objectName: "_collectedHeadCaption"; width: parent.width; elide: Text.ElideRight; text: ""
                   color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 15 } }
            Text { objectName: "_collectedShortCaption"; text: ""; color: Theme.textOnDarkDim
                   font { family: Theme.fontFamily; pixelSize: 15 } }
            Text { objectName: "_pointsCaption"; text: ""; color: Theme.accent
                   font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
        }
        // The next gift to give.
        Item {
            x: 330; y: 34; width: 56; height: 56
            Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 34 }
            Image {
                objectName: "_image"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }
        Column {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 8
            Rectangle {
                objectName: "_buyOneButton"
                property var components: ["Button"]
                signal clicked()
                width: 108; height: 48; radius: 24; color: Theme.positive
                opacity: enabled ? 1 : 0.5
                Row {
                    anchors.centerIn: parent; spacing: 4
                    Text { text: "🪙"; font.pixelSize: 16 }
                    Text { objectName: "_costCaption"; text: ""; color: "white"
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "_buyButton"
                property var components: ["Button"]
                signal clicked()
                width: 108; height: 40; radius: 20; color: Theme.accent
                opacity: enabled ? 1 : 0.5
                Text { anchors.centerIn: parent; text: "More…"; color: "white"
                       font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
    // The buy-N tutorial: a shadow over the shop and the finger on the cell it lifts above it.
    property Component _buyNGiftsTutorial: Component {
        Item {
            property var components: ["BuyNGiftsTutorial"]
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: "#99140626" }
            Text {
                objectName: "_fingerRect"
                width: 48; height: 48
                text: "👆"
                font.pixelSize: 44
            }
        }
    }
    width: 540; height: 960

    // Behind the sheet: a tap outside closes the shop.
    Rectangle {
        objectName: "_closeBack"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        color: "#55140626"
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    Rectangle {
        objectName: "_panel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 600
        radius: Theme.radiusLarge
        color: Theme.surfaceDim
        // Swallows taps so they do not reach the close-back.
        MouseArea { anchors.fill: parent }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 40; color: parent.color }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            width: 60; height: 6; radius: 3; color: "#55ffffff"
        }

        // Header: the two tabs, who receives, close.
        Row {
            id: header
            objectName: "_tabs"
            x: 16; y: 24; spacing: 8
            Rectangle {
                objectName: "_giftsTabButton"
                property var components: ["Button"]
                signal clicked()
                width: 150; height: 48; radius: 24
                color: enabled ? Theme.surface : Theme.accent
                Text { anchors.centerIn: parent; text: "🎁 Gifts"; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "_collectionsButton"
                property var components: ["Button"]
                signal clicked()
                width: 190; height: 48; radius: 24
                color: enabled ? Theme.surface : Theme.accent
                Text { anchors.centerIn: parent; text: "🧩 Collections"; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        CloseButton {
            objectName: "_closeButton"
            glyphColor: "white"
            anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: 26 }
        }
        Text {
            objectName: "_receiverText"
            anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 82 }
            width: 300; elide: Text.ElideRight
            text: ""
            color: Theme.textOnDarkDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
        // ×N: how many of a gift one press sends.
        // Shows how to send several of one gift at once.
        Rectangle {
            objectName: "_buyNGiftsTutorialButton"
            property var components: ["Button"]
            signal clicked()
            visible: false
            anchors { right: selectorRow.left; rightMargin: 8; verticalCenter: selectorRow.verticalCenter }
            width: 34; height: 34; radius: 17
            color: Theme.surface
            Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Row {
            id: selectorRow
            objectName: "_multipleSelectorGiftsPanel"
            property var components: ["MultipleSelectorGiftsPanel"]
            anchors { right: parent.right; rightMargin: 16; top: parent.top; topMargin: 76 }
            spacing: 6
            Repeater {
                model: 3
                Rectangle {
                    objectName: "_selector" + index
                    property var components: ["Button"]
                    signal clicked()
                    width: 58; height: 34; radius: 17
                    color: enabled ? Theme.surface : Theme.gold
                    Text { objectName: "_selectorText" + index; anchors.centerIn: parent; text: "×1"
                           color: parent.enabled ? "white" : Theme.textOnLight
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }

        // The full form: gift groups, or the collections tab.
        Item {
            objectName: "_giftAndCollectionPanel"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 120; bottom: parent.bottom }
            Item {
                objectName: "_giftsPage"
                anchors.fill: parent
                // One page per gift group, lines of four gifts, the groups' tabs above.
                Item {
                    id: groups
                    objectName: "_giftsGroupsScroll"
                    property var components: ["GiftsGroupsWidget"]
                    anchors.fill: parent
                    Flickable {
                        objectName: "_tabsScroll"
                        x: 12; width: parent.width - 24; height: 44
                        contentWidth: groupTabs.width
                        flickableDirection: Flickable.HorizontalFlick
                        clip: true
                        Row { id: groupTabs; objectName: "_tabsPanel"; spacing: 6 }
                    }
                    Flickable {
                        id: groupPager
                        objectName: "_pager"
                        property var components: ["HorizontalPager"]
                        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 54; bottom: parent.bottom }
                        clip: true
                        flickableDirection: Flickable.HorizontalFlick
                        contentWidth: width
                        contentHeight: height
                    }
                    Item { objectName: "_disabledContainer"; visible: false }
                    property Component _listScrollPrefab: Component {
                        Item {
                            property var components: ["GiftsScrollList"]
                            width: groupPager.width; height: groupPager.height
                            ListView {
                                objectName: "_scroller"
                                property var components: ["VerticalScrollerOsaAdapter"]
                                property string elementTemplates: "GiftsItemsLine,GiftsGroupCaption"
                                anchors.fill: parent
                                clip: true
                                reuseItems: true
                                cacheBuffer: 0
                                spacing: 10
                                delegate: DelegateChooser {
                                    role: "kind"
                                    DelegateChoice {
                                        roleValue: "GiftsItemsLine"
                                        VListItem {
                                            property var components: ["GiftsItemsLineView"]
                                            width: ListView.view ? ListView.view.width : 0
                                            height: 150
                                            Row {
                                                x: 14; spacing: 10
                                                GiftCell { objectName: "_icon0" }
                                                GiftCell { objectName: "_icon1" }
                                                GiftCell { objectName: "_icon2" }
                                                GiftCell { objectName: "_icon3" }
                                            }
                                        }
                                    }
                                    DelegateChoice {
                                        roleValue: "GiftsGroupCaption"
                                        VListItem {
                                            property var components: ["GiftsGroupCaptionView"]
                                            width: ListView.view ? ListView.view.width : 0
                                            height: 40
                                            Text { objectName: "_text"; x: 16; anchors.verticalCenter: parent.verticalCenter; text: ""; color: "white"
                                                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                                            Rectangle {
                                                objectName: "_helpButton"
                                                property var components: ["Button"]
                                                signal clicked()
                                                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                                                width: 30; height: 30; radius: 15; color: "#33ffffff"
                                                Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
                                                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    property Component _tabPrefab: Component {
                        Rectangle {
                            property var components: ["Button", "AnimatedTabButton"]
                            signal clicked()
                            width: tabText.implicitWidth + 32; height: 40; radius: 20
                            color: enabled ? Theme.surface : Theme.surfaceRaised
                            border { color: enabled ? "transparent" : Theme.gold; width: 2 }
                            Text { id: tabText; objectName: "_caption"; anchors.centerIn: parent; text: ""; color: "white"
                                   font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        }
                    }
                }
            }
            Item {
                objectName: "_collectionsPage"
                property var components: ["CollectionsWidget"]
                anchors.fill: parent
                visible: false
                // One page per collection group, one card per collection, the groups' tabs above.
                Flickable {
                    objectName: "_tabsScroll"
                    x: 12; width: parent.width - 24; height: 44
                    contentWidth: collectionTabs.width
                    flickableDirection: Flickable.HorizontalFlick
                    clip: true
                    Row { id: collectionTabs; objectName: "_tabsPanel"; spacing: 6 }
                }
                Flickable {
                    id: collectionPager
                    objectName: "_pager"
                    property var components: ["HorizontalPager"]
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 54; bottom: parent.bottom }
                    clip: true
                    flickableDirection: Flickable.HorizontalFlick
                    contentWidth: width
                    contentHeight: height
                }
                Item { objectName: "_disabledContainer"; visible: false }
                property Component _listScrollPrefab: Component {
                    Item {
                        property var components: ["CollectionListScroll"]
                        width: collectionPager.width; height: collectionPager.height
                        ListView {
                            objectName: "_scroller"
                            property var components: ["VerticalScrollerOsaAdapter"]
                            property string elementTemplates: "CollectionItem"
                            anchors.fill: parent
                            clip: true
                            reuseItems: true
                            cacheBuffer: 0
                            spacing: 10
                            delegate: DelegateChooser {
                                role: "kind"
                                DelegateChoice {
                                    roleValue: "CollectionItem"
                                    VListItem {
                                        property var components: ["CollectionItemViewSwitcher"]
                                        width: ListView.view ? ListView.view.width : 0
                                        height: 132
                                        CollectionCard { objectName: "_commonItem"; x: 14 }
                                    }
                                }
                            }
                        }
                    }
                }
                property Component _tabPrefab: Component {
                    Rectangle {
                        property var components: ["Button", "AnimatedTabButton"]
                        signal clicked()
                        width: colTabText.implicitWidth + 32; height: 40; radius: 20
                        color: enabled ? Theme.surface : Theme.surfaceRaised
                        border { color: enabled ? "transparent" : Theme.gold; width: 2 }
                        Text { id: colTabText; objectName: "_caption"; anchors.centerIn: parent; text: ""; color: "white"
                               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
                // The reward as the receiver would wear it.
                Rectangle {
                    objectName: "_collectionPreview"
                    property var components: ["OpacityGroup", "CollectionItemPreview"]
                    visible: false
                    width: previewRow.width + 28; height: 196; radius: Theme.radiusMedium
                    color: Theme.panel
                    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
                    Image { objectName: "_dialogBackground"; property var components: ["Image"]; anchors.fill: parent; opacity: 0.25 }
                    Rectangle {
                        objectName: "_arrow"
                        width: 22; height: 22; rotation: 45; color: Theme.panel
                        x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5
                    }
                    Row { id: previewRow; objectName: "_container"; x: 14; y: 14; spacing: 10 }
                    Rectangle {
                        objectName: "_raritySticker"
                        property var components: ["RaritySticker"]
                        visible: false
                        anchors { right: parent.right; top: parent.top; margins: 6 }
                        width: 64; height: 24; radius: 12; color: Theme.accent
                        Rectangle { objectName: "_rarityBg"; property var components: ["Image"]; anchors.fill: parent; radius: 12; color: "transparent" }
                        Text { objectName: "_rarityText"; anchors.centerIn: parent; text: ""; color: "white"
                               font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                    }
                    property Component _itemPrefab: Component {
                        Column {
                            property var components: ["CollectionItemPreviewSlot"]
                            spacing: 4
                            Item {
                                width: 120; height: 120
                                Rectangle { objectName: "_rarityBg"; property var components: ["Image"]; visible: false
                                            anchors.fill: parent; radius: 60; color: Theme.panelSoft }
                                Item {
                                    objectName: "_icon"
                                    property var components: ["PlayerIcon"]
                                    anchors.fill: parent
                                    Item {
                                        objectName: "_rotationRoot"
                                        anchors.fill: parent
                                        Rectangle { id: slotRim; anchors.fill: parent; anchors.margins: 10; radius: Theme.radiusLarge
                                                    color: Theme.surfaceRaised; border { color: "white"; width: 5 } }
                                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 44 }
                                        Image { objectName: "_rawImage"; property var components: ["RawPicture", "PlayerAvatar"]
                                                anchors.fill: slotRim; anchors.margins: 6; fillMode: Image.PreserveAspectCrop }
                                        Item { objectName: "_frameRoot"; anchors.fill: parent }
                                        Item { objectName: "_giftRoot"; width: 36; height: 36; anchors { right: parent.right; bottom: parent.bottom } }
                                        Item { objectName: "_hatRoot"; width: 64; height: 64
                                               anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -30 } }
                                    }
                                }
                            }
                            Text { objectName: "_nameField"; width: 120; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                                   text: ""; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                            Item {
                                objectName: "_levelWidget"
                                property var components: ["ShopLevelWidget"]
                                width: 120; height: 20
                                Text { objectName: "_levelText"; anchors.centerIn: parent; text: ""; color: Theme.accent
                                       font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                            }
                        }
                    }
                }
                // Ways to give a collection.
                // The point the menu hangs from; the code keeps it at the card's buy button.
                Item {
                    objectName: "_buyCollectionContextMenuPoint"
                    x: parent.width / 2; y: parent.height / 2
                    width: 0; height: 0
                    Rectangle {
                        objectName: "_buyCollectionContextMenu"
                        property var components: ["BuyCollectionContextMenu", "Animator"]
                        property var params: ({})
                        // Fades in when shown.
                        visible: false
                        opacity: params.visible ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: 200 } }
                        anchors { bottom: parent.top; horizontalCenter: parent.horizontalCenter }
                        width: 360; height: menuColumn.height + 28; radius: Theme.radiusMedium
                        color: Theme.panel
                        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
                        Column {
                            id: menuColumn
                            x: 14; y: 14; spacing: 8
                            Repeater {
                                model: [["_remaining", "Rest of the level"], ["_buy3", "3 levels"], ["_buy5", "5 levels"], ["_buyAll", "All levels"]]
                                Rectangle {
                                    objectName: modelData[0] + "Item"
                                    property var components: ["Button"]
                                    signal clicked()
                                    width: 332; height: 52; radius: 26
                                    color: Theme.panelSoft
                                    Text { x: 18; anchors.verticalCenter: parent.verticalCenter; text: modelData[1]; color: Theme.textOnLight
                                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                                    Text { objectName: modelData[0] + "Points"; x: 160; anchors.verticalCenter: parent.verticalCenter
                                           text: ""; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                                    Text { objectName: modelData[0] + "Cost"; anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
                                           text: ""; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                                }
                            }
                        }
                    }
                }
            }
        }

        // The short form: a few gifts, often free.
        Column {
            objectName: "_freeGiftPanel"
            property var components: ["FreeGiftPanel"]
            property Component _giftPrefab: shop._giftItemTemplate
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 112 }
            spacing: 10
            visible: false
            Text {
                objectName: "_title"
                x: 20; width: parent.width - 40
                wrapMode: Text.Wrap
                text: ""; color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            Text {
                objectName: "_description"
                x: 20; width: parent.width - 40
                wrapMode: Text.Wrap
                visible: text.length > 0
                text: ""; color: Theme.textOnDarkDim
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
            Row {
                objectName: "_freeGiftPlaceholder"
                x: 14; spacing: 10
                topPadding: 6; bottomPadding: 30
            }
            Flickable {
                objectName: "_freeGiftPlaceholderMultiline"
                property var components: ["ScrollPane"]
                x: 14; width: parent.width - 28; height: 330
                contentHeight: multilineContent.height + 16
                clip: true
                visible: false
                Flow { id: multilineContent; objectName: "_freeGiftPlaceholderContent"; width: parent.width; spacing: 10 }
            }
            // Only the league congratulation has it.
            Rectangle {
                objectName: "_additionalInfoPanel"
                visible: false
                x: 20; width: parent.width - 40; height: 64; radius: Theme.radiusMedium
                color: Theme.surface
                Text { anchors.centerIn: parent; text: "🏆 🎉 🏆"; font.pixelSize: 32 }
            }
        }

        // The receivers of a room-wide shop: everybody, men, women.
        Rectangle {
            objectName: "_multipleGiftsPanel"
            property var components: ["MultipleGiftsPanel"]
            anchors { left: parent.left; right: parent.right; leftMargin: 10; rightMargin: 10; bottom: parent.top; bottomMargin: 10 }
            height: 250; radius: Theme.radiusLarge
            color: Theme.surfaceDim
            visible: false
            Row {
                x: 12; y: 10; spacing: 8
                Repeater {
                    model: [["_allTab", "👥"], ["_maleTab", "👨"], ["_femaleTab", "👩"]]
                    Rectangle {
                        objectName: modelData[0]
                        property var components: ["Button"]
                        signal clicked()
                        width: 72; height: 40; radius: 20
                        color: enabled ? Theme.surface : Theme.accent
                        Text { anchors.centerIn: parent; text: modelData[1]; font.pixelSize: 22 }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
            }
            Flickable {
                id: receiversPager
                objectName: "_horizontalPager"
                property var components: ["HorizontalPager"]
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 58; bottom: parent.bottom; bottomMargin: 8 }
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                contentWidth: width * 3
                contentHeight: height
                Repeater {
                    model: ["_allPlayersScroll", "_malePlayersScroll", "_femalePlayersScroll"]
                    Item {
                        objectName: "page" + index
                        x: index * receiversPager.width
                        width: receiversPager.width; height: receiversPager.height
                        Flickable {
                            objectName: modelData
                            property var components: ["ScrollPane"]
                            anchors.fill: parent
                            flickableDirection: Flickable.VerticalFlick
                            contentHeight: cards.height
                            clip: true
                            Flow { id: cards; objectName: modelData + "Content"; x: 12; width: parent.width - 24; spacing: 8 }
                        }
                    }
                }
            }
            Item { objectName: "_playerWidgetPool"; visible: false }
            Rectangle {
                objectName: "_tutorialBlocker"
                visible: false
                anchors.fill: parent; radius: parent.radius
                color: "#88140626"
                MouseArea { anchors.fill: parent }
            }
            property Component _playerWidget: Component {
                Column {
                    property var components: ["MultipleGiftsPanelWidget"]
                    width: 80; spacing: 2
                    Rectangle {
                        objectName: "giftTarget"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 60; height: 60; radius: 16; color: Theme.surfaceRaised
                        clip: true
                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 32 }
                        Image {
                            objectName: "_avatar"
                            property var components: ["RawPicture", "PlayerAvatar"]
                            anchors { fill: parent; margins: 3 }
                            fillMode: Image.PreserveAspectCrop
                        }
                    }
                    Text { objectName: "_userName"; width: 80; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                           text: ""; color: "white"; font { family: Theme.fontFamily; pixelSize: 14 } }
                }
            }
        }

        // The buy-N menu of a pressed gift, beside it.
        Item {
            objectName: "_buyNGiftsMenu"
            property var components: ["BuyNGiftsMenu"]
            visible: false
            anchors.fill: parent
            Rectangle {
                objectName: "_backBtn"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent; radius: Theme.radiusLarge
                color: "#66140626"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            // Placed at the gift's side edge by its pivot; the box grows from its middle.
            Item {
                objectName: "_menuRect"
                property var components: ["Animator"]
                property QtObject params: null
                width: 252; height: 0
                opacity: params && params.visible ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    height: slots.height + 24; radius: Theme.radiusMedium
                    color: Theme.panel
                    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
                    Column { id: slots; objectName: "_slots"; x: 12; y: 12; spacing: 8 }
                    Text {
                        objectName: "_handImage"
                        visible: false
                        anchors { right: parent.right; rightMargin: -8; bottom: parent.bottom; bottomMargin: -18 }
                        text: "👆"; font.pixelSize: 40
                        Item {
                            objectName: "_handAnimator"
                            property var components: ["Animator"]
                            property QtObject params: null
                        }
                    }
                }
                // Points at the gift: drawn on the menu's right edge, mirrored for the left one.
                Item {
                    objectName: "_arrowIcon"
                    width: 12; height: 24
                    Rectangle {
                        x: 6 - width / 2; anchors.verticalCenter: parent.verticalCenter
                        width: 16; height: 16; rotation: 45; color: Theme.panel
                    }
                }
            }
            property Component _slotPrefab: Component {
                Rectangle {
                    property var components: ["NGiftsSlot"]
                    width: 228; height: 52; radius: 26
                    color: Theme.panelSoft
                    Text { objectName: "_pointsIcon"; x: 14; anchors.verticalCenter: parent.verticalCenter; text: "❤"
                           font.pixelSize: 18 }
                    Text { objectName: "_pointsTxt"; x: 40; anchors.verticalCenter: parent.verticalCenter; text: ""
                           color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    Rectangle {
                        objectName: "_buyButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                        width: 140; height: 42; radius: 21; color: Theme.positive
                        Column {
                            anchors.centerIn: parent
                            Text { objectName: "_buyButtonTxt"; anchors.horizontalCenter: parent.horizontalCenter; text: ""
                                   color: "white"; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter; spacing: 3
                                Text { text: "🪙"; font.pixelSize: 12 }
                                Text { objectName: "_giftsCost"; text: ""; color: "white"
                                       font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
            }
        }
    }

    property Component _giftItemTemplate: Component { GiftCell {} }
    // The help bubble of the gift groups' captions.
    Rectangle {
        objectName: "_hint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 300; height: 100
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
    // The tutorial's text over the shop; the tutorial places it.
    Rectangle {
        objectName: "_hintWithText"
        property var components: ["HintWithText"]
        visible: false
        z: 8
        x: (shop.width - width) / 2; y: shop.height - 660
        width: 320; height: 64; radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text { objectName: "_text"; anchors.centerIn: parent; width: parent.width - 32; color: Theme.textOnLight
               horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Rectangle { x: parent.width / 2 - 9; y: parent.height - 9; width: 18; height: 18; rotation: 45; color: Theme.panel; z: -0.5 }
    }
}
