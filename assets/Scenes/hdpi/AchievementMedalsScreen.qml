import QtQuick
import "../../Common"

// Every medal in two tabs, the profile's row of slots, and the panel that asks which slot a new
// medal takes when every slot is full.
Rectangle {
    id: screen
    property var components: ["AchievementMedalsScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    component Tab: Item {
        id: tab
        property string label
        property var components: ["Button", "TabPairColors"]
        signal clicked()
        width: 170; height: 48
        Rectangle { objectName: "_bg"; property var components: ["Image"]; anchors.fill: parent; radius: 24; color: "transparent" }
        Text { objectName: "_text"; anchors.centerIn: parent; text: tab.label; color: Theme.textOnDarkDim
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
    }

    component MedalsGrid: Item {
        property var components: ["AchievementsMedalsGridPanel"]
        property Component _elementTemplate: Component {
            Item {
                id: element
                objectName: "medal"
                property var components: ["Button", "AchievementMedalGridElement"]
                signal clicked()
                width: 112; height: 150
                Rectangle {
                    anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surface
                    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
                }
                Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
                       text: "🏅"; font.pixelSize: 52; opacity: 0.35 }
                Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]
                        width: 80; height: 80; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } }
                Text { objectName: "_counter"; property var components: ["Text"]
                       anchors { right: parent.right; top: parent.top; margins: 10 }
                       color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                VText { objectName: "_medalName"; width: parent.width - 16; horizontalAlignment: Text.AlignHCenter
                        color: Theme.textOnDark
                        maximumLineCount: 2; elide: Text.ElideRight
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                        font { pixelSize: Theme.fontSmall; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: element.clicked() }
            }
        }
        Flickable {
            anchors.fill: parent
            clip: true
            contentHeight: flow.height
            Flow { id: flow; objectName: "_medalsPlaceHolder"; width: parent.width; spacing: 12 }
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
        text: "Medals"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        id: help
        objectName: "_helpButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "ℹ️"; font.pixelSize: 30 }
        MouseArea { anchors.fill: parent; onClicked: help.clicked() }
    }

    // The profile's slots.
    Rectangle {
        id: slotsCard
        objectName: "_slotsPanel"
        property var components: ["AchievementsMedalSlotsPanel"]
        property Component _slotTemplate: Component {
            Item {
                objectName: "slot"
                property var components: ["AchievementMedalSlotView"]
                width: 64; height: 64
                Rectangle { objectName: "_emptyImage"; anchors.fill: parent; radius: 32; color: "transparent"
                            border { color: "#80ffffff"; width: 3 } }
                Rectangle { objectName: "_lockedImage"; anchors.fill: parent; radius: 32; color: "#40000000"
                            VImage { property var components: ["Image"]; anchors.centerIn: parent; width: 30; height: 30; emoji: "🔒" } }
                Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent
                        Rectangle { anchors.fill: parent; radius: 32; color: "#ffe9a8"; z: -1
                                    Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 34 } } }
                Text { objectName: "_counter"; property var components: ["Text"]; anchors { right: parent.right; bottom: parent.bottom }
                       color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            }
        }
        anchors { left: parent.left; right: parent.right; top: back.bottom; margins: Theme.spacing }
        height: 96; radius: Theme.radiusLarge
        color: "#2a1450"
        Row { objectName: "_slotsPlaceholder"; anchors.centerIn: parent; spacing: 8 }
    }

    Rectangle {
        id: tabs
        objectName: "_tabChanger"
        property var components: ["TabChanger"]
        anchors { horizontalCenter: parent.horizontalCenter; top: slotsCard.bottom; topMargin: Theme.spacing }
        width: 356; height: 56; radius: 28
        color: Theme.surfaceDim
        Row {
            anchors.centerIn: parent
            spacing: 6
            Tab { objectName: "tab0"; label: "🎖️ Achievements" }
            Tab { objectName: "tab1"; label: "🏆 Ratings" }
        }
    }

    MedalsGrid {
        objectName: "_medalsGridAchievements"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; margins: Theme.spacing }
    }
    MedalsGrid {
        objectName: "_medalsGridRatings"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; margins: Theme.spacing }
    }

    // Which slot the new medal takes.
    Rectangle {
        objectName: "_medalReplacementPanel"
        property var components: ["AchievementMedalReplacementPanel"]
        property Component _slotButtonTemplate: Component {
            Item {
                id: slotButton
                objectName: "slotButton"
                property var components: ["Button", "AchievementMedalSlotViewButton"]
                signal clicked()
                width: 72; height: 72
                Rectangle { anchors.fill: parent; radius: 36; color: Theme.surface }
                Rectangle { objectName: "_lockedSlotImage"; anchors.fill: parent; radius: 36; color: "#30000000"
                            VImage { property var components: ["Image"]; anchors.centerIn: parent; width: 34; height: 34; emoji: "🔒" } }
                Image { objectName: "_medalImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent
                        Rectangle { anchors.fill: parent; radius: 36; color: "#ffe9a8"; z: -1
                                    Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 38 } } }
                MouseArea { anchors.fill: parent; onClicked: slotButton.clicked() }
            }
        }
        anchors.fill: parent
        color: "#b0000000"
        visible: false
        MouseArea { anchors.fill: parent }
        Card {
            width: parent.width - 40; height: 300
            anchors.centerIn: parent
            VText { text: "Choose a slot for the new medal"; width: parent.width - 40; horizontalAlignment: Text.AlignHCenter
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
                    font { pixelSize: Theme.fontTitle; bold: true } }
            Row { objectName: "_slotsPlaceholder"; anchors.centerIn: parent; spacing: 10 }
            VText { objectName: "_hintText"; visible: false; width: parent.width - 40; horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnLightDim
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 } }
            CloseButton { objectName: "_replacementCloseButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
        }
    }

    // The tutorial: four pages, then the hand on the info button.
    Item {
        objectName: "_tutorialSlider"
        property var components: ["AchievementTutorialSlider"]
        anchors.fill: parent
        visible: false
        Item {
            objectName: "_hand"
            property var components: ["TutorialShadowHandHole"]
            anchors.fill: parent
            Item {
                objectName: "_helpHole"
                property var components: ["TutorialShadowHole"]
                anchors.fill: parent
                visible: false
                Item { objectName: "shadowHole" }
                Rectangle { objectName: "leftShadow"; color: "#b3140626" }
                Rectangle { objectName: "rightShadow"; color: "#b3140626" }
                Rectangle { objectName: "topShadow"; color: "#b3140626" }
                Rectangle { objectName: "bottomShadow"; color: "#b3140626" }
            }
            Text {
                objectName: "_helpHand"
                visible: false
                text: "👆"; font.pixelSize: 44
                SequentialAnimation on y { loops: Animation.Infinite; running: true
                    NumberAnimation { from: 40; to: 56; duration: 500 } NumberAnimation { from: 56; to: 40; duration: 500 } }
            }
        }
        Rectangle {
            objectName: "_sliderPanel"
            anchors.fill: parent
            color: "#b0000000"
            MouseArea { anchors.fill: parent }
            Card {
                id: tutorialCard
                width: parent.width - 40; height: 520
                anchors.centerIn: parent
                Flickable {
                    id: tutorialPager
                    objectName: "_slider"
                    property var components: ["HorizontalPager"]
                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 70; bottomMargin: 30 }
                    clip: true
                    flickableDirection: Flickable.HorizontalFlick
                    contentWidth: width * 4
                    contentHeight: height
                    Repeater {
                        model: [["🎖️", "Earn medals for gifts, coins and games"], ["🏆", "Rating medals come with the leagues' tops"],
                                ["🧑‍🤝‍🧑", "Wear your medals in your profile for everyone to see"], ["ℹ️", "Tap the info button any time to read more"]]
                        Item {
                            x: tutorialPager.width * index; width: tutorialPager.width; height: tutorialPager.height
                            Text { text: modelData[0]; font.pixelSize: 96; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } }
                            VText { text: modelData[1]; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDark
                                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }
                                    font { pixelSize: Theme.fontTitle; bold: true } }
                        }
                    }
                }
                CloseButton { objectName: "_sliderCloseButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
            }
        }
    }

    // What medals are and how they are earned.
    Rectangle {
        objectName: "_infoPanel"
        anchors.fill: parent
        color: "#b0000000"
        visible: false
        MouseArea { anchors.fill: parent }
        Card {
            width: parent.width - 40; height: 380
            anchors.centerIn: parent
            Text { text: "🎖️"; font.pixelSize: 64; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 } }
            VText { width: parent.width - 60; horizontalAlignment: Text.AlignHCenter
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
                    text: "Earn medals for gifts, coins, leagues and weddings. Wear up to your slots' count in your profile for everyone to see." }
            PillButton {
                objectName: "_infoCloseButton"
                width: 260
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
                VText { anchors.centerIn: parent; color: "white"; font.bold: true; text: "Got it" }
            }
        }
    }
}
