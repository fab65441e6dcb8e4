import QtQuick
import "../../../../assets/Common"

// A lobby-like screen in the shared look, used by the engine's own tests and the first run.
Rectangle {
    id: screen
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    TopBar {
        objectName: "_topBar"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8 }
        coinsText: "1 250"
        placeText: "12th"
    }
    Row {
        objectName: "_profilePanel"
        spacing: 18
        anchors { left: parent.left; leftMargin: 24; top: parent.top; topMargin: 104 }
        AvatarFrame { objectName: "_avatar"; emoji: "👦"; fill: "#f78fb3" }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            VText { objectName: "_nameText"; text: "Robin, 24"; color: "white"; font { pixelSize: Theme.fontTitle; bold: true } }
            VText { objectName: "_leagueText"; text: "Silver league · 312 vorls"; color: Theme.textOnDarkDim }
        }
    }
    Card {
        objectName: "_passCard"
        anchors { left: parent.left; right: parent.right; margins: 24; top: parent.top; topMargin: 228 }
        height: 150
        radius: Theme.radiusLarge
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#ff9a56" }
            GradientStop { position: 1; color: "#ff4e7a" }
        }
        VText { text: "Vorl Pass"; color: "white"; x: 24; y: 22; font { pixelSize: Theme.fontTitle; bold: true } }
        VText { text: "Level 7 · ends in 12 d"; color: "#fff1e6"; x: 24; y: 66 }
        VProgressBar { objectName: "_passProgress"; x: 24; y: 106; width: 260; value: 0.65; fillColor: "#ffe08a" }
        Text { text: "🎟️"; font.pixelSize: 64; anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } }
    }
    Grid {
        objectName: "_tilesGrid"
        columns: 3
        spacing: 14
        property real cellWidth: 160
        property real cellHeight: 150
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 402 }
        Repeater {
            model: [["🏆", "League"], ["🛡️", "Clan"], ["📋", "Tasks"], ["🐾", "Pets"], ["📒", "Albums"], ["🎡", "Wheel"]]
            Card {
                width: 160; height: 150
                color: Theme.surfaceRaised
                shadowed: false
                Text { text: modelData[0]; font.pixelSize: 52; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 } }
                VText { text: modelData[1]; color: "white"; font.bold: true; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 } }
            }
        }
    }
    PillButton {
        objectName: "_playButton"
        text: "Play"
        width: 320
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 }
    }
    Rectangle {
        objectName: "_bottomBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 96
        radius: Theme.radiusLarge
        color: "white"
        Row {
            anchors.centerIn: parent
            spacing: 60
            Repeater {
                model: [["🏠", "Home"], ["💬", "Messages"], ["👁️", "Guests"], ["👤", "Profile"]]
                Column {
                    spacing: 2
                    Text { text: modelData[0]; font.pixelSize: 28; anchors.horizontalCenter: parent.horizontalCenter }
                    VText { text: modelData[1]; font.pixelSize: Theme.fontSmall; color: index === 0 ? Theme.accent : Theme.textOnLightDim; anchors.horizontalCenter: parent.horizontalCenter }
                }
            }
        }
    }
}
