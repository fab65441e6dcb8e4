import QtQuick
import "../../../Common"

// One relation row: the partner, the tags of the pair's recent actions, the buttons they offer, and
// the stage progress or, for a married pair, the ring.
VListItem {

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

    // A recent action between the pair: its text on the tag type's colours.
    component RelationTag: Rectangle {
        property var components: ["RelationTagComponent"]
        objectName: "bg"
        height: 30; radius: 15
        width: tagRow.width + 20
        color: "#f6e2fa"
        Row {
            id: tagRow
            anchors.centerIn: parent
            spacing: 4
            Text { objectName: "icon"; textFormat: Text.PlainText; font.pixelSize: 16 }
            Text { objectName: "text"; textFormat: Text.PlainText; font { family: Theme.fontFamily; pixelSize: 18 } }
        }
    }

    // A married pair's ring.
    component RingView: Item {
        property var components: ["WeddingRingView"]
        Text { anchors.centerIn: parent; text: "💍"; font.pixelSize: parent.height * 0.6 }
        Image { objectName: "_staticImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent }
        Item { objectName: "_animationPlaceholder"; anchors.fill: parent }
    }

    // A reward's title and text in a bubble over its stage.
    component RewardBubble: Rectangle {
        property var components: ["RewardDescriptionHint"]
        visible: false
        z: 5
        width: 300; height: bubbleText.height + 52; radius: 12
        color: "#3d2a4d"
        Text { objectName: "title"; x: 12; y: 8; width: parent.width - 24; textFormat: Text.PlainText; color: "white"
               elide: Text.ElideRight; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
        Text { id: bubbleText; objectName: "text"; x: 12; y: 36; width: parent.width - 24; wrapMode: Text.Wrap; color: "#f4ecf7"
               font { family: Theme.fontFamily; pixelSize: 16 } }
    }

    // A stage marker: the initial stage's dot, or the stage's reward with its take line.
    component StageMarker: Item {
        property var components: ["ProgressStageComponent"]
        width: 44; height: 44
        Rectangle { id: initialMark; objectName: "initialStage"; anchors.centerIn: parent; width: 18; height: 18; radius: 9; color: Theme.accent }
        Rectangle {
            objectName: "stageButton"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent; color: "transparent"
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Item {
            objectName: "rewardStage"
            property var components: ["StageRewardComponent"]
            anchors.fill: parent
            Rectangle { objectName: "strokeImage"; property var components: ["Image"]; anchors.fill: parent; radius: 22; color: "#beb2c4" }
            Rectangle { anchors { fill: parent; margins: 3 } radius: 19; color: "white" }
            Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 20 }
            Image { objectName: "rewardImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors { fill: parent; margins: 6 } }
            Rectangle {
                id: takeRewardChip
                objectName: "rewardHint"
                property var components: ["RewardHint"]
                visible: false
                z: 4
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 2 }
                width: hintLine.implicitWidth + 16; height: 26; radius: 13; color: Theme.gold
                Text { id: hintLine; objectName: "hintText"; anchors.centerIn: parent; color: "#3d2a4d"
                       font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
            }
            Rectangle {
                objectName: "collectButton"
                property var components: ["Button"]
                signal clicked()
                visible: false
                // The reward and its "Take reward" chip above it: a press on either takes it.
                x: Math.min(0, takeRewardChip.x); y: takeRewardChip.y
                width: Math.max(parent.width, takeRewardChip.x + takeRewardChip.width) - x
                height: parent.height - y
                color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            Rectangle {
                objectName: "previewButton"
                property var components: ["Button"]
                signal clicked()
                visible: false
                anchors.fill: parent; color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Rectangle {
            width: 20; height: 20; radius: 10; color: "#3d2a4d"
            visible: !initialMark.visible
            anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
            Text { objectName: "stageProgress"; anchors.centerIn: parent; color: "white"; font { family: Theme.fontFamily; pixelSize: 12; bold: true } }
        }
        RewardBubble { objectName: "rewardDescriptionHint"; anchors { bottom: parent.top; left: parent.left } }
        RewardBubble { objectName: "bgPreviewHint"; anchors { bottom: parent.top; left: parent.left } }
    }

    // The relation's stages: the level, the points, the slider with a marker for each stage and the
    // final reward at its end.
    component StagesPanel: Item {
        id: panel
        property var components: ["ProgressPanel"]
        property Component stagePrefab: Component { StageMarker {} }
        height: 80
        Text { objectName: "levelText"; x: 0; y: 58; textFormat: Text.PlainText; color: Theme.accent
               font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
        Text { objectName: "progressText"; anchors { right: lastReward.left; rightMargin: 8 } y: 58
               textFormat: Text.PlainText; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: 16 } }
        VProgressBar {
            id: track
            objectName: "slider"
            x: 22; y: 30; height: 12
            width: panel.width - 22 - 70
            fillColor: Theme.accent
        }
        Row {
            id: stageRow
            objectName: "stagesRoot"
            x: track.x - 22; y: track.y + track.height / 2 - 22
            spacing: visibleChildren.length > 0 ? track.width / visibleChildren.length - 44 : 0
        }
        Item {
            id: lastReward
            width: 56; height: 56
            anchors { right: parent.right; verticalCenter: track.verticalCenter }
            Rectangle { anchors.fill: parent; radius: 28; color: Theme.gold }
            Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 26 }
            Image { objectName: "lastRewardImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors { fill: parent; margins: 6 } }
            Rectangle {
                objectName: "lastRewardButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent; color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
            RewardBubble { objectName: "lastRewardHint"; anchors { bottom: parent.top; right: parent.right } }
        }
    }
    id: row
    property var components: ["UserRelationScrollItemView"]
    property Component tagPrefab: Component { RelationTag {} }
    width: 900
    height: 186
    Rectangle { objectName: "stroke"; property var components: ["Image"]; anchors.fill: parent; radius: Theme.radiusMedium; color: "#ffd6e4" }
    Rectangle { objectName: "background"; property var components: ["Image"]; anchors { fill: parent; margins: 3 }
                radius: Theme.radiusMedium; color: "#f4ecf7" }
    Text { objectName: "heartBg"; visible: false; text: "❤"; color: "#33ef2058"; font.pixelSize: 120
           anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter } }
    Item {
        x: 10; y: 12; width: 58; height: 58
        Rectangle { anchors.fill: parent; radius: 29; color: "#ffd6e4" }
        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 30 }
    }
    Text { objectName: "name"; x: 80; y: 16; width: row.width - 80 - buttons.width - 24
           elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight
           font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    Row {
        x: 10; y: 76; spacing: 4
        Text { text: "❤"; color: Theme.accent; font.pixelSize: 20 }
        Text { objectName: "relationLevel"; color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
    Flow {
        objectName: "tagsRoot"
        x: 80; y: 62; width: row.width - 90; height: 30
        clip: true
        spacing: 6
    }
    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: 10; top: parent.top; topMargin: 8 }
        spacing: 6
        RowButton { objectName: "rewardButton"; glyph: "🎁"; color: Theme.gold }
        RowButton { objectName: "settingsButton"; glyph: "⚙" }
        RowButton { objectName: "messageButton"; glyph: "💬" }
        RowButton { objectName: "giftButton"; glyph: "💝" }
        RowButton { objectName: "roomButton"; glyph: "🚪" }
        RowButton { objectName: "inviteButton"; glyph: "✉" }
        RowButton { objectName: "chatMessageButton"; glyph: "🗨" }
        RowButton { objectName: "profileButton"; glyph: "👤" }
    }
    Item {
        objectName: "weddingInfo"
        property var components: ["WeddingInfo"]
        visible: false
        x: 80; y: 100; width: row.width - 100; height: 64
        RingView { objectName: "ringView"; width: 60; height: 60 }
        Text { objectName: "ringName"; x: 72; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText
               color: "#b8860b"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
    StagesPanel {
        objectName: "progressPanel"
        x: 80; y: 100; width: row.width - 100
    }
}
