import QtQuick
import "../../Common"

// Beside the table: the column of activity buttons, or, in its place while a reward-track event
// runs, the strip of event banners (one shows at a time; the others wait to the right).
Item {
    id: root
    width: 84
    height: column.height

    component ActivityButton: Rectangle {
        id: tile
        property string icon: "⭐"
        property string caption: ""
        property bool hasTasks: false
        property var components: ["Button", "RoomActivityButton"]
        signal clicked()
        visible: false
        width: 72; height: 72; radius: Theme.radiusMedium
        color: Theme.surfaceRaised
        border { color: Qt.lighter(Theme.surfaceRaised, 1.3); width: 2 }
        SoftShadow { anchors.fill: parent; z: -1; radius: tile.radius; spread: 6; strength: 0.3 }
        Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -8; text: tile.icon; font.pixelSize: 30 }
        VText {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
            width: parent.width - 6
            horizontalAlignment: Text.AlignHCenter
            text: tile.caption
            color: Theme.textOnDark
            elide: Text.ElideRight
            font.pixelSize: 12
        }
        MouseArea { anchors.fill: parent; onClicked: tile.clicked() }
        Rectangle {
            objectName: tile.hasTasks ? "_tasksButton" : ""
            property var components: tile.hasTasks ? ["Button"] : []
            signal clicked()
            visible: tile.hasTasks
            width: 28; height: 28; radius: 14
            anchors { right: parent.right; top: parent.top; margins: -6 }
            color: Theme.accent
            Text { anchors.centerIn: parent; text: "📋"; font.pixelSize: 14 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    component EventBanner: Item {
        id: banner
        property string icon: "🌊"
        property string caption: ""
        property var components: ["RoomBannerWithTimer"]
        visible: false
        width: 84; height: 96
        Item {
            objectName: "_animatedContainer"
            width: parent.width; height: parent.height
            Rectangle {
                objectName: "_button"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent
                radius: Theme.radiusMedium
                color: Theme.surfaceRaised
                border { color: Theme.gold; width: 2 }
                Text { anchors.horizontalCenter: parent.horizontalCenter; y: 6; text: banner.icon; font.pixelSize: 34 }
                VText {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 48 }
                    text: banner.caption; color: Theme.textOnDark; font { pixelSize: 12; bold: true }
                }
                Item {
                    objectName: "_timer"
                    property var components: ["Timer"]
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                    width: parent.width - 8; height: 18
                    VText { anchors.centerIn: parent; color: Theme.gold; font { pixelSize: 12; bold: true } }
                }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "_alertIcon"
                visible: false
                width: 22; height: 22; radius: 11
                anchors { right: parent.right; top: parent.top; margins: -4 }
                color: Theme.accent
                Text { anchors.centerIn: parent; text: "!"; color: "white"; font { pixelSize: 14; bold: true } }
            }
        }
    }

    Column {
        id: column
        objectName: "_roomButtonsPanel"
        property var components: ["RoomButtonsPanel"]
        spacing: 10
        ActivityButton {
            objectName: "_datingRoutesRoomButton"; icon: "💌"; caption: "Dates"
            components: ["Button", "RoomActivityButton", "DatingRoutesRoomButton"]
            // What the routes expect now, to the right of the tile (the column stands at the
            // screen's left edge): the quest's banner or who waits.
            Rectangle {
                width: 150; height: routesColumn.height + 12; radius: Theme.radiusMedium
                anchors { left: parent.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
                color: Theme.panel
                opacity: 0.92
                Column {
                    id: routesColumn
                    width: parent.width - 12
                    anchors.centerIn: parent
                    spacing: 2
                    VText {
                        objectName: "_titleText"
                        width: parent.width
                        textFormat: Text.StyledText
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font { pixelSize: 12; bold: true }
                    }
                    Item {
                        objectName: "_progressPanel"
                        property var components: ["DatingRoutesQuestProgressPanel"]
                        visible: false
                        width: parent.width; height: visible ? routesProgress.implicitHeight : 0
                        VText { id: routesProgress; objectName: "_questProgress"; width: parent.width; textFormat: Text.StyledText; font.pixelSize: 11 }
                    }
                }
            }
            Rectangle {
                objectName: "_alertIcon"
                visible: false
                width: 20; height: 20; radius: 10
                anchors { left: parent.left; top: parent.top; margins: -4 }
                color: Theme.accent
                Text { anchors.centerIn: parent; text: "!"; color: "white"; font { pixelSize: 13; bold: true } }
            }
        }
        ActivityButton {
            objectName: "_petsLobbyButton"; icon: ""; caption: "Pets"
            // The pets' own state on the tile: their picture, a mark while something waits, and
            // the visiting pet's countdown.
            Item {
                objectName: "_petsLobbyView"
                property var components: ["PetsLobbyButton"]
                anchors.fill: parent
                VImage {
                    objectName: "_petsSprite"
                    property var components: ["Image", "PetsSpriteChanger"]
                    width: 34; height: 34
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                    emoji: "🐾"
                }
                Rectangle {
                    objectName: "_tutorialIcon"
                    width: 20; height: 20; radius: 10
                    color: Theme.accent
                    visible: false
                    anchors { right: parent.right; top: parent.top; margins: -5 }
                    Text { anchors.centerIn: parent; text: "!"; color: "white"; font { pixelSize: 13; bold: true } }
                }
                Rectangle {
                    objectName: "_petTimer"
                    property var components: ["Timer"]
                    visible: false
                    width: petTimerText.implicitWidth + 10; height: 18; radius: 9
                    color: "#ff8c28"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -8 }
                    Text { id: petTimerText; objectName: "_text"; anchors.centerIn: parent; textFormat: Text.PlainText
                           color: "white"; font { pixelSize: 11; bold: true } }
                }
            }
        }
        ActivityButton {
            objectName: "_saveTheGirlButton"; icon: "📖"; caption: ""; hasTasks: true
            // The story's own state on the tile: the way back (or the quest being done), the
            // task list with the quest's stages, the tasks whose reward waits.
            StgRoomButton { objectName: "_stgRoomView"; anchors.fill: parent }
        }
        ActivityButton {
            objectName: "_carromRoomButton"; icon: "🎯"; caption: "Carrom"; hasTasks: true
            // The tasks whose reward waits, on the tile's corner.
            Item {
                objectName: "_carromRoomView"
                property var components: ["CarromRoomButton"]
                anchors.fill: parent
                Badge {
                    objectName: "_counter"
                    property var components: ["Counter"]
                    visible: false
                    anchors { left: parent.left; top: parent.top; margins: -6 }
                    height: 22
                    text: "0"
                }
            }
        }
        ActivityButton {
            objectName: "_toDRoomButton"; icon: ""; caption: ""
            // The active truth-or-dare task: the chest, the task's title and stages, and the
            // reward's play while a finished task's reward waits.
            Item {
                objectName: "_toDRoomView"
                property var components: ["ToDRoomButton"]
                anchors.fill: parent
                Item {
                    objectName: "_chestSkeleton"
                    property var components: ["SkeletonAnimation"]
                    property bool drawsSkeleton: false
                    property string animationName: ""
                    property real animationProgress: 0
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
                    width: 40; height: 36
                    Text {
                        anchors.centerIn: parent
                        text: parent.animationName === "chest_static" || parent.animationName === "" ? "🎭" : "🎁"
                        scale: parent.animationName === "chest_award" ? 1 + 0.3 * Math.sin(parent.animationProgress * Math.PI) : 1
                        font.pixelSize: 28
                    }
                }
                Rectangle {
                    objectName: "_progressSkeleton"
                    property var components: ["SkeletonAnimation"]
                    property bool drawsSkeleton: false
                    property string animationName: ""
                    property real animationProgress: 0
                    visible: false
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -8 }
                    width: 60; height: 6; radius: 3
                    color: "#59000000"
                    Rectangle {
                        height: parent.height; radius: 3
                        color: Theme.gold
                        width: parent.width * (parent.animationName === "scale_stage_2" ? 1 - parent.animationProgress : parent.animationProgress)
                    }
                }
                VText {
                    objectName: "_mainText"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                    width: parent.width - 6
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnDark
                    elide: Text.ElideRight
                    text: "Tasks"
                    font.pixelSize: 11
                }
                VText {
                    objectName: "_progressText"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 }
                    color: Theme.gold
                    font { pixelSize: 11; bold: true }
                }
                VText {
                    objectName: "_rewardText"
                    visible: false
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 2 }
                    text: "Reward!"
                    color: "white"
                    font { pixelSize: 12; bold: true }
                }
            }
        }
        ActivityButton {
            objectName: "_toDCompetitionButton"; icon: ""; caption: ""; hasTasks: true
            // The running competition: its round with a mark per round (or its end), its two
            // leaders, and the small task chest on the corner.
            Item {
                objectName: "_toDCompetitionView"
                property var components: ["ToDCompetitionRoomButton"]
                anchors.fill: parent
                Row {
                    property var components: ["ToDCompetitionLeadersAvatarsView"]
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                    spacing: -6
                    Image { objectName: "_maleAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 26; height: 26
                            fillMode: Image.PreserveAspectCrop }
                    Rectangle { objectName: "_malePlaceholder"; visible: false; width: 26; height: 26; radius: 13; color: "#33ffffff" }
                    Image { objectName: "_femaleAvatar"; property var components: ["RawPicture", "PlayerAvatar"]; width: 26; height: 26
                            fillMode: Image.PreserveAspectCrop }
                    Rectangle { objectName: "_femalePlaceholder"; visible: false; width: 26; height: 26; radius: 13; color: "#33ffffff" }
                }
                Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 } z: -1; text: "🏆"; font.pixelSize: 22 }
                Item {
                    objectName: "_progressView"
                    property var components: ["ToDCompetitionProgressView"]
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                    width: parent.width - 8; height: 6
                    clip: true
                    Row { objectName: "_content"; anchors.centerIn: parent; spacing: 2 }
                    property Component _itemTemplate: Component {
                        Item {
                            property var components: ["ToDCompetitionProgressItem"]
                            width: 5; height: 5
                            Rectangle { objectName: "_background"; property var components: ["Image"]; anchors.fill: parent; radius: 2.5; color: "white" }
                            Rectangle { objectName: "_activeImage"; visible: false; anchors.centerIn: parent; width: 7; height: 7; radius: 3.5; color: Theme.accent }
                        }
                    }
                }
                VText {
                    objectName: "_competitionText"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                    width: parent.width - 6
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnDark
                    elide: Text.ElideRight
                    font.pixelSize: 11
                }
                // Over the tile's tasks button, which takes the tap.
                Item {
                    objectName: "_miniTaskPanel"
                    property var components: ["ToDMiniTaskPanel"]
                    anchors { right: parent.right; top: parent.top; margins: -6 }
                    width: 28; height: 28
                    Item {
                        objectName: "_chestSkeleton"
                        property var components: ["SkeletonAnimation"]
                        property bool drawsSkeleton: false
                        property string animationName: ""
                        property real animationProgress: 0
                        anchors.fill: parent
                    }
                    Item { objectName: "_idlePanel"; anchors.fill: parent }
                    Rectangle {
                        objectName: "_rewardPanel"
                        visible: false
                        anchors.fill: parent; radius: 14
                        color: Theme.gold
                        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 15 }
                    }
                    Rectangle {
                        objectName: "_alertIcon"
                        visible: false
                        width: 12; height: 12; radius: 6
                        anchors { right: parent.right; top: parent.top; margins: -3 }
                        color: "#ff3b5c"
                    }
                }
            }
        }
        ActivityButton {
            objectName: "_multiQuestButton"; icon: "🗺"; caption: ""; hasTasks: true
            // The quest chain's own state on the tile: the active quest, its progress, the
            // group's finished quests.
            Item {
                objectName: "_multiQuestView"
                property var components: ["MultiQuestRoomButton"]
                anchors.fill: parent
                VText {
                    objectName: "_mainText"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                    width: parent.width - 6
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textOnDark
                    elide: Text.ElideRight
                    font.pixelSize: 11
                }
                Rectangle {
                    objectName: "_questListBtnContainer"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -9 }
                    width: listText.implicitWidth + 12; height: 18; radius: 9
                    color: "#59000000"
                    VText { id: listText; objectName: "_questListText"; anchors.centerIn: parent; color: Theme.gold
                            font { pixelSize: 11; bold: true } }
                }
                Badge {
                    objectName: "_counter"
                    property var components: ["Counter"]
                    visible: false
                    anchors { left: parent.left; top: parent.top; margins: -6 }
                    height: 22
                    text: "0"
                }
            }
        }
        ActivityButton {
            objectName: "_winStreakRoomButton"; icon: "🔥"; caption: ""
            // The tour's countdown on the tile.
            Item {
                objectName: "_winStreakView"
                property var components: ["WinStreakRoomButton"]
                anchors.fill: parent
                Rectangle {
                    objectName: "_timer"
                    property var components: ["Timer"]
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 }
                    width: streakTime.implicitWidth + 10; height: 18; radius: 9
                    color: "#59000000"
                    VText { id: streakTime; objectName: "_text"; anchors.centerIn: parent; color: Theme.gold
                            font { pixelSize: 11; bold: true } }
                }
            }
        }
    }

    Item {
        objectName: "_roomBannersPanel"
        property var components: ["RoomBannersPanel"]
        visible: false
        width: 84; height: 96
        EventBanner { objectName: "_winStreakBanner"; icon: "🔥"; caption: "Streak" }
        EventBanner { objectName: "_rewardTrackOceanBanner"; icon: "🌊"; caption: "Ocean" }
        EventBanner { objectName: "_rewardTrackSpaceBanner"; icon: "🚀"; caption: "Space" }
        EventBanner { objectName: "_stickerRushBanner"; icon: "🌟"; caption: "Stickers" }
    }
}
