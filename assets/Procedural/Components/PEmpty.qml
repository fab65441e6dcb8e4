import QtQuick

// Room kept free in a layout.
Item {}
