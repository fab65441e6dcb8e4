import QtQuick
import "../../Common"
import "../../Widgets/hdpi/EventContest"

// One country group of the event: its flag (a tap names the country), title, place and points,
// the prizes its place earns, its players, and the help panel with every place range's prizes.
Rectangle {
    id: screen
    property var components: ["EventContestGeoGroupScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }

    component RoundButton: Rectangle {
        id: rb
        property string glyph
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        Text { anchors.centerIn: parent; text: rb.glyph; color: "white"; font { family: Theme.fontFamily; pixelSize: 32; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: rb.clicked() }
    }

    RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    RoundButton { objectName: "_helpButton"; glyph: "?"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }
    Card {
        id: status
        width: parent.width - 2 * Theme.spacingLarge
        height: 170
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacing }
        Item {
            id: flag
            objectName: "_flag"
            width: 120; height: 80
            anchors { left: parent.left; leftMargin: Theme.spacingLarge; verticalCenter: parent.verticalCenter }
            Rectangle { anchors.fill: parent; radius: 8; color: "#22ffffff" }
            Text { anchors.centerIn: parent; text: "🏳️"; font.pixelSize: 44 }
            Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            Item { objectName: "_hintRt"; anchors.fill: parent }
            Rectangle {
                objectName: "_flagButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent; color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        VText {
            objectName: "_title"
            property var components: ["EventContestTextPainter"]
            x: 170; width: parent.width - 190
            anchors { top: parent.top; topMargin: 28 }
            elide: Text.ElideRight; wrapMode: Text.NoWrap
            color: Theme.textOnDark
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        Row {
            x: 170
            anchors { bottom: parent.bottom; bottomMargin: 30 }
            spacing: 10
            VText { text: "Place"; color: Theme.textOnDarkDim; wrapMode: Text.NoWrap }
            VText { objectName: "_placeText"; color: Theme.gold; wrapMode: Text.NoWrap; font.bold: true }
            Item { width: 20; height: 1 }
            VText { objectName: "_pointsText"; color: Theme.textOnDark; wrapMode: Text.NoWrap; font.bold: true }
            Item {
                objectName: "_pointsIcon"
                width: 30; height: 30
                Text { anchors.centerIn: parent; text: "🍬"; font.pixelSize: 20 }
                Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            }
        }
    }
    Item {
        id: current
        objectName: "_currentRewardsPanel"
        visible: false
        width: parent.width - 2 * Theme.spacingLarge
        height: 120
        anchors { horizontalCenter: parent.horizontalCenter; top: status.bottom; topMargin: Theme.spacing }
        VText { id: currentTitle; text: "The prizes of this place"; color: Theme.textOnDarkDim; wrapMode: Text.NoWrap }
        PlaceRewardsLine {
            objectName: "_currentRewardsPanelPrizes"
            caption: "🎁"
            width: parent.width
            anchors { top: currentTitle.bottom; topMargin: 6 }
        }
    }
    // A player's row of the group.
    component PlayerRow: Item {
        id: row
        Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "#f4ecf7" }
        Rectangle { objectName: "_select"; anchors.fill: parent; radius: Theme.radiusMedium; color: "#ffd9e6"; visible: false }
        Rectangle {
            objectName: "_button"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent; color: "transparent"
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text { objectName: "_place"; x: 6; width: 56; anchors.verticalCenter: parent.verticalCenter
               horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Item {
            x: 66; width: 46; height: 46
            anchors.verticalCenter: parent.verticalCenter
            Rectangle { anchors.fill: parent; radius: 23; color: "#ffd6e4" }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 26 }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                    anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
        }
        Text { objectName: "_name"; x: 124; width: row.width - 124 - 150; anchors.verticalCenter: parent.verticalCenter
               elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Text { objectName: "_points"; anchors { right: icon.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
               color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Item {
            id: icon
            objectName: "_pointsIcon"
            width: 32; height: 32
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            Text { anchors.centerIn: parent; text: "🍬"; font.pixelSize: 22 }
            Image { objectName: "_picture"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
    }
    ListView {
        objectName: "_osa"
        property var components: ["GeoGroupUserOsaListAdapter"]
        anchors { left: parent.left; right: parent.right; top: current.bottom; topMargin: Theme.spacing; bottom: parent.bottom
                  margins: Theme.spacingLarge }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 6
        delegate: VListItem {
            property var components: ["GeoGroupPlayerSlot"]
            width: ListView.view ? ListView.view.width : 0
            height: 62
            PlayerRow { anchors.fill: parent }
        }
    }
    Rectangle {
        objectName: "_hint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 280; height: 80
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel
                    x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            text: ""
        }
    }
    Rectangle {
        objectName: "_helpPanel"
        visible: false
        anchors.fill: parent
        color: Theme.overlay
        MouseArea { anchors.fill: parent }
        Card {
            width: parent.width - 2 * Theme.spacingLarge
            height: parent.height * 0.7
            anchors.centerIn: parent
            VText {
                id: helpTitle
                text: "The group's players bring it points; the groups with the most points win the prizes of their places."
                width: parent.width - 48
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnDark
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.spacingLarge }
            }
            PlaceRewardsList {
                objectName: "_rewardsInHelpPanel"
                anchors { left: parent.left; right: parent.right; top: helpTitle.bottom; bottom: closeHelp.top; margins: Theme.spacingLarge }
            }
            PillButton {
                id: closeHelp
                objectName: "_helpCloseButton"
                width: 260
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacingLarge }
                VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                        text: "Close" }
            }
        }
    }
}
