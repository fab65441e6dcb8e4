import QtQuick
import "../../Common"

// The clan league: clans compete in leagues of their own for prizes of every member. Its rules,
// and for a player in no clan the way to find one.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ClanLeaguePromoDialogView"]
    panelWidth: 500
    panelHeight: 520
    Component.onCompleted: panel.z = 1

    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#e4ecff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🛡️"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        text: "The clan league"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        width: parent.width - 70
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 136 }
        text: "Play with your clan, score points together and climb the leagues: every member takes the prize of the clan's place."
    }
    PillButton {
        objectName: "_leagueHelpBtn"
        width: 320
        text: "The rules"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
    }
    PillButton {
        objectName: "_clanSearchBtn"
        width: 320
        text: "Find a clan"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
    }
}
