import QtQuick
import "../../Common"
import "../../Widgets/hdpi/EventContest"

// The country groups of the event: the podium of three, the other groups on the list, the own
// group pinned under it, the time left, and the help panel with the place ranges' prizes.
Rectangle {
    id: screen
    property var components: ["EventContestGeoScreenView"]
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
        Text { anchors.centerIn: parent; text: rb.glyph; color: "white"; font { family: Theme.fontFamily; pixelSize: 32; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: rb.clicked() }
    }

    RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    VText {
        objectName: "_title"
        property var components: ["EventContestTextPainter"]
        text: "Country groups"
        width: parent.width - 200
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: Theme.textOnDark; wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    RoundButton { objectName: "_helpButton"; glyph: "?"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }
    Rectangle {
        id: timer
        objectName: "_timer"
        property var components: ["Timer"]
        anchors { horizontalCenter: parent.horizontalCenter; top: back.bottom; topMargin: 8 }
        width: 240; height: 40; radius: 20
        color: Theme.surfaceDim
        Row {
            anchors.centerIn: parent; spacing: 6
            Text { text: "⏰"; font.pixelSize: 20 }
            Text { objectName: "_text"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
    }
    Row {
        id: podium
        anchors { horizontalCenter: parent.horizontalCenter; top: timer.bottom; topMargin: Theme.spacing }
        spacing: 12
        GeoWinner { objectName: "_secondPlace"; medal: "🥈"; y: 30; width: (screen.width - 2 * Theme.spacingLarge - 24) / 3 }
        GeoWinner { objectName: "_firstPlace"; medal: "🥇"; width: (screen.width - 2 * Theme.spacingLarge - 24) / 3 }
        GeoWinner { objectName: "_thirdPlace"; medal: "🥉"; y: 30; width: (screen.width - 2 * Theme.spacingLarge - 24) / 3 }
    }
    ListView {
        objectName: "_osa"
        property var components: ["GeoTopOsaListAdapter"]
        anchors { left: parent.left; right: parent.right; top: podium.bottom; topMargin: 40; bottom: own.top; bottomMargin: 10
                  leftMargin: Theme.spacingLarge; rightMargin: Theme.spacingLarge }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 6
        delegate: VListItem {
            property var components: ["GeoGroupTopSlot"]
            width: ListView.view ? ListView.view.width : 0
            height: 66
            GeoGroupRow { anchors.fill: parent }
        }
    }
    Item {
        id: own
        objectName: "_meGroup"
        property var components: ["GeoGroupTopSlot"]
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacingLarge }
        height: 70
        GeoGroupRow { anchors.fill: parent; own: true }
    }
    Rectangle {
        objectName: "_helpPanel"
        visible: false
        anchors.fill: parent
        color: Theme.overlay
        MouseArea { anchors.fill: parent }
        Card {
            width: parent.width - 2 * Theme.spacingLarge
            height: parent.height * 0.7
            anchors.centerIn: parent
            VText {
                id: helpTitle
                text: "Every country's players play for their group: the groups with the most points win the prizes of their places."
                width: parent.width - 48
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnDark
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.spacingLarge }
            }
            PlaceRewardsList {
                objectName: "_rewardsPanel"
                anchors { left: parent.left; right: parent.right; top: helpTitle.bottom; bottom: closeHelp.top; margins: Theme.spacingLarge }
            }
            PillButton {
                id: closeHelp
                objectName: "_helpCloseButton"
                width: 260
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacingLarge }
                VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                        text: "Close" }
            }
        }
    }
}
