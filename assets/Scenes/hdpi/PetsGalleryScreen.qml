import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// Every pet the player owns as a grid of cards; a card's panel places the pet or opens the merge
// of equal pets, whose result shows the new pet.
Rectangle {
    property var components: ["PetsGalleryScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    Rectangle {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 96
        color: "#33000000"
        RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter } }
        Text {
            objectName: "_screenTitle"
            anchors { left: back.right; leftMargin: 14; verticalCenter: parent.verticalCenter }
            text: "Collections"
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
    }
    Item {
        objectName: "_petsGalleryGridView"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom; margins: Theme.spacing }
        GridView {
            objectName: "_galleryGridAdapter"
            property var components: ["PetsOsaGridAdapter"]
            anchors.fill: parent
            cellWidth: 172; cellHeight: 214
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: VListItem {
                property var components: ["PetInfoItem"]
                width: 172; height: 214
                Card {
                    id: card
                    anchors { fill: parent; margins: 7 }
                    radius: Theme.radiusMedium
                    color: Theme.surface
                    Item {
                        objectName: "_rarityColorComponent"
                        property var components: ["RarityColorComponent"]
                        anchors { left: parent.left; right: parent.right; top: parent.top }
                        height: 8
                        VImage { objectName: "_rarityStripe"; property var components: ["Image"]; anchors.fill: parent }
                    }
                    Text {
                        objectName: "_petPicture"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
                        font.pixelSize: 72
                    }
                    Text {
                        objectName: "_petName"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 112 }
                        width: parent.width - 16
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                    Row {
                        objectName: "_starsPanel"
                        property var components: ["StarsPanelView"]
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
                        spacing: 2
                        Text { objectName: "_star1"; text: "★"; color: Theme.gold; font.pixelSize: 18; visible: false }
                        Text { objectName: "_star2"; text: "★"; color: Theme.gold; font.pixelSize: 18; visible: false }
                        Text { objectName: "_star3"; text: "★"; color: Theme.gold; font.pixelSize: 18; visible: false }
                        Text { objectName: "_star4"; text: "★"; color: Theme.gold; font.pixelSize: 18; visible: false }
                        Text { objectName: "_star5"; text: "★"; color: Theme.gold; font.pixelSize: 18; visible: false }
                    }
                    Item {
                        objectName: "_petLevelItem"
                        property var components: ["PetLevelItem"]
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 166 }
                        width: 80; height: 26
                        Row {
                            anchors.centerIn: parent
                            spacing: 4
                            Text { objectName: "_lockIcon"; text: "🔒"; font.pixelSize: 18; visible: false }
                            Text {
                                objectName: "_level"
                                color: Theme.textOnDarkDim
                                font { family: Theme.fontFamily; pixelSize: 16; bold: true }
                            }
                        }
                    }
                    Rectangle {
                        objectName: "_timer"
                        property var components: ["Timer"]
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 92 }
                        width: cardTimerText.implicitWidth + 14; height: 22; radius: 11
                        color: "#ff8c28"
                        visible: false
                        Text { id: cardTimerText; objectName: "_text"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                               font { family: Theme.fontFamily; pixelSize: 13; bold: true } }
                    }
                    Text {
                        objectName: "_newPetIcon"; anchors { right: parent.right; top: parent.top; margins: 10 }
                        text: "✦"; color: Theme.accent; font.pixelSize: 22; visible: false
                    }
                    Text {
                        objectName: "_inSlotIcon"; anchors { left: parent.left; top: parent.top; margins: 10 }
                        text: "🏠"; font.pixelSize: 22; visible: false
                    }
                    Item {
                        id: cardButton
                        objectName: "_cardButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors.fill: parent
                        MouseArea { anchors.fill: parent; onClicked: cardButton.clicked() }
                    }
                }
            }
        }
    }
    Card {
        objectName: "_petGalleryInfoPanel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: 300
        radius: Theme.radiusLarge
        color: Theme.panel
        visible: false
        MouseArea { anchors.fill: parent }
        // Where the timed offer's widget goes, above the panel.
        Item {
            objectName: "_petInfoContainer"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: Theme.spacing }
            width: 460; height: 236
        }
        Text {
            id: infoTitle
            objectName: "_infoTitle"
            anchors { left: parent.left; top: parent.top; margins: Theme.spacingLarge; right: closeInfo.left }
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        RoundButton { id: closeInfo; objectName: "_closeInfoButton"; glyph: "✕"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }
        Text {
            objectName: "_infoDetails"
            anchors { left: parent.left; right: parent.right; top: infoTitle.bottom; margins: Theme.spacingLarge }
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: Theme.textOnLightDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
        }
        // What the pet yields when its storage is full, how long that takes, and its share.
        Row {
            objectName: "_resourceInfoPanel"
            property var components: ["PetResourceInfoPanel"]
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 168; leftMargin: Theme.spacingLarge }
            spacing: 24
            Text {
                objectName: "_rewardsText"
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Item {
                objectName: "_timeItem"
                property var components: ["TimeInfoItem"]
                width: timeText.implicitWidth; height: timeText.implicitHeight
                Text {
                    id: timeText
                    objectName: "_timerText"
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
            Item {
                objectName: "_storageItem"
                property var components: ["StorageInfoItem"]
                width: percentText.implicitWidth; height: percentText.implicitHeight
                Text {
                    id: percentText
                    objectName: "_percentText"
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
        }
        PillButton {
            objectName: "_setInSlotButton"
            text: "Place"
            implicitWidth: 220; implicitHeight: 68
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.spacingLarge }
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
        }
        PillButton {
            objectName: "_updateButton"
            text: "Merge"
            implicitWidth: 220; implicitHeight: 68
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacingLarge }
        }
    }
    Item {
        objectName: "_petsMergeView"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom; margins: Theme.spacing }
        visible: false
        Card {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 420
            radius: Theme.radiusLarge
            color: Theme.surface
            Text {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
                text: "✨"; font.pixelSize: 90
            }
            Text {
                objectName: "_mergeText"
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 150; margins: Theme.spacingLarge }
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Column {
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 230; margins: Theme.spacingLarge }
                spacing: 6
                Text {
                    objectName: "_description1"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    color: Theme.textOnDarkDim
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                Text {
                    objectName: "_description2"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    color: Theme.textOnDarkDim
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
            }
            Text {
                objectName: "_mergeHint"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: mergeButton.top; bottomMargin: 8 }
                visible: false
                textFormat: Text.PlainText
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
            PillButton {
                id: mergeButton
                objectName: "_mergeButton"
                text: "Merge two"
                implicitWidth: 280; implicitHeight: 72
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacingLarge }
            }
        }
        Card {
            objectName: "_mergeResult"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 300
            radius: Theme.radiusLarge
            color: Theme.panel
            visible: false
            Text {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
                text: "🎉"; font.pixelSize: 64
            }
            Text {
                objectName: "_mergeResultText"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
                textFormat: Text.PlainText
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            PillButton {
                objectName: "_mergeContinueButton"
                text: "To the gallery"
                implicitWidth: 280; implicitHeight: 68
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacingLarge }
            }
        }
    }
}
