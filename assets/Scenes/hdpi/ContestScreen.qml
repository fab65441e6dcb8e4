import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Leagues"

// The contest: its picture, name and countdown, the subgroups by place with their prizes, the
// points still needed and the player's own row.
Rectangle {
    id: screen
    property var components: ["ContestScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    property Component _subgroupWidgetPrefab: Component { ContestSubgroupWidget {} }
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
    Rectangle {
        id: rules
        objectName: "_rulesButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "❓"; font.pixelSize: 26 }
        MouseArea { anchors.fill: parent; onClicked: rules.clicked() }
    }
    Column {
        id: header
        objectName: "_header"
        property var components: ["ContestHeader"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.spacing }
        spacing: 6
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 90; height: 90
            Text { anchors.centerIn: parent; text: "🏅"; font.pixelSize: 64 }
            Image { objectName: "_contestImage"; property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent; fillMode: Image.PreserveAspectFit }
        }
        Text { objectName: "_contestNameText"; anchors.horizontalCenter: parent.horizontalCenter
               textFormat: Text.PlainText; color: Theme.textOnDark
               font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
        Rectangle {
            objectName: "_contestTimer"
            property var components: ["Timer"]
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200; height: 36; radius: 18
            color: Theme.surfaceDim
            Text { objectName: "_text"; anchors.centerIn: parent; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
    }
    Rectangle {
        id: passPanel
        objectName: "_vorlPassPanel"
        property var components: ["Button", "VorlPassContestPromoPanel"]
        signal clicked()
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: Theme.spacing }
        height: 64; radius: Theme.radiusMedium
        color: "#55ff3d77"
        visible: false
        Row {
            anchors.centerIn: parent; spacing: 10
            Text { text: "⭐"; font.pixelSize: 30 }
            Text { text: "Vorlpass"; color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
        Image {
            objectName: "_banner"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
        MouseArea { anchors.fill: parent; onClicked: passPanel.clicked() }
    }
    Flickable {
        id: flick
        property var components: ["ScrollPane"]
        anchors { left: parent.left; right: parent.right; top: passPanel.visible ? passPanel.bottom : header.bottom
                  bottom: footer.top; margins: Theme.spacing }
        contentHeight: groups.height
        clip: true
        Column {
            id: groups
            objectName: "_subgroupsContainer"
            x: (flick.width - width) / 2
            spacing: 10
            Rectangle {
                objectName: "_subgroupsSeparator"
                width: 510; height: 56
                radius: Theme.radiusMedium
                color: "#33000000"
                visible: false
                Text { objectName: "_separatorText"; anchors.centerIn: parent; color: Theme.gold
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
    }
    Rectangle {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 90
        color: "#cc2a0f4a"
        RatingPlayerSlot {
            objectName: "_footerPlayerSlot"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
        }
    }
    PrizeDetailsPanel {
        objectName: "_prizeDetailsPanel"
        visible: false
    }
    Rectangle {
        objectName: "_infoPopup"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 300; height: 90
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
    Item {
        objectName: "_loadingSpinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.centerIn: parent
        width: 80; height: 80
        visible: false
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
}
