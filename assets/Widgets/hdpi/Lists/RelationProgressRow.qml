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
        RelationBlock { objectName: "_newRt"; width: blocks.width; heading: "💘 New"; linesObject: "_newText"; tint: "#ffe6ee" }
        RelationBlock { objectName: "_incRt"; width: blocks.width; heading: "📈 Closer"; linesObject: "_incText"; tint: "#e4f8ee" }
        RelationBlock { objectName: "_decRt"; width: blocks.width; heading: "📉 Cooler"; linesObject: "_decText"; tint: "#efeaf6" }
    }
}
