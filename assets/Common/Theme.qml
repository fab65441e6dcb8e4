pragma Singleton
import QtQuick

// The one look every prefab draws from: colours, radii, spacing, font sizes.
QtObject {
    // Backgrounds: a deep purple that darkens towards the bottom.
    readonly property color backgroundTop: "#5a2a86"
    readonly property color backgroundBottom: "#2a0f4a"
    readonly property color surface: "#6f3d9c"        // cards on the background
    readonly property color surfaceRaised: "#7c4aa8"
    readonly property color surfaceDim: "#4a2370"
    readonly property color panel: "#ffffff"          // dialogs
    readonly property color panelSoft: "#f1edf7"      // cells inside dialogs
    readonly property color overlay: "#99140626"      // dimming behind dialogs

    readonly property color textOnDark: "#ffffff"
    readonly property color textOnDarkDim: "#d9c8ec"
    readonly property color textOnLight: "#1e1333"
    readonly property color textOnLightDim: "#6b6280"
    readonly property color accent: "#ff3d77"         // pink: badges, primary buttons
    readonly property color accentDark: "#c92158"
    readonly property color positive: "#27c97a"       // green: play
    readonly property color positiveDark: "#1b9a5b"
    readonly property color gold: "#ffc940"
    readonly property color highlight: "#ff3d77"
    readonly property color shadow: "#40000000"

    readonly property real radiusSmall: 10
    readonly property real radiusMedium: 18
    readonly property real radiusLarge: 28
    readonly property real radiusPill: 999

    readonly property real spacingSmall: 8
    readonly property real spacing: 14
    readonly property real spacingLarge: 24
    // The least room a dialog's card leaves at the window's sides.
    readonly property real dialogSideMargin: 24

    // The scale a dialog's card is shown at in a window: a card wider than the window less its side
    // margins is shown whole, smaller, so its layout holds; a panel at least as tall as the window
    // is a page of its own and keeps its size.
    function dialogFitScale(windowWidth, windowHeight, panelWidth, panelHeight) {
        if (windowWidth <= 0 || panelHeight >= windowHeight) return 1
        return Math.min(1, (windowWidth - 2 * dialogSideMargin) / panelWidth)
    }

    readonly property string fontFamily: "Inter"
    readonly property real fontSmall: 18
    readonly property real fontBody: 22
    readonly property real fontTitle: 30
    readonly property real fontHeadline: 38
    readonly property real fontIcon: 48
}
