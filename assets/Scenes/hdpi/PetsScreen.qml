import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Profile"

// The pets' house: floors from the bottom up in a scrolling area, the top bar with back, info
// and top, the food stock, the side icons (storage, bonus, the visiting pet's countdown), the
// arrow to the upper floors, the gallery button and the pressed pet's panel.
Rectangle {
    id: screen
    property var components: ["PetsScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    property Component _eventIconTemplate: Component {
        Rectangle {
            id: eventIcon
            objectName: "eventIcon"
            property var components: ["TemporaryPetEventIconView"]
            width: 96; height: 110; radius: Theme.radiusMedium
            color: Theme.surfaceRaised
            Text {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                text: "⏳"; font.pixelSize: 40
            }
            Rectangle {
                objectName: "_timer"
                property var components: ["Timer"]
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                width: eventTimerText.implicitWidth + 16; height: 26; radius: 13
                color: "#ff8c28"
                Text { id: eventTimerText; objectName: "_text"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                       font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
            }
            Item {
                id: eventButton
                objectName: "_eventButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent
                MouseArea { anchors.fill: parent; onClicked: eventButton.clicked() }
            }
        }
    }

    Flickable {
        id: flick
        objectName: "_scrollArea"
        property var components: ["ScrollPane"]
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom; bottomMargin: 120 }
        contentHeight: Math.max(house.height, height)
        clip: true
        flickableDirection: Flickable.VerticalFlick
        Column {
            id: house
            objectName: "_locationView"
            property var components: ["PetsLocationView"]
            width: flick.width
            y: Math.max(0, flick.height - height)
            property Component _floorViewTemplate: Component {
                Item {
                    id: floor
                    objectName: "floor"
                    property var components: ["PetsFloorView"]
                    width: parent ? parent.width : 700; height: 300
                    Card {
                        anchors { fill: parent; margins: 8 }
                        radius: Theme.radiusLarge
                        color: Theme.surface
                        Text {
                            objectName: "_backgroundImage"
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                            opacity: 0.35
                            font.pixelSize: 54
                        }
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
                            height: 14; radius: 7; color: Theme.surfaceDim
                        }
                    }
                    Item {
                        anchors { fill: parent; bottomMargin: 34 }
                        Repeater {
                            model: 3
                            Item {
                                objectName: "slot" + index
                                property var components: ["PetsSlotView"]
                                width: (floor.width - 40) / 3; height: 230
                                x: 20 + index * width
                                y: parent.height - height
                                Rectangle {
                                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                                    width: parent.width - 16; height: 22; radius: 11; color: "#33000000"
                                }
                                Item {
                                    objectName: "_rectTransform"
                                    width: 110; height: 110
                                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
                                }
                                Text {
                                    objectName: "_handHint"
                                    anchors { right: parent.right; top: parent.top; topMargin: 30 }
                                    text: "👆"; font.pixelSize: 44
                                    visible: false
                                }
                                Item {
                                    objectName: "_infoBlock"
                                    property var components: ["PetInfoBlockView"]
                                    anchors.fill: parent
                                    Rectangle {
                                        objectName: "_nameTitle"
                                        property var components: ["PetNameTitleView"]
                                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                                        width: Math.min(parent.width, petName.implicitWidth + 24); height: 32; radius: 16
                                        color: "#66000000"
                                        Text {
                                            id: petName
                                            objectName: "nameText"
                                            anchors.centerIn: parent
                                            width: Math.min(implicitWidth, 104)
                                            elide: Text.ElideRight
                                            textFormat: Text.PlainText
                                            color: Theme.textOnDark
                                            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                                        }
                                    }
                                    Rectangle {
                                        objectName: "_feedIcon"
                                        anchors { right: parent.right; top: parent.top; topMargin: 14; rightMargin: 6 }
                                        width: 46; height: 46; radius: 23
                                        color: Theme.accent
                                        visible: false
                                        VImage {
                                            objectName: "_feedIconSpriteChanger"
                                            property var components: ["Image", "PetsSpriteChanger"]
                                            anchors { fill: parent; margins: 7 }
                                            emoji: "🍖"
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Column { objectName: "_content"; width: parent.width }
        }
    }

    Rectangle {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 96
        color: "#33000000"
        RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter } }
        Text {
            anchors { left: back.right; leftMargin: 14; verticalCenter: parent.verticalCenter }
            text: "Pets"
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Text {
            objectName: "_ownerText"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
            text: "Visiting"
            visible: false
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Rectangle {
            objectName: "_foodPanel"
            property var components: ["PetsFoodPanel"]
            anchors { right: info.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
            width: 170; height: 56; radius: 28
            color: Theme.surfaceDim
            VImage {
                objectName: "_icon"
                property var components: ["Image", "PetsSpriteChanger"]
                width: 40; height: 40
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                emoji: "🍖"
            }
            Text {
                objectName: "_countText"
                anchors { left: parent.left; leftMargin: 58; verticalCenter: parent.verticalCenter }
                text: "0"
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Rectangle {
                id: foodButton
                objectName: "_foodButton"
                property var components: ["Button"]
                signal clicked()
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                width: 44; height: 44; radius: 22
                color: Theme.positive
                opacity: enabled ? 1 : 0.5
                Text { anchors.centerIn: parent; text: "+"; color: "white"; font { pixelSize: 30; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: foodButton.clicked() }
            }
        }
        RoundButton { id: info; objectName: "_infoButton"; glyph: "ℹ"; anchors { right: top.left; rightMargin: 12; verticalCenter: parent.verticalCenter } }
        RoundButton { id: top; objectName: "_topButton"; glyph: "🏆"; anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter } }
    }

    Column {
        objectName: "_iconsPanel"
        anchors { left: parent.left; leftMargin: Theme.spacing; top: topBar.bottom; topMargin: Theme.spacing }
        spacing: 12
        Rectangle {
            id: storage
            objectName: "_storageIcon"
            property var components: ["Button", "PetsStorageIconView"]
            signal clicked()
            width: 110; height: 96; radius: Theme.radiusMedium
            color: Theme.surfaceRaised
            visible: false
            Text {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                text: "🏺"; font.pixelSize: 38
            }
            Text {
                objectName: "_amount"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
            Rectangle { objectName: "_point"; width: 18; height: 18; radius: 9; color: Theme.accent
                        anchors { right: parent.right; top: parent.top; margins: 4 } }
            MouseArea { anchors.fill: parent; onClicked: storage.clicked() }
        }
        Rectangle {
            objectName: "_vpBonusIconView"
            property var components: ["VPBonusIconView"]
            width: 110; height: 56; radius: 28
            color: Theme.surfaceRaised
            visible: false
            Text {
                objectName: "_percent"
                anchors.centerIn: parent
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Item {
                id: bonusButton
                objectName: "_vpBonusButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent
                MouseArea { anchors.fill: parent; onClicked: bonusButton.clicked() }
            }
        }
    }

    Rectangle {
        objectName: "_scrollArrow"
        property var components: ["PetsScrollArrow"]
        anchors { right: parent.right; rightMargin: Theme.spacing; top: topBar.bottom; topMargin: Theme.spacing }
        width: 84; height: 84; radius: 42
        color: Theme.surfaceRaised
        Item {
            objectName: "_animationTransform"
            anchors.fill: parent
            Text { anchors.centerIn: parent; text: "⬆"; color: "white"; font.pixelSize: 44 }
        }
        VImage {
            objectName: "_foodIcon"
            property var components: ["Image", "PetsSpriteChanger"]
            width: 34; height: 34
            anchors { right: parent.right; top: parent.top; margins: -4 }
            emoji: "🍖"
            visible: false
        }
        Item {
            id: arrowButton
            objectName: "_arrowButton"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: arrowButton.clicked() }
        }
    }

    PillButton {
        objectName: "_galleryButton"
        text: "Gallery"
        implicitWidth: 220; implicitHeight: 76
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        VImage {
            objectName: "_galleryIcon"
            property var components: ["Image", "PetsSpriteChanger"]
            width: 36; height: 36
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
            emoji: "🐾"
        }
    }
    Text {
        objectName: "_galleryHandHint"
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 130; bottom: parent.bottom; bottomMargin: 50 }
        text: "👆"; font.pixelSize: 52
        visible: false
    }

    Card {
        id: panel
        objectName: "_petInfoPanel"
        property var components: ["PetInfoPanel"]
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: 330
        radius: Theme.radiusLarge
        color: Theme.panel
        visible: false
        MouseArea { anchors.fill: parent }
        Text {
            id: panelName
            objectName: "_petNameText"
            anchors { left: parent.left; top: parent.top; margins: Theme.spacingLarge; right: closeInfo.left }
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        RoundButton { id: closeInfo; objectName: "_closeInfoButton"; glyph: "✕"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }
        Rectangle {
            id: bar
            anchors { left: parent.left; right: parent.right; top: panelName.bottom; margins: Theme.spacingLarge }
            height: 24; radius: 12; color: Theme.panelSoft
            VImage {
                id: fill
                objectName: "_progressImage"
                property var components: ["Image"]
                anchors.fill: parent
                fillAmount: 0
                Rectangle { width: parent.width * fill.fillAmount; height: parent.height; radius: 12; color: Theme.positive }
            }
        }
        Row {
            id: statusRow
            anchors { left: parent.left; top: bar.bottom; leftMargin: Theme.spacingLarge; topMargin: 10 }
            spacing: 12
            Rectangle {
                objectName: "_infoTimer"
                property var components: ["Timer"]
                width: infoTimerText.implicitWidth + 20; height: 30; radius: 15
                color: "#ff8c28"
                Text { id: infoTimerText; objectName: "_text"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            }
            Text {
                objectName: "_timeToFeedText"
                text: "Time to feed!"
                visible: false
                color: Theme.accent
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
        Row {
            objectName: "_resourceView"
            property var components: ["PetResourceView"]
            anchors { left: parent.left; top: statusRow.bottom; leftMargin: Theme.spacingLarge; topMargin: 12 }
            spacing: 14
            Text { objectName: "_productView1"; visible: false; textFormat: Text.StyledText; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Text { objectName: "_productView2"; visible: false; textFormat: Text.StyledText; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Text { objectName: "_productView3"; visible: false; textFormat: Text.StyledText; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
        Row {
            objectName: "_petBoxAmountView"
            property var components: ["PetBoxAmountView"]
            visible: false
            anchors { right: parent.right; top: statusRow.bottom; rightMargin: Theme.spacingLarge; topMargin: 12 }
            spacing: 4
            Text { text: "🎁"; font.pixelSize: Theme.fontBody }
            Text {
                objectName: "_amount"
                textFormat: Text.PlainText
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
        Text {
            objectName: "_hintText"
            anchors { left: parent.left; right: parent.right; bottom: feed.top; margins: Theme.spacing }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            visible: false
            color: Theme.accentDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        Rectangle {
            id: feed
            objectName: "_feedButton"
            property var components: ["Button", "FeedButtonView"]
            signal clicked()
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacingLarge }
            width: 250; height: 72; radius: 36
            color: Theme.positive
            Row {
                anchors.centerIn: parent
                spacing: 8
                Text { text: "Feed"; color: "white"; anchors.verticalCenter: parent.verticalCenter
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                VImage {
                    objectName: "_feedIcon"
                    property var components: ["Image", "PetsSpriteChanger"]
                    width: 32; height: 32
                    anchors.verticalCenter: parent.verticalCenter
                    emoji: "🍖"
                }
                Text { objectName: "_foodCountText"; text: "0"; color: "white"; anchors.verticalCenter: parent.verticalCenter
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
            Rectangle { objectName: "_blackMask"; anchors.fill: parent; radius: parent.radius; color: "#80000000"; visible: false }
            Rectangle { objectName: "_blackBubble"; width: 30; height: 30; radius: 15; color: "#80000000"; visible: false
                        anchors { right: parent.right; top: parent.top; margins: -6 }
                        Text { anchors.centerIn: parent; text: "🔒"; font.pixelSize: 16 } }
            MouseArea { anchors.fill: parent; onClicked: feed.clicked() }
        }
        Text {
            objectName: "_feedHandHint"
            anchors { right: feed.left; verticalCenter: feed.verticalCenter }
            text: "👉"; font.pixelSize: 48
            visible: false
        }
        PillButton {
            objectName: "_removeButton"
            text: "Remove"
            baseColor: Theme.surfaceRaised
            edgeColor: Theme.surfaceDim
            implicitWidth: 180; implicitHeight: 64
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.spacingLarge }
        }
    }
}
