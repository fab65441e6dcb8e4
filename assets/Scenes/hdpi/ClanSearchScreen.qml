import QtQuick
import Qt.labs.qmlmodels
import "../../Common"

// The clan search: the search field, the sorting chips, the clans and the create button.
Rectangle {
    id: screen
    property var components: ["ClanSearchScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    component Chip: Rectangle {
        id: chip
        property string label
        property var components: ["Button"]
        signal clicked()
        width: 112; height: 40; radius: 20
        color: Theme.surface
        Rectangle { objectName: "_selected"; anchors.fill: parent; radius: parent.radius; color: Theme.accent; visible: false }
        VText { anchors.centerIn: parent; text: chip.label; color: "white"; font.pixelSize: Theme.fontSmall }
        MouseArea { anchors.fill: parent; onClicked: chip.clicked() }
    }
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
        text: "Clans"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        id: create
        objectName: "_createButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: Theme.accent
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "➕"; font.pixelSize: 26 }
        MouseArea { anchors.fill: parent; onClicked: create.clicked() }
    }
    Row {
        id: searchRow
        anchors { left: parent.left; right: parent.right; top: back.bottom; margins: Theme.spacing }
        spacing: Theme.spacingSmall
        VInputField {
            objectName: "_searchField"
            width: parent.width - 56 - Theme.spacingSmall
            height: 56
            placeholderText: "Search clans"
        }
        Rectangle {
            id: clear
            objectName: "_clearButton"
            property var components: ["Button"]
            signal clicked()
            width: 56; height: 56; radius: 28
            color: "#33000000"
            Text { anchors.centerIn: parent; text: "✖"; color: "white"; font.pixelSize: 22 }
            MouseArea { anchors.fill: parent; onClicked: clear.clicked() }
        }
    }
    Rectangle {
        id: chips
        objectName: "_sortingButton"
        property var components: ["Button"]
        signal clicked()
        anchors { right: parent.right; top: searchRow.bottom; topMargin: Theme.spacingSmall; rightMargin: Theme.spacing }
        width: 150; height: 44; radius: 22
        color: Theme.surfaceRaised
        VText { anchors.centerIn: parent; text: "⇅ Sort"; color: "white"; font.bold: true }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    ListView {
        objectName: "_clansList"
        property var components: ["VerticalScrollerOsaAdapter"]
        property string elementTemplates: "ClanSearchElement"
        anchors { left: parent.left; right: parent.right; top: chips.bottom; bottom: parent.bottom; margins: Theme.spacing }
        clip: true
        reuseItems: true
        cacheBuffer: 0
        spacing: 8
        delegate: DelegateChooser {
            role: "kind"
            DelegateChoice {
                roleValue: "ClanSearchElement"
                VListItem {
                  width: ListView.view ? ListView.view.width : 0
                  height: 84
                  property var components: ["ClanSearchElementWidget"]
                  Rectangle {
                    objectName: "_rowButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: parent
                    radius: Theme.radiusMedium
                    color: Theme.surface
                    Rectangle { objectName: "_selection"; anchors.fill: parent; radius: parent.radius; color: "transparent"
                                border { color: Theme.gold; width: 3 } visible: false }
                    Item {
                        x: 12; width: 60; height: 60
                        anchors.verticalCenter: parent.verticalCenter
                        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.surfaceRaised }
                        Text { anchors.centerIn: parent; text: "🛡️"; font.pixelSize: 34 }
                        Image {
                            objectName: "_emblem"
                            property var components: ["RawPicture", "RemoteRawImage"]
                            anchors.fill: parent
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                    Row {
                        x: 84; y: 14
                        spacing: 6
                        Text { objectName: "_privateMark"; text: "🔒"; font.pixelSize: 20; visible: false }
                        Text {
                            objectName: "_title"
                            width: 240
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: Theme.textOnDark
                            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                        }
                    }
                    Row {
                        x: 84; y: 48
                        spacing: 16
                        Text { text: "👥"; font.pixelSize: 18 }
                        Text { objectName: "_playersCount"; color: Theme.textOnDarkDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                        Text { text: "🏆"; font.pixelSize: 18 }
                        Text { objectName: "_points"; color: Theme.gold; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                    }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                  }
                }
            }
        }
    }
    Column {
        objectName: "_clansStub"
        anchors.centerIn: parent
        spacing: 8
        visible: false
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🔍"; font.pixelSize: 56 }
        VText { anchors.horizontalCenter: parent.horizontalCenter; text: "No clans found"; color: Theme.textOnDark }
    }
    Item {
        objectName: "_loadingSpinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.centerIn: parent
        width: 80; height: 80
        visible: false
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
    // The sorting and its direction, one of each switched on.
    component SortToggle: Rectangle {
        id: toggle
        property string label
        property bool checked: false
        property var components: ["TogglePlus"]
        width: parent ? parent.width : 240; height: 46; radius: 12
        color: checked ? "#14e80045" : "transparent"
        Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: toggle.label
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: toggle.checked } }
        MouseArea { anchors.fill: parent; onClicked: toggle.checked = true }
    }
    Card {
        objectName: "_sortingDropDown"
        property var components: ["Animator"]
        property var params: ({})
        visible: false
        z: 10
        color: Theme.panel
        width: 260; height: sortColumn.height + 20
        anchors { right: parent.right; rightMargin: Theme.spacing; top: chips.bottom; topMargin: 6 }
        Column {
            id: sortColumn
            x: 10; y: 10; width: parent.width - 20
            spacing: 2
            Item {
                objectName: "_sortingGroup"
                width: parent.width; height: sortTypes.height
                Column {
                    id: sortTypes
                    width: parent.width
                    SortToggle { objectName: "_toggle0_0"; label: "🏆 Top" }
                    SortToggle { objectName: "_toggle0_1"; label: "🔤 Name" }
                    SortToggle { objectName: "_toggle0_2"; label: "👥 Members" }
                    SortToggle { objectName: "_toggle0_4"; label: "⭐ Points" }
                }
            }
            Rectangle { width: parent.width; height: 1; color: "#1a000000" }
            Item {
                objectName: "_directionGroup"
                width: parent.width; height: directions.height
                Column {
                    id: directions
                    width: parent.width
                    SortToggle { objectName: "_toggle1_1"; label: "⬇️ Highest first" }
                    SortToggle { objectName: "_toggle1_0"; label: "⬆️ Lowest first" }
                }
            }
        }
    }
}
