import QtQuick

// A dialog: a dimmed backdrop and a white rounded panel in the middle. Children go on the panel.
Item {
    id: dialog
    default property alias content: panel.data
    property alias panel: panel
    property real panelWidth: 470
    property real panelHeight: 420
    // A card keeps the look's margin at the window's sides.
    readonly property real fitScale: Theme.dialogFitScale(width, height, panelWidth, panelHeight)
    anchors.fill: parent
    Rectangle { anchors.fill: parent; color: Theme.overlay }
    MouseArea { anchors.fill: parent }   // the backdrop takes touches meant for what is below
    Card {
        id: panel
        objectName: "_panel"
        width: dialog.panelWidth
        height: dialog.panelHeight
        anchors.centerIn: parent
        color: Theme.panel
        radius: Theme.radiusLarge
        transform: dialog.fitScale < 1 ? [fit] : []
        Scale { id: fit; origin.x: panel.width / 2; origin.y: panel.height / 2; xScale: dialog.fitScale; yScale: dialog.fitScale }
    }
}
