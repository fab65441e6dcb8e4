import QtQuick
import "../../Common"

// The master's page: the padawans' three counts and their quests, or a stub leading to a room.
Rectangle {
    id: screen
    property var components: ["MastersInfoScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    Rectangle {
        id: back
        objectName: "_backButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 44; bold: true }
               anchors.verticalCenterOffset: -4 }
        MouseArea { anchors.fill: parent; onClicked: back.clicked() }
    }
    VText {
        text: "Masters"
        color: Theme.textOnDark; wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Card {
        id: stats
        objectName: "_stats"
        property var components: ["MastersStatsPanelView"]
        width: parent.width - 2 * Theme.spacingLarge
        height: 150
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: Theme.spacingLarge }
        Row {
            id: statsRow
            anchors.centerIn: parent
            spacing: 16
            // Three columns share the card's width; a label too long for its column wraps.
            readonly property real columnWidth: (stats.width - 2 * Theme.spacing - 2 * spacing) / 3
            Column {
                width: statsRow.columnWidth; spacing: 4
                VText { objectName: "_padawansCount"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.gold
                        font { pixelSize: Theme.fontHeadline; bold: true } }
                VText { text: "🎓 Padawans"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim }
            }
            Column {
                width: statsRow.columnWidth; spacing: 4
                VText { objectName: "_completeQuestsCount"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.gold
                        font { pixelSize: Theme.fontHeadline; bold: true } }
                VText { text: "✅ Quests done"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim }
            }
            Column {
                width: statsRow.columnWidth; spacing: 4
                VText { objectName: "_coinsEarnCount"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.gold
                        font { pixelSize: Theme.fontHeadline; bold: true } }
                VText { text: "🪙 Coins earned"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim }
            }
        }
    }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: stats.bottom; bottom: parent.bottom; margins: Theme.spacingLarge }
        clip: true
        contentHeight: tasks.height
        Item {
            id: tasks
            objectName: "_tasksPanel"
            property var components: ["MastersDailyTaskPanel"]
            width: parent.width
            height: rows.height
            Column { id: rows; objectName: "_content"; width: parent.width; spacing: 8 }
        }
    }
    Column {
        objectName: "_stub"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: stats.bottom; topMargin: 120 }
        spacing: Theme.spacing
        Text { text: "🎓"; font.pixelSize: 84; anchors.horizontalCenter: parent.horizontalCenter }
        VText { text: "No quests yet: play at a table and meet your padawans"; width: 520; horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnDarkDim; anchors.horizontalCenter: parent.horizontalCenter }
        PillButton { objectName: "_stubButton"; text: "Play"; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
