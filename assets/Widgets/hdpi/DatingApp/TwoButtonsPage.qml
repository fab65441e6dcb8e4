import QtQuick
import "../../../Common"

// A question with two answers; the alternative layout puts them side by side. Both layouts start
// hidden: the page shows the one its model asks for.
Item {
    property var components: ["OpacityGroup", "FadingPageComponent", "TwoButtonsPageView"]
    anchors.fill: parent
    PageBackground {}

    PageCard {
        objectName: "standardView"
        property var components: ["TwoButtonsView"]
        visible: false
        PageTitle { objectName: "_titleText"; text: "Do you like older partners?" }
        PageText { objectName: "_descriptionText"; text: "" }
        DatingAppButton { objectName: "_firstButton"; text: "Yes" }
        DatingAppButton { objectName: "_secondButton"; text: "No"; baseColor: Theme.surface; edgeColor: Theme.surfaceDim }
    }
    PageCard {
        objectName: "alternativeView"
        property var components: ["TwoButtonsView"]
        visible: false
        PageTitle { objectName: "_titleText"; text: "Evenings or nights?" }
        PageText { objectName: "_descriptionText"; text: "" }
        Row {
            width: parent.width
            spacing: Theme.spacing
            DatingAppButton { objectName: "_firstButton"; width: (parent.width - Theme.spacing) / 2; text: "Evenings"; baseColor: "#f59e2a"; edgeColor: "#c0741a" }
            DatingAppButton { objectName: "_secondButton"; width: (parent.width - Theme.spacing) / 2; text: "Nights"; baseColor: Theme.surface; edgeColor: Theme.surfaceDim }
        }
    }
}
