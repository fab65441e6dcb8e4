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
        RoundButton { objectName: "_infoButton"; glyph: "ℹ"; anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter } }
    }
    Item {
        objectName: "_petsGalleryGridView"
        property var components: ["PetGalleryGridView"]
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom; margins: Theme.spacing }
        GridView {
            objectName: "_galleryGridAdapter"
            property var components: ["PetsOsaGridAdapter"]
            anchors.fill: parent
            cellWidth: 172; cellHeight: 236
            clip: true; reuseItems: true; cacheBuffer: 0
            delegate: PetGridCard {}
        }
    }
    Card {
        objectName: "_petGalleryInfoPanel"
        property var components: ["PetGalleryInfoPanel"]
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: 340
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
        // The pressed pet's card: picture, name, rarity, level, life timer and what it yields.
        Item {
            objectName: "_item"
            property var components: ["PetInfoItem"]
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; bottomMargin: 100 }
            Item {
                objectName: "_rarityColorComponent"
                property var components: ["RarityColorComponent"]
                anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Theme.radiusLarge; rightMargin: Theme.radiusLarge }
                height: 8
                Rectangle { objectName: "_rarityStripe"; property var components: ["Image"]; anchors.fill: parent; radius: 4 }
            }
            Text {
                id: panelPicture
                objectName: "_petPicture"
                anchors { left: parent.left; leftMargin: Theme.spacingLarge; top: parent.top; topMargin: 22 }
                width: 120
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 96
            }
            Text {
                id: panelName
                objectName: "_petName"
                anchors { left: panelPicture.right; leftMargin: Theme.spacing; right: parent.right; rightMargin: 76; top: parent.top; topMargin: 28 }
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            Row {
                id: panelStars
                objectName: "_starsPanel"
                property var components: ["StarsPanelView"]
                anchors { left: panelName.left; top: panelName.bottom; topMargin: 6 }
                spacing: 3
                Text { objectName: "_star1"; text: "★"; color: Theme.gold; font.pixelSize: 24; visible: false }
                Text { objectName: "_star2"; text: "★"; color: Theme.gold; font.pixelSize: 24; visible: false }
                Text { objectName: "_star3"; text: "★"; color: Theme.gold; font.pixelSize: 24; visible: false }
                Text { objectName: "_star4"; text: "★"; color: Theme.gold; font.pixelSize: 24; visible: false }
                Text { objectName: "_star5"; text: "★"; color: Theme.gold; font.pixelSize: 24; visible: false }
            }
            Item {
                objectName: "_petLevelItem"
                property var components: ["PetLevelItem"]
                anchors { left: panelName.left; top: panelStars.bottom; topMargin: 6 }
                width: levelRow.implicitWidth; height: 30
                Row {
                    id: levelRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Text { text: "Level"; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                    Text { objectName: "_lockIcon"; text: "🔒"; font.pixelSize: 20; visible: false }
                    Text { objectName: "_level"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                }
            }
            Rectangle {
                objectName: "_timer"
                property var components: ["Timer"]
                anchors { horizontalCenter: panelPicture.horizontalCenter; top: panelPicture.bottom; topMargin: -6 }
                width: panelTimerText.implicitWidth + 14; height: 24; radius: 12
                color: "#ff8c28"
                visible: false
                Text { id: panelTimerText; objectName: "_text"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                       font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
            }
            // What the pet yields when its storage is full, how long that takes, and its share.
            PetResourceInfoRow {
                anchors { left: parent.left; leftMargin: Theme.spacingLarge; bottom: parent.bottom }
            }
        }
        RoundButton { objectName: "_closeInfoButton"; glyph: "✕"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }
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
        property var components: ["PetsMergeView"]
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom; margins: Theme.spacing }
        Item {
            objectName: "_mergeContent"
            anchors.fill: parent
            visible: false
            MouseArea { anchors.fill: parent }
            Card {
                id: slotsCard
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 400
                radius: Theme.radiusLarge
                color: Theme.surface
                Row {
                    id: slots
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
                    spacing: 8
                    PetMergeSlot { objectName: "_firstSlot"; isInteractable: false }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: "+"; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: 34; bold: true } }
                    PetMergeSlot { objectName: "_secondSlot"; isInteractable: true }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: "="; color: Theme.textOnDark; font { family: Theme.fontFamily; pixelSize: 34; bold: true } }
                    PetMergeSlot { objectName: "_resultSlot"; isInteractable: false; highlighted: true }
                }
                Column {
                    anchors { left: parent.left; right: parent.right; top: slots.bottom; topMargin: 22; margins: Theme.spacingLarge }
                    spacing: 6
                    Text {
                        objectName: "_description1"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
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
                Item {
                    objectName: "_mergeButton"
                    property var components: ["MergeButtonView"]
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacingLarge }
                    width: 300; height: 72
                    Item {
                        objectName: "_buttonWithHint"
                        property var components: ["ButtonWithHint"]
                        property string disableButtonStateColor: "#6b6280"
                        property string disableTextStateColor: "#d8d2e4"
                        anchors.fill: parent
                        Rectangle {
                            id: mergeButton
                            objectName: "_button"
                            property var components: ["Button"]
                            signal clicked()
                            anchors.fill: parent
                            radius: height / 2
                            color: Theme.accentDark
                            opacity: enabled ? 1 : 0.6
                            Rectangle {
                                objectName: "_buttonFace"
                                property var components: ["Image"]
                                anchors { left: parent.left; right: parent.right; top: parent.top }
                                height: parent.height - 5
                                radius: height / 2
                                color: Theme.accent
                            }
                            Text {
                                objectName: "_buttonText"
                                anchors.centerIn: parent
                                text: "Merge two"
                                color: "white"
                                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                            }
                            MouseArea { anchors.fill: parent; enabled: mergeButton.enabled; onClicked: mergeButton.clicked() }
                        }
                        Rectangle {
                            objectName: "_hint"
                            property var components: ["OpacityGroup", "PopupWithText"]
                            visible: false
                            width: 320; height: 80
                            radius: Theme.radiusMedium
                            color: Theme.panel
                            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
                            Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
                            Text {
                                objectName: "_description"
                                anchors { fill: parent; margins: 12 }
                                wrapMode: Text.WordWrap
                                textFormat: Text.PlainText
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.textOnLight
                                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                            }
                        }
                    }
                    Text {
                        objectName: "_loadingSpinner"
                        anchors.centerIn: parent
                        visible: false
                        text: "⏳"; font.pixelSize: 36
                    }
                }
            }
            // The other pets equal to the chosen one: a press puts one in the second slot.
            GridView {
                objectName: "_mergeGridAdapter"
                property var components: ["PetsOsaGridAdapter"]
                anchors { left: parent.left; right: parent.right; top: slotsCard.bottom; bottom: parent.bottom; topMargin: Theme.spacing }
                cellWidth: 172; cellHeight: 236
                clip: true; reuseItems: true; cacheBuffer: 0
                delegate: PetGridCard {}
            }
        }
        // The new pet: its yield counting up from the old level's, over swinging rays.
        Card {
            objectName: "_petMergedPanel"
            property var components: ["PetMergedPanel"]
            property string rotationAngle: "12"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 560
            radius: Theme.radiusLarge
            color: Theme.panel
            visible: false
            clip: true
            MouseArea { anchors.fill: parent }
            Text {
                objectName: "_rays"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -40 }
                text: "✺"; color: "#33ffc83c"; font.pixelSize: 340
            }
            Item {
                objectName: "_petInfoItem"
                property var components: ["PetInfoItem"]
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: goToGallery.top }
                Item {
                    objectName: "_rarityColorComponent"
                    property var components: ["RarityColorComponent"]
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: 10
                    Rectangle { objectName: "_rarityStripe"; property var components: ["Image"]; anchors.fill: parent; radius: 5 }
                }
                Text {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
                    text: "🎉"; font.pixelSize: 40
                }
                Text {
                    objectName: "_petPicture"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
                    font.pixelSize: 110
                }
                Text {
                    objectName: "_petName"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
                    width: parent.width - 40
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: Theme.textOnLight
                    font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                }
                Row {
                    objectName: "_starsPanel"
                    property var components: ["StarsPanelView"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 268 }
                    spacing: 3
                    Text { objectName: "_bigStar1"; text: "★"; color: Theme.gold; font.pixelSize: 24; visible: false }
                    Text { objectName: "_bigStar2"; text: "★"; color: Theme.gold; font.pixelSize: 24; visible: false }
                    Text { objectName: "_bigStar3"; text: "★"; color: Theme.gold; font.pixelSize: 24; visible: false }
                    Text { objectName: "_bigStar4"; text: "★"; color: Theme.gold; font.pixelSize: 24; visible: false }
                    Text { objectName: "_bigStar5"; text: "★"; color: Theme.gold; font.pixelSize: 24; visible: false }
                }
                Item {
                    objectName: "_petLevelItem"
                    property var components: ["PetLevelItem"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 306 }
                    width: 160; height: 34
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        Text { text: "Level"; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                        Text { objectName: "_lockIcon"; text: "🔒"; font.pixelSize: 20; visible: false }
                        Text { objectName: "_level"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
                    }
                }
                PetResourceInfoRow {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 364 }
                }
            }
            PillButton {
                id: goToGallery
                objectName: "_goToGalleryButton"
                text: "To the gallery"
                implicitWidth: 280; implicitHeight: 68
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacingLarge }
            }
        }
    }
}
