import QtQuick
import "../../../Common"

// The hall of fame: the month's and the tour's tops under two tabs, with the shown period's countdown.
Item {
    property var components: ["HallOfFamePanel"]
    width: 540; height: 900
    Rectangle {
        id: hofTabs
        objectName: "_tabs"
        property var components: ["TabChanger"]
        anchors.horizontalCenter: parent.horizontalCenter
        width: 340; height: 48; radius: 24
        color: Theme.surfaceDim
        Row {
            anchors.centerIn: parent
            spacing: 6
            Repeater {
                model: ["Month", "Tour"]
                Rectangle {
                    objectName: "tab" + index
                    property var components: ["Button", "TabPairColors"]
                    signal clicked()
                    width: 160; height: 40; radius: 20
                    color: "transparent"
                    Text { objectName: "_text"; anchors.centerIn: parent; text: modelData; color: "white"
                           font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
    }
    Column {
        id: hofTitles
        anchors { horizontalCenter: parent.horizontalCenter; top: hofTabs.bottom; topMargin: 10 }
        spacing: 2
        VText { objectName: "_monthTitleBig"; anchors.horizontalCenter: parent.horizontalCenter; text: "Hall of fame"
                color: Theme.gold; font { pixelSize: Theme.fontTitle; bold: true } }
        VText { objectName: "_monthTitleSmall"; anchors.horizontalCenter: parent.horizontalCenter; text: "The best of the month"
                color: Theme.textOnDarkDim; font.pixelSize: Theme.fontSmall }
        VText { objectName: "_tourTitle"; anchors.horizontalCenter: parent.horizontalCenter; visible: false
                color: Theme.gold; font { pixelSize: Theme.fontTitle; bold: true } }
    }
    Rectangle {
        id: hofTimer
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; top: hofTitles.bottom; topMargin: 4 }
        width: 200; height: 34; radius: 17
        color: Theme.surfaceDim
        Text { objectName: "_text"; anchors.centerIn: parent; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
    }
    Flickable {
        id: monthFlick
        objectName: "_monthTop"
        property var components: ["ScrollPane", "HallOfFameMonthPanel"]
        property Component _prefab: Component { HallOfFameItem {} }
        anchors { left: parent.left; right: parent.right; top: hofTimer.bottom; bottom: parent.bottom; topMargin: 10 }
        contentHeight: monthContent.height
        clip: true
        Column {
            id: monthContent
            objectName: "_content"
            x: (monthFlick.width - width) / 2
            spacing: 8
            HallOfFameItem { objectName: "_firstPlaceItem"; height: 120; color: "#553a1a66"; ownThrone: "🥇"
                             border { color: Theme.gold; width: 2 } }
        }
    }
    Flickable {
        id: tourFlick
        objectName: "_tourTop"
        property var components: ["ScrollPane", "HallOfFameTourPanel"]
        property Component _prefab: Component { HallOfFameTourItem {} }
        anchors { left: parent.left; right: parent.right; top: hofTimer.bottom; bottom: parent.bottom; topMargin: 10 }
        contentHeight: tourContent.height
        clip: true
        visible: false
        Column {
            id: tourContent
            objectName: "_content"
            x: (tourFlick.width - width) / 2
            spacing: 8
        }
    }
}
