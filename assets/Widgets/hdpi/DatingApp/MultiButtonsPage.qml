import QtQuick
import "../../../Common"

// A question with any number of answers.
Item {
    property var components: ["OpacityGroup", "FadingPageComponent", "MultiButtonsPageView"]
    anchors.fill: parent
    PageBackground {}

    property Component _buttonPrefab: Component { DatingAppButton { baseColor: Theme.surface; edgeColor: Theme.surfaceDim } }
    PageCard {
        PageTitle { objectName: "_titleText"; text: "What do you enjoy?" }
        Column { objectName: "_containerTransform"; width: parent.width; spacing: Theme.spacing }
    }
}
