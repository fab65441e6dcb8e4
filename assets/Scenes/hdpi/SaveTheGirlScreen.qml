import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Story"

// The story: its lobby, the scene played with its choices and stages, the end of a scene and the
// hidden quest after a win. One of the four shows at a time.
Rectangle {
    id: screen
    property var components: ["SaveTheGirlScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#3a1d5c" }
        GradientStop { position: 1; color: "#12061f" }
    }
    MouseArea { anchors.fill: parent }

    // The scene's skeleton, behind every view.
    Item {
        objectName: "_sceneGraphic"
        property var components: ["SkeletonAnimation"]
        property bool drawsSkeleton: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
        width: Math.min(parent.width - 80, 420); height: width * 1.25
        Text {
            visible: !parent.drawsSkeleton
            anchors.centerIn: parent
            text: "💃"
            font.pixelSize: 160
        }
    }

    // The story lobby.
    Item {
        objectName: "_mainView"
        property var components: ["StgMainView"]
        anchors.fill: parent
        Rectangle {
            objectName: "_exitButton"
            property var components: ["Button"]
            signal clicked()
            width: 56; height: 56; radius: 28
            color: "#33000000"
            anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
            Text { anchors.centerIn: parent; text: "‹"; color: "white"; anchors.verticalCenterOffset: -4
                   font { family: Theme.fontFamily; pixelSize: 44; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text {
            objectName: "_title"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            width: parent.width - 180
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        EnergyBar {
            objectName: "_energyBar"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        }
        // The energy pack the store sells: its energy and the store's price.
        StgButton {
            objectName: "_buyEnergyButton"
            label.objectName: "_buyEnergyText"
            visible: false
            baseColor: Theme.gold
            width: 240; height: 48
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 186 }
        }
        Text {
            objectName: "_lobbyMessage"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 215 }
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "#ffd6e4"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        StgButton {
            id: playButton
            objectName: "_playButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            label.text: "Play"
        }
        StgButton {
            objectName: "_photoGalleryButton"
            label.objectName: "_photoGalleryButtonText"
            baseColor: Theme.surface
            width: 180; height: 56
            anchors { right: parent.horizontalCenter; rightMargin: 8; bottom: parent.bottom; bottomMargin: 145 }
        }
        StgButton {
            objectName: "_dailyTaskButton"
            label.objectName: "_dailyTaskButtonText"
            baseColor: Theme.surface
            width: 180; height: 56
            anchors { left: parent.horizontalCenter; leftMargin: 8; bottom: parent.bottom; bottomMargin: 145 }
        }
        StgButton {
            objectName: "_levelsButton"
            label.text: "Levels"
            label.font.pixelSize: Theme.fontSmall
            label.anchors.leftMargin: 4
            label.anchors.rightMargin: 4
            baseColor: Theme.surface
            width: 84; height: 44
            anchors { right: parent.right; rightMargin: 8; top: parent.top; topMargin: 14 }
        }
    }

    // The scene being played: its stages and the choices of a choice step.
    Item {
        objectName: "_playView"
        property var components: ["StgPlayView"]
        property Component _buttonPrefab: Component { StgChoiceButton {} }
        anchors.fill: parent
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
            width: bar.width + stageText.implicitWidth + 40; height: 44; radius: 22
            color: "#44000000"
            // The stages as pieces that fill as they are reached; the count beside them.
            StgSceneProgressBar {
                id: bar
                objectName: "_progressBar"
                anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
            }
            Text {
                id: stageText
                objectName: "_stageText"
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
        // The player's coins while a paid choice is offered.
        Rectangle {
            objectName: "_coinsPanel"
            anchors { right: parent.right; rightMargin: 16; top: parent.top; topMargin: 24 }
            width: coins.implicitWidth + 56; height: 44; radius: 22
            color: "#44000000"
            Text { id: coinIcon; text: "🪙"; font.pixelSize: 24; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter } }
            Text {
                id: coins
                objectName: "_coinsText"
                anchors { left: coinIcon.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
        Column {
            objectName: "_buttonsRt"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            spacing: 12
        }
    }

    // The end of a scene.
    Item {
        objectName: "_winLoseView"
        property var components: ["StgWinLoseView"]
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#88000000" }
        // The artwork and comment of a win and of a lose.
        Item {
            objectName: "_winLoseData"
            property string winBg: "emoji:✨"
            property string winBgPart: "emoji:💖"
            property string winCommentKey: "stg_win"
            property string winCommentDefault: "You saved her!"
            property string loseBg: "emoji:🌧"
            property string loseBgPart: "emoji:💔"
            property string loseCommentKey: "stg_lose"
            property string loseCommentDefault: "She slipped away... try again"
        }
        Image {
            objectName: "_bg"
            property string emoji: ""
            anchors.fill: parent
            opacity: 0.22
            Text { anchors.centerIn: parent; text: parent.emoji; font.pixelSize: Math.min(parent.width, parent.height) * 0.7 }
        }
        Image {
            objectName: "_bgPart"
            property string emoji: ""
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -10 }
            width: 120; height: 120
            Text { anchors.centerIn: parent; text: parent.emoji; font.pixelSize: 96 }
        }
        EnergyBar {
            objectName: "_energyBar"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        }
        // The won scene's photo.
        Item {
            objectName: "_photoView"
            property var components: ["StgPhotoPreview"]
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
            width: 150; height: 250
            Item {
            objectName: "_canvas"
            property var components: ["OpacityGroup"]
            anchors.fill: parent
            StgPhotoFrame { objectName: "_previewPhoto" }
            Text {
                objectName: "_previewText"
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 300
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: "#ffd6e4"
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
            }
        }
        Text {
            objectName: "_comment"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 80 }
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: 40; bold: true }
        }
        // The main button in a fade group of its own: it comes in once the scene has ended.
        Item {
            objectName: "_buttonCanvas"
            property var components: ["OpacityGroup"]
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 }
            width: mainButton.width; height: mainButton.height
            StgButton {
                id: mainButton
                objectName: "_mainButton"
                label.objectName: "_btnText"
                face.objectName: "_btnSprite"
            }
        }
        StgButton {
            objectName: "_exitBtn"
            baseColor: Theme.surface
            label.text: "Story lobby"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
        }
    }

    // The hidden quest after a win.
    Item {
        objectName: "_hiddenQuestView"
        property var components: ["StgHiddenQuestView"]
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#88000000" }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 60; height: 380
            radius: Theme.radiusMedium
            color: Theme.panel
            Text {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
                text: "Your quest"
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            Text {
                objectName: "_comment"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; topMargin: 80 }
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
            }
            StgButton {
                objectName: "_questButton"
                label.objectName: "_mainButtonText"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 104 }
            }
            Item {
                objectName: "_coinsPanel"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 100
                StgButton {
                    objectName: "_skipButton"
                    label.objectName: "_skipButtonText"
                    baseColor: Theme.accentDark
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                }
            }
        }
    }

    // The photo gallery: a tile per photo of the story.
    Item {
        objectName: "_photoGalleryView"
        property var components: ["StgPhotoGalleryView"]
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#f212061f" }
        property Component _photoViewPrefab: Component { StgPhotoTile {} }
        Item { objectName: "_poolContainer"; visible: false }
        Rectangle {
            objectName: "_exitBtn"
            property var components: ["Button"]
            signal clicked()
            width: 56; height: 56; radius: 28
            color: "#33000000"
            anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
            Text { anchors.centerIn: parent; text: "‹"; color: "white"; anchors.verticalCenterOffset: -4
                   font { family: Theme.fontFamily; pixelSize: 44; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            text: "Gallery"
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Flow {
            objectName: "_photoContainer"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 30; topMargin: 100 }
            spacing: 20
        }
        Text {
            objectName: "_hintText"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "#ffd6e4"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }

    // The story's tasks: done in rooms, their energy collected here.
    Item {
        objectName: "_tasksView"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#f212061f" }
        MouseArea { anchors.fill: parent }
        Rectangle {
            objectName: "_tasksExitButton"
            property var components: ["Button"]
            signal clicked()
            width: 56; height: 56; radius: 28
            color: "#33000000"
            anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
            Text { anchors.centerIn: parent; text: "‹"; color: "white"; anchors.verticalCenterOffset: -4
                   font { family: Theme.fontFamily; pixelSize: 44; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            text: "Tasks"
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Item {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 100 }
            Item {
                objectName: "_tasksPanelObject"
                property var components: ["SaveTheGirlTasksPanel"]
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width - 40, 500); height: content.height
                Column {
                    id: content
                    objectName: "_content"
                    width: parent.width
                    spacing: 6
                }
            }
            Text {
                objectName: "_placeHolder"
                visible: false
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
                width: parent.width - 60
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "No tasks right now: new ones come as the story goes on"
                color: Theme.textOnDark
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
            }
        }
    }

    // The cover while a scene loads: for a while at most, never waiting on the load itself.
    Rectangle {
        objectName: "_loaderBg"
        anchors.fill: parent
        visible: false
        color: "#cc12061f"
        MouseArea { anchors.fill: parent }
        Text {
            anchors.centerIn: parent
            text: "Loading…"
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
    }
}
