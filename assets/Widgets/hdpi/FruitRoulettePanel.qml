import QtQuick
import "../../Common"

// The fruit roulette over a room: a dimmed backdrop and a card that slides up with the ring of
// eight fruit slots around the clock, the bet chips, the phase line, the coins won today, the
// balance, the last winning fruits and the two jackpot counters.
Item {
    id: root
    property var components: ["FruitRoulettePanel"]
    // A room screen stretches it over itself.
    width: 540; height: 830

    component Slot: Rectangle {
        property var components: ["FruitRouletteSlotItem"]
        width: 116; height: 116; radius: Theme.radiusMedium
        color: "#3b1763"
        border { color: "#8d5cc4"; width: 3 }
        Rectangle {
            objectName: "_activeBack"
            visible: false
            anchors.fill: parent; radius: parent.radius
            color: "#ffcf4d"
            border { color: "white"; width: 4 }
        }
        Rectangle {
            objectName: "_hasBetFrame"
            visible: false
            anchors.fill: parent; radius: parent.radius
            color: "transparent"
            border { color: Theme.positive; width: 6 }
        }
        Image {
            objectName: "_fruitImage"
            width: 64; height: 64
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
        }
        Text {
            objectName: "_multiplyText"
            anchors { right: parent.right; top: parent.top; margins: 8 }
            text: "x2"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        Text {
            objectName: "_betText"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        }
        Text {
            objectName: "_spinner"
            visible: false
            anchors.centerIn: parent
            text: "⏳"
            font.pixelSize: 36
        }
        Item {
            objectName: "_button"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    component Chip: Item {
        property var components: ["FruitRouletteBetItem"]
        width: 112; height: 60
        Rectangle {
            objectName: "_outline"
            visible: false
            anchors { fill: parent; margins: -5 }
            radius: height / 2
            color: "white"
        }
        Rectangle {
            objectName: "_chipBackground"
            anchors.fill: parent
            radius: height / 2
            color: "#5c3496"
        }
        Text {
            objectName: "_amountText"
            anchors.centerIn: parent
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Item {
            objectName: "_button"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    component RoundButton: Rectangle {
        property alias label: icon.text
        property var components: ["Button"]
        signal clicked()
        width: 60; height: 60; radius: 30
        color: Theme.surfaceRaised
        border { color: "#a779d6"; width: 2 }
        Text { id: icon; anchors.centerIn: parent; font.pixelSize: 28 }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    Rectangle {
        objectName: "_background"
        property var components: ["OpacityGroup"]
        anchors.fill: parent
        color: "black"
        opacity: 0.5
    }

    // What slides: the whole height, with the card at its foot.
    Item {
        objectName: "_content"
        anchors.fill: parent
    Rectangle {
        width: parent.width
        height: parent.height
        anchors.bottom: parent.bottom
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backgroundTop }
            GradientStop { position: 1; color: Theme.backgroundBottom }
        }
        SoftShadow {}
        // The card takes every press its controls do not: none reaches the table under it.
        MouseArea { anchors.fill: parent }

        // The header: close, the title of the round and the help buttons.
        RoundButton {
            objectName: "_closeButton"
            label: "✖"
            anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        }
        Text {
            objectName: "_roundText"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 }
            text: "Round 1 of Today"
            color: "white"
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Row {
            anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
            spacing: Theme.spacingSmall
            RoundButton { objectName: "_topButton"; label: "🏆" }
            RoundButton { objectName: "_historyButton"; label: "📜" }
            RoundButton { objectName: "_infoButton"; label: "❔" }
        }

        // The jackpots.
        Item {
            objectName: "_jackpotPanel"
            property var components: ["FruitRouletteJackpotPanel"]
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 128; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
            height: 70
            Rectangle {
                objectName: "_minor"
                property var components: ["FruitRouletteJackpotView"]
                width: parent.width / 2 - 6; height: parent.height
                radius: Theme.radiusMedium
                color: "#4a2370"
                border { color: "#9ad0ff"; width: 2 }
                Text { anchors { left: parent.left; top: parent.top; margins: 8 } text: "MINOR"; color: "#9ad0ff"; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                Text {
                    objectName: "_valueText"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                }
            }
            Rectangle {
                objectName: "_grand"
                property var components: ["FruitRouletteJackpotStatesView"]
                x: parent.width / 2 + 6
                width: parent.width / 2 - 6; height: parent.height
                radius: Theme.radiusMedium
                color: "#4a2370"
                border { color: Theme.gold; width: 2 }
                Rectangle {
                    objectName: "_activeBack"
                    visible: false
                    anchors.fill: parent; radius: parent.radius
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#ff9f1a" }
                        GradientStop { position: 1; color: "#ff3d77" }
                    }
                }
                Text { anchors { left: parent.left; top: parent.top; margins: 8 } text: "GRAND"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                Text {
                    objectName: "_valueText"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                    color: Theme.gold
                    font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                }
                Rectangle {
                    objectName: "_hintButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors { right: parent.right; top: parent.top; margins: 6 }
                    width: 30; height: 30; radius: 15
                    color: "#ffffff33"
                    Text { anchors.centerIn: parent; text: "i"; color: "white"; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
                Rectangle {
                    objectName: "_hintPopup"
                    visible: false
                    anchors { right: parent.right; top: parent.bottom; topMargin: 8 }
                    width: 320; height: hint.implicitHeight + 28
                    z: 10
                    radius: Theme.radiusMedium
                    color: Theme.panel
                    Text {
                        id: hint
                        objectName: "_hintText"
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
                        wrapMode: Text.WordWrap
                        color: Theme.textOnLight
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                    }
                }
            }
        }

        // The ring of slots around the clock and the phase line.
        Item {
            objectName: "_machine"
            property var components: ["FruitRouletteMachineView"]
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 212 }
            width: 3 * 116 + 2 * 12; height: 3 * 116 + 2 * 12 + 80
            Item {
                objectName: "_interactiveGroup"
                property var components: ["OpacityGroup"]
                anchors.fill: parent
                Item {
                    objectName: "_slotsPanel"
                    property var components: ["FruitRouletteSlotsPanel"]
                    width: parent.width; height: 3 * 116 + 2 * 12
                    readonly property real step: 128
                    // Ring order, clockwise from the top left.
                    Slot { objectName: "slot0"; x: 0; y: 0 }
                    Slot { objectName: "slot1"; x: parent.step; y: 0 }
                    Slot { objectName: "slot2"; x: 2 * parent.step; y: 0 }
                    Slot { objectName: "slot3"; x: 2 * parent.step; y: parent.step }
                    Slot { objectName: "slot4"; x: 2 * parent.step; y: 2 * parent.step }
                    Slot { objectName: "slot5"; x: parent.step; y: 2 * parent.step }
                    Slot { objectName: "slot6"; x: 0; y: 2 * parent.step }
                    Slot { objectName: "slot7"; x: 0; y: parent.step }
                    Text {
                        objectName: "_handHint"
                        visible: false
                        x: 0; y: 0
                        text: "👆"
                        font.pixelSize: 52
                    }
                }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                    spacing: 10
                    Chip { objectName: "bet0" }
                    Chip { objectName: "bet1" }
                    Chip { objectName: "bet2" }
                    Chip { objectName: "bet3" }
                }
            }
            // The clock in the middle of the ring, with the phase under it.
            Item {
                x: 128; y: 128; width: 116; height: 116
                Item {
                    objectName: "_clock"
                    property var components: ["DigitalClock"]
                    width: 200; height: 130
                    scale: 0.5
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -26 }
                    Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "#1d0b36"; border { color: Theme.surfaceRaised; width: 3 } }
                    Row {
                        anchors.centerIn: parent
                        spacing: 18
                        Repeater {
                            model: 2
                            Item {
                                objectName: "digit" + index
                                property var components: ["DigitalNumber"]
                                width: 56; height: 96
                                readonly property real t: 9
                                Rectangle { objectName: "a"; x: t; y: 0; width: parent.width - 2 * t; height: t; radius: t / 2 }
                                Rectangle { objectName: "b"; x: parent.width - t; y: t; width: t; height: parent.height / 2 - 1.5 * t; radius: t / 2 }
                                Rectangle { objectName: "c"; x: parent.width - t; y: parent.height / 2 + t / 2; width: t; height: parent.height / 2 - 1.5 * t; radius: t / 2 }
                                Rectangle { objectName: "d"; x: t; y: parent.height - t; width: parent.width - 2 * t; height: t; radius: t / 2 }
                                Rectangle { objectName: "e"; x: 0; y: parent.height / 2 + t / 2; width: t; height: parent.height / 2 - 1.5 * t; radius: t / 2 }
                                Rectangle { objectName: "f"; x: 0; y: t; width: t; height: parent.height / 2 - 1.5 * t; radius: t / 2 }
                                Rectangle { objectName: "g"; x: t; y: parent.height / 2 - t / 2; width: parent.width - 2 * t; height: t; radius: t / 2 }
                            }
                        }
                    }
                }
                Row {
                    objectName: "_statusPanel"
                    property var components: ["FruitRouletteStatusPanel"]
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                    spacing: 6
                    Text {
                        objectName: "_statusText"
                        color: Theme.gold
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                    }
                    Item {
                        objectName: "_timer"
                        property var components: ["SecondsCountdownTimer"]
                        width: timerText.implicitWidth; height: timerText.implicitHeight
                        Text {
                            id: timerText
                            objectName: "_timerText"
                            color: "white"
                            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
                        }
                    }
                }
            }
        }

        // The last winning fruits, the newest on the left.
        Rectangle {
            objectName: "_lastWinsPanel"
            property var components: ["FruitRouletteLastWinsPanel"]
            property Component _itemTemplate: Component {
                Item {
                    property var components: ["FruitRouletteLastWinItem"]
                    width: 46; height: 46
                    Image { objectName: "_fruitImage"; anchors.fill: parent }
                }
            }
            anchors { left: parent.left; right: parent.right; bottom: bottomBar.top; margins: Theme.spacing }
            height: 60
            radius: Theme.radiusMedium
            color: "#33000000"
            clip: true
            Row {
                objectName: "_itemsContent"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 12 }
                spacing: 8
            }
        }

        // Coins won today and the balance, which opens the coin shop.
        Row {
            id: bottomBar
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacing }
            spacing: Theme.spacing
            Rectangle {
                objectName: "_winTodayPanel"
                property var components: ["FruitRouletteWinTodayPanel"]
                width: 250; height: 64; radius: 32
                color: "#4a2370"
                Text { anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter } text: "Won today"; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: 16 } }
                Text {
                    objectName: "_valueText"
                    anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
            Rectangle {
                objectName: "_balanceButton"
                property var components: ["Button", "BalancePanel"]
                signal clicked()
                width: 250; height: 64; radius: 32
                color: Theme.accent
                Text {
                    objectName: "_valueText"
                    anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter }
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
                Text { anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter } text: "➕"; font.pixelSize: 30 }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
    }
}
}
