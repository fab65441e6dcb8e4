import QtQuick
import "../../../Common"

// The matched players: a list of five or a grid of four, and a button for a random room.
Item {
    property var components: ["OpacityGroup", "FadingPageComponent", "ProfilesPageView"]
    anchors.fill: parent
    PageBackground {}

    PageCard {
        PageTitle { objectName: "_titleText"; text: "They are in rooms now" }
        PageText { objectName: "_descriptionText"; text: "Tap a player to join" }
        Column {
            objectName: "_profilesPanelList"
            property var components: ["ProfilesPanel"]
            property Component _profilePrefab: Component { ProfileRow {} }
            width: parent.width
            Column { objectName: "_profilesContainer"; width: parent.width; spacing: Theme.spacingSmall }
        }
        Item {
            objectName: "_profilesPanelGrid"
            property var components: ["ProfilesPanel"]
            property Component _profilePrefab: Component { ProfileTile {} }
            width: parent.width
            height: grid.height
            Grid {
                id: grid
                objectName: "_profilesContainer"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                spacing: Theme.spacing
            }
        }
        DatingAppButton { objectName: "_button"; text: "Random room"; baseColor: Theme.positive; edgeColor: Theme.positiveDark }
    }
}
