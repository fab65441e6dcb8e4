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
                    VImage {
                        objectName: "_rarityBackground"
                        property var components: ["Image"]
                        anchors { left: parent.left; right: parent.right; top: parent.top }
                        height: 8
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
                    Text {
                        objectName: "_petLevel"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 142 }
                        color: Theme.textOnDarkDim
                        font { family: Theme.fontFamily; pixelSize: 16 }
                    }
                    Text {
                        objectName: "_lockedMark"; anchors { right: parent.right; top: parent.top; margins: 10 }
                        text: "🔒"; font.pixelSize: 22; visible: false
                    }
                    Text {
                        objectName: "_inSlotMark"; anchors { left: parent.left; top: parent.top; margins: 10 }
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
            PillButton {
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
