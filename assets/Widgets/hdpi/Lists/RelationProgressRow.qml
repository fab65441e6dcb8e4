import QtQuick
import "../../../Common"

// The relations summary body: new, grown and fallen relations, each block only when it has some.
ListRow {
    property var components: ["RelationProgressScrollItemView"]
    width: 220
    height: blocks.implicitHeight
    Column {
        id: blocks
        width: parent.width
        RelationBlock { objectName: "newRelations"; width: blocks.width; heading: "💘 New"; tint: "#ffe6ee" }
        RelationBlock { objectName: "increasedRelations"; width: blocks.width; heading: "📈 Closer"; tint: "#e4f8ee" }
        RelationBlock { objectName: "decreasedRelations"; width: blocks.width; heading: "📉 Cooler"; tint: "#efeaf6" }
    }
}
