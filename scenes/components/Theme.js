// Colours and sizes shared by every scene, on the 1080 x 1920 canvas.
.pragma library

var background = "#0b1426"
var surface = "#16233d"
var panel = "#101c33"
var text = "#ffffff"
var mutedText = "#c9d3e6"
var teamOne = "#ff8a3d"
var teamTwo = "#3db8ff"
var accent = "#ffd166"
var warning = "#8c1c13"
var bodySize = 48
var smallestSize = 36
var titleSize = 72
var fontFamily = "Roboto"
