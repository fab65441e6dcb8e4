import QtQuick
import "../../../Common"

// A choice that picks the pictures of later pages: two large answer tiles.
Item {
    property var components: ["OpacityGroup", "FadingPageComponent", "CustomButtonsPageView"]
    anchors.fill: parent
    PageBackground {}

    PageCard {
        PageTitle { objectName: "_title"; text: "Who do you want to meet?" }
        Row {
            width: parent.width
            spacing: Theme.spacing
            DatingAppButton { objectName: "_buttons0"; width: (parent.width - Theme.spacing) / 2; height: 140; radius: Theme.radiusLarge; text: "Girls" }
            DatingAppButton { objectName: "_buttons1"; width: (parent.width - Theme.spacing) / 2; height: 140; radius: Theme.radiusLarge; text: "Guys"; baseColor: "#5b7cff"; edgeColor: "#3a55c9" }
        }
    }
}
