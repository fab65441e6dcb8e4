import QtQuick
import QtQuick.Controls
import "../../Common"

// A scroll area with its thin scrollbar, a choice list that scrolls to the chosen entry, and a
// menu panel that slides up from the bottom edge.
Item {
    width: 500; height: 420
    Card {
        width: 240; height: 300
        clip: true
        Flickable {
            objectName: "_scroll"
            property var components: ["ScrollPane"]
            anchors { fill: parent; margins: 12 }
            contentHeight: rows.height
            Column {
                id: rows
                spacing: 8
                Repeater {
                    model: ["🌹 Rose", "🍫 Chocolate", "🧸 Teddy", "💍 Ring", "🍾 Champagne", "🎂 Cake", "🌻 Sunflower", "🎈 Balloon"]
                    Rectangle { width: 200; height: 52; radius: Theme.radiusSmall; color: Theme.surfaceRaised
                                Text { x: 14; anchors.verticalCenter: parent.verticalCenter; text: modelData; color: "white"
                                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody } } }
                }
            }
        }
        Item {
            objectName: "_scrollbar"
            property var components: ["Animator", "VerticalScrollbar"]
            property QtObject params: null
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 4 }
            width: 6
            opacity: params && params.Show ? 1 : 0.35
            Behavior on opacity { NumberAnimation { duration: 200 } }
            Rectangle { objectName: "_handleRect"; width: 6; height: 60; radius: 3; color: "white" }
        }
    }
    Card {
        x: 256; width: 244; height: 300
        clip: true
        Flickable {
            objectName: "_choices"
            property var components: ["ScrollPane", "ScrollRectAutoScroll"]
            anchors { fill: parent; margins: 12 }
            contentHeight: choices.height
            Column {
                id: choices
                spacing: 8
                Repeater {
                    model: 6
                    Rectangle {
                        objectName: "_choice" + index
                        property var components: ["Button"]
                        signal clicked()
                        width: 220; height: 76; radius: Theme.radiusSmall
                        color: activeFocus ? Theme.accent : Theme.surfaceRaised
                        Text { anchors.centerIn: parent; text: "Table " + (index + 1); color: "white"
                               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
            }
        }
    }
    Item {
        y: 316; width: 500; height: 104
        clip: true
        Rectangle {
            objectName: "_menuPanel"
            property var components: ["SlidingMenuPanelBaseInvert"]
            width: 500; height: 104; radius: Theme.radiusLarge
            color: Theme.panel
            Row {
                anchors.centerIn: parent; spacing: 28
                Repeater { model: ["🎤 Speak", "✋ Raise hand", "🚪 Leave"]
                           Text { text: modelData; color: Theme.textOnLight
                                  font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } } }
            }
        }
    }
}
