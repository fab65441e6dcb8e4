import QtQuick

// This edition's own restaurant: the house's bottle on every table (drawn in place of its art).
DatingLocationLayout { skyTop: "#3a1c5c"; skyBottom: "#b0467a"; emblem: "🍾"; floorEmblems: "🍷🕯️" }
