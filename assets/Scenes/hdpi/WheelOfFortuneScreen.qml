import QtQuick
import "../../Common"

// The wheel of fortune: the spins and coins on top, the wheel with its pointer, the spin and free
// spin buttons, and the packs of spins for coins.
Rectangle {
    id: screen
    property var components: ["WheelOfFortuneScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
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
        text: "Wheel of fortune"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        id: balances
        spacing: Theme.spacingSmall
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacingSmall }
        Rectangle {
            objectName: "_spinsPanel"
            property var components: ["WheelSpinsPanel"]
            width: 110; height: 46; radius: 23
            color: "#33000000"
            Row {
                anchors.centerIn: parent
                spacing: 6
                VImage {
                    objectName: "_spinsTarget"
                    property var components: ["Image", "FlyingItemsTarget"]
                    // The spins that fly count this counter up.
                    property string itemsType: "wheelSpins"
                    width: 26; height: 26
                    anchors.verticalCenter: parent.verticalCenter
                    emoji: "🎡"
                }
                Text { objectName: "_valueText"; color: "white"; font { family: Theme.fontFamily; pixelSize: 22; bold: true } }
            }
        }
        // The player's coins; a tap opens the bank.
        Rectangle {
            objectName: "_coinsPanel"
            property var components: ["CoinsPanel"]
            width: coinsRow.implicitWidth + 30; height: 46; radius: 23
            color: "#33000000"
            Item {
                id: coins
                objectName: "_coinsButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent
                MouseArea { anchors.fill: parent; onClicked: coins.clicked() }
            }
            Row {
                id: coinsRow
                anchors.centerIn: parent
                spacing: 6
                VImage {
                    objectName: "_coinsTarget"
                    property var components: ["Image", "FlyingItemsTarget"]
                    property string itemsType: "coins"
                    width: 26; height: 26
                    anchors.verticalCenter: parent.verticalCenter
                    emoji: "🪙"
                }
                Text {
                    objectName: "_valueText"
                    text: "0"
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                    font { family: Theme.fontFamily; pixelSize: 22; bold: true }
                }
                Text { text: "+"; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter
                       font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
            }
        }
    }
    Item {
        id: wheelFrame
        width: Math.min(520, parent.width - 2 * Theme.spacingLarge); height: width
        anchors { horizontalCenter: parent.horizontalCenter; top: balances.bottom; topMargin: Theme.spacingLarge + 10 }
    }
    // The wheel is laid out at 600 units and scaled to the screen.
    Item {
        id: wheelArea
        width: 600; height: 600
        scale: wheelFrame.width / 660
        anchors.centerIn: wheelFrame
        Rectangle {
            anchors.centerIn: parent
            width: 628; height: 628; radius: 314
            color: Theme.gold
        }
        Item {
            objectName: "_wheel"
            anchors.fill: parent
            // The sectors' looks in turn: the sector's colour and the colour of a prize's count.
            Item {
                objectName: "sectorLooks"
                visible: false
                Item { objectName: "look1"; property string material: "#8E3FD9"; property string textColor: "#FFFFFF" }
                Item { objectName: "look2"; property string material: "#F26DB5"; property string textColor: "#FFE08A" }
                Item { objectName: "look3"; property string material: "#4B2A9E"; property string textColor: "#FFFFFF" }
            }
            // The picture of each kind of prize a sector can hold.
            Item {
                objectName: "productImages"
                visible: false
                Item { objectName: "picture1"; property int productType: 1; property string image: "emoji:🪙" }
                Item { objectName: "picture2"; property int productType: 3; property string image: "emoji:🍀" }
                Item { objectName: "picture3"; property int productType: 4; property string image: "emoji:👢" }
                Item { objectName: "picture4"; property int productType: 2; property string image: "emoji:🎵" }
                Item { objectName: "picture5"; property int productType: 5; property string image: "emoji:🛡️" }
                Item { objectName: "picture6"; property int productType: 14; property string image: "emoji:🎡" }
            }
            Item {
                objectName: "_piecePrefab"
                visible: false
                width: 600; height: 600
                Item {
                    id: pieceContent
                    objectName: "_content"
                    property var components: ["Animator"]
                    // The prize's pulse when the wheel stops on it.
                    property QtObject params: null
                    property int play: params ? params.play || 0 : 0
                    onPlayChanged: pulse.restart()
                    SequentialAnimation {
                        id: pulse
                        NumberAnimation { target: pieceContent; property: "scale"; to: 1.35; duration: 180; easing.type: Easing.OutQuad }
                        NumberAnimation { target: pieceContent; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack }
                    }
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 }
                    width: 120; height: 120
                    Text {
                        objectName: "_countText"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                        color: "white"
                        font { family: Theme.fontFamily; pixelSize: 30; bold: true }
                    }
                    VImage {
                        objectName: "_image"
                        property var components: ["Image"]
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                        width: 44; height: 44
                    }
                }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 84; height: 84; radius: 42
            color: Theme.panel
            Text { anchors.centerIn: parent; text: "★"; color: Theme.accent; font.pixelSize: 40 }
        }
        Text {
            text: "▼"
            color: Theme.accent
            font.pixelSize: 54
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -30 }
        }
    }
    VText {
        id: resultLine
        height: 40
        objectName: "_resultText"
        color: Theme.gold
        anchors { horizontalCenter: parent.horizontalCenter; top: wheelFrame.bottom; topMargin: Theme.spacing }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Column {
        spacing: Theme.spacing
        anchors { horizontalCenter: parent.horizontalCenter; top: resultLine.bottom; topMargin: Theme.spacing }
        Rectangle {
            id: spin
            objectName: "_spinButton"
            property var components: ["Button"]
            signal clicked()
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360; height: 72; radius: 36
            color: Theme.accent
            opacity: enabled ? 1 : 0.5
            Row {
                anchors.centerIn: parent
                spacing: 8
                Text { objectName: "_wheelIcon"; text: "🎡"; font.pixelSize: 26; visible: false }
                Text { objectName: "_clapperIcon"; text: "🎬"; font.pixelSize: 26; visible: false }
                Text { objectName: "_spinButtonText"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
            MouseArea { anchors.fill: parent; enabled: spin.enabled; onClicked: spin.clicked() }
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300; height: 56
            PillButton {
                objectName: "_freeSpinButton"
                anchors.fill: parent
                text: "Free spin"
                baseColor: Theme.positive
                edgeColor: Theme.positiveDark
            }
            VText {
                objectName: "_freeSpinTimerText"
                anchors.centerIn: parent
                color: Theme.textOnDarkDim
                visible: false
            }
        }
        Row {
            objectName: "_packContainer"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            height: 80
        }
    }
}
