import QtQuick
import "../../../Common"

// One category of the ratings: its period tabs and its podium.
Item {
    property var components: ["RatingsCategoryWidget"]
    width: 500; height: 270
    // A tab header; the tab row colours it.
    component Tab: Item {
        id: tab
        property string label
        property var components: ["Button", "TabPairColors"]
        signal clicked()
        width: 160; height: 44
        Rectangle { objectName: "_bg"; property var components: ["Image"]; anchors.fill: parent; radius: 22; color: "transparent" }
        Text { objectName: "_text"; anchors.centerIn: parent; text: tab.label; color: Theme.textOnDarkDim
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: tab.clicked() }
    }
    // A podium place.
    component Winner: Rectangle {
        property alias medalEmoji: winnerBody.medalEmoji
        property var components: ["RatingsWinnerWidget"]
        width: parent ? parent.width : 500; height: 68
        radius: Theme.radiusMedium
        visible: false
        RatingsEntryBody { id: winnerBody }
    }
    Rectangle {
        id: periods
        objectName: "_tabs"
        property var components: ["TabChanger"]
        property string activeBg: Theme.accent
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: 388; height: 52; radius: 26
        color: Theme.surfaceDim
        Row {
            anchors.centerIn: parent
            spacing: 4
            Tab { objectName: "tab0"; label: "Day"; width: 124 }
            Tab { objectName: "tab1"; label: "Week"; width: 124 }
            Tab { objectName: "tab2"; label: "Month"; width: 124 }
        }
    }
    Column {
        anchors { left: parent.left; right: parent.right; top: periods.bottom; topMargin: Theme.spacingSmall
                  leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        spacing: 6
        Winner { objectName: "_firstPlace"; medalEmoji: "🥇"; color: "#66ffc940" }
        Winner { objectName: "_secondPlace"; medalEmoji: "🥈"; color: "#55d9d9d9" }
        Winner { objectName: "_thirdPlace"; medalEmoji: "🥉"; color: "#55cd7f32" }
    }
}
