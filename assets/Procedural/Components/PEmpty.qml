import QtQuick
import QtQuick.Layouts

// Room kept free in a layout.
Item {}
