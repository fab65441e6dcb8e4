import QtQuick
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/Profile"
import "../../Widgets/hdpi/Settings"

// The own profile's settings: the list of entries slides left and the chosen page comes in from
// the right; the version line sits under the list.
Rectangle {
    id: screen
    property var components: ["ProfileSettingsScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    RoundButton { id: back; objectName: "_backButton"; glyph: "‹"; anchors { left: parent.left; top: parent.top; margins: Theme.spacing } }
    VText {
        objectName: "_titleText"
        text: "Settings"
        color: Theme.textOnDark
        wrapMode: Text.NoWrap; elide: Text.ElideRight
        width: Math.min(implicitWidth, screen.width - 160)
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Item {
        id: area
        clip: true
        anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: parent.bottom; margins: Theme.spacing }
        Item {
            objectName: "_slidingPanel"
            width: area.width; height: area.height
            Flickable {
                anchors.fill: parent
                contentHeight: entries.height + 80
                clip: true
                Column {
                    id: entries
                    width: parent.width
                    spacing: 10
                    SettingsEntry { objectName: "_profilePageButton"; icon: "👤"; label: "Profile" }
                    SettingsEntry { objectName: "_privacyPageButton"; icon: "🔒"; label: "Privacy" }
                    SettingsEntry { objectName: "_notificationsPageButton"; icon: "🔔"; label: "Notifications" }
                    SettingsEntry {
                        objectName: "_accountsPageButton"; icon: "🔑"; label: "Accounts"
                        Text { objectName: "_accountWarningMark"; visible: false; text: "❗"; font.pixelSize: 28
                               anchors { right: parent.right; rightMargin: 56; verticalCenter: parent.verticalCenter } }
                    }
                    SettingsEntry { objectName: "_communicationButton"; icon: "💬"; label: "Communication" }
                    SettingsEntry { objectName: "_decorButton"; icon: "🎨"; label: "Decor" }
                    SettingsEntry { objectName: "_feedbackButton"; icon: "✉️"; label: "Feedback" }
                    SettingsEntry { objectName: "_blackListButton"; icon: "🚫"; label: "Black list" }
                    SettingsEntry { objectName: "_authenticateButton"; icon: "🔗"; label: "Link a social account" }
                    VText {
                        objectName: "_versionText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textOnDarkDim
                        font { pixelSize: Theme.fontSmall }
                    }
                }
            }
            // A page sits just right of the list, one panel's width along.
            Item {
                objectName: "_pageContainer"
                x: area.width; width: area.width; height: area.height
            }
            Item {
                objectName: "_settingPageView"
                property var components: ["ProfileSettingPageView"]
                visible: false
                x: area.width; width: area.width; height: area.height
                Flickable {
                    anchors.fill: parent
                    contentHeight: groups.height
                    clip: true
                    Column { id: groups; objectName: "_groupsParent"; width: parent.width; spacing: Theme.spacing }
                }
                property Component _groupTemplate: Component {
                    Rectangle {
                        property var components: ["ProfileSettingsGroupView"]
                        width: groups.width
                        height: column.height + 24
                        radius: Theme.radiusMedium
                        color: Theme.surfaceDim
                        Column {
                            id: column
                            x: 12; y: 12; width: parent.width - 24; spacing: 6
                            VText { objectName: "_title"; width: parent.width; color: Theme.textOnDark
                                    font { pixelSize: Theme.fontBody; bold: true } }
                            VText { objectName: "_hint"; width: parent.width; color: Theme.textOnDarkDim
                                    font { pixelSize: Theme.fontSmall } }
                            Column { objectName: "_placeholder"; width: parent.width; spacing: 4 }
                        }
                    }
                }
                property Component _separatorTemplate: Component {
                    Rectangle { width: groups.width - 24; height: 2; color: "#33ffffff" }
                }
                property Component _toggleTemplate: Component {
                    Item {
                        property var components: ["ProfileSettingsToggleView"]
                        width: groups.width - 24; height: 64
                        VText { objectName: "_label"; color: Theme.textOnDark
                                anchors { left: parent.left; right: sw.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
                                font { pixelSize: Theme.fontBody } }
                        VToggle { id: sw; objectName: "_toggle"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "_tutorialPanel"
        visible: false
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: 170
        radius: Theme.radiusLarge
        color: Theme.panel
        VText { objectName: "_tutorialText"; text: "Confirm your info"; color: Theme.textOnLight
                anchors { top: parent.top; topMargin: 20; horizontalCenter: parent.horizontalCenter }
                font { pixelSize: Theme.fontBody; bold: true } }
        PillButton { objectName: "_tutorialSaveButton"; text: "Save"; implicitWidth: 240
                     anchors { bottom: parent.bottom; bottomMargin: 20; horizontalCenter: parent.horizontalCenter } }
    }
    // The footer's messages: a save, a photo updated.
    FooterInfoMessage {
        objectName: "_footerBar"
        z: 10
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
