import QtQuick
import "../../Common"

// The weekly league's promo: what it is, a way to the leagues screen and to its rules.
AnimatedDialog {
    property var components: ["Animator", "LeaguePromoDialogView"]
    panelWidth: 500
    panelHeight: 420
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#fff3c4"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 60 }
    }
    VText {
        id: title
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        text: "Leagues"
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        id: description
        width: parent.width - 70
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: 18 }
        font.pixelSize: Theme.fontBody
        text: "Play every week, win places in your group and rise to the next league for its prizes."
    }
    Item {
        objectName: "_helpButton"
        property var components: ["Button"]
        signal clicked()
        width: helpText.implicitWidth + 24; height: 40
        anchors { horizontalCenter: parent.horizontalCenter; top: description.bottom; topMargin: 12 }
        VText { id: helpText; anchors.centerIn: parent; color: Theme.accent; font { pixelSize: Theme.fontBody; underline: true }
                wrapMode: Text.NoWrap; text: "Rules" }
    }
    PillButton {
        objectName: "_showLeagueButton"
        width: 280; height: 60
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        text: "To the league"
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
}
