import QtQuick
import "../../../Common"

// The relations summary body: a banner, then new, grown and fallen relations, each block only
// when it has some.
ListRow {
    property var components: ["RelationProgressScrollItemView"]
    width: 220
    height: blocks.implicitHeight
    Column {
        id: blocks
        width: parent.width
        Item {
            objectName: "banner"
            width: blocks.width; height: 294
            Rectangle {
                anchors { fill: parent; margins: 4; bottomMargin: 10 }
                radius: Theme.radiusMedium
                gradient: Gradient {
                    GradientStop { position: 0; color: "#ff9a8b" }
                    GradientStop { position: 1; color: Theme.accent }
                }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: 10
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: "💞"; font.pixelSize: 96 }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "Your relations this week"
                        color: "white"
                        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "Chat, send gifts and play together to grow closer"
                        color: "#ffe6ee"
                        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
                    }
                }
            }
        }
        // In place of the banner while the player has attention points.
        Item {
            objectName: "attentionPointsProgressPanel"
            property var components: ["AttentionPointsProgressCustomTitlePanel"]
            visible: false
            width: blocks.width; height: 150
            Rectangle {
                anchors { fill: parent; margins: 4; bottomMargin: 10 }
                radius: Theme.radiusMedium
                color: Theme.accent
                Text { objectName: "titleText"; x: 16; y: 12; width: parent.width - 32; textFormat: Text.PlainText; elide: Text.ElideRight
                       color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Item {
                    objectName: "progressBarView"
                    property var components: ["AttentionPointsProgress"]
                    x: 16; y: 52; width: parent.width - 32; height: 26
                    Rectangle {
                        objectName: "progressBar"
                        anchors.fill: parent; radius: 13; color: "#33000000"
                        VImage {
                            id: summaryAttentionFill
                            objectName: "progressFill"
                            property var components: ["Image"]
                            anchors.fill: parent
                            Rectangle { width: parent.width * summaryAttentionFill.fillAmount; height: parent.height; radius: 13; color: "#ffd6e4" }
                        }
                        Text { objectName: "progressText"; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText
                               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    }
                    Text { objectName: "maxStateText"; visible: false; anchors.centerIn: parent; color: "white"; textFormat: Text.PlainText
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
                Text { objectName: "descriptionText"; x: 16; y: 90; width: parent.width - 32; textFormat: Text.PlainText
                       wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
                       color: "#ffe6ee"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
            }
        }
        RelationBlock { objectName: "newRelations"; width: blocks.width; heading: "💘 New"; tint: "#ffe6ee" }
        RelationBlock { objectName: "increasedRelations"; width: blocks.width; heading: "📈 Closer"; tint: "#e4f8ee" }
        RelationBlock { objectName: "decreasedRelations"; width: blocks.width; heading: "📉 Cooler"; tint: "#efeaf6" }
    }
}
