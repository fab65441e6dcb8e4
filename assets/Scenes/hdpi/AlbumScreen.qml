import QtQuick
import "../../Common"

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
        Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
               text: "⭐"; font.pixelSize: 36 }
        Image {
            objectName: "_image"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
            width: 60; height: 60
            fillMode: Image.PreserveAspectFit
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

    // One set: its name, five stickers, the exchange or the info button; the list makes one for
    // each set in sight.
    property Component _linePrefab: Component {
        VListItem {
            property var components: ["AlbumStickersLine"]
            width: ListView.view ? ListView.view.width : 0
            height: 170
            Card {
                anchors.fill: parent
                VText {
                    objectName: "_caption"
                    anchors { left: parent.left; right: exchange.left; top: parent.top; margins: 12 }
                    elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { pixelSize: Theme.fontBody; bold: true }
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
                }
                Rectangle {
                    objectName: "_exchangeInfoBtn"
                    property var components: ["Button"]
                    signal clicked()
                    anchors { right: parent.right; top: parent.top; margins: 8 }
                    width: 40; height: 40; radius: 20
                    color: "#33000000"
                    Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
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

    // One row a set, made only while in sight and handed to another set as the list scrolls.
    ListView {
        objectName: "_linePlaceholder"
        property var components: ["VirtualList"]
        anchors { left: parent.left; right: parent.right; top: counters.bottom; bottom: parent.bottom; margins: Theme.spacing }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: Theme.spacingSmall
        delegate: screen._linePrefab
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
        property var components: ["OpacityGroup", "PopupWithText"]
        Text {
            objectName: "_description"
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
