import QtQuick
import "../../Common"
import "../../Widgets/hdpi"

// The inventory: the own card, one strip per bag of goods and the effects panel; a good's popup
// opens beside it.
Rectangle {
    id: screen
    property var components: ["InventoryScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    // One cell of a strip.
    component GoodCell: Rectangle {
        property var components: ["ExpiredGoodView"]
        width: 108; height: 124
        radius: Theme.radiusMedium
        color: Theme.surfaceRaised
        Rectangle { objectName: "_rarityBg"; property var components: ["Image"]; anchors { fill: parent; margins: 3 }
                    radius: Theme.radiusMedium - 3; color: "transparent"; border { width: 2; color: "#33ffffff" } }
        Text { objectName: "_emojiText"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 }
               text: "🎁"; font.pixelSize: 44 }
        Image { objectName: "_goodIconImage"; property var components: ["RawPicture", "RemoteRawImage"]
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                width: 76; height: 76; fillMode: Image.PreserveAspectFit }
        Rectangle { objectName: "_sampleImage"; property var components: ["Image"]; visible: false
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
                    width: 80; height: 44; radius: 18; color: "white" }
        VText { objectName: "_sampleText"; visible: false; width: parent.width - 12
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; color: Theme.gold
                font { pixelSize: Theme.fontBody; bold: true } }
        VText { objectName: "_levelText"; visible: false; anchors { left: parent.left; leftMargin: 10; bottom: parent.bottom; bottomMargin: 8 }
                color: Theme.gold; font { pixelSize: Theme.fontSmall; bold: true } }
        VText { objectName: "_timerText"; visible: false; anchors { right: parent.right; rightMargin: 10; bottom: parent.bottom; bottomMargin: 8 }
                color: Theme.textOnDarkDim; font.pixelSize: 15 }
        Rectangle { objectName: "_newItemContainerObject"; visible: false; width: 46; height: 24; radius: 12; color: Theme.accent
                    anchors { left: parent.left; top: parent.top; margins: 6 }
                    Text { anchors.centerIn: parent; text: "NEW"; color: "white"; font { family: Theme.fontFamily; pixelSize: 13; bold: true } } }
        Rectangle { objectName: "_lockedItemContainerObject"; visible: false; anchors.fill: parent; radius: parent.radius; color: "#88140626"
                    Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 40 } }
        Rectangle { objectName: "_selectedCheckmark"; visible: false; width: 34; height: 34; radius: 17; color: Theme.positive
                    anchors { right: parent.right; top: parent.top; margins: 6 }
                    Text { anchors.centerIn: parent; text: "✓"; color: "white"; font { pixelSize: 22; bold: true } } }
        Item {
            objectName: "_button"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    // One strip: its title, its cells, the empty placeholder and, for the optional kinds, the
    // cell that stands for wearing none.
    // A strip of one bag; each strip names the class of its kind.
    component GoodsStrip: Column {
        property alias title: titleText.text
        property var components: ["ExpiredGoodsWidget"]
        property Component _itemPrefab: Component { GoodCell {} }
        // The empty cell's class: the name colours' shows the own name.
        property var emptyItemComponents: ["EmptyItemGoodView"]
        width: parent ? parent.width : 0
        spacing: Theme.spacingSmall
        VText { id: titleText; objectName: "_titleText"; color: Theme.textOnDark; font { pixelSize: Theme.fontBody; bold: true } }
        Rectangle {
            objectName: "_emptyPlaceholder"
            property var components: ["ExpiredGoodsEmptyPlaceholder"]
            visible: false
            width: parent.width; height: 96; radius: Theme.radiusMedium; color: Theme.surfaceDim
            VText { objectName: "_text"; anchors { fill: parent; margins: 12 } wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter; color: Theme.textOnDarkDim; font.pixelSize: Theme.fontSmall }
            Item { objectName: "_placeholderButton"; property var components: ["Button"]; signal clicked(); anchors.fill: parent
                   MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
        }
        Flickable {
            width: parent.width; height: 124
            contentWidth: stripRow.width
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            Row {
                id: stripRow
                spacing: 12
                Rectangle {
                    objectName: "_emptyItem"
                    property var components: emptyItemComponents
                    visible: false
                    width: 108; height: 124; radius: Theme.radiusMedium; color: Theme.surfaceDim
                    border { width: 2; color: "#44ffffff" }
                    Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 } text: "⊘"
                           color: Theme.textOnDarkDim; font.pixelSize: 42 }
                    VText { objectName: "_nameWithColor"; width: parent.width - 12; elide: Text.ElideRight
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                            horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDark; font.pixelSize: Theme.fontSmall }
                    Rectangle { objectName: "_selectedCheckmark"; visible: false; width: 34; height: 34; radius: 17; color: Theme.positive
                                anchors { right: parent.right; top: parent.top; margins: 6 }
                                Text { anchors.centerIn: parent; text: "✓"; color: "white"; font { pixelSize: 22; bold: true } } }
                    Item { objectName: "_button"; property var components: ["Button"]; signal clicked(); anchors.fill: parent
                           MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
                }
                Row { objectName: "_contentTransform"; spacing: 12 }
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
        text: "Inventory"
        color: Theme.textOnDark
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }

    // The own card.
    Card {
        id: card
        anchors { left: parent.left; right: parent.right; top: back.bottom; margins: Theme.spacing }
        height: 120
        Item {
            objectName: "_playerIcon"
            property var components: ["PlayerAvatarWithBadge"]
            width: 92; height: 92
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            Rectangle { anchors.fill: parent; radius: 46; color: Theme.surfaceDim
                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 48 } }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                    anchors { fill: parent; margins: 4 } fillMode: Image.PreserveAspectCrop }
            Image { objectName: "_badge"; property var components: ["Image"]; width: 38; height: 38
                    anchors { right: parent.right; bottom: parent.bottom; margins: -4 } }
        }
        VText {
            objectName: "_nameText"
            anchors { left: parent.left; leftMargin: 124; right: retroSpace.left; rightMargin: 14; verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            color: Theme.textOnDark
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        // The room the retro store's button takes beside the name, only while the store is on.
        Item {
            id: retroSpace
            objectName: "_retroStoreOffsetComponent"
            visible: false
            width: visible ? 80 : 0
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        }
        Rectangle {
            id: retroButton
            objectName: "_retroStoreButton"
            property var components: ["Button"]
            signal clicked()
            visible: false
            width: 64; height: 64; radius: 32
            color: Theme.gold
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            Text { anchors.centerIn: parent; text: "🕹"; font.pixelSize: 34 }
            MouseArea { anchors.fill: parent; onClicked: retroButton.clicked() }
        }
    }

    Flickable {
        id: strips
        anchors { left: parent.left; right: parent.right; top: card.bottom; bottom: parent.bottom; margins: Theme.spacing }
        contentHeight: stripsColumn.height + Theme.spacingLarge
        clip: true
        Column {
            id: stripsColumn
            width: strips.width
            spacing: Theme.spacingLarge
            // The room effects: one tile per category; the open one's catalogue below.
            Card {
                objectName: "_effectsWidget"
                property var components: ["EffectsWidget"]
                width: parent.width
                height: effectsColumn.height + 24
                color: Theme.surface
                property Component _categoryPrefab: Component {
                    Rectangle {
                        property var components: ["CategoryView"]
                        width: (stripsColumn.width - 5 * 12) / 4; height: 128; radius: Theme.radiusMedium
                        color: Theme.surfaceRaised
                        Rectangle { objectName: "_back"; anchors.fill: parent; radius: parent.radius; color: Theme.accent; opacity: 0.35 }
                        Rectangle { objectName: "_backInactive"; visible: false; anchors.fill: parent; radius: parent.radius; color: "#55000000" }
                        Text { objectName: "_categoryEmoji"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
                               text: "✨"; font.pixelSize: 48 }
                        Image { objectName: "_categoryIconImage"; property var components: ["RawPicture", "RemoteRawImage"]
                                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 } width: 70; height: 70 }
                        VText { objectName: "_categoryName"; width: parent.width - 10; horizontalAlignment: Text.AlignHCenter
                                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                                wrapMode: Text.WordWrap; color: Theme.textOnDark; font { pixelSize: 17; bold: true } }
                        Item { objectName: "_categoryButton"; property var components: ["Button"]; signal clicked(); anchors.fill: parent
                               MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
                    }
                }
                property Component _effectPrefab: Component {
                    Rectangle {
                        property var components: ["EffectView"]
                        width: (stripsColumn.width - 4 * 12) / 3; height: 128; radius: Theme.radiusMedium
                        color: Theme.surfaceRaised
                        Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 } text: "✨"; font.pixelSize: 40 }
                        Image { objectName: "_goodIconImage"; property var components: ["RawPicture", "RemoteRawImage"]
                                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 } width: 64; height: 64 }
                        Rectangle { objectName: "_lockImage"; visible: false; anchors.fill: parent; radius: parent.radius; color: "#66140626"
                                    Text { anchors { right: parent.right; top: parent.top; margins: 8 } text: "🔒"; font.pixelSize: 22 } }
                        Rectangle { objectName: "_selectedCheckmark"; visible: false; width: 28; height: 28; radius: 14; color: Theme.positive
                                    anchors { left: parent.left; top: parent.top; margins: 6 }
                                    Text { anchors.centerIn: parent; text: "✓"; color: "white"; font { pixelSize: 18; bold: true } } }
                        Rectangle { objectName: "_newItemContainerObject"; visible: false; width: 40; height: 20; radius: 10; color: Theme.accent
                                    anchors { right: parent.right; top: parent.top; margins: 6 }
                                    Text { anchors.centerIn: parent; text: "NEW"; color: "white"; font { pixelSize: 11; bold: true } } }
                        Row {
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
                            spacing: 6
                            Item { objectName: "_timerExpand"; visible: false; width: timeText.width; height: 20
                                   VText { id: timeText; objectName: "_timeLeft"; color: Theme.textOnDarkDim; font.pixelSize: 14 } }
                            Item { objectName: "_usagesExpand"; visible: false; width: usesText.width + 22; height: 20
                                   Text { text: "🔁"; font.pixelSize: 14 }
                                   VText { id: usesText; objectName: "_usagesLeft"; x: 22; color: Theme.textOnDark; font { pixelSize: 14; bold: true } } }
                        }
                        Item { objectName: "_cellButton"; property var components: ["Button"]; signal clicked(); anchors.fill: parent
                               MouseArea { anchors.fill: parent; onClicked: parent.clicked() } }
                        Item { objectName: "_lockedTextMessage"; visible: false }
                        Item {
                            objectName: "_expandableView"
                            visible: false
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            height: 46
                            Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "#99140626" }
                            Row {
                                objectName: "_fades"
                                anchors.centerIn: parent
                                spacing: 6
                                PillButton { objectName: "_previewButton"; text: "👁"; implicitWidth: 44; implicitHeight: 30 }
                                PillButton { objectName: "_equipButton"; text: "Equip"; implicitWidth: 84; implicitHeight: 30 }
                                PillButton { objectName: "_howToGetButton"; text: "?"; implicitWidth: 44; implicitHeight: 30 }
                                Rectangle { objectName: "_fakeButton"; visible: false; width: 84; height: 30; radius: 15; color: Theme.surfaceDim
                                            Text { anchors.centerIn: parent; text: "Equipped"; color: Theme.textOnDarkDim; font.pixelSize: 13 } }
                            }
                        }
                    }
                }
                Column {
                    id: effectsColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                    spacing: 12
                    VText { text: "✨ Room effects"; color: Theme.textOnDark; font { pixelSize: Theme.fontBody; bold: true } }
                    Row { objectName: "_categoryContentTransform"; spacing: 12 }
                    Item {
                        objectName: "_gridPanel"
                        property var components: ["LayoutElement"]
                        visible: false
                        width: parent.width
                        clip: true
                        Flow { id: effectsGrid; objectName: "_effectsListWidget"; property var components: ["EffectsListWidget"]; width: parent.width; spacing: 12 }
                    }
                }
            }
            GoodsStrip { objectName: "_framesWidget"; components: ["FramesWidget"]; title: "🖼 Frames" }
            GoodsStrip { objectName: "_hatsWidget"; components: ["HatsWidget"]; title: "🎩 Hats" }
            GoodsStrip { objectName: "_iconsWidget"; components: ["IconsWidget"]; title: "⭐ Icons" }
            GoodsStrip { objectName: "_badgesWidget"; components: ["EmptyItemGoodsWidget"]; title: "🏅 Badges" }
            GoodsStrip { objectName: "_nameColorWidget"; components: ["EmptyNameColorGoodsWidget"]; title: "🔤 Name colours"
                         emptyItemComponents: ["EmptyItemGoodViewNameColor"]
                         _itemPrefab: Component { GoodCell { components: ["NameColorGoodView"] } } }
            GoodsStrip { objectName: "_messageColorWidget"; components: ["EmptyMessageColorGoodsWidget"]; title: "💬 Message colours"
                         _itemPrefab: Component { GoodCell { components: ["MessageColorGoodView"] } } }
            GoodsStrip { objectName: "_messageFrameWidget"; components: ["EmptyMessageFrameGoodsWidget"]; title: "🗨 Message frames"
                         _itemPrefab: Component { GoodCell { components: ["MessageFrameGoodView"] } }
                         // The chat's frames, as the room's chat lists them.
                         property string frameViewInfos: "1:2=emoji:🌸|emoji:🌸;2:2=emoji:💎|emoji:💎;3:0=emoji:🌹|emoji:🌹;3:1=emoji:🔥|emoji:🔥;4:2=emoji:👑|emoji:👑;5:2=emoji:⭐|emoji:⭐;6:2=emoji:🎀|emoji:🎀" }
            GoodsStrip { objectName: "_bottlesWidget"; components: ["BottlesWidget"]; title: "🍾 Bottles" }
            GoodsStrip { objectName: "_backgroundsWidget"; components: ["BackgroundsWidget"]; title: "🌄 Backgrounds" }
            GoodsStrip { objectName: "_roomBackgroundWidget"; components: ["EmptyItemGoodsWidget"]; title: "🏙 Room backgrounds" }
            GoodsStrip { objectName: "_mutialVorlAnimationWidget"; components: ["EmptyItemGoodsWidget"]; title: "💞 Vorl animations" }
        }
    }

    InventoryPopups { anchors.fill: parent }
}
