import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Relations"

// The player's relations: the attention points and a banner over the list, the sort menu, the
// count of all relations and the rows (each with its level, last action and buttons).
Rectangle {
    id: screen
    property var components: ["AdvancedRelationsScreenView"]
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
        Text { anchors.centerIn: parent; text: rb.glyph; color: "white"; font { family: Theme.fontFamily; pixelSize: 30; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: rb.clicked() }
    }
    component RowButton: Rectangle {
        id: rowButton
        property string glyph
        property var components: ["Button"]
        signal clicked()
        width: 46; height: 46; radius: 23
        color: "#ffe3ee"
        Text { anchors.centerIn: parent; text: rowButton.glyph; font.pixelSize: 22 }
        MouseArea { anchors.fill: parent; onClicked: rowButton.clicked() }
    }

    component SortChoice: Rectangle {
        id: choice
        property string choiceName
        property string label
        property var components: ["Button"]
        signal clicked()
        width: parent ? parent.width : 0; height: 56; radius: Theme.radiusMedium
        color: Theme.panelSoft
        Item {
            objectName: choice.choiceName
            property var components: ["SortButton"]
            anchors.fill: parent
            Text { objectName: "sortText"; anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                   text: choice.label; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Text { objectName: "selectedIcon"; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                   text: "✓"; color: Theme.accent; font { pixelSize: 24; bold: true } }
        }
        MouseArea { anchors.fill: parent; onClicked: choice.clicked() }
    }

    RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    VText {
        id: title
        text: "Relations"
        anchors { verticalCenter: back.verticalCenter; horizontalCenter: parent.horizontalCenter }
        wrapMode: Text.NoWrap
        color: Theme.textOnDark
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    RoundButton { objectName: "_playButton"; glyph: "▶"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }

    // The header: a banner and the attention points (extended rewards), or the plain banner.
    // Above the list, so that a hint and its press catcher cover it.
    Item {
        id: headerArea
        objectName: "contentDecorator"
        z: 1
        width: parent.width - 2 * Theme.spacingLarge
        height: 190
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacing }
        Card {
            objectName: "defaultBanner"
            anchors.fill: parent
            VText {
                anchors.centerIn: parent
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                text: "Play, send gifts and talk to grow your relations"
                color: Theme.textOnDark
            }
        }
        Item {
            objectName: "contentHeaderPanel"
            property var components: ["ContentHeaderPanel"]
            anchors.fill: parent
            Card {
                objectName: "rewardsBanner"
                property var components: ["RewardsBanner"]
                z: 2
                width: parent.width; height: 64
                Text { x: 14; anchors.verticalCenter: parent.verticalCenter; text: "🎁 Rewards"; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                // The press catcher over the whole screen: a press outside the hint closes it.
                Item {
                    objectName: "hidePanel"
                    x: -headerArea.x; y: -headerArea.y; width: screen.width; height: screen.height
                    Item {
                        objectName: "hidePanelButton"
                        property var components: ["Button"]
                        signal clicked()
                        anchors.fill: parent
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    }
                }
                Row {
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    Repeater {
                        model: [["photo", "📷"], ["bottleAnimation", "🍾"], ["voiceMessages", "🎤"], ["chanceIncrease", "🎯"],
                                ["moveCenterAnimation", "✨"], ["courtship", "🌹"], ["weddings", "💍"]]
                        RoundButton { objectName: modelData[0] + "Button"; glyph: modelData[1]; width: 44; height: 44; radius: 22 }
                    }
                }
                Repeater {
                    model: [["photo", "Photos in the relation's profile"], ["bottleAnimation", "A bottle animation of your own"],
                            ["voiceMessages", "Voice messages to each other"], ["chanceIncrease", "A higher chance the bottle picks you"],
                            ["moveCenterAnimation", "An animation that brings you to the centre"], ["courtship", "Courtship at the table"],
                            ["weddings", "Weddings at the top stage"]]
                    Card {
                        objectName: modelData[0] + "Hint"
                        property var components: ["HintWithGraphic"]
                        visible: false
                        width: parent.width; height: 56
                        y: parent.height + 6
                        color: "#5b2d86"; border { color: "#ff5c8a"; width: 2 }
                        Item {
                            objectName: "skeletonGraphic"
                            property var components: ["SkeletonAnimation"]
                            width: 40; height: 40; x: 10; anchors.verticalCenter: parent.verticalCenter
                        }
                        Text { x: 60; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 70; text: modelData[1]
                               wrapMode: Text.WordWrap; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                    }
                }
            }
            Card {
                objectName: "weddingsBanner"
                visible: false
                width: parent.width; height: 64
                Text { anchors.centerIn: parent; text: "💍 Weddings open at the top stage"; color: "white"
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            }
            Card {
                objectName: "relationPointsPanel"
                property var components: ["RelationPointsPanel"]
                width: parent.width; height: 116
                anchors.bottom: parent.bottom
                Text { x: 18; y: 10; text: "Attention Points"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                Item {
                    objectName: "progressBarView"
                    property var components: ["AttentionPointsProgress"]
                    x: 18; y: 40; width: parent.width - 120; height: 26
                    Rectangle {
                        objectName: "progressBar"
                        anchors.fill: parent; radius: 13; color: "#33000000"
                        VImage {
                            id: attentionFill
                            objectName: "progressFill"
                            property var components: ["Image"]
                            anchors.fill: parent
                            Rectangle { width: parent.width * attentionFill.fillAmount; height: parent.height; radius: 13; color: Theme.accent }
                        }
                        Text { objectName: "progressText"; anchors.centerIn: parent; color: "white"
                               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    }
                    Text { objectName: "maxStateText"; visible: false; anchors.centerIn: parent; color: "white"
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
                RowButton { objectName: "infoButton"; glyph: "?"; anchors { right: parent.right; top: parent.top; margins: 10 } }
                Text {
                    objectName: "description"
                    x: 18; y: 76; width: parent.width - 190
                    elide: Text.ElideRight; textFormat: Text.PlainText
                    color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                }
                Rectangle {
                    objectName: "timerButton"
                    property var components: ["Button"]
                    signal clicked()
                    width: 150; height: 34; radius: 17
                    anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
                    color: "#33000000"
                    Item {
                        objectName: "timer"
                        property var components: ["Timer"]
                        anchors.fill: parent
                        Text { objectName: "_text"; anchors.centerIn: parent; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
                Rectangle {
                    objectName: "timerHint"
                    visible: false
                    width: 240; height: 54; radius: Theme.radiusMedium
                    anchors { right: parent.right; top: parent.bottom; topMargin: 4 }
                    color: Theme.panel
                    z: 5
                    Text { anchors.centerIn: parent; width: parent.width - 16; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter
                           text: "The points come back when the timer ends"; color: Theme.textOnLight
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                }
            }
        }
    }
    Item { objectName: "stubIcon"; visible: false; width: 1; height: 1 }

    // The counter and the sort button.
    Item {
        id: bar
        width: parent.width - 2 * Theme.spacingLarge
        height: 50
        anchors { horizontalCenter: parent.horizontalCenter; top: headerArea.bottom; topMargin: Theme.spacing }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            VText { text: "All relations"; color: Theme.textOnDarkDim; wrapMode: Text.NoWrap }
            VText { objectName: "relationsCounter"; color: Theme.gold; wrapMode: Text.NoWrap; font.bold: true }
        }
        Rectangle {
            id: sortAnchor
            objectName: "_sortButton"
            property var components: ["Button"]
            signal clicked()
            width: 150; height: 44; radius: 22
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            color: "#33000000"
            Text { anchors.centerIn: parent; text: "Sort ▾"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    Card {
        objectName: "relationsScrollPanel"
        property var components: ["AdvancedRelationsScrollPanel"]
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: Theme.spacingLarge; topMargin: Theme.spacing }
        color: Theme.surfaceDim
        Column {
            objectName: "emptyStubPanel"
            anchors.centerIn: parent
            spacing: 8
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "💌"; font.pixelSize: 48 }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: "No relations yet"; color: Theme.textOnDarkDim
                   font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
        }
        ListView {
            objectName: "_relations"
            property var components: ["AdvancedRelationsAdapter"]
            anchors { fill: parent; margins: 8 }
            clip: true; reuseItems: true; cacheBuffer: 0
            spacing: 6
            delegate: RelationRow {
                width: ListView.view ? ListView.view.width : 0
            }
        }
        Item {
            objectName: "loadingSpinner"
            property var components: ["OpacityGroup", "LoadingSpinner"]
            anchors.centerIn: parent
            width: 80; height: 80
            visible: false
            Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
        }
    }

    // The sort menu over everything, opened by the sort button.
    Item {
        objectName: "relationsSortPanel"
        property var components: ["RelationSortPanel"]
        z: 2
        anchors.fill: parent
        Item {
            objectName: "menuTransform"
            property var components: ["OpacityGroup"]
            anchors.fill: parent
            visible: false
            Rectangle {
                objectName: "hideMenuButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent
                color: "#55000000"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Card {
                x: bar.x + bar.width - 260; y: bar.y + bar.height
                width: 260; height: 140
                color: Theme.panel
                Column {
                    anchors { fill: parent; margins: 10 }
                    spacing: 8
                    SortChoice { objectName: "sortDateButton"; choiceName: "sortButtonDate"; label: "By date" }
                    SortChoice { objectName: "sortLevelButton"; choiceName: "sortButtonLevel"; label: "By level" }
                }
            }
        }
    }
}
