import QtQuick
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/Profile"

// The mini-games lobby: the slider of the games (a page with the game's picture and name, a tab
// per game, arrows) and one play button. The first visit's overlay locks all but the play button.
Rectangle {
    id: screen
    property var components: ["MiniGamesLobbyScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    VText {
        text: "Mini games"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    // The slider: a page per game on a swipe pager, arrows at its sides and a tab per game under it.
    Item {
        id: slider
        objectName: "_gameModeSlider"
        property var components: ["MiniGameModeSlider"]
        anchors { left: parent.left; right: parent.right; top: back.bottom; topMargin: Theme.spacingLarge }
        height: 560
        Item {
            id: scroll
            objectName: "_miniGamesScroll"
            property var components: ["MiniGamesScroll"]
            anchors.fill: parent
            Card {
                id: page
                width: parent.width - 2 * Theme.spacingLarge
                height: 420
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                radius: Theme.radiusLarge
                color: Theme.surface
            }
            Flickable {
                id: pager
                objectName: "_pager"
                property var components: ["HorizontalPager"]
                x: page.x; y: page.y; width: page.width; height: page.height
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                contentWidth: width
                contentHeight: height
            }
            RoundButton { objectName: "prevButton"; glyph: "‹"; anchors { left: page.left; leftMargin: 10; verticalCenter: page.verticalCenter } }
            RoundButton { objectName: "nextButton"; glyph: "›"; anchors { right: page.right; rightMargin: 10; verticalCenter: page.verticalCenter } }
            Row {
                objectName: "_togglePanel"
                property var components: ["MiniGamePagerTogglePanel"]
                spacing: Theme.spacing
                anchors { horizontalCenter: parent.horizontalCenter; top: page.bottom; topMargin: Theme.spacingLarge }
                property Component _tabTemplate: Component {
                    Rectangle {
                        id: tab
                        objectName: "tab"
                        property var components: ["Button", "MiniGameTabToggleView"]
                        signal clicked()
                        width: 110; height: 96; radius: Theme.radiusMedium
                        color: Theme.surfaceDim
                        Text { objectName: "_glyph"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                               font.pixelSize: 40 }
                        Image {
                            objectName: "_tabImage"
                            property var components: ["RawPicture", "RemoteRawImage"]
                            width: 48; height: 48
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                            fillMode: Image.PreserveAspectFit
                        }
                        Text {
                            objectName: "_title"
                            width: parent.width - 8
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                            color: Theme.textOnDark
                            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                        }
                        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
                    }
                }
            }
            property Component _miniGameElementTemplate: Component {
                Item {
                    objectName: "page"
                    property var components: ["MiniGameModeElementView"]
                    width: pager.width; height: pager.height
                    Text { objectName: "_glyph"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
                           font.pixelSize: 150 }
                    Image {
                        objectName: "_image"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors { fill: parent; bottomMargin: 100 }
                        fillMode: Image.PreserveAspectFit
                    }
                    Text {
                        objectName: "_title"
                        width: parent.width - 40
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                        color: Theme.textOnDark
                        font { family: Theme.fontFamily; pixelSize: Theme.fontHeadline; bold: true }
                    }
                    Rectangle {
                        objectName: "_progressBar"
                        visible: false
                        width: parent.width - 80; height: 12; radius: 6
                        color: Theme.surfaceDim
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                    }
                }
            }
        }
    }
    // Where the options offer the spy game: the bottle room or the spy room.
    Column {
        objectName: "_lobbyGameSelector"
        visible: false
        spacing: Theme.spacingLarge
        anchors.centerIn: parent
        PillButton {
            objectName: "_vorlButton"
            text: "Bottle"
            baseColor: Theme.positive
            edgeColor: Theme.positiveDark
            implicitWidth: 320; implicitHeight: 76
        }
        PillButton {
            objectName: "_spyButton"
            text: "Spy"
            implicitWidth: 320; implicitHeight: 76
        }
    }
    // The spy game's hint by its button until its rules have been read: a tap anywhere closes it
    // and lets the tap through.
    Item {
        objectName: "_tutorialLockPanel"
        property var components: ["LobbyTutorialLockPanel"]
        property string hintsSettings: '{"_dataInfos": [{"type": "SpyHint", "isShowCloseButton": true, "spriteRef": "emoji:🕵️", "titleKey": "ostrel_mini_games_spy_hint_title", "titleDefault": "New: Spy!", "descriptionKey": "ostrel_mini_games_spy_hint", "descriptionDefault": "Everyone gets a word, the spies another. Tap Spy to find them out with friends."}]}'
        visible: false
        anchors.fill: parent
        z: 3
        PopupWithTextInfo { objectName: "_popupWithTextInfo"; visible: false; height: 250 }
    }
    PillButton {
        id: play
        objectName: "_playButton"
        text: ""
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        implicitWidth: 320; implicitHeight: 76
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
        z: 2
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            spacing: 10
            Text { objectName: "_playIcon"; text: "▶"; color: "white"; font.pixelSize: 26; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "_playButtonTitle"
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
        }
    }
    // The first visit: everything but the play button waits.
    Item {
        objectName: "_hardLockTutorial"
        anchors.fill: parent
        visible: false
        z: 1
        Rectangle { anchors.fill: parent; color: "#b3140626" }
        MouseArea { anchors.fill: parent }
        Rectangle {
            width: parent.width - 80; height: hint.implicitHeight + 40
            radius: Theme.radiusMedium
            color: Theme.panel
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 200 }
            Text {
                id: hint
                objectName: "_hintText"
                width: parent.width - 40
                anchors.centerIn: parent
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: "Carrom is here! Tap Play to learn the game."
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
        Text { objectName: "_hand"; text: "☝"; color: "white"; font.pixelSize: 56 }
    }
}
