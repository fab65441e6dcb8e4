import QtQuick
import "../../Common"

// The room header's bonus counts: increased chances, kicks and wheel spins.
Row {
    property var components: ["BonusesStatHudPanel"]
    spacing: Theme.spacingSmall
    component Pill: Rectangle {
        default property alias content: row.data
        width: row.implicitWidth + 24; height: 44; radius: 22
        color: "#40000000"
        Row { id: row; anchors.centerIn: parent; spacing: 6 }
    }
    component Count: Text {
        text: "0"; color: "white"
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
    }
    Pill {
        Text { text: "🍀"; font.pixelSize: 20 }
        Count { objectName: "_chancesCount" }
    }
    Pill {
        Text { text: "🥾"; font.pixelSize: 20 }
        Count { objectName: "_kicksCount" }
    }
    Pill {
        Text { text: "🎡"; font.pixelSize: 20 }
        Count { objectName: "_wheelsCount" }
    }
}
