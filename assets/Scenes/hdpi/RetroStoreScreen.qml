import QtQuick
import "../../Common"
import "../../Widgets/hdpi/RetroStore"

// The retro store: the crystal balance, three general boxes with their odds, and the season's
// boxes under their title and countdown.
Rectangle {
    id: screen
    property var components: ["RetroStoreScreenView"]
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
        Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -4; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 44; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: back.clicked() }
    }
    VText {
        text: "Retro store"
        color: Theme.textOnDark
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        objectName: "_valuePanel"
        property var components: ["RetroStoreValuePanel"]
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        width: 150; height: 56; radius: 28
        color: Theme.surfaceDim
        Row {
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            spacing: 6
            Item {
                width: 40; height: 40
                Text { anchors.centerIn: parent; text: "💎"; font.pixelSize: 30; visible: icon.status !== Image.Ready }
                Image { id: icon; objectName: "_icon"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            }
            VText { objectName: "_valueText"; anchors.verticalCenter: parent.verticalCenter; color: Theme.textOnDark; font { pixelSize: Theme.fontBody; bold: true } }
        }
        Rectangle {
            objectName: "_hintButton"
            property var components: ["Button"]
            signal clicked()
            width: 36; height: 36; radius: 18
            color: "#33ffffff"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 22; bold: true } }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }

    Column {
        anchors { top: back.bottom; topMargin: Theme.spacingLarge; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.spacingLarge
        Row {
            objectName: "_generalWidget"
            property var components: ["RetroStoreGeneralWidget"]
            spacing: 10
            anchors.horizontalCenter: parent.horizontalCenter
            LootBox { objectName: "_box1" }
            LootBox { objectName: "_box2" }
            LootBox { objectName: "_box3" }
        }
        Rectangle {
            width: 420; height: 320
            radius: Theme.radiusLarge
            color: Theme.surfaceDim
            anchors.horizontalCenter: parent.horizontalCenter
            Item {
                objectName: "_seasonWidget"
                property var components: ["RetroStoreSeasonWidget"]
                anchors.fill: parent
                VText {
                    objectName: "_seasonTitle"
                    anchors { left: parent.left; top: parent.top; margins: 18 }
                    color: Theme.gold
                    font { pixelSize: Theme.fontTitle; bold: true }
                }
                Rectangle {
                    objectName: "_timer"
                    property var components: ["TimerEx"]
                    anchors { right: parent.right; top: parent.top; margins: 18 }
                    width: 150; height: 36; radius: 18
                    color: "#40000000"
                    Row {
                        anchors.centerIn: parent; spacing: 6
                        Text { text: "⏰"; font.pixelSize: 18 }
                        Text { objectName: "_text"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    }
                }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                    spacing: 10
                    TitleLootBox { objectName: "_box4" }
                    TitleLootBox { objectName: "_box5" }
                    TitleLootBox { objectName: "_box6" }
                }
            }
        }
    }

    Rectangle {
        objectName: "_popupWithText"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 300; height: 100
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
    Rectangle {
        objectName: "_probabilitiesHint"
        property var components: ["OpacityGroup", "RetroStoreProbabilitiesHint"]
        visible: false
        width: 320; height: 90 + rows.height
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        VText { objectName: "_title"; x: 16; y: 12; width: parent.width - 32; color: Theme.textOnLight; wrapMode: Text.NoWrap; elide: Text.ElideRight; font { pixelSize: Theme.fontBody; bold: true } }
        VText { objectName: "_description"; x: 16; y: 44; width: parent.width - 32; color: Theme.textOnLightDim; wrapMode: Text.NoWrap; elide: Text.ElideRight; font.pixelSize: Theme.fontSmall }
        Column { id: rows; objectName: "_container"; x: 16; y: 76; width: parent.width - 32; spacing: 4 }
        property Component _rowTemplate: Component {
            Item {
                property var components: ["RetroStoreProbabilityView"]
                width: 288; height: 28
                VText { objectName: "_titleText"; anchors.left: parent.left; color: Theme.textOnLight; font.pixelSize: Theme.fontSmall }
                VText { objectName: "_valueText"; anchors.right: parent.right; color: Theme.accent; font { pixelSize: Theme.fontSmall; bold: true } }
            }
        }
    }
}
