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
        RelationBlock { objectName: "newRelations"; width: blocks.width; heading: "💘 New"; tint: "#ffe6ee" }
        RelationBlock { objectName: "increasedRelations"; width: blocks.width; heading: "📈 Closer"; tint: "#e4f8ee" }
        RelationBlock { objectName: "decreasedRelations"; width: blocks.width; heading: "📉 Cooler"; tint: "#efeaf6" }
    }
}
