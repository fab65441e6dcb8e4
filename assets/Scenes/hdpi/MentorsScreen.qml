import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Mentors"

// The mentor's page: the header with its menu, the mentor's totals and the endless list of
// wards; the welcome and the languages over it before the player mentors.
Rectangle {
    id: screen
    property var components: ["MentorsScreenView"]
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
        opacity: enabled ? 1 : 0.5
        Text { anchors.centerIn: parent; text: rb.glyph; color: "white"; font { family: Theme.fontFamily; pixelSize: 34; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: rb.clicked() }
    }
    Item {
        id: header
        objectName: "_headerPanel"
        property var components: ["MentorsHeaderPanel"]
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56 + 2 * Theme.spacing
        z: 2
        RoundButton { objectName: "_headerBackButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
        VText {
            text: "Mentees"
            color: Theme.textOnDark; wrapMode: Text.NoWrap
            anchors.centerIn: parent
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        RoundButton { objectName: "_dropdownButton"; glyph: "⋮"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } }
        Card {
            objectName: "_dropdownMenu"
            property var components: ["HeaderDropdownMenu"]
            visible: false
            width: 320; height: 150
            anchors { right: parent.right; rightMargin: Theme.spacing; top: parent.bottom }
            PillButton { objectName: "_menuRefuseButton"; text: "Stop mentoring"; implicitWidth: 280; implicitHeight: 56
                         anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } }
            PillButton { objectName: "_menuHideButton"; text: "Close"; implicitWidth: 280; implicitHeight: 52
                         baseColor: "#9a8cb0"; edgeColor: "#766a8c"
                         anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 } }
        }
    }

    Item {
        objectName: "_statsPanel"
        property var components: ["MentorStatsPanel"]
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

        Rectangle {
            id: totals
            objectName: "_userStatsPanel"
            property var components: ["UserStatsPanel"]
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
            height: 130; radius: Theme.radiusLarge
            color: Theme.surface
            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
            Row {
                anchors.centerIn: parent
                spacing: 10
                Column {
                    width: 180; spacing: 2
                    VText { objectName: "_activeWardsText"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.gold
                            font { pixelSize: Theme.fontHeadline; bold: true } }
                    VText { text: "Active mentees"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim
                            font.pixelSize: Theme.fontSmall }
                }
                Column {
                    width: 180; spacing: 2
                    VText { objectName: "_totalWardsText"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.gold
                            font { pixelSize: Theme.fontHeadline; bold: true } }
                    VText { text: "All mentees"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim
                            font.pixelSize: Theme.fontSmall }
                }
                Column {
                    width: 180; spacing: 2
                    VText { objectName: "_coinsReceivedText"; text: "0"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.gold
                            font { pixelSize: Theme.fontHeadline; bold: true } }
                    VText { text: "🪙 Coins earned"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textOnDarkDim
                            font.pixelSize: Theme.fontSmall }
                }
            }
            RoundButton { objectName: "_statsRulesButton"; glyph: "ℹ️"; width: 44; height: 44
                          anchors { right: parent.right; top: parent.top; margins: 8 } }
        }
        VText {
            id: listTitle
            objectName: "_listTitle"
            text: "Your mentees"
            visible: false
            color: Theme.textOnDark
            anchors { left: parent.left; leftMargin: Theme.spacingLarge; top: totals.bottom; topMargin: Theme.spacing }
            font { pixelSize: Theme.fontBody; bold: true }
        }
        Item {
            id: listArea
            objectName: "_wardsPanel"
            property var components: ["WardsStatScrollPanel"]
            anchors { left: parent.left; right: parent.right; top: listTitle.bottom; bottom: parent.bottom; margins: Theme.spacing }
            ListView {
                objectName: "_wardsList"
                property var components: ["WardsOsaListAdapter"]
                anchors.fill: parent
                clip: true
                reuseItems: true
                cacheBuffer: 0
                spacing: 10
                delegate: VListItem {
                    id: row
                    property var components: ["WardScrollItemView"]
                    width: ListView.view ? ListView.view.width : 0
                    height: 150
                    Item { objectName: "_hintTargetRect"; width: 60; height: 60; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } }
                    Rectangle {
                        objectName: "_regularState"
                        property var components: ["WardStatePanel"]
                        anchors.fill: parent
                        radius: Theme.radiusMedium; color: Theme.surface
                        property Component _tagTemplate: Component {
                            Rectangle {
                                objectName: "tag"
                                property var components: ["WardStateTag"]
                                height: 30; width: tagRow.width + 20; radius: 15
                                Rectangle { objectName: "_bg"; property var components: ["Image"]; anchors.fill: parent; radius: 15; color: "#7a5ca8" }
                                Row {
                                    id: tagRow
                                    anchors.centerIn: parent
                                    spacing: 4
                                    Text { objectName: "_icon"; text: "●"; font.pixelSize: 12; anchors.verticalCenter: parent.verticalCenter }
                                    Text { objectName: "_text"; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
                                }
                            }
                        }
                        VImage { objectName: "_leagueIcon"; property var components: ["Image"]; width: 64; height: 64
                                 anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } }
                        Text { objectName: "_nameText"; color: Theme.textOnDark; elide: Text.ElideRight; width: parent.width - 260
                               anchors { left: parent.left; leftMargin: 92; top: parent.top; topMargin: 14 }
                               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        Text { objectName: "_descriptionText"; color: Theme.textOnDarkDim; elide: Text.ElideRight; width: parent.width - 260
                               anchors { left: parent.left; leftMargin: 92; top: parent.top; topMargin: 46 }
                               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                        Text { objectName: "_progressText"; color: Theme.gold
                               anchors { right: chat.left; rightMargin: 16; top: parent.top; topMargin: 16 }
                               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        Row { objectName: "_tagsParent"; spacing: 6; width: parent.width - 200; height: 30; clip: true
                               anchors { left: parent.left; leftMargin: 92; bottom: parent.bottom; bottomMargin: 14 } }
                        RoundButton { id: chat; objectName: "_button"; glyph: "💬"; width: 64; height: 64; color: Theme.accent
                                      anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter } }
                    }
                    Rectangle {
                        objectName: "_rewardState"
                        property var components: ["WardStatePanel"]
                        anchors.fill: parent
                        visible: false
                        radius: Theme.radiusMedium; color: "#8a4fb8"
                        border { color: Theme.gold; width: 3 }
                        VImage { objectName: "_leagueIcon"; property var components: ["Image"]; width: 64; height: 64
                                 anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } }
                        Text { objectName: "_nameText"; color: Theme.textOnDark; elide: Text.ElideRight; width: parent.width - 330
                               anchors { left: parent.left; leftMargin: 92; top: parent.top; topMargin: 30 }
                               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        Text { objectName: "_descriptionText"; color: Theme.textOnDarkDim; elide: Text.ElideRight; width: parent.width - 330
                               anchors { left: parent.left; leftMargin: 92; top: parent.top; topMargin: 66 }
                               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                        PillButton {
                            objectName: "_button"
                            implicitWidth: 200; implicitHeight: 60
                            baseColor: Theme.positive; edgeColor: Theme.positiveDark
                            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                            Text { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"
                                   font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                        }
                    }
                }
            }
        }
        Column {
            objectName: "_emptyStub"
            visible: false
            anchors.centerIn: listArea
            spacing: 8
            Text { text: "🌱"; font.pixelSize: 72; anchors.horizontalCenter: parent.horizontalCenter }
            VText { text: "No mentees yet"; color: Theme.textOnDarkDim; anchors.horizontalCenter: parent.horizontalCenter }
        }
        Rectangle {
            id: spinner
            objectName: "_loadingSpinner"
            visible: false
            width: 84; height: 84; radius: 42
            color: "#66000000"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 40
                   RotationAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite; running: spinner.visible } }
        }
        Rectangle {
            objectName: "_chatHint"
            visible: false
            width: 330; height: 64; radius: 18
            color: Theme.panel
            anchors { right: parent.right; rightMargin: 24; top: listArea.top; topMargin: 160 }
            VText { objectName: "_chatHintText"; anchors.centerIn: parent; width: parent.width - 24; horizontalAlignment: Text.AlignHCenter
                    font.bold: true }
            Text { text: "▲"; color: Theme.panel; font.pixelSize: 24; anchors { right: parent.right; rightMargin: 34; bottom: parent.top; bottomMargin: -8 } }
            MouseArea { anchors.fill: parent; onClicked: parent.visible = false }
        }
        Rectangle {
            objectName: "_newWardsHint"
            visible: false
            height: 52; width: newLabel.implicitWidth + 40; radius: 26
            color: Theme.accent
            anchors { horizontalCenter: parent.horizontalCenter; top: totals.bottom; topMargin: -14 }
            Text { id: newLabel; objectName: "_newWardsHintLabel"; anchors.centerIn: parent; color: "white"
                   font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
    }

    MentorsWelcomePanel { objectName: "_welcomePanel"; anchors.fill: parent; visible: false; z: 3 }
    MentorsLanguagePanel { objectName: "_languagePanel"; anchors.fill: parent; visible: false; z: 3 }
}
