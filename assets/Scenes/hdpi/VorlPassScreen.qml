import QtQuick
import Qt.labs.qmlmodels
import "../../Common"

// The season pass: the season's card (title, points still needed, next level, bar, timer, buy
// and advert buttons) above one list of every level: premium cells on the left, free on the right.
Rectangle {
    id: screen
    property var components: ["VorlPassScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    component LevelList: ListView {
        property var components: []
        property string elementTemplates: "VorlPassLevelView"
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 22
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "VorlPassLevelView"
                VListItem {
                    property var components: ["VorlPassLevelElementWidget"]
                    width: ListView.view ? ListView.view.width : 0
                    height: 132
                    Rectangle { objectName: "_topLine"; property var components: ["Image"]; width: 8
                                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -11; bottom: parent.verticalCenter }
                                color: "white" }
                    Rectangle { objectName: "_bottomLine"; property var components: ["Image"]; width: 8
                                anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; bottom: parent.bottom; bottomMargin: -11 }
                                color: "white" }
                    Cell { objectName: "_premiumPrize"; premium: true; anchors { right: sign.left; rightMargin: 14; verticalCenter: parent.verticalCenter } }
                    Cell { objectName: "_freePrize"; anchors { left: sign.right; leftMargin: 14; verticalCenter: parent.verticalCenter } }
                    Item {
                        id: sign
                        width: 64; height: 64
                        anchors.centerIn: parent
                        Rectangle { objectName: "_currentLevelSign"; anchors.fill: parent; radius: 32; color: Theme.gold }
                        Rectangle { objectName: "_otherLevelSign"; anchors.fill: parent; radius: 32; color: Theme.surfaceDim
                                    border { color: "white"; width: 3 } }
                        Text {
                            objectName: "_levelSignText"
                            anchors.centerIn: parent
                            color: "white"
                            style: Text.Outline; styleColor: "#80000000"
                            font { family: Theme.fontFamily; pixelSize: 26; bold: true }
                        }
                    }
                }
            }
            DelegateChoice {
                roleValue: "VorlPassTopRewardView"
                VListItem {
                    property var components: ["VorlPassTopRewardPanel"]
                    width: ListView.view ? ListView.view.width : 0
                    height: 180
                    Card {
                        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
                        Row {
                            anchors.centerIn: parent
                            spacing: Theme.spacing
                            TopPrize { objectName: "_widget0" }
                            TopPrize { objectName: "_widget1" }
                            TopPrize { objectName: "_widget2" }
                            TopPrize { objectName: "_widget3" }
                        }
                        VImage {
                            id: lockLine
                            objectName: "_lockLine"
                            property var components: ["Image"]
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                            height: 8
                            Rectangle { width: parent.width * lockLine.fillAmount; height: parent.height; radius: 4; color: Theme.gold }
                        }
                    }
                }
            }
        }
    }

    component TopPrize: Item {
        property var components: ["VorlPassPrizeWidgetTopReward"]
        width: 120; height: 140
        Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -10; text: "🏆"; font.pixelSize: 54 }
        PassPrizePreview {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
            size: 100
        }
        Text { objectName: "_levelText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
               color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Text { objectName: "_lockIcon"; text: "🔒"; font.pixelSize: 22; anchors { right: parent.right; top: parent.top } }
        Text { objectName: "_unlockIcon"; visible: false; text: "🔓"; font.pixelSize: 22; anchors { right: parent.right; top: parent.top } }
    }

    // The pictures of a prize, each shown by the prize widget for its kind. Made one by one: a
    // list row makes no objects of repeated items.
    component PrizePicture: Image {
        property var components: ["RawPicture", "RemoteRawImage"]
        visible: false
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }
    component PrizePictures: Item {
        anchors.fill: parent
        PrizePicture { objectName: "_good" }
        PrizePicture { objectName: "_customGift" }
        PrizePicture { objectName: "_bottleImage" }
        PrizePicture { objectName: "_petBoxImage" }
        PrizePicture { objectName: "_remoteImage" }
        PrizePicture { objectName: "_backgroundImage" }
        Item {
            objectName: "_messageStickerItemView"
            property var components: ["MessageStickerView"]
            visible: false
            anchors.fill: parent
            PrizePicture { objectName: "_image"; visible: true }
        }
        // An effect prize in its rarity's frame; the cell's own press collects it.
        Item {
            objectName: "_effect"
            property var components: ["LeagueRewardEffect"]
            visible: false
            anchors.fill: parent
            Image { objectName: "_rarityBorder"; property var components: ["Image"]; anchors.fill: parent; visible: false }
            Image { objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { fill: parent; margins: 6 } fillMode: Image.PreserveAspectFit }
        }
        Item {
            objectName: "_chatMessageFrameView"
            property var components: ["ChatMessageFrameView"]
            visible: false
            anchors.fill: parent
            VImage { objectName: "_frameImage"; property var components: ["Image"]; anchors.fill: parent }
        }
    }

    // The collected prize's flight: a view of its own, with its own parts.
    component PassRewardsAnimator: Item {
        id: rewards
        property var components: ["Button", "VorlPassScreenRewardsAnimator"]
        signal clicked()
        Rectangle { anchors.fill: parent; color: Theme.overlay }
        MouseArea { anchors.fill: parent; onClicked: rewards.clicked() }
        Item { objectName: "_target"; width: 420; height: 300; anchors.centerIn: parent }
        Card {
            objectName: "_container"
            width: 420; height: 300
            color: Theme.panel
            Item {
                objectName: "_rewardWidget"
                property var components: ["VorlPassPrizeWidget"]
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                width: 120; height: 120
                Text { objectName: "_icon"; anchors.centerIn: parent; font.pixelSize: 80 }
                Text { objectName: "_count"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
                PrizePictures {}
            }
            VText {
                objectName: "_title"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                color: Theme.textOnLight
                font { pixelSize: Theme.fontTitle; bold: true }
            }
        }
    }

    // A tooltip with its arrow, its text and, for the inventory's, the bag beside the text.
    component PassTooltip: Rectangle {
        property var components: ["OpacityGroup", "PopupWithText"]
        property bool withImage: false
        property int textSize: Theme.fontBody
        visible: false
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: 24; y: -11; z: -0.5 }
        Text { objectName: withImage ? "_image" : ""; visible: withImage; text: "🎒"; font.pixelSize: 34; anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14; leftMargin: withImage ? 62 : 14 }
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: textSize }
        }
    }

    component Cell: Item {
        id: cell
        property bool premium: false
        property var components: ["VorlPassLevelSingleWidget"]
        width: (screen.width - 64 - 2 * 14 - 2 * Theme.spacing) / 2; height: 132
        Rectangle {
            objectName: "_button"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            radius: Theme.radiusMedium
            color: cell.premium ? "#8a4fc0" : Theme.surface
            border { color: cell.premium ? Theme.gold : "transparent"; width: 2 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Rectangle {
            objectName: "_letterBg"
            property var components: ["Image"]
            anchors { fill: parent; margins: 6 }
            radius: Theme.radiusSmall
            color: "#5ea3bf"
            opacity: 0.35
        }
        Rectangle {
            objectName: "_letterFg"
            property var components: ["Image"]
            width: 64; height: 64; radius: 32
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            color: "#87c4de"
        }
        Item {
            objectName: "_mainPanel"
            anchors.fill: parent
            Item {
                objectName: "_prizeWidget"
                property var components: ["VorlPassPrizeWidget"]
                anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
                width: 64; height: 64
                Text { objectName: "_icon"; anchors.centerIn: parent; font.pixelSize: 38 }
                PrizePictures {}
                Text {
                    objectName: "_count"
                    anchors { left: parent.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
        }
        Item { objectName: "_emptyPanel"; anchors.fill: parent; visible: false }
        Text { objectName: "_checkIc"; text: "✅"; font.pixelSize: 28; anchors { right: parent.right; top: parent.top; margins: 10 } }
        Text { objectName: "_lockIc"; text: "🔒"; font.pixelSize: 26; anchors { right: parent.right; top: parent.top; margins: 10 } }
        Rectangle {
            objectName: "_label"
            width: 104; height: 34; radius: 17
            color: Theme.positive
            anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
            VText { anchors.centerIn: parent; text: "Collect"; color: "white"; font { pixelSize: Theme.fontSmall; bold: true } }
        }
        Rectangle {
            objectName: "_lockLabel"
            width: 104; height: 34; radius: 17
            color: "#66000000"
            anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
            VText { anchors.centerIn: parent; text: "🔒 Premium"; color: Theme.gold; font { pixelSize: 15; bold: true } }
        }
        Text { objectName: "_arrowHintFree"; text: "👇"; font.pixelSize: 26; visible: false
               anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top } }
        Rectangle {
            objectName: "_saleLabel"
            width: 58; height: 26; radius: 13
            color: Theme.accent
            anchors { left: parent.left; top: parent.top; margins: -6 }
            VText { anchors.centerIn: parent; text: "SALE"; color: "white"; font { pixelSize: 13; bold: true } }
        }
        Rectangle {
            objectName: "_adsButton"
            property var components: ["Button"]
            signal clicked()
            width: parent.width - 20; height: 36; radius: 18
            color: Theme.accent
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -18 }
            Text {
                objectName: "_adsText"
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: "white"
                font { family: Theme.fontFamily; pixelSize: 14; bold: true }
            }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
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
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 44; bold: true }
               anchors.verticalCenterOffset: -4 }
        MouseArea { anchors.fill: parent; onClicked: back.clicked() }
    }
    VText {
        objectName: "_title"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }

    Card {
        id: header
        anchors { left: parent.left; right: parent.right; top: back.bottom; margins: Theme.spacing }
        height: 250
        gradient: Gradient {
            GradientStop { position: 0; color: "#8d4fd0" }
            GradientStop { position: 1; color: "#5b2d91" }
        }
        Text { text: "🎟️"; font.pixelSize: 64; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
        Rectangle {
            objectName: "_infoButton"
            property var components: ["Button"]
            signal clicked()
            width: 34; height: 34; radius: 17
            color: Theme.accent
            anchors { left: parent.left; top: parent.top; leftMargin: 66; topMargin: 62 }
            Text { anchors.centerIn: parent; text: "i"; color: "white"; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        VText {
            objectName: "_description"
            anchors { left: parent.left; leftMargin: 100; right: level.left; rightMargin: Theme.spacing; top: parent.top; topMargin: 20 }
            color: Theme.textOnDark
            wrapMode: Text.WordWrap
            font { pixelSize: Theme.fontBody }
        }
        Rectangle {
            id: level
            width: 84; height: 84; radius: 42
            color: Theme.gold
            anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
            Text {
                objectName: "_nextLevel"
                anchors.centerIn: parent
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: 34; bold: true }
            }
        }
        Rectangle {
            id: bar
            anchors { left: parent.left; right: parent.right; top: level.bottom; margins: Theme.spacing }
            height: 20; radius: 10
            color: "#33000000"
            VImage {
                id: progress
                objectName: "_levelProgress"
                property var components: ["Image"]
                anchors.fill: parent
                Rectangle { width: parent.width * progress.fillAmount; height: parent.height; radius: 10; color: Theme.gold }
            }
        }
        // The timer and the bonus controls shrink together to the room the buy button leaves them,
        // rather than running under it.
        Row {
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.spacing }
            spacing: Theme.spacingSmall
            transformOrigin: Item.BottomLeft
            scale: implicitWidth > 0 ? Math.min(1, (header.width - Math.min(250, header.width * 0.42) - 3 * Theme.spacing) / implicitWidth) : 1
            Rectangle {
                width: timer.implicitWidth + 28; height: 52; radius: 26
                color: "#33000000"
                Text {
                    id: timer
                    objectName: "_seasonTimer"
                    anchors.centerIn: parent
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                }
            }
            Rectangle {
                objectName: "_adsButton"
                property var components: ["Button"]
                signal clicked()
                width: 100; height: 52; radius: 26
                color: "#33000000"
                opacity: enabled ? 1 : 0.5
                VImage { objectName: "_adsBtnSprite"; property var components: ["Image"]; anchors.fill: parent; z: -1 }
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    Text { text: "▶️"; font.pixelSize: 22 }
                    Text { objectName: "_adsCountText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "_petsBonusButton"
                property var components: ["Button", "PetsVPBonusButtonView"]
                signal clicked()
                visible: false
                width: petsRow.implicitWidth + 24; height: 52; radius: 26
                color: "#33000000"
                Row {
                    id: petsRow
                    anchors.centerIn: parent
                    spacing: 6
                    Image { objectName: "_petImage"; property var components: ["Image", "PetsSpriteChanger"]; width: 28; height: 28 }
                    Text { objectName: "_activeStateText"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    Text { objectName: "_pressToIncreaseText"; text: "›"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    Text { objectName: "_inactiveStateText"; text: "Pets bonus"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Item {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
            width: Math.min(250, header.width * 0.42); height: 56
            PillButton {
                objectName: "_buyPremiumBtn"
                anchors.fill: parent
                text: "Get Premium"
                baseColor: Theme.gold; edgeColor: "#c99a1f"
                Text { objectName: "_lockIc"; text: "🔒"; font.pixelSize: 22; anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter } }
                Rectangle {
                    objectName: "_salePremiumSticker"
                    width: 58; height: 26; radius: 13; color: Theme.accent
                    anchors { right: parent.right; top: parent.top; margins: -10 }
                    VText { anchors.centerIn: parent; text: "SALE"; color: "white"; font { pixelSize: 13; bold: true } }
                }
            }
            PillButton {
                objectName: "_buyLevelsBtn"
                anchors.fill: parent
                text: "Buy levels"
                Rectangle {
                    objectName: "_saleLevelsSticker"
                    width: 58; height: 26; radius: 13; color: Theme.gold
                    anchors { right: parent.right; top: parent.top; margins: -10 }
                    VText { anchors.centerIn: parent; text: "SALE"; color: Theme.textOnLight; font { pixelSize: 13; bold: true } }
                }
            }
        }
    }

    Row {
        id: legend
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: Theme.spacing }
        VText { width: parent.width / 2; horizontalAlignment: Text.AlignHCenter; text: "⭐ Premium"; color: Theme.gold; font.bold: true }
        VText { width: parent.width / 2; horizontalAlignment: Text.AlignHCenter; text: "Free"; color: Theme.textOnDarkDim; font.bold: true }
    }

    Item {
        objectName: "_singleScrollerPanel"
        anchors { left: parent.left; right: parent.right; top: legend.bottom; bottom: parent.bottom; topMargin: Theme.spacingSmall }
        Item {
            objectName: "_singleScrollerObject"
            anchors.fill: parent
            LevelList {
                objectName: "_singleOsaLevelScroller"
                components: ["VorlPassOsaListAdapter"]
                anchors.fill: parent
            }
        }
    }
    Item {
        objectName: "_multipleScrollerPanel"
        visible: false
        anchors { left: parent.left; right: parent.right; top: legend.bottom; bottom: parent.bottom; topMargin: Theme.spacingSmall }
        LevelList {
            objectName: "_multipleOsaListAdapter"
            components: ["VorlPassOsaMultipleListAdapter"]
            elementTemplates: "VorlPassLevelView,VorlPassTopRewardView"
            anchors.fill: parent
        }
    }


    // The collected prize's flight, its own view with its own parts.
    PassRewardsAnimator {
        objectName: "_rewardsAnimatorObject"
        visible: false
        anchors.fill: parent
    }
    PassTooltip {
        objectName: "_inventoryToolTip"
        components: ["OpacityGroup", "VorlPassPopupWithTextAndIcon"]
        withImage: true
        width: 340; height: 96
    }
    PassTooltip {
        objectName: "_infoToolTip"
        width: 380; height: 120
        textSize: Theme.fontSmall
    }
}
