import QtQuick
import "../../Common"

// The helix event's main view: the tries the player holds, the helix top with the own row under
// it, a chest a row that shows its place's prizes, and Play.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "EventContestHelixDialogView"]
    panelWidth: 500
    panelHeight: 860
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🌀"; font.pixelSize: 60 }
    }
    VText {
        property var components: ["EventContestTextPainter"]
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Helix"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_triesText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
    }
    // A player's row of the top: place, photo, name, score and the chest of the place's prizes.
    component HelixTopRow: Item {
        id: row
        Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "#f4ecf7" }
        Rectangle { objectName: "_select"; anchors.fill: parent; radius: Theme.radiusMedium; color: "#ffd9e6"; visible: false }
        Rectangle {
            objectName: "_button"
            property var components: ["Button"]
            signal clicked()
            anchors.fill: parent; color: "transparent"
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Text { objectName: "_place"; x: 6; width: 50; anchors.verticalCenter: parent.verticalCenter
               horizontalAlignment: Text.AlignHCenter; color: Theme.textOnLightDim
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Item {
            x: 58; width: 44; height: 44
            anchors.verticalCenter: parent.verticalCenter
            Rectangle { anchors.fill: parent; radius: 22; color: "#ffd6e4" }
            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 26 }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]
                    anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
        }
        Text { objectName: "_name"; x: 112; width: row.width - 112 - 150; anchors.verticalCenter: parent.verticalCenter
               elide: Text.ElideRight; textFormat: Text.PlainText; color: Theme.textOnLight
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Text { objectName: "_points"; anchors { right: chest.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
               color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        Rectangle {
            id: chest
            objectName: "_prizeButton"
            property var components: ["Button"]
            signal clicked()
            width: 48; height: 48; radius: 10
            color: "#fff1c9"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            // Stands in for the place's chest until its picture arrives.
            Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 26 }
            Image { property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { fill: parent; margins: 2 }
                    fillMode: Image.PreserveAspectFit }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    Item {
        objectName: "_helixTopPanel"
        property var components: ["EventContestHelixTopPanel"]
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 190; bottom: parent.bottom; bottomMargin: 170
                  leftMargin: 20; rightMargin: 20 }
        ListView {
            objectName: "_helixTopOsa"
            property var components: ["HelixTopOsaListAdapter"]
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: ownRow.top; bottomMargin: 8 }
            clip: true
            reuseItems: true
            cacheBuffer: 0
            spacing: 4
            delegate: VListItem {
                property var components: ["HelixTopPlayerSlot"]
                width: ListView.view ? ListView.view.width : 0
                height: 58
                HelixTopRow { anchors.fill: parent }
            }
        }
        Item {
            id: ownRow
            objectName: "_footer"
            property var components: ["HelixTopPlayerSlot"]
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 62
            HelixTopRow { anchors.fill: parent }
        }
        Rectangle {
            objectName: "_hintPrize"
            property var components: ["OpacityGroup", "EventContestHintPrizePopup"]
            visible: false
            width: 360; height: 150
            radius: Theme.radiusMedium
            color: Theme.panel
            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
            Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
            Column {
                objectName: "_itemPlaceholder"
                anchors { fill: parent; margins: 12 }
                spacing: 6
            }
        }
    }
    PillButton {
        objectName: "_playButton"
        width: 320
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Play" }
    }
    // Where the pointing hand shows: over the play button, then over the top.
    Item {
        objectName: "_rtHelper"
        property var components: ["HelixTutorHelper"]
        anchors.fill: parent
        Item {
            objectName: "_playBtnRt"
            width: 1; height: 1
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        }
        Item {
            objectName: "_topsTabRt"
            width: 1; height: 1
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
        }
    }
    Item {
        objectName: "_helpHand"
        property var components: ["HandAnimView"]
        visible: false
        width: 72; height: 84
        Item {
            objectName: "_handHelp"
            property var components: ["Animator"]
            property var params: ({})
            anchors.fill: parent
            Text { anchors.centerIn: parent; text: "👆"; font.pixelSize: 54; opacity: parent.params.Visible ? 1 : 0 }
        }
    }
    PillButton {
        objectName: "_closeButton"
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Close" }
    }
}
