import QtQuick
import "../../Common"

// The box event: the currency the player holds, the two boxes it opens with their prices, and the
// collector of the pieces the boxes' prizes bring.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "EventContestDialogView"]
    panelWidth: 520
    panelHeight: 500
    Component.onCompleted: panel.z = 1
    component BoxCard: Rectangle {
        property string icon: "🎁"
        property var components: ["EventBoxItemView"]
        width: 210; height: 200; radius: Theme.radiusMedium
        color: "#f6f0fb"
        Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
               text: parent.icon; font.pixelSize: 64 }
        Rectangle {
            objectName: "_infoButton"
            property var components: ["Button"]
            signal clicked()
            width: 40; height: 40; radius: 20
            color: "#e6dcf2"
            anchors { right: parent.right; top: parent.top; margins: 8 }
            VText { anchors.centerIn: parent; text: "i"; color: Theme.textOnLight; wrapMode: Text.NoWrap
                    font { pixelSize: 20; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        PillButton {
            objectName: "_priceButton"
            width: 180; height: 56
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            VText { objectName: "_priceText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"
                    font.bold: true; font.pixelSize: 16; wrapMode: Text.NoWrap }
        }
    }
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 60 }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Event boxes"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_currencyText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 124 }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
        spacing: 20
        BoxCard { objectName: "_box1"; icon: "🎁" }
        BoxCard { objectName: "_box2"; icon: "💝" }
    }
    Item {
        objectName: "_pieceCollector"
        property var components: ["PieceCollectorItemView"]
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 376; leftMargin: 40; rightMargin: 40 }
        height: 24
        Rectangle { objectName: "_backgroundRect"; anchors.fill: parent; radius: 12; color: "#e6dcf2" }
        Rectangle { objectName: "_progressRect"; width: 0; height: parent.height; radius: 12; color: Theme.gold }
        VText { objectName: "_progressText"; anchors.centerIn: parent; font.pixelSize: 14; font.bold: true; wrapMode: Text.NoWrap }
    }
    // A box's odds: a row a group of its rewards, the server's texts as they came.
    Rectangle {
        objectName: "_probabilityHint"
        property var components: ["OpacityGroup", "EventBoxProbabilityHint"]
        visible: false
        // Sized by its rows as they are made (the column lays them out a frame later).
        width: 380; height: 18 + 50 * oddsRows.children.length
        radius: Theme.radiusMedium
        color: Theme.panel
        z: 2
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Column { id: oddsRows; objectName: "_content"; x: 16; y: 12; width: parent.width - 32; spacing: 6 }
        property Component _prefab: Component {
            Item {
                property var components: ["EventBoxProbabilityItem"]
                width: 348; height: 44
                Text { objectName: "_groupName"; width: 260; elide: Text.ElideRight
                       anchors { left: parent.left; top: parent.top }
                       textFormat: Text.PlainText; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                Text { objectName: "_rewardsText"; width: 260; elide: Text.ElideRight
                       anchors { left: parent.left; bottom: parent.bottom }
                       textFormat: Text.PlainText; color: Theme.textOnLightDim
                       font { family: Theme.fontFamily; pixelSize: 13 } }
                Text { objectName: "_chanceText"; anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                       textFormat: Text.PlainText; color: Theme.accent
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            }
        }
    }
    PillButton {
        objectName: "_closeButton"
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Close" }
    }
}
